#pragma once
// The skinned popup menus (docs/menus.md):
//   TzpSkinMenu         the popup engine of one skinned form: the open levels, waits, commands
//   TzpSkinPopupWindow  one open level: layout, painting, mouse, keys, scrolling
//   TzpSkinMenuItem     one item of a level and its states
//   TzpSkinPopupMenu    a popup menu component shown through its form's engine
//   RegisterSkinMenus   installs the engine factory every skinned form uses

#include "menus/RegisterMenus.h"
#include "menus/SkinMenu.h"
#include "menus/SkinMenuItem.h"
#include "menus/SkinPopupMenu.h"
#include "menus/SkinPopupWindow.h"
