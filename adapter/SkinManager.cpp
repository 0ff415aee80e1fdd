/*
 * Runs the adapter's category passes, which pick a form's components by class name or by component
 * name and hook them, then routes every hooked message to one subclass object per control or raw
 * window. Create makes that object on the first message that reaches a hooked control, using
 * whatever class m_subclassClass holds at that moment; PassClass sets that class for the length of
 * a pass or a HookWith call. Route counts its nesting, so an object unhooked inside a handler is
 * parked in m_unhooked and freed only when the outermost routing returns. While ControlUnhooked
 * runs, m_busy makes both message entry points pass messages straight on. A timer tick refreshes
 * each object's "mouseincontrol" state, and the Broadcast methods forward skin changes in creation
 * order.
 */
#include "adapter/SkinManager.h"

#include "adapter/AdapterMessages.h"
#include "adapter/SubclassRegistry.h"
#include "platform/base/Strings.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/WinControl.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <optional>

namespace zp {

namespace {

// The test OfKind applies before a listed component is used; Label components are restyled
// directly and never hooked.
enum class Kind { WinControl, GraphicControl, Label };

// The category table: per list, its member, the kind of control it takes. The extra steps of a
// pass are in Select.
struct Category {
    TzpaList list;
    // Left empty for the label list, whose pass then runs with a null class; Select returns for
    // labels before it needs one.
    std::optional<TzpaMember> member;
    Kind kind;
};

// CategoryOf indexes this array by the enum value, so row i must be the row of list i and there
// must be kListCount rows.
constexpr Category kCategories[kListCount] = {
    {TzpaList::Scroll, TzpaMember::Scroll, Kind::WinControl},
    {TzpaList::Button, TzpaMember::Button, Kind::WinControl},
    {TzpaList::SpeedButton, TzpaMember::SpeedButton, Kind::GraphicControl},
    {TzpaList::CheckBox, TzpaMember::CheckBox, Kind::WinControl},
    {TzpaList::RadioButton, TzpaMember::RadioButton, Kind::WinControl},
    {TzpaList::UpDown, TzpaMember::UpDown, Kind::WinControl},
    {TzpaList::Edit, TzpaMember::Edit, Kind::WinControl},
    {TzpaList::DateTime, TzpaMember::DateTime, Kind::WinControl},
    {TzpaList::ComboBox, TzpaMember::ComboBox, Kind::WinControl},
    {TzpaList::ListView, TzpaMember::ListView, Kind::WinControl},
    {TzpaList::Tab, TzpaMember::Tab, Kind::WinControl},
    {TzpaList::GroupBox, TzpaMember::GroupBox, Kind::WinControl},
    {TzpaList::Panel, TzpaMember::Panel, Kind::WinControl},
    {TzpaList::ToolBar, TzpaMember::Toolbar, Kind::WinControl},
    {TzpaList::CoolBar, TzpaMember::CoolBar, Kind::WinControl},
    {TzpaList::ProgressBar, TzpaMember::ProgressBar, Kind::WinControl},
    {TzpaList::TrackBar, TzpaMember::TrackBar, Kind::WinControl},
    {TzpaList::StatusBar, TzpaMember::StatusBar, Kind::WinControl},
    {TzpaList::Label, std::nullopt, Kind::Label},
};

const Category& CategoryOf(TzpaList list) { return kCategories[size_t(list)]; }

bool IsFrame(const TComponent* c) { return c->InheritsFrom("TFrame"); }

bool OfKind(TComponent* c, Kind kind)
{
    switch (kind) {
    case Kind::WinControl:
        return dynamic_cast<TWinControl*>(c) != nullptr;
    case Kind::GraphicControl:
        return dynamic_cast<TGraphicControl*>(c) != nullptr;
    case Kind::Label:
        return dynamic_cast<TLabel*>(c) != nullptr;
    }
    return false;
}

// Depth first over the components in index order: a component, then what it owns.
TComponent* FindByName(TComponent* root, const std::string& lowerName)
{
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* c = root->Components(i);
        // lowerName arrives already lowered, so the match ignores case; when nested owners repeat
        // a name, the first one in this depth-first order wins.
        if (LowerCase(c->Name()) == lowerName)
            return c;
        if (c->ComponentCount() > 0)
            if (TComponent* found = FindByName(c, lowerName))
                return found;
    }
    return nullptr;
}

// Sets and clears the class of the running pass, however the pass ends.
class PassClass {
public:
    // The constructor saves the slot's current value and the destructor puts it back rather than
    // clearing it, so a nested pass (a frame inside a pass, HookWith inside Select) hands its
    // outer class back when it ends.
    PassClass(const TzpaSubclassClass*& slot, const TzpaSubclassClass* cls)
        : m_slot(slot)
        , m_old(slot)
    {
        slot = cls;
    }
    ~PassClass() { m_slot = m_old; }
    PassClass(const PassClass&) = delete;
    PassClass& operator=(const PassClass&) = delete;

private:
    // Refers to the manager's m_subclassClass, so the guard must not outlive the manager.
    const TzpaSubclassClass*& m_slot;
    const TzpaSubclassClass* m_old;
};

} // namespace

