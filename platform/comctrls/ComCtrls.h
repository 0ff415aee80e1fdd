#pragma once
// The common controls of the framework (page and tab controls, tool and cool bars, progress and
// track bars, status bar, up-down, date-time picker, list and tree views, header control), each a
// thin control over its window class of platform/comctl, and their registration with the
// form-resource reader.

namespace zp {

// Makes the controls of this folder known to the form-resource reader; a program calls it once
// before reading forms that use them (harmless twice).
void RegisterCommonControls();

} // namespace zp
