#pragma once
// Where a skin data object's broadcast goes: the application's forms, in the order of the
// framework's form list (Screen.Forms), child forms included, reached with SendMessage. Tests and
// tools may install another list.

#include "platform/win/Types.h"

#include <functional>
#include <vector>

namespace zp {

class TComponent;

struct TzpBroadcastTarget {
    // The form itself when known (the broadcast recognises its owner form by it).
    TComponent* form = nullptr;
    // Left out of the broadcast (the window declares kSkipSkinBroadcastProp).
    bool skipped = false;
    HWND handle = nullptr;
    // Delivery; when empty, SendMessage(handle, ...).
    std::function<void(UINT, WPARAM, LPARAM)> send;
};

using TzpBroadcastTargetSource = std::function<std::vector<TzpBroadcastTarget>()>;

// Installs the form list and returns the previous one; an empty source restores the default.
TzpBroadcastTargetSource SetSkinDataBroadcastTargets(TzpBroadcastTargetSource source);
std::vector<TzpBroadcastTarget> SkinDataBroadcastTargets();
void DeliverSkinDataMessage(const TzpBroadcastTarget& target, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace zp
