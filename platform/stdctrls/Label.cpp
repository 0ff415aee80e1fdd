/*
 * Draws and sizes a windowless text label. TextFlags turns the alignment, wrapping and accelerator
 * settings into DrawText flags. DoDrawText is the one route used both to paint and, with
 * DT_CALCRECT, to measure. Setters that change the text's extent call AdjustBounds, which does
 * nothing while loading and is run again from Loaded. FocusControl is held through SetReference,
 * and Notification clears it when that control is removed.
 */
#include "platform/stdctrls/Label.h"
#include "platform/vcl/ComponentReference.h"

namespace zp {

void TLabel::DefineClassProperties(TPropertyTable<TLabel>& p)
{
    p.Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true);
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TLabel::Alignment,
        &TLabel::SetAlignment, taLeftJustify);
    p.Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Reference<TWinControl>("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    p.Enumeration("Layout", {"tlTop", "tlCenter", "tlBottom"}, &TLabel::Layout, &TLabel::SetLayout, tlTop);
    p.Boolean("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true);
    p.Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false);
    p.Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
}

TLabel::TLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    StoreBounds(0, 0, 65, 17);
    SetParentColor(true);
    m_controlStyle.Include(csOpaque);
}

// Releases FocusControl through the same SetReference path that set it.
TLabel::~TLabel() { SetFocusControl(nullptr); }

uint32_t TLabel::TextFlags() const
{
    // Without WordWrap the caption is forced onto one line. DT_EXPANDTABS is added to every
    // combination.
    uint32_t flags = m_wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    if (m_alignment == taRightJustify)
        flags |= DT_RIGHT;
    else if (m_alignment == taCenter)
        flags |= DT_CENTER;
    if (!m_showAccelChar)
        flags |= DT_NOPREFIX;
    return flags | DT_EXPANDTABS;
}

void TLabel::AdjustBounds()
{
    if (!m_autoSize || ComponentState().Contains(csLoading))
        return;
    // Measured on a memory DC: asking the control's canvas would make the parent's window.
    Bitmap scratch(1, 1, PixelFormat::Bgr24);
    TMemoryCanvas canvas(&scratch);
    canvas.SetFont(*Font());
    // A zero width lets DT_CALCRECT widen the rect to the text's full single-line width. With
    // WordWrap the current width bounds the lines, so only the height is measured.
    TRect r(0, 0, m_wordWrap ? Width() : 0, 0);
    DoDrawText(canvas, r, TextFlags() | DT_CALCRECT);
    int left = Left();
    // The edge named by the alignment stays put. For a label 100 wide whose text measures 60,
    // right-justified moves left by 40 and centred moves it by 20. Wrapped labels keep their left
    // and width.
    if (m_alignment == taRightJustify)
        left += Width() - r.Width();
    else if (m_alignment == taCenter)
        left += (Width() - r.Width()) / 2;
    SetBounds(m_wordWrap ? Left() : left, Top(), m_wordWrap ? Width() : r.Width(), r.Height());
}

void TLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value)
{
    if (value != m_alignment) {
        m_alignment = value;
        Invalidate();
    }
}

void TLabel::SetLayout(TTextLayout value)
{
    if (value != m_layout) {
        m_layout = value;
        Invalidate();
    }
}

void TLabel::SetAutoSize(bool value)
{
    if (value != m_autoSize) {
        m_autoSize = value;
        AdjustBounds();
    }
}

void TLabel::SetWordWrap(bool value)
{
    if (value != m_wordWrap) {
        m_wordWrap = value;
        AdjustBounds();
        Invalidate();
    }
}

void TLabel::SetTransparent(bool value)
{
    if (value == m_transparent)
        return;
    m_transparent = value;
    // csOpaque is kept opposite to Transparent, matching whether Paint fills the background.
    if (value)
        m_controlStyle.Exclude(csOpaque);
    else
        m_controlStyle.Include(csOpaque);
    Invalidate();
}

void TLabel::SetShowAccelChar(bool value)
{
    if (value != m_showAccelChar) {
        m_showAccelChar = value;
        AdjustBounds();
        Invalidate();
    }
}

void TLabel::SetFocusControl(TWinControl* control) { SetReference(this, m_focusControl, control); }

void TLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // Drops the pointer when the focus control is being removed, so the label never keeps a
    // destroyed control.
    if (operation == opRemove && component == m_focusControl)
        m_focusControl = nullptr;
}

void TLabel::WndProc(TMessage& m)
{
    TGraphicControl::WndProc(m);
    // The base runs first, so the new caption or font is in place before measuring.
    if (m.Msg == CM_TEXTCHANGED || m.Msg == CM_FONTCHANGED)
        AdjustBounds();
}

void TLabel::Paint()
{
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    if (!m_transparent) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(client);
    }
    // The clear brush stops the text's own cell from being filled again, which would undo
    // Transparent.
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(*Font());
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    TRect r = client;
    if (m_layout != tlTop) {
        TRect measured = client;
        DoDrawText(*canvas, measured, TextFlags() | DT_CALCRECT);
        const int dy = client.Height() - measured.Height();
        // For example, a client 40 high and text measuring 16 give dy 24. tlBottom moves the top
        // down 24 and tlCenter moves it 12.
        r.top += m_layout == tlBottom ? dy : dy / 2;
    }
    DoDrawText(*canvas, r, TextFlags());
}

void TLabel::DoDrawText(TCanvas& canvas, TRect& r, uint32_t flags)
{
    const bool measuring = (flags & DT_CALCRECT) != 0;
    // An empty caption is measured as a space, so AutoSize gives it one line's height instead of
    // zero.
    canvas.TextRect(r, measuring && Caption().empty() ? std::string(" ") : Caption(), flags);
}

} // namespace zp
