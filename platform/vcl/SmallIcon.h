#pragma once
// The small icon of a form, as the caption, the task bar and the MDI tabs show it: the form's own
// Icon, else the application's, else the window system's default application icon, scaled to the
// small-icon size (SM_CXSMICON x SM_CYSMICON). Callers that draw it often keep the result.

#include "platform/gdi/Bitmap.h"

namespace zp {

class DC;
class TBitmap;
class TCustomForm;

// The small-icon size of the window system (16 x 16 when it reports none).
TSize SmallIconMetrics();
// 32-bit with straight alpha, SmallIconMetrics() in size.
Bitmap SmallIconOf(const TCustomForm& form);
// Gives the form's window its icons (WM_SETICON, big and small) from the same choice, for the task
// bar and the window switcher; top-level forms only. The form calls it when its window is made
// and when an icon changes.
void SendWindowIcons(TCustomForm& form);
// image (any pixel format; 24-bit counts as opaque) scaled to size by area averaging, so a large
// icon shrinks without losing its thin lines; 32-bit with straight alpha.
Bitmap ScaleIconImage(const Bitmap& image, TSize size);
// Draws icon (32-bit, straight alpha) with its top-left at (x, y), blended over what dc shows.
void DrawIconImage(DC& dc, int x, int y, const Bitmap& icon);

} // namespace zp