TzpaSkinManager::TzpaSkinManager(TzpaMantler* adapter)
    : TComponent(nullptr)
    , m_adapter(adapter)
    , m_hooks(std::make_unique<TzpaHookCollection>())
{
    m_timer = new TTimer(this);
    m_timer->SetInterval(30);
    m_timer->OnTimer = [this](TObject*) { TrackMouse(); };
    // With no adapter the timer runs; it stays off only while the adapter is being designed, so
    // mouse tracking happens only at run time.
    m_timer->SetEnabled(!(adapter && adapter->ComponentState().Contains(csDesigning)));
}

TzpaSkinManager::~TzpaSkinManager()
{
    // The timer stops first so that no TrackMouse tick walks the list while it is being torn down.
    m_timer->SetEnabled(false);
    // Manager-destroying is set for the teardown below and reset when the destructor leaves this
    // scope.
    struct Flag {
        Flag() { SetManagerDestroying(true); }
        ~Flag() { SetManagerDestroying(false); }
    } flag;
    // Every control gets its procedure back (no callbacks), then shows its own look again.
    m_hooks.reset();
    for (const auto& s : m_subclasses) {
        const TControl* c = s->Control();
        // A control-backed object repaints only if its control is not being destroyed and is not
        // an orphan graphic; a window-backed one repaints only if its handle still names a window.
        const bool shown = c ? !c->ComponentState().Contains(csDestroying) && !s->IsOrphanGraphic()
                             : s->Handle() && IsWindow(s->Handle());
        if (shown)
            s->Repaint();
    }
    // Popping from the back destroys the objects newest first, the reverse of their creation.
    while (!m_subclasses.empty())
        m_subclasses.pop_back();
}

bool TzpaSkinManager::SkinActive() const
{
    // No adapter, no skin data and an empty skin all count as inactive.
    const TzpSkinData* skin = m_adapter ? m_adapter->SkinData() : nullptr;
    return skin && !skin->Empty();
}

TzpaSubclass* TzpaSkinManager::FindSubclass(const TControl* control) const
{
    // A linear scan in creation order; the first object whose control matches is returned.
    for (const auto& s : m_subclasses)
        if (s->Control() == control)
            return s.get();
    return nullptr;
}

TzpaSubclass* TzpaSkinManager::FindSubclassWindow(HWND wnd) const
{
    for (const auto& s : m_subclasses)
        if (s->Handle() == wnd)
            return s.get();
    return nullptr;
}

// --- category passes --------------------------------------------------------------------------

void TzpaSkinManager::CategoryPass(TzpaList list, TComponent* form)
{
    const Category& category = CategoryOf(list);
    // The class is null when the list has no member or SubclassClassOf yields none; Select then
    // hooks nothing for a windowed category.
    const TzpaSubclassClass* cls = category.member ? SubclassClassOf(*category.member) : nullptr;
    PassClass pass(m_subclassClass, cls);
    const TStrings* entries = m_adapter->List(list);
    // In class mode the list holds class names and only the components the form owns directly
    // (plus those of frames) are tested; otherwise the list holds component names searched at any
    // depth.
    if (m_adapter->AdapterType() == zpaUseClasses) {
        // A substring test over the whole list: "tcheckbox" is found inside "tdbcheckbox".
        const std::string text = LowerCase(entries->Text());
        for (int i = 0; i < form->ComponentCount(); ++i) {
            TComponent* c = form->Components(i);
            if (IsFrame(c)) {
                // The nested pass installs its own PassClass, which hands cls back when it
                // returns.
                CategoryPass(list, c); // the frame owns what is placed on it
                m_subclassClass = cls;
                continue;
            }
            if (text.find(LowerCase(c->ClassName())) != std::string::npos)
                Select(c, list);
        }
    } else {
        // Each entry picks at most one component, the first with that name; an entry that names
        // nothing is skipped.
        for (int i = 0; i < entries->Count(); ++i)
            if (TComponent* c = FindByName(form, LowerCase(entries->Get(i))))
                Select(c, list);
    }
}

