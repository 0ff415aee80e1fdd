#pragma once
// The layered border: the skin's layer frame (a per-pixel-alpha picture) cut into four bands,
// stretched to the form's size and shown in four top-level layered windows around the form.
// With "fullborder" the top band carries the caption, the caption buttons and the icon, and the
// windows take the frame's mouse work (caption drag, sizing by the rim, buttons, double clicks).
//
//   TzpFormLayerBorder   composes the bands, places, pushes, fades and hides the four windows
//   TzpFormLayerWindow   one band's window: hit testing, drag steps, caption-object mouse
//
// The form component owns one border and tells it when to show, follow, recompose or hide;
// moves and opacity changes never recompose, only a new size, a new active look or a repaint.
// A decoration border's windows lie directly below the form (the form hides what of the shadow
// overlaps it); a full border's windows lie above it.

#include "graphics/AlphaBitmap.h"
#include "platform/gdi/Region.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/PressBehavior.h"
#include "platform/vcl/Timer.h"

#include <array>
#include <memory>
#include <optional>

namespace zp {

class TzpSkinData;
class TzpZephraForm;
class TzpDataSkinLayerFrame;
struct TzpSkinAlphaBitmap;
class TzpFormLayerBorder;

// Hit codes of a border window.
enum TzpBorderHit : int {
    bhNone = 0,
    bhLeft = 1,
    bhTop = 2,
    bhRight = 3,
    bhBottom = 4,
    bhTopLeft = 5,
    bhTopRight = 6,
    bhBottomLeft = 7,
    bhBottomRight = 8,
    bhCaption = 9,
    bhObject = 10,
};

class TzpFormLayerWindow : public TForm {
    ZP_CLASS(TzpFormLayerWindow, TForm)
public:
    // side: 0 left, 1 top, 2 right, 3 bottom.
    TzpFormLayerWindow(TzpFormLayerBorder* border, int side);

    int Side() const { return m_side; }
    int HitCode() const { return m_hitCode; }
    bool Dragging() const { return m_dragging; }
    // The hit code of a point in this window's coordinates (updates the caption object tracking).
    int HitTestSide(int x, int y);
    // Fits the window to the border's skin as a new window would be made for it: its mouse
    // transparency is set in place; false when it was made with another owner or stacking band.
    bool TakeOver();

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void DragStep();
    void CaptionDragStep();
    void DoubleClick(int x, int y);

    TzpFormLayerBorder* m_border;
    int m_side;
    bool m_dragging = false;
    TPoint m_dragOrigin, m_dragCursor;
    // Where a caption drag began: the form's position and the cursor. The form goes where the
    // cursor takes it from there, as in the window system's move loop, so that an edge held by
    // the magnet does not leave the form lagging behind the cursor once it lets go.
    TPoint m_dragStartForm, m_dragStartCursor;
    int m_hitCode = 0;
    bool m_pumpGuard = false;
};

class TzpFormLayerBorder : public TComponent {
    ZP_CLASS(TzpFormLayerBorder, TComponent)
public:
    // owner: the form component.
    explicit TzpFormLayerBorder(TzpZephraForm* owner);
    ~TzpFormLayerBorder() override;

    // --- operations (called by the form component) ------------------------------------------
    void LoadBorderSkin(TzpSkinData* skinData, TCustomForm* form);
    void ShowBorder();
    void ShowBorderAt(int x, int y, int w, int h);
    void SyncBorder();
    void PlaceBorder(int left, int top, int width, int height);
    void UpdateBorderAt(int x, int y, int w, int h);
    void RepaintBorder();
    void FollowForm();
    void MoveBorder(int left, int top);
    void RaiseBorder();
    void PushBands();
    void SetBorderAlpha(int a, bool apply);
    void SetBorderActive(bool active, bool raise);
    void FadeInBorder();
    // keepWindows: the border is shown again at once (a skin switch); its windows stay, showing
    // the old bands until the new ones are pushed, and the next show takes them over when they
    // were made the way it would make them.
    void HideBorder(bool keepWindows = false);
    // Windows kept by HideBorder(true) that no show took over go.
    void FreeKeptWindows();
    // The pointer at (x, y) of the top band's window: the caption objects there hover through the
    // press behaviour (full border only).
    void BorderMouseOver(int x, int y);
    // The pointer left the top band's window.
    void BorderPointerLeave();
    // The caption objects of the band take the mouse now.
    bool TracksObjects() const;
    // The usable caption object at (x, y) of the top band, or -1.
    int ObjectAt(int x, int y) const;
    // A caption object is pressed (it holds the top window's capture) or let go.
    void ObjectPressed(int index);
    void ObjectReleased(int x, int y);
    int HoveredObject() const { return m_press.Hovered(); }
    int HeldObject() const { return m_press.Held(); }

