#pragma once
// TzpaScrollSubclass: the skinned standard scroll bars of scrolling controls (memos, list boxes,
// rich edits, tree views, grids, scroll boxes). The control keeps its own bars, position and
// arrow behaviour; the member
//   - paints the skin's "memo" frame over the native border (the size-box corner in "cbtnface");
//   - lays one small window (TzpaWinScroll) exactly over each native bar and paints the skinned
//     bar there from the adapter's VScrollSkinDataName / HScrollSkinDataName descriptions; the
//     windows let the mouse through to the native bar below;
//   - keeps those windows in place whenever the control scrolls, resizes, moves, shows or hides;
//   - follows hot and pressed parts from the control's non-client mouse messages and drags the
//     thumb itself, moving the control with ordinary WM_VSCROLL / WM_HSCROLL messages.
// Every part's geometry is read from the native bar on each paint; nothing is stored apart from
// the control.

#include "adapter/ScrollBarParts.h"
#include "adapter/Subclass.h"
#include "platform/vcl/WinControl.h"

#include <memory>

namespace zp {

class TzpaScrollSubclass;

// A window over one native bar, a sibling above the control in the control's parent.
class TzpaWinScroll : public TCustomControl {
    ZP_CLASS(TzpaWinScroll, TCustomControl)
public:
    TzpaWinScroll(TzpaScrollSubclass* subclass, bool vertical);
    TzpaScrollSubclass* Subclass() const { return m_subclass; }
    void SetSubclass(TzpaScrollSubclass* subclass) { m_subclass = subclass; }
    bool Vertical() const { return m_vertical; }

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;

private:
    TzpaScrollSubclass* m_subclass;
    bool m_vertical;
};

class TzpaScrollSubclass : public TzpaSubclass {
public:
    TzpaScrollSubclass();
    ~TzpaScrollSubclass() override;
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override { return ScrollMessages(); }
    // The table members derived from this one start from.
    static const TzpaMessageTable& ScrollMessages();

    void SetControl(TControl* control) override;
    void Paint(TCanvas&) override { } // the control paints its client area itself
    void PaintMemoFrame(TCanvas& canvas) override;
    void ChangeSkinData() override;
    void AfterChangeSkinData() override;

    // --- geometry, in the control's window coordinates (its outer top-left is (0, 0)) ----------
    // Empty while the skin is not active or the bar is hidden.
    TRect VBarRect() const { return BarRect(true); }
    TRect HBarRect() const { return BarRect(false); }
    TRect VThumbRect() const { return Parts(true).Thumb(); }
    TRect HThumbRect() const { return Parts(false).Thumb(); }
    TRect VTrackRect() const { return Parts(true).Track(); }
    TRect HTrackRect() const { return Parts(false).Track(); }
    TRect VDecArrowRect() const { return Parts(true).Dec(); }
    TRect VIncArrowRect() const { return Parts(true).Inc(); }
    TRect HDecArrowRect() const { return Parts(false).Dec(); }
    TRect HIncArrowRect() const { return Parts(false).Inc(); }
    bool VBarDisabled() const { return BarDisabled(true); }
    bool HBarDisabled() const { return BarDisabled(false); }
    // A tool window or a pop-up: the bar windows go above the topmost ones.
    bool IsPopupLike() const;

    // --- painting -------------------------------------------------------------------------------
    void PaintVScroll(HDC dc) { PaintBar(dc, true); }
    void PaintHScroll(HDC dc) { PaintBar(dc, false); }
    // The non-client frame on dc (useDC), or on the window's own DC.
    void PaintFrame(HDC dc, bool useDC);
    void PlaceScrollWindows() { Place(false); }
    void InvalidateScrollWindows();

    TzpaWinScroll* VScroll() const { return m_vScroll.get(); }
    TzpaWinScroll* HScroll() const { return m_hScroll.get(); }
    // Part states: 0 normal, 1 pressed, 2 hot.
    uint8_t ThumbState(bool vertical) const { return vertical ? m_vThumb : m_hThumb; }
    uint8_t IncState(bool vertical) const { return vertical ? m_vInc : m_hInc; }
    uint8_t DecState(bool vertical) const { return vertical ? m_vDec : m_hDec; }

private:
    TRect BarRect(bool vertical) const;
    bool BarDisabled(bool vertical) const;
    TzpaBarParts Parts(bool vertical) const;
    void PaintBar(HDC dc, bool vertical);
    // creating: without redrawing, then shown or hidden by the bar.
    void Place(bool creating);
    void PlaceOne(TzpaWinScroll* scroll, const TRect& bar, bool creating);
    void FreeScrollWindows();
    // The point of a mouse message in window coordinates (screen point given).
    TPoint WindowPoint(TPoint screen) const;
    bool CursorInControl() const;
    bool Dragging() const { return m_vThumb == 1 || m_hThumb == 1; }
    void DragTo(TPoint screen, bool nonClient);

    void WMNCLButtonDown(TMessage& message);
    void WMMouseMove(TMessage& message);
    void WMNCMouseMove(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void WMNCLButtonUp(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void WMNCMouseLeave(TMessage& message);
    void WMCaptureChanged(TMessage& message);
    void WMNCPaint(TMessage& message);
    void WMSize(TMessage& message);
    void WMWindowPosChanged(TMessage& message);
    void WMWindowPosChanging(TMessage& message);
    void CMVisibleChanged(TMessage& message);
    void PassOnAndRefresh(TMessage& message);
    void EMLineIndex(TMessage& message);
    void WMKeyDown(TMessage& message);
    void WMEraseBkgnd2(TMessage& message);
    void WMSkinnedPaint2(TMessage& message);
    void WMSkinnedNCPaint(TMessage& message);

    std::unique_ptr<TzpaWinScroll> m_vScroll, m_hScroll;
    int m_dragOrigin = 0;
    float m_dragPos = 0;
    uint8_t m_vThumb = 0, m_vInc = 0, m_vDec = 0;
    uint8_t m_hThumb = 0, m_hInc = 0, m_hDec = 0;
};

} // namespace zp
