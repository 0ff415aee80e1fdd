#pragma once
// Forms, the application and the screen in one include.

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Screen.h"
