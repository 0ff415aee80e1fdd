/*
 * Implements the bit button: Kind fills caption, modal result and Default/Cancel roles from a
 * fixed table, and WndProc catches the control's CN_DRAWITEM notice for DrawItem. DrawItem draws
 * the system push-button frame, then centres glyph, gap and caption as one block on the face,
 * shifting it while pushed. The Glyph bitmap's OnChange repaints the button.
 */
#include "platform/stdctrls/BitBtn.h"

#include "platform/stdctrls/BitBtnGlyphs.h"

#include "platform/comctl/Button.h"
#include "platform/comctl/ComCtl.h"
#include "platform/vcl/Picture.h"
#include "platform/win/DrawControls.h"

#include <algorithm>

namespace zp {

namespace {

// One kind's settings: its caption, modal result and whether it becomes the Default or the Cancel
// button.
struct KindSetup {
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
};

// bkCustom and any value outside the table give an empty caption, mrNone and no role.
KindSetup SetupOf(TBitBtnKind kind)
{
    switch (kind) {
    case bkOK:
        return {"OK", mrOk, true, false};
    case bkCancel:
        return {"Cancel", mrCancel, false, true};
    case bkHelp:
        return {"&Help", mrNone, false, false};
    case bkYes:
        return {"&Yes", mrYes, true, false};
    case bkNo:
        return {"&No", mrNo, false, true};
    case bkClose:
        return {"&Close", mrNone, false, false};
    case bkAbort:
        return {"Abort", mrAbort, false, true};
    case bkRetry:
        return {"&Retry", mrRetry, false, false};
    case bkIgnore:
        return {"&Ignore", mrIgnore, false, false};
    case bkAll:
        return {"&All", mrAll, true, false};
    default:
        return {"", mrNone, false, false};
    }
}

} // namespace

void TBitBtn::DefineClassProperties(TPropertyTable<TBitBtn>& p)
{
    p.Enumeration("Kind",
        {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose", "bkAbort", "bkRetry",
            "bkIgnore", "bkAll"},
        &TBitBtn::Kind, &TBitBtn::SetKind, bkCustom);
    p.Integer("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4, -1, 100);
    p.Object("Glyph", [](TBitBtn& b) -> TPersistent* { return b.Glyph(); });
}

TBitBtn::TBitBtn(TComponent* owner)
    : TButton(owner)
    , m_glyph(std::make_unique<TBitmap>())
{
    m_glyph->SetTransparent(true);
    // Any change to the glyph bitmap repaints the button.
    m_glyph->OnChange = [this](TObject*) { Invalidate(); };
}

// Clears the handler, which captures this, before the bitmap member is destroyed after this body.
TBitBtn::~TBitBtn() { m_glyph->OnChange = nullptr; }

DWORD TBitBtn::ButtonStyle() const { return BS_OWNERDRAW; }

void TBitBtn::SetKind(TBitBtnKind value)
{
    // The kind is stored even for bkCustom, which keeps the current caption, result and roles.
    m_kind = value;
    if (value == bkCustom)
        return;
    const KindSetup k = SetupOf(value);
    SetCaption(k.caption);
    SetModalResult(k.result);
    SetDefault(k.isDefault);
    SetCancel(k.isCancel);
}

void TBitBtn::SetSpacing(int value)
{
    m_spacing = value;
    Invalidate();
}

void TBitBtn::WndProc(TMessage& m)
{
    // Only a draw notice carrying a DRAWITEMSTRUCT is drawn here; Result 1 reports it done, and
    // all other messages go to TButton.
    if (m.Msg == CN_DRAWITEM && m.LParam) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam));
        m.Result = 1;
        return;
    }
    TButton::WndProc(m);
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& dis)
{
    HDC dc = dis.hDC;
    TRect r = dis.rcItem;
    const bool pushed = (dis.itemState & ODS_SELECTED) != 0;
    if (Active() && Enabled()) {
        dc->FrameRect(r, SystemColor(COLOR_WINDOWFRAME)); // the default button's outline
        r = r.Inflated(-1, -1);
    }
    DrawFrameControl(dc, r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0u));
    // A pushed face moves one pixel right and down, so glyph and caption look pressed in.
    const TRect face = pushed ? r.Translated(1, 1) : r;

    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.SetFont(*Font());
    canvas.Brush()->SetStyle(bsClear);
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    TRect measured = face;
    // DT_CALCRECT only measures: measured keeps face's top-left and gets the caption's width.
    canvas.TextRect(measured, Caption(), DT_SINGLELINE | DT_CALCRECT);
    // A Glyph of its own wins over the kind's picture.
    const bool kindGlyph = m_glyph->Empty() && m_kind != bkCustom;
    // kKindGlyphSize for a kind's picture, the bitmap's width for a glyph of its own, 0 for
    // neither.
    const int glyphW = kindGlyph ? kKindGlyphSize : m_glyph->Empty() ? 0 : m_glyph->Width();
    // The gap exists only between a glyph and a non-empty caption; negative spacing counts as 0.
    const int gap = glyphW > 0 && !Caption().empty() ? std::max(m_spacing, 0) : 0;
    const int total = glyphW + gap + measured.Width();
    // Centres the block: a 75-wide face, 16-wide glyph, gap 4 and 40-wide caption give total 60
    // and x = left + 7.
    const int x = face.left + (face.Width() - total) / 2;
    if (kindGlyph)
        DrawKindGlyph(canvas, m_kind, {x, face.top + (face.Height() - kKindGlyphSize) / 2}, Enabled());
    else if (glyphW > 0)
        canvas.Draw(x, face.top + (face.Height() - m_glyph->Height()) / 2, *m_glyph);
    canvas.Brush()->SetStyle(bsClear);
    TRect text(x + glyphW + gap, face.top, face.right, face.bottom);
    canvas.TextRect(text, Caption(), DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    // Detaches the borrowed dc before the canvas goes out of scope.
    canvas.SetHandle(nullptr);
    if (dis.itemState & ODS_FOCUS)
        DrawFocusRect(dc, r.Inflated(-3, -3));
}

} // namespace zp