void TzpaSkinManager::Select(TComponent* component, TzpaList list)
{
    const Category& category = CategoryOf(list);
    // A component of the wrong kind is dropped silently, even when a name list names it.
    if (!OfKind(component, category.kind))
        return;
    if (category.kind == Kind::Label) {
        // Labels are not hooked: they show the form through and take the skin's text colour.
        if (!SkinActive())
            return;
        auto* label = static_cast<TLabel*>(component);
        if (!label->Transparent())
            label->SetTransparent(true);
        label->Font()->SetColor(m_adapter->SkinData()->SkinColors().cbtntext);
        return;
    }
    // A list whose member does not exist yet hooks nothing.
    if (!m_subclassClass)
        return;
    auto* control = static_cast<TControl*>(component);
    // A windowed control that is on no window yet has no window to hook (making one would fail).
    if (auto* w = dynamic_cast<TWinControl*>(control);
        w && !w->HandleAllocated() && !w->Parent() && !w->ParentWindow())
        return;
    // The two callbacks send hook drops to ControlUnhooked and every message to ControlMessage.
    m_hooks->AddControl(
        control, [this](TControl* c, HWND w) { ControlUnhooked(c, w); },
        [this](TControl* c, TMessage& m, const TWndMethod& previous) { ControlMessage(c, m, previous); });
    // Scroll's kind is WinControl, so OfKind has already made the cast below valid.
    if (list == TzpaList::Scroll) {
        const HWND wnd = static_cast<TWinControl*>(control)->Handle();
        // These are sent, not posted, while the pass class is still set: the first message creates
        // the object with the scroll class, then its frame is painted and its bar windows are
        // placed at once.
        SendMessage(wnd, WM_NCPAINT, 0, 0);
        SendMessage(wnd, WM_SIZE, 0, 0);
    } else if (list == TzpaList::GroupBox) {
        if (auto* box = dynamic_cast<TGroupBox*>(control)) {
            // Radio buttons placed directly in a skinned group box take the radio member, whatever
            // list they were in; HookWith sets that class only for the moment it hooks.
            const TzpaSubclassClass* radio = SubclassClassOf(TzpaMember::RadioButton);
            for (int i = 0; i < box->ControlCount(); ++i)
                if (auto* r = dynamic_cast<TRadioButton*>(box->Controls(i)))
                    HookWith(r, radio);
        }
    }
    // FIXME: the pages of a page control take the tab-sheet member once the page control exists.
    control->Invalidate();
}

void TzpaSkinManager::HookWith(TControl* control, const TzpaSubclassClass* cls)
{
    // A null class or control does nothing, so an unregistered member is a silent no-op.
    if (!cls || !control)
        return;
    PassClass pass(m_subclassClass, cls);
    m_hooks->AddControl(
        control, [this](TControl* c, HWND w) { ControlUnhooked(c, w); },
        [this](TControl* c, TMessage& m, const TWndMethod& previous) { ControlMessage(c, m, previous); });
    control->Invalidate();
}

void TzpaSkinManager::HookWindowWith(HWND wnd, const TzpaSubclassClass* cls)
{
    // Unlike HookWith, no repaint is requested here.
    if (!cls || !wnd)
        return;
    PassClass pass(m_subclassClass, cls);
    m_hooks->AddWindow(
        wnd, [this](TControl* c, HWND w) { ControlUnhooked(c, w); },
        [this](HWND w, TMessage& m, const TWndMethod& previous) { WindowMessage(w, m, previous); });
}

// --- message routing ------------------------------------------------------------------------

