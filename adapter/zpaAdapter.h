#pragma once
// The control adapter: clients include this header.

#include "adapter/AdapterMessages.h"
#include "adapter/ButtonSubclass.h"
#include "adapter/CheckBoxSubclass.h"
#include "adapter/ComboBoxSubclass.h"
#include "adapter/ComboListBoxSubclass.h"
#include "adapter/DateTimeSubclass.h"
#include "adapter/EditSubclass.h"
#include "adapter/GroupBoxSubclass.h"
#include "adapter/ListViewSubclass.h"
#include "adapter/Mantler.h"
#include "adapter/PanelSubclass.h"
#include "adapter/RadioButtonSubclass.h"
#include "adapter/ScrollSubclass.h"
#include "adapter/SkinManager.h"
#include "adapter/SpeedButtonSubclass.h"
#include "adapter/SubclassRegistry.h"
