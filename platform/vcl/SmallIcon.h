#pragma once
// The small icon of a form, as the caption, the task bar and the MDI tabs show it: the form's own
// Icon, else the application's, else the window system's default application icon, scaled to the
// small-icon size (SM_CXSMICON x SM_CYSMICON). Callers that draw it often keep the result.

#include "platform/gdi/Bitmap.h"

namespace zp {

class TBitmap;
class TCustomForm;

// The small-icon size of the window system (16 x 16 when it reports none).
TSize SmallIconMetrics();
// 32-bit with straight alpha, SmallIconMetrics() in size.
Bitmap SmallIconOf(const TCustomForm& form);
// image (any pixel format; 24-bit counts as opaque) scaled to size by area averaging, so a large
// icon shrinks without losing its thin lines; 32-bit with straight alpha.
Bitmap ScaleIconImage(const Bitmap& image, TSize size);

} // namespace zp
