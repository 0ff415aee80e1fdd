// The skinned status bar: the grip's place, its hit test and the press that sizes the form, and
// its two looks.

#include "controls/SkinStatusBar.h"

#include "skin/zpSkinData.h"

namespace zp {

void TzpSkinStatusBar::DefineClassProperties(TPropertyTable<TzpSkinStatusBar>& p)
{
    using T = TzpSkinStatusBar;
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "statusbar");
    p.Enumeration("BorderStyle", {"bvFrame", "bvRaised", "bvLowered", "bvNone"}, &T::BorderStyle,
        &T::SetBorderStyle, TzpSkinBorderStyle::bvNone);
    p.Boolean("SizeGrip", &T::SizeGrip, &T::SetSizeGrip, false);
}

TzpSkinStatusBar::TzpSkinStatusBar(TComponent* owner)
    : TzpSkinPanel(owner)
{
    SetSkinDataName("statusbar");
    SetAlign(alBottom);
    StoreBounds(0, 0, 150, 21);
    SetBorderStyle(TzpSkinBorderStyle::bvNone);
    SetSeparateBorders(false);
}

void TzpSkinStatusBar::Changed()
{
    Invalidate();
    if (!ComponentState().Contains(csLoading))
        Realign();
}

void TzpSkinStatusBar::SetSizeGrip(bool value)
{
    if (value == m_sizeGrip)
        return;
    m_sizeGrip = value;
    Changed();
}

void TzpSkinStatusBar::ShowSizeGrip(bool shown)
{
    if (shown == m_sizeGripShown)
        return;
    m_sizeGripShown = shown;
    Changed();
}

void TzpSkinStatusBar::SetSkinData(TzpSkinData* value)
{
    TzpSkinPanel::SetSkinData(value);
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* skinned = dynamic_cast<TzpSkinControl*>(Controls(i)))
            skinned->SetSkinData(value);
}

void TzpSkinStatusBar::LoadSkinDescription()
{
    TzpSkinPanel::LoadSkinDescription();
    const auto* d = PanelDescription();
    m_gripperRect = d ? d->gripperrect : TRect();
    m_gripperTransparent = d && d->grippertransparent;
    m_gripperTransparentColor = d ? d->grippertransparentcolor : 0;
}

void TzpSkinStatusBar::AdjustClientRect(TRect& rect)
{
    TzpSkinPanel::AdjustClientRect(rect);
    if (!GripInUse())
        return;
    // The grip's corner is kept free of the bar's parts.
    rect.right -= PanelDescription() && !m_gripperRect.IsEmpty() ? m_gripperRect.Width() : rect.Height();
    rect.right = std::max(rect.right, rect.left);
}

TRect TzpSkinStatusBar::GripRect()
{
    if (!GripInUse())
        return {};
    TRect c {0, 0, Width(), Height()};
    AdjustClientRect(c);
    if (PanelDescription() && !m_gripperRect.IsEmpty())
        return {c.right, c.bottom - m_gripperRect.Height(), c.right + m_gripperRect.Width(), c.bottom};
    return {c.right + 2, c.top, c.right + c.Height(), c.bottom - 2};
}

TRect TzpSkinStatusBar::TextRect()
{
    TRect c {0, 0, Width(), Height()};
    AdjustClientRect(c);
    c.left += 4;
    c.right -= 4;
    return c;
}

void TzpSkinStatusBar::WndProc(TMessage& m)
{
    if (m.Msg == CM_TEXTCHANGED) {
        // The bar shows its text in caption mode or not.
        TzpSkinPanel::WndProc(m);
        Invalidate();
        return;
    }
    if (GripInUse() && !ComponentState().Contains(csDesigning)) {
        if (m.Msg == WM_NCHITTEST) {
            const TPoint p = ScreenToClient(LParamToPoint(m.LParam));
            const TRect g = GripRect();
            // Edges included: the grip's last row and column size too.
            const bool inGrip = p.x >= g.left && p.x <= g.right && p.y >= g.top && p.y <= g.bottom;
            m.Result = inGrip ? HTBOTTOMRIGHT : HTCLIENT;
            return;
        }
        if (m.Msg == WM_NCLBUTTONDOWN && m.WParam == HTBOTTOMRIGHT) {
            // The form sizes itself, as a drag on its own corner would; the bar only starts it.
            if (HWND top = GetAncestor(Handle(), GA_ROOT); top && top != Handle()) {
                SendMessage(top, WM_SYSCOMMAND, UINT(SC_SIZE) | UINT(WMSZ_BOTTOMRIGHT), m.LParam);
                m.Result = 0;
                return;
            }
        }
    }
    TzpSkinPanel::WndProc(m);
}

void TzpSkinStatusBar::DrawDefaultImage(Bitmap& bitmap)
{
    TzpSkinPanel::DrawDefaultImage(bitmap);
    DC dc(&bitmap);
    if (!CaptionMode() && !Caption().empty()) {
        // A status bar shows its text without a caption strip too.
        TRect r = TextRect();
        dc.SetFont(DefaultFont()->Spec());
        dc.SetTextColor(IsEnabledInTree() ? DefaultFont()->Color() : TColor(clGrayText));
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(Caption(), r, DT_SINGLELINE | DT_VCENTER);
    }
    if (!GripInUse())
        return;
    DrawGripLines(dc, GripRect(), clBtnShadow, clBtnFace);
}

void TzpSkinStatusBar::DrawSkinImage(Bitmap& bitmap)
{
    TzpSkinPanel::DrawSkinImage(bitmap);
    DC dc(&bitmap);
    // Without a caption rectangle (or with a plain client) the panel drew no text: the bar's text
    // goes in its client area, in the description's font, colour and alignment.
    const auto* d = PanelDescription();
    if (d && m_picture && !Caption().empty() && (CaptionRect().IsEmpty() || d->captionrect.IsEmpty()))
        DrawSkinPanelCaption(dc, TextRect(), CaptionState(d), *m_picture, *d, ImagePosition());
    if (!GripInUse())
        return;
    const TRect g = GripRect();
    if (m_gripperRect.IsEmpty() || !m_picture) {
        const TzpSkinColors& colors = SkinData()->SkinColors();
        DrawGripLines(dc, g, colors.cbtnshadow, colors.cbtnhighlight);
        return;
    }
    DC from(const_cast<Bitmap*>(m_picture));
    const TRect to = TRect::FromSize(g.left, g.top, m_gripperRect.Width(), m_gripperRect.Height());
    if (m_gripperTransparent)
        dc.TransparentBlt(to, from, m_gripperRect, m_gripperTransparentColor);
    else
        dc.BitBlt(to, from, m_gripperRect.TopLeft());
}

} // namespace zp
