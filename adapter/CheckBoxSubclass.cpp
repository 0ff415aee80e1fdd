/*
 * Registers the check box member's class under its own name.
 */
#include "adapter/CheckBoxSubclass.h"

namespace zp {

const TzpaSubclassClass& TzpaCheckBoxSubclass::Class()
{
    return SubclassClassFor<TzpaCheckBoxSubclass>("TzpaCheckBoxSubclass");
}

} // namespace zp
