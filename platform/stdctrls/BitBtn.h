#pragma once
// TBitBtn: a push button with a picture beside its caption. Its window is an owner-drawn BUTTON
// (BS_OWNERDRAW): the class presses and clicks, the control draws face, glyph and caption when
// the class asks (CN_DRAWITEM). Kind sets up a standard button: its caption, modal result and
// dialog role (bkOK: Default, bkCancel: Cancel...) and, while Glyph is empty, its picture
// (BitBtnGlyphs.h); bkCustom leaves them alone.

#include "platform/comctl/ComCtl.h"
#include "platform/stdctrls/Button.h"

#include <memory>

namespace zp {

class TBitmap;

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

class TBitBtn : public TButton {
    ZP_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent* owner);
    ~TBitBtn() override;

    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind value);
    // Drawn left of the caption; its bottom-left pixel's colour is transparent.
    TBitmap* Glyph() const { return m_glyph.get(); }
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);

    static void DefineClassProperties(TPropertyTable<TBitBtn>& p);

protected:
    DWORD ButtonStyle() const override;
    void WndProc(TMessage& message) override;

private:
    void DrawItem(const DRAWITEMSTRUCT& dis);

    TBitBtnKind m_kind = bkCustom;
    std::unique_ptr<TBitmap> m_glyph;
    int m_spacing = 4;
};

} // namespace zp
