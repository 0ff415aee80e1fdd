#pragma once
// The clipboard of the window system, for text. A program opens it (OpenClipboard), empties it
// to become its owner, puts text in or reads text out, and closes it again; the two helpers at the
// end do the whole round for the common case.
//
// Text here is UTF-8 in both formats: CF_TEXT and CF_UNICODETEXT name the same data (the
// platform's strings are UTF-8 throughout), so what one program puts as either is read as
// either. Data is handed over as a string rather than a global memory handle. The backend keeps
// the text: in this process on the headless screen, the display's CLIPBOARD selection on X11.

#include "platform/win/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace zp {

enum : UINT { CF_TEXT = 1, CF_UNICODETEXT = 13 };

// Opens the clipboard for owner (may be null). False while it is already open.
bool OpenClipboard(HWND owner);
// False when it was not open.
bool CloseClipboard();
// Drops what the clipboard holds and makes the opener its owner. Needs it open.
bool EmptyClipboard();
// Puts text in one of the text formats. Needs it open; false for another format.
bool SetClipboardData(UINT format, std::string_view text);
// The text in a text format; nothing when the clipboard is not open, holds no text or the format
// is not a text format.
std::optional<std::string> GetClipboardData(UINT format);
bool IsClipboardFormatAvailable(UINT format);
// The window that emptied the clipboard last (null when another program owns it).
HWND GetClipboardOwner();

// Open, empty, set, close. False when the clipboard could not be opened.
bool SetClipboardText(std::string_view text);
// Open, read, close. Empty when there is no text.
std::string GetClipboardText();

} // namespace zp
