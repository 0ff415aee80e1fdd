#pragma once
// The window system in one include: types, messages, codes, windows, the message queue,
// timers, input, activation, painting, window shapes, the default procedure, monitors, clock.

#include "platform/win/Activation.h"
#include "platform/win/Backend.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Clock.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Input.h"
#include "platform/win/Menus.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/SizeMoveLoop.h"
#include "platform/win/Timers.h"
#include "platform/win/Types.h"
#include "platform/win/Window.h"
#include "platform/win/WindowShape.h"
