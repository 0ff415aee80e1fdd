#pragma once
// The grid look-and-feel painter: the painter "ZPFSkin" (TcxzpaLookAndFeelPainter), the skin
// data it draws with (PainterSkinData) and its registration with the painter registry.

#include "gridpainter/PainterSkinData.h"
#include "gridpainter/SkinLookAndFeelPainter.h"

namespace zp {

// Registers one painter under "ZPFSkin" with the registry, which owns it from then on. Called at
// program start-up; safe twice.
void RegisterZpfSkinPainter();

} // namespace zp
