#pragma once
// The window system's standard icons (the message box's kinds), drawn 32 x 32 from shapes so
// they need no picture files: the hand (error), the question mark, the exclamation (warning) and
// the asterisk (information), and the default application icon (a small window).

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace zp {

constexpr int IDI_APPLICATION = 32512;
constexpr int IDI_HAND = 32513;
constexpr int IDI_QUESTION = 32514;
constexpr int IDI_EXCLAMATION = 32515;
constexpr int IDI_ASTERISK = 32516;
constexpr int IDI_ERROR = IDI_HAND;
constexpr int IDI_WARNING = IDI_EXCLAMATION;
constexpr int IDI_INFORMATION = IDI_ASTERISK;

constexpr int kSystemIconSize = 32;

bool IsSystemIcon(int id);
// Blends icon id over what dc holds, its top-left at topLeft; an unknown id draws nothing.
void DrawSystemIcon(DC& dc, TPoint topLeft, int id);
// Icon id alone: kSystemIconSize square, 32-bit with straight alpha (see-through around the
// shape); empty for an unknown id.
Bitmap SystemIconImage(int id);

} // namespace zp
