/*
 * A square graphic control, kSystemIconSize on each side, that paints one system icon at its
 * top-left corner and names that icon in the automation tree. SetIconId stores the id, and then
 * both Paint and the describer read it.
 */
#include "dialogs/MessageIcon.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/SystemIcons.h"

#include <mutex>

namespace zp {

namespace {

// The automation tree tells which icon the box shows.
void DescribeMessageIcon(const TControl& c, TUiNode& node)
{
    const auto* icon = dynamic_cast<const TzpMessageIcon*>(&c);
    if (!icon)
        return;
    switch (icon->IconId()) {
    case IDI_HAND:
        node.Set("icon", "hand");
        break;
    case IDI_QUESTION:
        node.Set("icon", "question");
        break;
    case IDI_EXCLAMATION:
        node.Set("icon", "exclamation");
        break;
    case IDI_ASTERISK:
        node.Set("icon", "asterisk");
        break;
    default:
        node.Set("icon", "");
        break;
    }
}

} // namespace

TzpMessageIcon::TzpMessageIcon(TComponent* owner)
    : TGraphicControl(owner)
{
    StoreBounds(0, 0, kSystemIconSize, kSystemIconSize);
    static std::once_flag once;
    // The describer is added on the first construction only, so any number of icons share one
    // registration for the process.
    std::call_once(once, [] { AddUiDescriber("zephra-message-icon", DescribeMessageIcon); });
}

void TzpMessageIcon::SetIconId(int value)
{
    // An id that is not a system icon becomes 0, so Paint draws nothing and the describer reports
    // an empty icon.
    m_iconId = IsSystemIcon(value) ? value : 0;
    Invalidate();
}

void TzpMessageIcon::Paint()
{
    if (m_iconId == 0)
        return;
    if (HDC dc = Canvas()->Handle())
        DrawSystemIcon(*dc, {0, 0}, m_iconId);
}

} // namespace zp
