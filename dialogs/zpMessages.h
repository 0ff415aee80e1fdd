#pragma once
// The skinned message box: the component that shows it and its window.

#include "dialogs/MessageForm.h"
#include "dialogs/MessageIcon.h"
#include "dialogs/SkinMessage.h"
