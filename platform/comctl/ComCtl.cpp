#include "platform/comctl/ComCtl.h"

#include "platform/comctl/ClassRegistry.h"
#include "platform/gdi/DC.h"
#include "platform/win/Constants.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

namespace zp {

void EnsureControlClasses()
{
    // The window system forgets every class when it is reset (between tests), so the check is
    // by asking it, not by a flag of ours.
    WNDCLASS wc;
    if (GetClassInfo(WC_BUTTON, wc))
        return;
    comctl::RegisterButtonClass();
    comctl::RegisterStaticClass();
    comctl::RegisterScrollBarClass();
    comctl::RegisterEditClass();
    comctl::RegisterListBoxClass();
    comctl::RegisterComboBoxClass();
    comctl::RegisterMdiClientClass();
    comctl::RegisterProgressBarClass();
    comctl::RegisterTrackBarClass();
    comctl::RegisterStatusBarClass();
    comctl::RegisterUpDownClass();
    comctl::RegisterHeaderClass();
    comctl::RegisterListViewClass();
    comctl::RegisterTreeViewClass();
    comctl::RegisterTabControlClass();
    comctl::RegisterToolBarClass();
    comctl::RegisterRebarClass();
    comctl::RegisterDateTimeClass();
    comctl::RegisterMonthCalClass();
}

std::shared_ptr<const Font> KeepFont(HFONT font) { return font ? Font::Get(font->Spec()) : nullptr; }

LRESULT NotifyParent(HWND control, WORD code)
{
    HWND parent = GetParent(control);
    if (!parent)
        return 0;
    const int id = int(GetWindowLong(control, GWL_ID));
    return SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

LRESULT SendNotify(HWND control, NMHDR& header)
{
    header.hwndFrom = control;
    header.idFrom = UINT_PTR(GetWindowLong(control, GWL_ID));
    HWND parent = GetParent(control);
    if (!parent)
        return 0;
    return SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

namespace {
// A brush answer is its colour marked by a bit above 0x00BBGGRR, so that black is not 0 (the
// parent's "use the default").
constexpr LRESULT kBrushTag = LRESULT(1) << 30;
constexpr LRESULT kNullBrush = LRESULT(1) << 29;
} // namespace

LRESULT BrushResult(TColor color) { return kBrushTag | LRESULT(uint32_t(ColorToRGB(color)) & 0x00FFFFFFu); }

LRESULT NullBrushResult() { return kNullBrush; }

std::optional<TColor> AskParentColors(HWND control, HDC dc, UINT msg, TColor fallback)
{
    HWND parent = GetParent(control);
    const LRESULT r = parent
        ? SendMessage(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control))
        : 0;
    if (r == kNullBrush)
        return std::nullopt;
    if (r & kBrushTag)
        return TColor(r & 0x00FFFFFF);
    return fallback;
}

} // namespace zp
