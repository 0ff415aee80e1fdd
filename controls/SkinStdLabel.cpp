/*
 * Draws a label's text in the font and colour of a "stdlabel"-kind description from the referenced
 * skin data, and falls back to its own Font or its DefaultFont when no description applies. The
 * description index is looked up again on every draw and measure and on ChangeSkinData. It is -1
 * when there is no skin data, the data is empty, the name is not found, or the entry found is of
 * another kind. The skin data is tracked so that Notification can clear it when that component is
 * removed, and the destructor drops the free notification.
 */
#include "controls/SkinStdLabel.h"

#include "controls/looks/SkinPart.h"
#include "platform/vcl/ComponentReference.h"
#include "skin/zpSkinData.h"

namespace zp {

// Published defaults: skin name "stdlabel", no ellipsis, both skin font and skin colour on, and
// transparent.
void TzpSkinStdLabel::DefineClassProperties(TPropertyTable<TzpSkinStdLabel>& p)
{
    using T = TzpSkinStdLabel;
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "stdlabel");
    p.Enumeration("EllipsType", {"zpetNone", "zpetEndEllips", "zpetPathEllips"}, &T::EllipsType,
        &T::SetEllipsType, zpetNone);
    p.Boolean("UseSkinFont", &T::UseSkinFont, &T::SetUseSkinFont, true);
    p.Boolean("UseSkinColor", &T::UseSkinColor, &T::SetUseSkinColor, true);
    p.Object("DefaultFont", &T::DefaultFont);
    p.Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, true);
}

TzpSkinStdLabel::TzpSkinStdLabel(TComponent* owner)
    : TLabel(owner)
    , m_defaultFont(std::make_unique<TFont>())
{
    SetTransparent(true);
}

TzpSkinStdLabel::~TzpSkinStdLabel()
{
    if (m_skinData)
        m_skinData->RemoveFreeNotification(this);
}

void TzpSkinStdLabel::Notification(TComponent* component, TOperation operation)
{
    TLabel::Notification(component, operation);
    if (operation == opRemove && component == m_skinData)
        m_skinData = nullptr;
}

void TzpSkinStdLabel::LoadSkinDescription()
{
    // FindSkinControl's result is used as an index, with any negative value meaning "not found".
    m_index = m_skinData && !m_skinData->Empty() ? m_skinData->FindSkinControl(m_skinDataName) : -1;
    if (m_index >= 0
        && !dynamic_cast<const TzpDataSkinStdLabelControl*>(
            m_skinData->SkinControls()[size_t(m_index)].get()))
        m_index = -1; // a description of another kind says nothing about text
}

void TzpSkinStdLabel::SetSkinData(TzpSkinData* value)
{
    if (m_skinData != value) {
        // The reference is only re-pointed on a real change.
        SetReference(this, m_skinData, value);
    }
    // Setting the same data again still reloads the description and re-sizes. Setting null leaves
    // the old index, but the next DoDrawText reloads it to -1.
    if (value)
        ChangeSkinData();
}

void TzpSkinStdLabel::ChangeSkinData()
{
    LoadSkinDescription();
    AdjustBounds();
    Invalidate();
}

void TzpSkinStdLabel::SetEllipsType(TzpEllipsType value)
{
    if (value != m_ellipsType) {
        m_ellipsType = value;
        Invalidate();
    }
}

void TzpSkinStdLabel::SetUseSkinFont(bool value)
{
    m_useSkinFont = value;
    AdjustBounds();
    Invalidate();
}

void TzpSkinStdLabel::SetUseSkinColor(bool value)
{
    m_useSkinColor = value;
    Invalidate();
}

void TzpSkinStdLabel::DoDrawText(TCanvas& canvas, TRect& r, uint32_t flags)
{
    // Reloading here keeps the index in step with a name changed through SetSkinDataName, which
    // does not reload by itself.
    LoadSkinDescription();
    const bool measuring = (flags & DT_CALCRECT) != 0;
    std::string text = Caption();
    // Measured, an empty caption (or a lone prefix) is one line high.
    if (measuring && (text.empty() || (text == "&" && ShowAccelChar())))
        text += ' ';
    if (m_ellipsType == zpetEndEllips)
        flags |= DT_END_ELLIPSIS;
    else if (m_ellipsType == zpetPathEllips)
        flags |= DT_PATH_ELLIPSIS;

    // The static_cast rests on LoadSkinDescription having already turned any entry of another kind
    // into -1.
    const auto* d = m_index >= 0
        ? static_cast<const TzpDataSkinStdLabelControl*>(m_skinData->SkinControls()[size_t(m_index)].get())
        : nullptr;
    TFont font;
    // With a description, Font is the base and the skin may override it. Without one, UseSkinFont
    // picks DefaultFont. For example, with no skin and UseSkinFont true the text uses DefaultFont.
    font.Assign(d || !m_useSkinFont ? *Font() : *m_defaultFont);
    if (d) {
        if (m_useSkinFont)
            font.SetSpec(SkinFontSpec(d->fontname, d->fontheight, d->fontstyle));
        // With UseSkinColor off, the description's font spec may still apply while the colour
        // stays Font's.
        font.SetColor(m_useSkinColor ? d->fontcolor : Font()->Color());
    }
    canvas.SetFont(font);
    canvas.Brush()->SetStyle(bsClear);
    // A DT_CALCRECT pass only sizes r, so the engraved second pass is skipped while measuring.
    if (measuring || Enabled()) {
        canvas.TextRect(r, text, flags);
        return;
    }
    // Disabled: engraved, a highlight one pixel down and right under the shadow.
    const TColor highlight = d ? m_skinData->SkinColors().cbtnhighlight : TColor(clBtnHighlight);
    const TColor shadow = d ? m_skinData->SkinColors().cbtnshadow : TColor(clBtnShadow);
    TRect moved = r.Translated(1, 1);
    canvas.Font()->SetColor(highlight);
    canvas.TextRect(moved, text, flags);
    canvas.Font()->SetColor(shadow);
    canvas.TextRect(r, text, flags);
}

} // namespace zp
