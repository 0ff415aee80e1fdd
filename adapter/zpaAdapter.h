#pragma once
// The control adapter: clients include this header.

#include "adapter/AdapterMessages.h"
#include "adapter/ButtonSubclass.h"
#include "adapter/Mantler.h"
#include "adapter/ProgressBarSubclass.h"
#include "adapter/SkinManager.h"
#include "adapter/StatusBarSubclass.h"
#include "adapter/SubclassRegistry.h"
#include "adapter/TrackBarSubclass.h"
#include "adapter/UpDownSubclass.h"
