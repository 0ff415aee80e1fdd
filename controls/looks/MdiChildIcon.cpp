// The small icon of an MDI child's tab.

#include "controls/looks/MdiChildIcon.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/SmallIcon.h"

namespace zp {

void DrawMdiChildIcon(DC& dc, const TRect& area, const TCustomForm* child)
{
    // The child's own icon, else the application's, else the default application icon.
    if (!child)
        return;
    const Bitmap icon = SmallIconOf(*child);
    DrawIconImage(dc, area.left + (area.Width() - icon.Width()) / 2,
        area.top + (area.Height() - icon.Height()) / 2, icon);
}

} // namespace zp
