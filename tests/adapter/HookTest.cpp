// The hook layer: registrations on controls and raw windows, given back in matched pairs.

#include "AdapterFixture.h"

#include "adapter/Hook.h"
#include "platform/vcl/Application.h"

namespace zp::test {
namespace {

// A private message number above WM_USER, so no message the controls send themselves is counted as
// a probe.
constexpr UINT kProbe = WM_USER + 77;

class HookTest : public AdapterFixture {
protected:
    // A handler that counts kProbe and passes everything on.
    TzpaControlHandler Counting(int& count)
    {
        // The count is captured by reference, so the int must outlive every registration that uses
        // this handler. Previous is always called, so the rest of the chain still sees each
        // message.
        return [&count](TControl*, TMessage& m, const TWndMethod& previous) {
            if (m.Msg == kProbe)
                ++count;
            previous(m);
        };
    }
    // The unhook callback for tests that do not care when a registration is dropped.
    static void Ignore(TControl*, HWND) { }
};

TEST_F(HookTest, TheSameControlTwiceIsOneRegistration)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    int count = 0;
    TzpaHookCollection hooks;
    hooks.AddControl(button, Ignore, Counting(count));
    // A second AddControl for the same control adds no registration and no second hook; a count of
    // one shows the probe passes a handler only once.
    hooks.AddControl(button, Ignore, Counting(count));
    EXPECT_EQ(hooks.Count(), 1);
    ASSERT_NE(THookList::Instance().FindControl(button), nullptr);
    EXPECT_EQ(THookList::Instance().FindControl(button)->Hooks().size(), 1u);
    SendMessage(button->Handle(), kProbe, 0, 0);
    EXPECT_EQ(count, 1);
}

// A window of a framework control is hooked through the control's WindowProc: messages that
// only go through WindowProc (Perform) reach the handler too, and the window's own procedure
// stays the framework's.
TEST_F(HookTest, AWindowOfAFrameworkControlHooksItsWindowProc)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    int windowCalls = 0;
    TzpaHookCollection hooks;
    hooks.AddWindow(button->Handle(), Ignore, [&](HWND wnd, TMessage& m, const TWndMethod& previous) {
        EXPECT_EQ(wnd, button->Handle());
        if (m.Msg == kProbe)
            ++windowCalls;
        previous(m);
    });
    // The hook list records the control, not a raw window. That is how Perform, which goes only
    // through WindowProc, still reaches the handler.
    EXPECT_EQ(THookList::Instance().FindControl(button)->Control(), button);
    EXPECT_EQ(THookList::Instance().FindControl(button)->Wnd(), nullptr);
    button->Perform(kProbe, 0, 0);
    EXPECT_EQ(windowCalls, 1);
}

TEST_F(HookTest, RemovingTheLastRegistrationGivesTheWindowProcBackAndFreesTheHookLater)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    int before = 0;
    // A procedure put in front before the hook, so the chain runs hook, then this lambda, then the
    // button's own procedure.
    button->SetWindowProc([&before, previous = button->WindowProc()](TMessage& m) {
        if (m.Msg == kProbe)
            ++before;
        previous(m);
    });
    int hooked = 0;
    auto hooks = std::make_unique<TzpaHookCollection>();
    hooks->AddControl(button, Ignore, Counting(hooked));
    button->Perform(kProbe);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(before, 1);
    const int listed = THookList::Instance().Count();
    // Dropping the collection unlinks the handler at once. The emptied hook object is only freed
    // when its message is handled, so the list count drops only after the pump below.
    hooks.reset();
    button->Perform(kProbe);
    EXPECT_EQ(hooked, 1) << "the handler is gone";
    EXPECT_EQ(before, 2) << "the procedure installed before the hook is in front again";
    ProcessMessages();
    EXPECT_EQ(THookList::Instance().Count(), listed - 1) << "the empty hook was freed through its message";
    EXPECT_EQ(THookList::Instance().FindControl(button), nullptr);
}