TzpaSubclass* TzpaSkinManager::Create(TControl* control, HWND wnd)
{
    // A null or unregistered class gives no object; the caller then passes the message on
    // unchanged.
    if (!IsRegisteredSubclass(m_subclassClass))
        return nullptr;
    std::unique_ptr<TzpaSubclass> s = m_subclassClass->create();
    s->SetManager(this);
    TzpaHook* hook = nullptr;
    if (control) {
        s->SetControl(control);
        hook = m_hooks->Find(control);
    } else {
        s->SetHandle(wnd);
        hook = m_hooks->FindWindow(wnd);
    }
    // Only a control hook supplies a previous procedure; without one the object keeps whatever
    // SetCallPrevious default it has.
    if (hook && hook->ControlHook())
        s->SetCallPrevious(hook->ControlHook()->PreviousProc());
    TzpaSubclass* created = s.get();
    m_subclasses.push_back(std::move(s));
    // Init is deferred by posting to the object's window, so it runs after the current message has
    // finished; an object without a window is initialised at once.
    if (const HWND target = created->Window())
        PostMessage(target, WM_SUBCLASS_INIT, 0, 0);
    else
        created->Init(); // a control without a window has nobody to post to
    return created;
}

void TzpaSkinManager::Route(TzpaSubclass* s, TMessage& message, const TWndMethod& callPrevious)
{
    // A handler may end its own control (a click that frees the button): the object then waits
    // in m_unhooked until the outermost routing has unwound.
    struct Depth {
        TzpaSkinManager& m;
        explicit Depth(TzpaSkinManager& manager)
            : m(manager)
        {
            ++m.m_routing;
        }
        ~Depth()
        {
            if (--m.m_routing == 0)
                m.m_unhooked.clear();
        }
    } depth(*this);
    // The old previous-procedure pointer is returned and put back afterwards, even on exception. A
    // handler that sends its own control another message therefore routes with that message's
    // procedure, and the outer one is restored afterwards.
    const TWndMethod* outer = s->SetDispatchPrevious(&callPrevious);
    try {
        // Handled is cleared before every dispatch, so only a handler that sets it during this
        // message can swallow it.
        s->SetHandled(false);
        s->Dispatch(message);
    } catch (...) {
        s->SetDispatchPrevious(outer);
        throw;
    }
    s->SetDispatchPrevious(outer);
    // An object unhooked during dispatch is no longer in m_subclasses, though it is still alive in
    // m_unhooked because the Depth guard is open. The pointer comparison is therefore valid, and
    // its previous procedure is not called.
    const bool live
        = std::any_of(m_subclasses.begin(), m_subclasses.end(), [s](const auto& o) { return o.get() == s; });
    if (live && !s->Handled())
        callPrevious(message);
}

void TzpaSkinManager::Unhook(size_t index)
{
    // When no routing is under way, s goes out of scope at the end of this function and the object
    // is destroyed here.
    std::unique_ptr<TzpaSubclass> s = std::move(m_subclasses[index]);
    m_subclasses.erase(m_subclasses.begin() + std::ptrdiff_t(index));
    if (m_routing > 0)
        m_unhooked.push_back(std::move(s));
}

void TzpaSkinManager::ControlMessage(TControl* control, TMessage& message, const TWndMethod& callPrevious)
{
    // A non-windowed control without a parent, or a control being destroyed, never gets an object;
    // its messages pass straight on.
    const bool orphanGraphic = !dynamic_cast<TWinControl*>(control) && !control->Parent();
    if (orphanGraphic || control->ComponentState().Contains(csDestroying)) {
        callPrevious(message);
        return;
    }
    // With the skin inactive, every message except one with Msg 0 bypasses, as does every message
    // while m_busy is set; an existing object is told through MessageBypassed.
    if ((!SkinActive() && message.Msg != 0) || m_busy) {
        if (TzpaSubclass* s = FindSubclass(control))
            s->MessageBypassed();
        callPrevious(message);
        return;
    }
    TzpaSubclass* s = FindSubclass(control);
    if (!s)
        s = Create(control, nullptr);
    if (!s) {
        callPrevious(message);
        return;
    }
    Route(s, message, callPrevious);
}

void TzpaSkinManager::WindowMessage(HWND wnd, TMessage& message, const TWndMethod& callPrevious)
{
    // Raw windows have no Msg 0 exception and no orphan test: without an active skin everything
    // passes on.
    if (!SkinActive() || m_busy) {
        callPrevious(message);
        return;
    }
    TzpaSubclass* s = FindSubclassWindow(wnd);
    if (!s)
        s = Create(nullptr, wnd);
    if (!s) {
        callPrevious(message);
        return;
    }
    Route(s, message, callPrevious);
}

