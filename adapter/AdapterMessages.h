#pragma once
// The messages of the control adapter, in one place. Those the adapter shares with the skinned
// form (WM_SKINNED_PAINT, WM_SKINNED_NCPAINT, WM_PARENT_BG_CHANGED and their answers) are the
// form's own values, taken from its header so the two can never disagree.

#include "form/ZephraForm.h"
#include "platform/win/Types.h"

namespace zp {

// Posted by the manager to a hooked window right after its subclass object was made: Init runs
// once the control has finished whatever created the hook.
constexpr UINT WM_SUBCLASS_INIT = 0x0E23;
// Posted to the hook list's utility window (LParam = a TControlHook whose last registration left
// it): the hook is freed once its own window procedure has unwound.
constexpr UINT WM_FREE_CONTROL_HOOK = 0xB0DF;
// WParam = a DC to paint a list view's header (or a date-time picker's button) into.
constexpr UINT WM_SKINNED_HEADER_PAINT = 0xB1C8;

} // namespace zp