TEST_F(HookTest, ARawWindowSubclassedByOthersAfterTheHookKeepsTheirProcedure)
{
    WNDCLASS wc {};
    wc.lpszClassName = "HookTestRaw";
    int original = 0;
    wc.lpfnWndProc = [&original](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == kProbe)
            ++original;
        return DefWindowProc(h, m, w, l);
    };
    RegisterClass(wc);
    const HWND raw
        = CreateWindowEx(0, "HookTestRaw", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, form->Handle());
    int handled = 0;
    auto hooks = std::make_unique<TzpaHookCollection>();
    hooks->AddWindow(raw, Ignore, [&](HWND, TMessage& m, const TWndMethod& previous) {
        if (m.Msg == kProbe)
            ++handled;
        previous(m);
    });
    int theirs = 0;
    // Setting null returns the procedure now in front, which is the hook's, and the procedure
    // installed next chains to it: theirs, then the hook, then the class procedure.
    WNDPROC below = SetWindowProc(raw, nullptr);
    SetWindowProc(raw, [&theirs, below](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == kProbe)
            ++theirs;
        return CallWindowProc(below, h, m, w, l);
    });
    SendMessage(raw, kProbe, 0, 0);
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(original, 1);

    // The hook is no longer in front, so its entry stays inside their chain and only passes
    // messages on.
    hooks.reset();
    SendMessage(raw, kProbe, 0, 0);
    EXPECT_EQ(theirs, 2) << "the later procedure stays in front";
    EXPECT_EQ(handled, 1) << "our entry in their chain only forwards";
    EXPECT_EQ(original, 2) << "the class's procedure still gets every message";
    // Lets the hook's deferred freeing run inside this test.
    ProcessMessages();
}

TEST_F(HookTest, AWindowReCreatedByTheFrameworkKeepsItsHookOneDestroyedOtherwiseLosesIt)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    int count = 0, unhooked = 0;
    TzpaHookCollection hooks;
    hooks.AddControl(
        button, [&](TControl* c, HWND) { unhooked += c == button; }, Counting(count));
    const HWND first = button->Handle();
    // The framework destroys the window and makes it anew; the registration survives this, so the
    // callback must not be called.
    button->RecreateWnd();
    ASSERT_NE(button->Handle(), first);
    SendMessage(button->Handle(), kProbe, 0, 0);
    EXPECT_EQ(count, 1) << "the new window's messages still pass the hook";
    EXPECT_EQ(unhooked, 0);

    // Destroying the window outside the framework ends the registration instead.
    DestroyWindow(button->Handle());
    EXPECT_EQ(unhooked, 1) << "the owner of the registration is told";
    button->Perform(kProbe);
    EXPECT_EQ(count, 1) << "the control's WindowProc is its own again";
}

// A handler that raises is reported through the application, and the other registrations and
// the control itself still get the message, once.
TEST_F(HookTest, AnExceptionInAHandlerIsReportedAndTheOthersRun)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    int control = 0;
    // Installed before the hooks, so it counts the probe only if the probe gets past both
    // handlers.
    button->SetWindowProc([&control, previous = button->WindowProc()](TMessage& m) {
        if (m.Msg == kProbe)
            ++control;
        previous(m);
    });
    std::string reported;
    Application->OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
    int first = 0;
    TzpaHookCollection early, late;
    // early is registered before late. Late's handler throws before calling previous, yet first
    // and control each still see the probe exactly once.
    early.AddControl(button, Ignore, Counting(first));
    late.AddControl(button, Ignore, [](TControl*, TMessage& m, const TWndMethod& previous) {
        if (m.Msg == kProbe)
            throw Exception("handler failed");
        previous(m);
    });
    button->Perform(kProbe);
    EXPECT_EQ(reported, "handler failed");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(control, 1);
}

// A control freed while hooked: the registration's owner is told, nothing of the control is
// touched afterwards, and the collection no longer names it.
TEST_F(HookTest, AControlFreedWhileHookedDropsItsRegistration)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    TLabel* label = Make<TLabel>(TRect::FromSize(10, 40, 80, 24));
    int unhooked = 0, count = 0;
    TzpaHookCollection hooks;
    // Both a button and a label are hooked, and each deletion must reach its own callback.
    hooks.AddControl(
        button, [&](TControl*, HWND) { ++unhooked; }, Counting(count));
    hooks.AddControl(
        label, [&](TControl*, HWND) { ++unhooked; }, Counting(count));
    delete button;
    delete label;
    EXPECT_EQ(unhooked, 2);
    // Find is asked about the freed addresses and must answer null.
    EXPECT_EQ(hooks.Find(button), nullptr);
    EXPECT_EQ(hooks.Find(label), nullptr);
    // Pumps so that anything queued by the removals is handled within this test.
    ProcessMessages();
}

} // namespace
} // namespace zp::test