void TzpaSkinManager::ControlUnhooked(TControl* control, HWND wnd)
{
    // This guards against re-entry: a hook dropped while this loop runs (for example from an
    // object's destructor) is ignored, and meanwhile the message entry points pass everything
    // straight on.
    if (m_busy)
        return;
    m_busy = true;
    try {
        // The loop walks backwards so that Unhook's erase never shifts an index not yet visited;
        // every matching object is removed, not just the first.
        for (size_t i = m_subclasses.size(); i-- > 0;) {
            TzpaSubclass* s = m_subclasses[i].get();
            if (wnd && s->Handle() == wnd) {
                // Once the object is gone, the window is asked to repaint its frame and client
                // area in its own look.
                PostMessage(wnd, WM_NCPAINT, 0, 0);
                const TRect all {0, 0, 2000, 2000};
                InvalidateRect(wnd, &all, false);
                Unhook(i);
            } else if (control && s->Control() == control) {
                // The control may be half destroyed: only its address is compared. The object
                // goes with its hook (a graphic control's too: nothing would reach it any more).
                s->SetControl(nullptr);
                Unhook(i);
            }
        }
    } catch (...) {
        // m_busy is cleared on an exception too; otherwise every later message would bypass the
        // skin.
        m_busy = false;
        throw;
    }
    m_busy = false;
}

void TzpaSkinManager::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The this-check keeps the manager's own removal out, and only components with a hook are
    // removed.
    if (operation == opRemove && component != this && m_hooks && m_hooks->Find(component))
        m_hooks->RemoveControl(component, true);
}

// --- mouse tracking -------------------------------------------------------------------------

void TzpaSkinManager::TrackMouse()
{
    const TPoint cursor = GetCursorPos();
    // An unmoved cursor returns before any object is visited, and m_lastCursor is not touched.
    if (cursor == m_lastCursor)
        return;
    const HWND under = WindowFromPoint(cursor);
    // This is a snapshot, because a Repaint can unhook objects and change m_subclasses; each entry
    // is checked against the live list before use.
    std::vector<TzpaSubclass*> live;
    for (const auto& s : m_subclasses)
        live.push_back(s.get());
    for (TzpaSubclass* s : live) {
        if (std::none_of(
                m_subclasses.begin(), m_subclasses.end(), [s](const auto& o) { return o.get() == s; }))
            continue; // gone while an earlier one repainted
        if (s->IsOrphanGraphic())
            continue;
        TRect r;
        HWND wnd = nullptr;
        if (TControl* c = s->Control()) {
            r = c->ClientRect();
            r = r.Translated(c->ClientOrigin());
            // A windowed control compares against its own handle and a graphic control against its
            // parent's. An unallocated handle leaves wnd null, so the state becomes false.
            if (auto* w = dynamic_cast<TWinControl*>(c))
                wnd = w->HandleAllocated() ? w->Handle() : nullptr;
            else
                wnd = c->Parent()->HandleAllocated() ? c->Parent()->Handle() : nullptr;
        } else if (s->Handle()) {
            wnd = s->Handle();
            r = GetClientRect(wnd);
            TPoint origin {0, 0};
            ClientToScreen(wnd, origin);
            r = r.Translated(origin);
        }
        const bool was = s->IsMouseIn();
        // Both tests must hold: the topmost window under the cursor must be wnd and the point must
        // lie in the control's client rectangle in screen coordinates. For a graphic control on a
        // panel, under must be the panel and the cursor must be inside the control's own
        // rectangle.
        const bool now = wnd && under == wnd && r.Contains(cursor);
        s->SetBoolState("mouseincontrol", now);
        // FIXME: the scroll member's two bar windows are invalidated here too once it exists.
        if (now != was && s->TrackMouse())
            s->Repaint();
    }
    // The cursor is stored only after every object has been visited, so the next tick compares
    // against this pass.
    m_lastCursor = cursor;
}

// --- skin changes ---------------------------------------------------------------------------

void TzpaSkinManager::BroadcastBeforeChangeSkinData()
{
    // The index is re-read against size() on each step, and objects are called in creation order.
    for (size_t i = 0; i < m_subclasses.size(); ++i)
        m_subclasses[i]->BeforeChangeSkinData();
}

void TzpaSkinManager::BroadcastChangeSkinData()
{
    for (size_t i = 0; i < m_subclasses.size(); ++i)
        m_subclasses[i]->ChangeSkinData();
}

void TzpaSkinManager::BroadcastAfterChangeSkinData()
{
    for (size_t i = 0; i < m_subclasses.size(); ++i)
        m_subclasses[i]->AfterChangeSkinData();
}

} // namespace zp
