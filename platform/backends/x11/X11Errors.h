#pragma once
// X error handling for the whole process. Protocol errors from our own requests (a window that
// went away, a focus change on a window that is not viewable yet) are expected now and then and
// must not end the program as Xlib's default handler would; they are counted, and printed when
// ZEPHRA_X11_DEBUG is set. A lost connection ends the program with a clear message.

#include <X11/Xlib.h>

namespace zp::x11 {

// Idempotent.
void InstallErrorHandlers();

// Counts the errors of the requests sent while it lives; Failed() waits for the server.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    bool Failed();

private:
    Display* m_display;
    unsigned long m_start;
    // The connection's last failed serial when the trap began: an entry left by a closed
    // connection whose Display the new one reuses stays as it was and does not count.
    unsigned long m_before;
};

} // namespace zp::x11
