#pragma once
// Internal: the classic look of the BUTTON class, apart from its behaviour. The window procedure
// gathers what a paint needs into a ButtonLook; the painter only draws it.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Font.h"
#include "platform/win/Types.h"

#include <optional>
#include <string>

namespace zp::comctl {

struct ButtonLook {
    DWORD style = 0; // the window's style: type, BS_LEFTTEXT, BS_FLAT, BS_MULTILINE, alignment
    UINT check = 0; // BST_UNCHECKED / BST_CHECKED / BST_INDETERMINATE
    bool pushed = false;
    bool focus = false;
    bool hot = false;
    bool enabled = true;
    std::string text;
    std::shared_ptr<const Font> font;
    std::optional<TColor> background; // the parent's brush; nothing: leave what is there
    TColor textColor = clBtnText; // the DC's text colour after the parent's answer
    // BS_BITMAP / BS_ICON: the image shown in place of the text (ImageHandle.h), if one was set.
    HANDLE image = nullptr;
};

// The room of the text (client coordinates): beside the box of a check box or radio button,
// inside the face of a push button.
TRect ButtonTextRect(const ButtonLook& look, const TRect& client);

void PaintButton(HDC dc, const TRect& client, const ButtonLook& look);

} // namespace zp::comctl
