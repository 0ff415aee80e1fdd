#pragma once
// X key symbols to the window system's virtual-key codes and to characters.

#include <cstdint>

namespace zp::x11 {

// The virtual-key code of an unshifted key symbol (XLookupKeysym index 0), or 0 when the key has
// none (such keys reach the program as characters only).
int VirtualKeyFromKeySym(unsigned long keySym);

// The Unicode code point a key symbol types, or 0 for keys that type nothing.
uint32_t CodePointFromKeySym(unsigned long keySym);

} // namespace zp::x11
