/*
 * Holds the open flag, the opening window and the owner in one static ClipboardState and hands the
 * text itself to the current backend. Calls follow the order open, empty/set/get, close. Set and
 * get fail while the clipboard is closed, and only CF_TEXT and CF_UNICODETEXT are accepted.
 */
#include "platform/win/Clipboard.h"

#include "platform/win/Backend.h"
#include "platform/win/Window.h"

namespace zp {

namespace {

struct ClipboardState {
    bool open = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
};

ClipboardState& State()
{
    static ClipboardState s;
    return s;
}

bool IsTextFormat(UINT format) { return format == CF_TEXT || format == CF_UNICODETEXT; }

} // namespace

bool OpenClipboard(HWND owner)
{
    ClipboardState& s = State();
    if (s.open)
        return false;
    s.open = true;
    s.opener = owner;
    return true;
}

bool CloseClipboard()
{
    ClipboardState& s = State();
    if (!s.open)
        return false;
    s.open = false;
    s.opener = nullptr;
    return true;
}

bool EmptyClipboard()
{
    ClipboardState& s = State();
    if (!s.open)
        return false;
    CurrentBackend().ClearClipboard();
    // The opener becomes the owner; it is null when the clipboard was opened by the helpers below.
    s.owner = s.opener;
    return true;
}

bool SetClipboardData(UINT format, std::string_view text)
{
    if (!State().open || !IsTextFormat(format))
        return false;
    CurrentBackend().SetClipboardText(std::string(text));
    return true;
}

std::optional<std::string> GetClipboardData(UINT format)
{
    if (!State().open || !IsTextFormat(format))
        return std::nullopt;
    return CurrentBackend().GetClipboardText();
}

bool IsClipboardFormatAvailable(UINT format)
{
    // Unlike GetClipboardData, this does not need the clipboard open.
    return IsTextFormat(format) && CurrentBackend().ClipboardHasText();
}

HWND GetClipboardOwner()
{
    const HWND owner = State().owner;
    // An owner that has since been destroyed reads as null.
    return IsWindow(owner) ? owner : nullptr;
}

bool SetClipboardText(std::string_view text)
{
    // Fails only when some other caller still holds the clipboard open. Once it is open, with a
    // text format, the calls below cannot fail.
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, text);
    CloseClipboard();
    return true;
}

std::string GetClipboardText()
{
    if (!OpenClipboard(nullptr))
        return {};
    std::optional<std::string> text = GetClipboardData(CF_UNICODETEXT);
    CloseClipboard();
    return text.value_or(std::string());
}

} // namespace zp
