#pragma once
// Internal: what a combo box window keeps, the geometry of its parts and its painting
// (ComboBoxPaint.cpp).

#include "platform/base/Geometry.h"
#include "platform/comctl/ComboBox.h"

namespace zp::comctl {

struct ComboBoxState {
    DWORD style = 0;
    HWND list = nullptr; // the drop-down window (a child with CBS_SIMPLE)
    HWND edit = nullptr; // CBS_DROPDOWN and CBS_SIMPLE
    WNDPROC editProc; // the edit's own procedure while the combo box hooks it
    bool dropped = false;
    bool buttonDown = false;
    bool focused = false; // the focus is on the combo box or its edit
    bool settingEdit = false; // the combo box itself is changing the edit's text
    int fieldHeight = 15; // the selection field's item height
    int droppedWidth = 0;
    int minVisible = 30;
    int simpleHeight = 0; // a CBS_SIMPLE combo box's whole height
    int shownSel = -1; // the item the field shows (and the parent was told about)

    DWORD Kind() const { return style & 0x3; }
    bool Simple() const { return Kind() == CBS_SIMPLE; }
    bool DropDownList() const { return Kind() == CBS_DROPDOWNLIST; }
    bool OwnerDraw() const { return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
};

// Parts in the combo box's client coordinates.
struct ComboLayout {
    TRect field; // inside the sunken edge (drop-down kinds) or the edit's area (CBS_SIMPLE)
    TRect item; // where the text or the edit goes
    TRect button; // empty for CBS_SIMPLE
    TRect list; // CBS_SIMPLE: the list below the field
};
ComboLayout LayoutCombo(const ComboBoxState& s, const TRect& client);
// The height of a drop-down combo box's window for its field.
int ComboHeight(const ComboBoxState& s);

void PaintComboBox(HWND hwnd, const ComboBoxState& s, HDC dc);

} // namespace zp::comctl
