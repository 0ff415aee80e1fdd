/*
 * Holds one scroll bar's settings for its container and registers them as streamed properties.
 * Range, visibility and position changes go to the container through UpdateScrollBars and
 * SetBarPosition. When there is no container, or while it is loading, a value is only stored. The
 * container's friend access writes back the range, position, shown state and page it works out.
 */
#include "platform/stdctrls/ControlScrollBar.h"

#include "platform/stdctrls/ScrollBox.h"

#include <algorithm>

namespace zp {

void TControlScrollBar::DefineClassProperties(TPropertyTable<TControlScrollBar>& p)
{
    p.Integer("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement, 8, 1, 32767);
    // With AutoScroll the range is the children's extent, not a setting: it is not written.
    p.Integer(
        "Range",
        [](const TControlScrollBar& b) { return b.m_control && b.m_control->AutoScroll() ? 0 : b.m_range; },
        &TControlScrollBar::SetRange, 0, 0, 1 << 30);
    // Position is written from the stored field, so a loaded value comes back through SetPosition
    // while csLoading is set, and that call only stores it.
    p.Integer("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition, 0, 0, 1 << 30);
    p.Boolean("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking, false);
    p.Boolean("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, true);
}

TControlScrollBar::TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind)
    : m_control(control)
    , m_kind(kind)
{
}

TPersistent* TControlScrollBar::GetOwner() const { return m_control; }

// The page is subtracted only while the bar is shown, and the result never goes below zero: range
// 1000 with a shown page of 300 gives 700; when hidden it gives 1000.
int TControlScrollBar::MaxPosition() const { return std::max(0, m_range - (m_shown ? m_page : 0)); }

void TControlScrollBar::SetRange(int value)
{
    // A negative range is stored as 0.
    m_range = std::max(0, value);
    if (!m_control)
        return;
    // AutoScroll is turned off through the field itself, not a setter; the container then
    // recomputes its bars with the caller's range.
    m_control->m_autoScroll = false;
    m_control->UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int value)
{
    // Without a container, or while loading, negatives become 0 and nothing else happens;
    // otherwise the container's SetBarPosition receives the raw value.
    if (!m_control || m_control->ComponentState().Contains(csLoading)) {
        // The children read from a resource stand where this position put them.
        m_position = std::max(0, value);
        return;
    }
    m_control->SetBarPosition(*this, value);
}

void TControlScrollBar::SetIncrement(int value)
{
    // Zero or negative steps are ignored, so the old increment stays.
    if (value > 0)
        m_increment = value;
}

void TControlScrollBar::SetVisible(bool value)
{
    // An unchanged value returns early, so the container is not laid out again.
    if (value == m_visible)
        return;
    m_visible = value;
    if (m_control)
        m_control->UpdateScrollBars();
}

void TControlScrollBar::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TControlScrollBar*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    m_increment = other->m_increment;
    m_tracking = other->m_tracking;
    m_visible = other->m_visible;
    // A range the source's container computes itself is not copied; a copied range goes through
    // SetRange and so turns this container's AutoScroll off. The range is set before the position.
    if (!(other->m_control && other->m_control->AutoScroll()))
        SetRange(other->m_range);
    SetPosition(other->m_position);
    // Increment, tracking and visibility were written to the fields directly, so this last update
    // is what shows them.
    if (m_control)
        m_control->UpdateScrollBars();
}

} // namespace zp
