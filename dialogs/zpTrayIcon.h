#pragma once
// The tray icon: the program's icon in the desktop's notification area (TzpTrayIcon).

#include "dialogs/TrayIcon.h"
