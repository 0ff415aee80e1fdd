#pragma once
// Where the engine's controls get the popup menus they show of their own (the edit's context
// menu). Without a factory installed that is the platform's plain TPopupMenu; the skinned menus
// (menus/, a layer above the controls) install a factory of theirs, so the controls show skinned
// popups without knowing the class. Install and remove in a matched pair: the reset gives back the
// plain menus.

#include "platform/vcl/Menus.h"

#include <functional>
#include <memory>

namespace zp {

class TControl;

// Makes an empty popup menu for control to show (owned by the caller, no owner component).
using TzpPopupMenuFactory = std::function<std::unique_ptr<TPopupMenu>(TControl& control)>;

void SetPopupMenuFactory(TzpPopupMenuFactory factory);
void ResetPopupMenuFactory();
bool HasPopupMenuFactory();
// A menu from the installed factory, or a plain TPopupMenu (also when the factory gives none).
std::unique_ptr<TPopupMenu> CreateControlPopupMenu(TControl& control);

} // namespace zp
