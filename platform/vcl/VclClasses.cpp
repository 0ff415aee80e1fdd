/*
 * Registers the form, timer, main and popup menu, menu item and image list classes, one
 * RegisterClass call each.
 */
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Timer.h"

namespace zp {

void RegisterVclClasses()
{
    RegisterClass<TForm>();
    RegisterClass<TTimer>();
    RegisterClass<TMainMenu>();
    RegisterClass<TPopupMenu>();
    RegisterClass<TMenuItem>();
    RegisterClass<TImageList>();
}

} // namespace zp
