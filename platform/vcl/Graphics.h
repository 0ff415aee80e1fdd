#pragma once
// The framework's graphics in one include: fonts, pens, brushes, canvases and pictures.

#include "platform/vcl/Canvas.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/Picture.h"
