#pragma once
// Internal: what a date-time picker window keeps, the geometry of its parts (computed once per
// paint or click by LayoutDateTime), its painting (DateTimePaint.cpp) and its drop-down calendar
// (DateTimeDropDown.cpp).

#include "platform/comctl/DateTimeFormat.h"
#include "platform/comctl/DateTimePick.h"
#include "platform/gdi/Font.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp::comctl {

struct DateTimeState {
    DWORD style = 0;
    DateTimeValue value;
    bool checked = true; // DTS_SHOWNONE: unchecked means no value (GDT_NONE)
    std::optional<DateTimeValue> minValue, maxValue;
    std::string format; // DTM_SETFORMAT; empty: the style's own
    std::vector<DateField> fields;
    int selField = -1; // the field keys change
    std::string typed; // digits typed into the selected field so far
    bool focused = false;
    std::shared_ptr<const Font> font, calendarFont;
    std::optional<TColor> calendarColors[6]; // DTM_SETMCCOLOR, by MCSC_*
    HWND updown = nullptr; // DTS_UPDOWN
    // The drop-down: a popup window holding the calendar, shown while dropped.
    HWND popup = nullptr;
    HWND calendar = nullptr;
    bool dropped = false;

    bool HasUpDown() const { return (style & DTS_UPDOWN) != 0; }
    bool ShowNone() const { return (style & DTS_SHOWNONE) != 0; }
    DateTimeValue Clamp(DateTimeValue v) const;
};

struct DateTimeLayout {
    TRect check; // DTS_SHOWNONE's box area
    TRect fieldsArea;
    TRect button; // the drop-down button (empty with DTS_UPDOWN)
    TRect updown; // where the up-down goes
    std::vector<TRect> fieldRects; // one for each field, literals too
};
DateTimeLayout LayoutDateTime(HWND hwnd, const DateTimeState& s);

void PaintDateTime(HWND hwnd, const DateTimeState& s, HDC dc);

// The drop-down calendar (DateTimeDropDown.cpp).
void RegisterDateTimeDropDownClass();
enum class CloseHow { Choose, Cancel, Quiet };
void DropDownCalendar(HWND hwnd, DateTimeState& s);
void CloseCalendar(HWND hwnd, DateTimeState& s, CloseHow how);
// While dropped the picker holds the mouse: what lands on the calendar goes on to it, a press
// anywhere else closes it.
void DroppedMouse(HWND hwnd, DateTimeState& s, UINT msg, WPARAM wParam, LPARAM lParam);

// Sets the value as the user changed it: kept in range, the text refreshed, the parent told.
void UserChange(HWND hwnd, DateTimeState& s, DateTimeValue v);
// The value as a SYSTEMTIME and back (false for a date or time that does not exist).
SYSTEMTIME ToSystemTime(const DateTimeValue& v);
bool FromSystemTime(const SYSTEMTIME* st, DateTimeValue& out);

} // namespace zp::comctl
