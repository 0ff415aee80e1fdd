#include "platform/backends/x11/X11Errors.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <unordered_map>

namespace zp::x11 {

namespace {

// The serial of the latest failed request of each connection; ErrorTrap compares against its own
// start. Serials count per connection, so another connection's errors (a second one of the same
// process) never count as ours.
std::unordered_map<Display*, unsigned long>& LastErrorSerials()
{
    static std::unordered_map<Display*, unsigned long> serials;
    return serials;
}

int OnError(Display* display, XErrorEvent* e)
{
    LastErrorSerials()[display] = e->serial;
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
    , m_before(LastErrorSerials().contains(display) ? LastErrorSerials()[display] : 0)
{
}

bool ErrorTrap::Failed()
{
    XSync(m_display, False);
    const auto& serials = LastErrorSerials();
    const auto it = serials.find(m_display);
    return it != serials.end() && it->second >= m_start && it->second != m_before;
}

} // namespace zp::x11
