#include "skin/SkinDataBroadcast.h"

#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"
#include "skin/SkinMessages.h"

namespace zp {

namespace {

std::vector<TzpBroadcastTarget> TopLevelWindows()
{
    std::vector<TzpBroadcastTarget> out;
    for (HWND h : EnumTopLevelWindows()) {
        TzpBroadcastTarget t;
        t.handle = h;
        t.skipped = GetProp(h, kSkipSkinBroadcastProp) != nullptr;
        out.push_back(std::move(t));
    }
    return out;
}

TzpBroadcastTargetSource& Source()
{
    static TzpBroadcastTargetSource source;
    return source;
}

} // namespace

TzpBroadcastTargetSource SetSkinDataBroadcastTargets(TzpBroadcastTargetSource source)
{
    TzpBroadcastTargetSource previous = std::move(Source());
    Source() = std::move(source);
    return previous;
}

std::vector<TzpBroadcastTarget> SkinDataBroadcastTargets()
{
    return Source() ? Source()() : TopLevelWindows();
}

void DeliverSkinDataMessage(const TzpBroadcastTarget& target, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (target.send)
        target.send(msg, wParam, lParam);
    else if (target.handle)
        SendMessage(target.handle, msg, wParam, lParam);
}

} // namespace zp
