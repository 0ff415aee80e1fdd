#include "adapter/FormWindowWatch.h"

#include "adapter/Hook.h"
#include "platform/win/Windows.h"

namespace zp {

TzpaFormWindowWatch::TzpaFormWindowWatch(TWinControl* form, std::function<void()> onWindow)
    : m_onWindow(std::move(onWindow))
{
    m_hook = std::make_unique<TzpaHook>(
        [this](TControl* c, TMessage& m, const TWndMethod& previous) { FormMessage(c, m, previous); },
        nullptr);
    m_hook->SetControl(form);
}

TzpaFormWindowWatch::~TzpaFormWindowWatch() = default;

void TzpaFormWindowWatch::FormMessage(TControl* control, TMessage& message, const TWndMethod& callPrevious)
{
    callPrevious(message);
    // Being shown, the form has its window and its controls theirs, and nothing is painted yet.
    if (message.Msg != WM_SHOWWINDOW || !message.WParam)
        return;
    auto* form = dynamic_cast<TWinControl*>(control);
    if (!form || !form->HandleAllocated() || !m_hook->Active())
        return;
    // Out of the chain first (the registration object stays until the watch goes: it is on the
    // stack now), so the callback's own messages to the form pass straight through.
    m_hook->Detach();
    if (m_onWindow)
        m_onWindow();
}

} // namespace zp
