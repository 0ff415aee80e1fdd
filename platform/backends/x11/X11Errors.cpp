#include "platform/backends/x11/X11Errors.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace zp::x11 {

namespace {

// The serial of the latest failed request; ErrorTrap compares against its own start.
unsigned long s_lastErrorSerial = 0;
bool s_anyError = false;

int OnError(Display* display, XErrorEvent* e)
{
    s_lastErrorSerial = e->serial;
    s_anyError = true;
    if (std::getenv("ZEPHRA_X11_DEBUG")) {
        char text[256] = {};
        XGetErrorText(display, e->error_code, text, sizeof text);
        std::fprintf(stderr, "zephra x11: %s (request %d.%d, serial %lu)\n", text, int(e->request_code),
            int(e->minor_code), e->serial);
    }
    return 0;
}

int OnIoError(Display* display)
{
    std::fprintf(stderr, "zephra: the connection to the X display %s was lost; the program ends.\n",
        display ? DisplayString(display) : "");
    std::fflush(stderr);
    // Static destructors could talk to the dead connection again: leave at once.
    _exit(1);
}

} // namespace

void InstallErrorHandlers()
{
    XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnIoError);
}

ErrorTrap::ErrorTrap(Display* display)
    : m_display(display)
    , m_start(NextRequest(display))
{
}

bool ErrorTrap::Failed()
{
    XSync(m_display, False);
    return s_anyError && s_lastErrorSerial >= m_start;
}

} // namespace zp::x11
