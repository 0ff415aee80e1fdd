#pragma once
// The engine's list box (and, later, the up-down and the edit).

#include "controls/SkinControl.h"
#include "controls/SkinListBox.h"
