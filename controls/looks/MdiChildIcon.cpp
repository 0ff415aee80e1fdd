// The small icon of an MDI child's tab.

#include "controls/looks/MdiChildIcon.h"

#include "form/ZephraForm.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/SmallIcon.h"

namespace zp {

void DrawMdiChildIcon(DC& dc, const TRect& area, const TCustomForm* child)
{
    // The child's own icon, else the application's, else the default application icon; a skinned
    // child keeps it made, so a tab's paint does not scale it again.
    if (!child)
        return;
    TzpZephraForm* skin = FindSkinFormComponent(const_cast<TCustomForm*>(child));
    const Bitmap made = skin ? Bitmap() : SmallIconOf(*child);
    const Bitmap& icon = skin ? skin->SmallIcon() : made;
    DrawIconImage(dc, area.left + (area.Width() - icon.Width()) / 2,
        area.top + (area.Height() - icon.Height()) / 2, icon);
}

} // namespace zp
