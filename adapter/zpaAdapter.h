#pragma once
// The control adapter: clients include this header.

#include "adapter/AdapterMessages.h"
#include "adapter/ButtonSubclass.h"
#include "adapter/Mantler.h"
#include "adapter/SkinManager.h"
#include "adapter/SubclassRegistry.h"
