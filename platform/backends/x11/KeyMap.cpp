/*
 * Turns X key symbols into virtual-key codes and Unicode code points. Letters, digits, F1 to F12
 * and keypad digits are worked out from their place in a consecutive range; every other key is
 * looked up in a fixed table. The code-point side takes the Latin-1 ranges as they are and reads
 * the value out of Unicode key symbols. Both functions return 0 when they find nothing.
 */
#include "platform/backends/x11/KeyMap.h"

#include "platform/win/Constants.h"

#include <X11/keysym.h>

namespace zp::x11 {

namespace {

// Several key symbols may share one code, for example both Shift keys give VK_SHIFT.
struct KeyPair {
    unsigned long keySym;
    int vk;
};

// Keys other than letters, digits, function keys and the keypad digits, which are ranges.
constexpr KeyPair kKeys[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_Pause, VK_PAUSE},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_End, VK_END},
    {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_Print, VK_SNAPSHOT},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_Help, VK_HELP},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_ISO_Level3_Shift, VK_MENU},
    {XK_Super_L, VK_LWIN},
    {XK_Super_R, VK_RWIN},
    {XK_Menu, VK_APPS},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, VK_SEPARATOR},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_KP_Home, VK_HOME},
    {XK_KP_End, VK_END},
    {XK_KP_Prior, VK_PRIOR},
    {XK_KP_Next, VK_NEXT},
    {XK_KP_Left, VK_LEFT},
    {XK_KP_Right, VK_RIGHT},
    {XK_KP_Up, VK_UP},
    {XK_KP_Down, VK_DOWN},
    {XK_KP_Insert, VK_INSERT},
    {XK_KP_Delete, VK_DELETE},
    {XK_semicolon, VK_OEM_1},
    {XK_equal, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},
    {XK_bracketleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},
    {XK_apostrophe, VK_OEM_7},
};

} // namespace

int VirtualKeyFromKeySym(unsigned long keySym)
{
    // Lowercase letters give the uppercase code: XK_c is XK_a + 2, so it gives 'A' + 2, which is
    // 'C'.
    if (keySym >= XK_a && keySym <= XK_z)
        return int('A' + (keySym - XK_a));
    // Uppercase letter and digit key symbols already equal their ASCII values, and those values
    // are the virtual-key codes.
    if (keySym >= XK_A && keySym <= XK_Z)
        return int(keySym);
    if (keySym >= XK_0 && keySym <= XK_9)
        return int(keySym);
    // F1 to F12 run in the same order on both sides, so XK_F3 gives VK_F1 + 2; higher function
    // keys fall through and end as 0.
    if (keySym >= XK_F1 && keySym <= XK_F12)
        return int(VK_F1 + (keySym - XK_F1));
    if (keySym >= XK_KP_0 && keySym <= XK_KP_9)
        return int(VK_NUMPAD0 + (keySym - XK_KP_0));
    // A linear search through the table; the first matching entry wins.
    for (const KeyPair& k : kKeys)
        if (k.keySym == keySym)
            return k.vk;
    // A result of 0 leaves the key to reach the program through its character, if it has one.
    return 0;
}

uint32_t CodePointFromKeySym(unsigned long keySym)
{
    // Latin-1 key symbols are their code points; Unicode ones carry it below 0x01000000.
    if ((keySym >= 0x20 && keySym <= 0x7E) || (keySym >= 0xA0 && keySym <= 0xFF))
        return uint32_t(keySym);
    // Only the low 24 bits are kept, so 0x010020AC gives 0x20AC.
    if ((keySym & 0xFF000000u) == 0x01000000u)
        return uint32_t(keySym & 0x00FFFFFFu);
    return 0;
}

} // namespace zp::x11
