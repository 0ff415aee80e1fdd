/*
 * Registers the radio button subclass's class record under its own name.
 */
#include "adapter/RadioButtonSubclass.h"

namespace zp {

const TzpaSubclassClass& TzpaRadioButtonSubclass::Class()
{
    return SubclassClassFor<TzpaRadioButtonSubclass>("TzpaRadioButtonSubclass");
}

} // namespace zp
