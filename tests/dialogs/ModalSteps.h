#pragma once
// Driving a dialog's modal loop on the headless screen: while the dialog is shown, each time its
// loop waits the screen's clock moves on 10 ms, and once the display has settled (40 waits, 400 ms:
// fade-in, morphs) the next step runs. A dialog still open after the last step is a failure and
// is cancelled, so a broken test never hangs in the loop.

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zp::test {

// Installs itself as the screen's idle handler for its lifetime. form() gives the dialog's window
// while it exists (null before it is made and after it is gone).
template<class Form> class ModalSteps {
public:
    using Step = std::function<void(Form&)>;

    ModalSteps(headless::HeadlessScreen& screen, std::function<Form*()> form, std::vector<Step> steps,
        std::string what = "the dialog")
        : m_screen(screen)
        , m_form(std::move(form))
        , m_steps(std::move(steps))
        , m_what(std::move(what))
    {
        m_screen.SetIdleHandler([this] { return Idle(); });
    }
    ~ModalSteps() { m_screen.SetIdleHandler(nullptr); }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

private:
    static constexpr int kSettleWaits = 40;

    bool Idle()
    {
        Form* f = m_form();
        if (!f || !f->Visible())
            return false;
        if (m_wait > 0) {
            --m_wait;
            m_screen.Clock().Advance(10);
            PostMessage(f->Handle(), WM_NULL, 0, 0);
        } else if (m_next < m_steps.size()) {
            m_steps[m_next++](*f);
            m_wait = kSettleWaits;
        } else {
            ADD_FAILURE() << m_what << " did not close";
            f->SetModalResult(mrCancel);
            PostMessage(f->Handle(), WM_NULL, 0, 0);
        }
        return true;
    }

    headless::HeadlessScreen& m_screen;
    std::function<Form*()> m_form;
    std::vector<Step> m_steps;
    std::string m_what;
    size_t m_next = 0;
    int m_wait = kSettleWaits;
};

} // namespace zp::test
