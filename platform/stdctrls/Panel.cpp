/*
 * Draws and sizes a panel's frame and caption. The property table publishes the settings with
 * their defaults and ranges. Setters that change how much room the frame takes call Changed, which
 * realigns the children and repaints. Setters that affect only the look just repaint.
 * AdjustClientRect subtracts the border and each present bevel, and Paint draws the outer bevel,
 * border and inner bevel inwards before filling and writing the caption.
 */
#include "platform/stdctrls/Panel.h"

#include "platform/vcl/PlainLook.h"

namespace zp {

namespace {
const std::vector<std::string> kBevelNames {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
}

void TCustomPanel::DefineClassProperties(TPropertyTable<TCustomPanel>& p)
{
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TCustomPanel::Alignment,
        &TCustomPanel::SetAlignment, taCenter);
    p.Enumeration("BevelInner", kBevelNames, &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, bvNone);
    p.Enumeration(
        "BevelOuter", kBevelNames, &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, bvRaised);
    // BevelWidth accepts 1 to 1000, default 1. BorderWidth accepts 0 to 1000, default 0.
    p.Integer("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, 1, 1, 1000);
    p.Integer("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth, 0, 0, 1000);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Boolean("ShowCaption", &TCustomPanel::ShowCaption, &TCustomPanel::SetShowCaption, true);
}

TCustomPanel::TCustomPanel(TComponent* owner)
    : TCustomControl(owner)
{
    StoreBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    m_controlStyle = TControlStyle {
        csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks};
}

void TCustomPanel::Changed()
{
    // Bevels and border move the area children are placed in, so the children are realigned before
    // the repaint.
    Realign();
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value)
{
    if (value != m_alignment) {
        m_alignment = value;
        Invalidate();
    }
}

void TCustomPanel::SetBevelInner(TBevelCut value)
{
    if (value != m_bevelInner) {
        m_bevelInner = value;
        Changed();
    }
}

void TCustomPanel::SetBevelOuter(TBevelCut value)
{
    if (value != m_bevelOuter) {
        m_bevelOuter = value;
        Changed();
    }
}

void TCustomPanel::SetBevelWidth(int value)
{
    // Out-of-range values are ignored without notice: a bevel width of 0 or less, or a negative
    // border width.
    if (value != m_bevelWidth && value > 0) {
        m_bevelWidth = value;
        Changed();
    }
}

void TCustomPanel::SetBorderWidth(int value)
{
    if (value != m_borderWidth && value >= 0) {
        m_borderWidth = value;
        Changed();
    }
}

void TCustomPanel::SetShowCaption(bool value)
{
    if (value != m_showCaption) {
        m_showCaption = value;
        Invalidate();
    }
}

void TCustomPanel::AdjustClientRect(TRect& rect)
{
    // For example, BorderWidth 2 with both bevels present and BevelWidth 3 gives an inset of 8, so
    // a 100x40 client rect becomes 84x24 for the children.
    int inset = m_borderWidth;
    if (m_bevelOuter != bvNone)
        inset += m_bevelWidth;
    if (m_bevelInner != bvNone)
        inset += m_bevelWidth;
    rect.Inflate(-inset, -inset);
}

void TCustomPanel::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    // The lambda captures r by reference, so it and the border call below work on one rectangle,
    // outer frame first.
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        // bvSpace frames in the panel's own colour, taking room without a visible edge.
        if (cut == bvSpace)
            Frame3D(*canvas, r, Color(), Color(), m_bevelWidth);
        else if (cut == bvRaised)
            Frame3D(*canvas, r, clBtnHighlight, clBtnShadow, m_bevelWidth);
        else
            Frame3D(*canvas, r, clBtnShadow, clBtnHighlight, m_bevelWidth);
    };
    bevel(m_bevelOuter);
    // The border sits between the two bevels, in Color.
    Frame3D(*canvas, r, Color(), Color(), m_borderWidth);
    bevel(m_bevelInner);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    // Nothing is written when the caption is hidden or empty; the fill above still happens.
    if (!m_showCaption || Caption().empty())
        return;
    // A clear brush keeps the text from painting a background over the fill.
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(*Font());
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
    // Any value other than left or right justification centres the caption.
    flags |= m_alignment == taLeftJustify ? DT_LEFT : m_alignment == taRightJustify ? DT_RIGHT : DT_CENTER;
    canvas->TextRect(r, Caption(), flags);
}

} // namespace zp
