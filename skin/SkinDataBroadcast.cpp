#include "skin/SkinDataBroadcast.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Screen.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"
#include "skin/SkinMessages.h"

namespace zp {

namespace {

// The application's forms in the order of the framework's form list, child forms (a preview
// inside a dialog) included; a form without a window gets one now, unless it is being read.
std::vector<TzpBroadcastTarget> ApplicationForms()
{
    std::vector<TzpBroadcastTarget> out;
    if (!Screen)
        return out;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        // A form still being read is left out until it has a window: its skinned-form component
        // takes the skin when its references resolve, and a window made in the middle of the
        // reading would fix its controls' anchors before the form has its size.
        const auto state = form->ComponentState();
        if (state.Contains(csDestroying)
            || ((state.Contains(csLoading) || state.Contains(csReading)) && !form->HandleAllocated()))
            continue;
        TzpBroadcastTarget t;
        t.form = form;
        t.handle = form->Handle();
        t.skipped = GetProp(t.handle, kSkipSkinBroadcastProp) != nullptr;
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
    return Source() ? Source()() : ApplicationForms();
}

void DeliverSkinDataMessage(const TzpBroadcastTarget& target, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (target.send)
        target.send(msg, wParam, lParam);
    else if (target.handle)
        SendMessage(target.handle, msg, wParam, lParam);
}

} // namespace zp
