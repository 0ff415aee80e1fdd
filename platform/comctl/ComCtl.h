#pragma once
// The standard and common controls as window classes of the window system. Each class keeps its
// state in its windows (SetWindowClassData), answers its own messages and notifies its parent as
// the system's controls do, and draws a plain classic look; whoever hooks a control's window
// procedure (SetWindowProc) sees every message first and can give the procedure back intact.
//
// Conventions shared by every class:
//   - EnsureControlClasses registers all classes once (again after ResetWindowSystem); creating
//     a control by class name needs it first. The framework's controls call it for you.
//   - Notifications to the parent: WM_COMMAND (id, code, control) through NotifyParent, or
//     WM_NOTIFY with an NMHDR through SendNotify.
//   - Colours: before painting, a control asks its parent with WM_CTLCOLOR<kind> (wParam the DC,
//     lParam the control) through AskParentColors; the parent may set the DC's text and
//     background colours and answers a brush (BrushResult / NullBrushResult) or 0 for the default.
//   - Fonts: WM_SETFONT takes an HFONT (a resolved Font; null: the default) and the control keeps
//     its own reference (KeepFont), so the sender's font need only live through the call;
//     WM_GETFONT answers the HFONT in use.

#include "platform/base/Color.h"
#include "platform/gdi/Font.h"
#include "platform/win/Types.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zp {

// Class names (compared without case by the window system).
inline constexpr std::string_view WC_BUTTON = "Button";
inline constexpr std::string_view WC_EDIT = "Edit";
inline constexpr std::string_view WC_LISTBOX = "ListBox";
inline constexpr std::string_view WC_COMBOBOX = "ComboBox";
inline constexpr std::string_view WC_COMBOLBOX = "ComboLBox"; // a combo box's drop-down list
inline constexpr std::string_view WC_SCROLLBAR = "ScrollBar";
inline constexpr std::string_view WC_STATIC = "Static";
inline constexpr std::string_view WC_MDICLIENT = "MDIClient";
// The common controls.
inline constexpr std::string_view WC_PROGRESS = "msctls_progress32";
inline constexpr std::string_view WC_TRACKBAR = "msctls_trackbar32";
inline constexpr std::string_view WC_STATUSBAR = "msctls_statusbar32";
inline constexpr std::string_view WC_UPDOWN = "msctls_updown32";
inline constexpr std::string_view WC_HEADER = "SysHeader32";
inline constexpr std::string_view WC_LISTVIEW = "SysListView32";
inline constexpr std::string_view WC_TREEVIEW = "SysTreeView32";
inline constexpr std::string_view WC_TABCONTROL = "SysTabControl32";
inline constexpr std::string_view WC_TOOLBAR = "ToolbarWindow32";
inline constexpr std::string_view WC_REBAR = "ReBarWindow32";
inline constexpr std::string_view WC_DATETIMEPICK = "SysDateTimePick32";
inline constexpr std::string_view WC_MONTHCAL = "SysMonthCal32";

// Styles shared by the bars that place themselves along an edge of their parent (status bar,
// tool bar, rebar, header).
enum : DWORD {
    CCS_TOP = 0x1,
    CCS_NOMOVEY = 0x2,
    CCS_BOTTOM = 0x3,
    CCS_NORESIZE = 0x4,
    CCS_NOPARENTALIGN = 0x8,
    CCS_ADJUSTABLE = 0x20,
    CCS_NODIVIDER = 0x40,
    CCS_VERT = 0x80,
};
// Messages every common control answers.
enum : UINT { CCM_FIRST = 0x2000, CCM_SETBKCOLOR = CCM_FIRST + 1 };
// "The default colour" in colour messages.
inline constexpr TColor CLR_DEFAULT = TColor(0xFF000000);

void EnsureControlClasses();

using HFONT = const Font*;
// The control's own reference to the font behind an HFONT (null for null).
std::shared_ptr<const Font> KeepFont(HFONT font);

// WM_COMMAND to the control's parent with the control's id and the notification code.
LRESULT NotifyParent(HWND control, WORD code);

// The header of every WM_NOTIFY.
struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    int code = 0;
};
// WM_NOTIFY to the control's parent; fills hwndFrom and idFrom, code must be set.
LRESULT SendNotify(HWND control, NMHDR& header);

// WM_CTLCOLOR* answers. A brush here is its colour; the null brush paints nothing.
LRESULT BrushResult(TColor color);
LRESULT NullBrushResult();
// Sends msg (a WM_CTLCOLOR* message) to the control's parent with dc; returns the colour to fill
// the background with: the parent's brush, fallback when it answers 0, or nothing for the null
// brush (the background stays as it is).
std::optional<TColor> AskParentColors(HWND control, HDC dc, UINT msg, TColor fallback);

// Owner drawing (WM_DRAWITEM / WM_MEASUREITEM to the parent).
enum : UINT { ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5 };
enum : UINT { ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4 };
enum : UINT {
    ODS_SELECTED = 0x1,
    ODS_GRAYED = 0x2,
    ODS_DISABLED = 0x4,
    ODS_CHECKED = 0x8,
    ODS_FOCUS = 0x10,
    ODS_DEFAULT = 0x20,
    ODS_COMBOBOXEDIT = 0x1000,
    ODS_HOTLIGHT = 0x40,
    ODS_NOACCEL = 0x100,
    ODS_NOFOCUSRECT = 0x200,
};
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    TRect rcItem;
    ULONG_PTR itemData = 0;
};
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};

} // namespace zp