    // The window rectangle of the border around form bounds (l, t, wf, hf).
    TRect BorderBounds(int l, int t, int wf, int hf) const;
    // The four bands for a window rectangle of w x h (public for tests).
    void ComposeBands(int w, int h);

    // --- state ------------------------------------------------------------------------------
    TzpZephraForm* Component() const { return m_component; }
    TCustomForm* Form() const { return m_form; }
    TzpSkinData* SkinData() const { return m_skinData; }
    const TzpDataSkinLayerFrame* LayerFrame() const { return m_layerFrame; }
    bool Shown() const { return m_shown; }
    bool Active() const { return m_active; }
    void SetActive(bool value) { m_active = value; }
    int ActiveAlpha() const { return m_activeAlpha; }
    int InactiveAlpha() const { return m_inactiveAlpha; }
    bool BlurAvailable() const { return m_blurAvailable; }
    // ml, mt, mr, mb as (left, top, right, bottom).
    TRect Margins() const { return {m_ml, m_mt, m_mr, m_mb}; }
    TSize CornerLeftTop, CornerRightTop, CornerLeftBottom, CornerRightBottom;

    const TzpBitmap* TopBand() const { return m_bands[1].get(); }
    const TzpBitmap* BottomBand() const { return m_bands[3].get(); }
    const TzpBitmap* LeftBand() const { return m_bands[0].get(); }
    const TzpBitmap* RightBand() const { return m_bands[2].get(); }
    TzpFormLayerWindow* TopWindow() const { return m_windows[1].get(); }
    TzpFormLayerWindow* BottomWindow() const { return m_windows[3].get(); }
    TzpFormLayerWindow* LeftWindow() const { return m_windows[0].get(); }
    TzpFormLayerWindow* RightWindow() const { return m_windows[2].get(); }
    const Region* BandBlurRegion(int side) const;

    // The rim may size the form (not rolled up, normal state, resizable).
    bool MaySize() const;
    bool HitTestEnable() const;
    bool FullBorder() const;
    // The rolled-up height applies to the window rectangle.
    bool RolledUpHeight() const;

private:
    friend class TzpFormLayerWindow;

    const TzpSkinAlphaBitmap* SourceLayer() const;
    int Alpha() const { return m_active ? m_activeAlpha : m_inactiveAlpha; }
    void PushBand(int side, bool blur);
    void PlaceWindows(int x, int y, int w, int h, UINT extraFlags, bool zOrder);
    // A decoration border lies directly below its form, so that the form hides whatever of the
    // shadow overlaps it; a full border carries the caption and stays above the form.
    bool BelowForm() const;
    // The window the first band window goes after: the form, or the top of the z-order.
    HWND StackAfter() const;
    // Puts a decoration border's windows back directly below the form when something came
    // between them (the form was raised, another window was placed below it).
    void KeepBelowForm();
    void FreeWindows();
    void FreeBands();
    void ArrangeBorderObjects();
    // A maximized form's bands, placed with the window rectangle (x, y, w, h), lose what lies
    // outside the area the form was maximized into.
    void ClipBandsToMaximizeArea(int x, int y, int w, int h);
    void BuildCornerRegions();
    void BuildBandRegions();
    void ApplyChanges(const TPressBehavior::Changes& c);
    TPressBehavior& Press(); // attached to the top band's present window

    TzpZephraForm* m_component;
    TCustomForm* m_form = nullptr;
    TzpSkinData* m_skinData = nullptr;
    const TzpDataSkinLayerFrame* m_layerFrame = nullptr;
    bool m_shown = false;
    bool m_active = true;
    int m_activeAlpha = 255, m_inactiveAlpha = 255;
    bool m_blurAvailable = false;
    int m_ml = 0, m_mt = 0, m_mr = 0, m_mb = 0;
    // Indexed by side: 0 left, 1 top, 2 right, 3 bottom.
    // Shared with the borders of other forms of the same skin and size; a border that changes a
    // band (its caption objects, the clip to the maximize area) changes its own copy.
    std::array<std::shared_ptr<const TzpBitmap>, 4> m_bands;
    std::array<std::unique_ptr<TzpFormLayerWindow>, 4> m_windows;
    std::array<std::optional<Region>, 4> m_cornerRegions; // top-left, top-right, bottom-left, bottom-right
    std::array<std::optional<Region>, 4> m_bandRegions; // by side
    TPressBehavior m_press; // the caption objects of the top band: hover and hold
};

} // namespace zp
