#pragma once
// The engine's list box and up-down (and, later, the edit).

#include "controls/SkinControl.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"
#include "controls/SkinUpDown.h"
