#pragma once
// A compositing manager (xcompmgr) started by a test: the constructor waits until it owns the
// compositing selection, Stop and the destructor end it. Running() is false when xcompmgr is not
// installed or did not take the selection.

// gtest before Xlib: Xlib's macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zp::test {

class CompositorProcess {
public:
    CompositorProcess()
    {
        if (std::system("command -v xcompmgr >/dev/null 2>&1") != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            execlp("xcompmgr", "xcompmgr", static_cast<char*>(nullptr));
            _exit(127);
        }
        m_running = WaitForOwner(true);
    }
    ~CompositorProcess() { Stop(); }
    CompositorProcess(const CompositorProcess&) = delete;
    CompositorProcess& operator=(const CompositorProcess&) = delete;

    // Ends it and waits until the selection has no owner.
    void Stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        WaitForOwner(false);
        m_running = false;
    }
    bool Running() const { return m_running; }

private:
    static bool WaitForOwner(bool owned)
    {
        Display* d = nullptr;
        for (int i = 0; i < 5 && !d; ++i)
            if (!(d = XOpenDisplay(nullptr)))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!d)
            return false;
        const std::string sel = "_NET_WM_CM_S" + std::to_string(DefaultScreen(d));
        const Atom atom = XInternAtom(d, sel.c_str(), False);
        bool reached = false;
        for (int i = 0; i < 100 && !reached; ++i) {
            reached = (XGetSelectionOwner(d, atom) != 0) == owned;
            if (!reached)
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        XCloseDisplay(d);
        return reached;
    }

    pid_t m_pid = -1;
    bool m_running = false;
};

} // namespace zp::test
