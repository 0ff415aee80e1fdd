#pragma once
// The demonstration's main form on a real X server, driven with real input (xdotool): the
// window system on the X11 backend (tests/platform/x11/X11FormTest.h), scripts run inside modal
// loops, and where the caption buttons are.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "demo/Unit1.h"
#include "form/ZephraForm.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "tests/platform/x11/X11FormTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp::test {

// Steps run from a timer while a modal loop holds the test's thread (the skin selection dialog
// opened by a click): each step waits until it is ready and at least settleMs have passed since
// the step before, then acts. After timeoutMs the script gives up and calls onTimeout.
class ModalScript {
public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    ModalScript(
        std::vector<Step> steps, std::function<void()> onTimeout, int settleMs = 400, int timeoutMs = 20000)
        : m_steps(std::move(steps))
        , m_onTimeout(std::move(onTimeout))
        , m_settle(settleMs)
        , m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
        , m_last(std::chrono::steady_clock::now())
        , m_timer(std::make_unique<TTimer>(nullptr))
    {
        m_timer->SetInterval(50);
        m_timer->OnTimer = [this](TObject*) { Tick(); };
        m_timer->SetEnabled(true);
    }
    ~ModalScript() { m_timer->SetEnabled(false); }
    bool Done() const { return m_next == m_steps.size(); }
    bool TimedOut() const { return m_timedOut; }

private:
    void Tick()
    {
        const auto now = std::chrono::steady_clock::now();
        if (Done() || m_timedOut)
            return;
        if (now > m_end) {
            m_timedOut = true;
            ADD_FAILURE() << "step " << m_next << " of the script never became ready";
            if (m_onTimeout)
                m_onTimeout();
            return;
        }
        if (now - m_last < std::chrono::milliseconds(m_settle) || !m_steps[m_next].ready())
            return;
        // Taken before acting: an action may run a modal loop of its own.
        Step& step = m_steps[m_next++];
        step.act();
        m_last = std::chrono::steady_clock::now();
    }

    std::vector<Step> m_steps;
    std::function<void()> m_onTimeout;
    int m_settle;
    std::chrono::steady_clock::time_point m_end, m_last;
    size_t m_next = 0;
    bool m_timedOut = false;
    std::unique_ptr<TTimer> m_timer;
};

class DemoX11Fixture : public X11FormTest {
protected:
    // Press at from, move there in steps, release.
    void Drag(TPoint from, TPoint to)
    {
        std::string cmd = "mousemove " + At(from) + " mousedown 1";
        for (int i = 1; i <= 4; ++i)
            cmd += " sleep 0.05 mousemove "
                + At({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        Xdotool(cmd + " sleep 0.05 mouseup 1");
    }
    // The demonstration's form, shown, with its skin applied.
    void ShowDemo()
    {
        Application->CreateForm<TForm1>(&form);
        form->Show();
        ASSERT_TRUE(
            PumpUntil([&] { return form->zpZephraForm1->SkinActive() && IsWindowVisible(form->Handle()); }));
    }
    TPoint Screen(TPoint windowPt) const { return {form->Left() + windowPt.x, form->Top() + windowPt.y}; }
    // The visible caption object that carries command (a caption button), or null.
    TzpActiveSkinObject* Button(TzpStdCommand command) const
    {
        for (auto& object : form->zpZephraForm1->ActiveObjects) {
            const auto info = TzpZephraForm::ObjectLayoutInfo(*object);
            if (info.rowButton && info.command == command && info.visible)
                return object.get();
        }
        return nullptr;
    }
    // The middle of that button on the screen.
    TPoint ButtonCentre(TzpStdCommand command)
    {
        const TzpActiveSkinObject* button = Button(command);
        if (!button) {
            ADD_FAILURE() << "no visible caption button with command " << int(command);
            return {};
        }
        const TRect r = TzpZephraForm::ObjectRectOf(const_cast<TzpActiveSkinObject&>(*button));
        return Screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }

    TForm1* form = nullptr;
};

} // namespace zp::test
