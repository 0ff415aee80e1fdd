#include "dialogs/MessageIcon.h"

#include "platform/vcl/Canvas.h"
#include "platform/win/SystemIcons.h"

namespace zp {

TzpMessageIcon::TzpMessageIcon(TComponent* owner)
    : TGraphicControl(owner)
{
    StoreBounds(0, 0, kSystemIconSize, kSystemIconSize);
}

void TzpMessageIcon::SetIconId(int value)
{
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
