#pragma once
// TzpaSubclass: the base of the per-control skinning objects of the adapter. The manager makes
// one per hooked control (through the member's class reference, SubclassRegistry.h) and hands it
// every message of that control; the object paints the control from the skin, keeps a small
// table of named states ("focused", "pressed", "mouseincontrol", "lbtndown") and decides per
// message whether the control's own procedure still runs (Handled).
//
// Messages reach a member through its message table, by number: a member's table is its base's
// with its own handlers added (a handler for the same number replaces the inherited one), so a
// message that no one handles costs one look-up and the call of the previous procedure.
//
//   1. Class references and message tables
//   2. TzpaSubclass: virtual operations, flags and states, geometry, text, painting

#include "platform/vcl/Control.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

namespace zp {

class TzpaSkinManager;
class TzpaMantler;
class TzpaSubclass;
class TzpSkinData;

// ---- 1. Class references and message tables --------------------------------------------------

// A member's class: its name and its virtual constructor.
struct TzpaSubclassClass {
    const char* name = "";
    std::unique_ptr<TzpaSubclass> (*create)() = nullptr;
};

class TzpaMessageTable {
public:
    using Handler = std::function<void(TzpaSubclass&, TMessage&)>;
    TzpaMessageTable() = default;

    template<class C> TzpaMessageTable& On(UINT msg, void (C::*handler)(TMessage&))
    {
        m_handlers[msg] = [handler](TzpaSubclass& s, TMessage& m) { (static_cast<C&>(s).*handler)(m); };
        return *this;
    }
    const Handler* Find(UINT msg) const
    {
        const auto it = m_handlers.find(msg);
        return it == m_handlers.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<UINT, Handler> m_handlers;
};

// ---- 2. TzpaSubclass -------------------------------------------------------------------------

class TzpaSubclass {
public:
    static constexpr int kMaxStates = 31;

    TzpaSubclass();
    virtual ~TzpaSubclass();
    TzpaSubclass(const TzpaSubclass&) = delete;
    TzpaSubclass& operator=(const TzpaSubclass&) = delete;

    // The class this object was made from.
    virtual const TzpaSubclassClass& ClassRef() const = 0;

    // --- virtual operations -------------------------------------------------------------------
    // The window has the extended style WS_EX_CLIENTEDGE.
    virtual bool HasClientEdge();
    virtual void SetControl(TControl* control) { m_control = control; }
    virtual void SetHandle(HWND handle) { m_handle = handle; }
    // Runs when WM_SUBCLASS_INIT arrives (the control has finished whatever hooked it).
    virtual void Init() { }
    // Paints the control (on a bitmap of its size when Buffered).
    virtual void Paint(TCanvas& canvas) = 0;
    // The skin's "memo" frame around the control.
    virtual void PaintMemoFrame(TCanvas& canvas);
    // A message went past this object (no skin, or the manager busy).
    virtual void MessageBypassed() { }
    virtual void ChangeSkinData() { Repaint(); }
    virtual void BeforeChangeSkinData() { }
    virtual void AfterChangeSkinData() { }

    // --- dispatch -----------------------------------------------------------------------------
    // Runs the handler of the message's number, if the member has one.
    void Dispatch(TMessage& message);
    virtual const TzpaMessageTable& Messages() const { return BaseMessages(); }
    static const TzpaMessageTable& BaseMessages();

    // --- links --------------------------------------------------------------------------------
    HWND Handle() const { return m_handle; }
    TControl* Control() const { return m_control; }
    TzpaSkinManager* Manager() const { return m_manager; }
    void SetManager(TzpaSkinManager* manager) { m_manager = manager; }
    // The procedure before the hook, kept from the object's creation.
    void SetCallPrevious(TWndMethod callPrevious) { m_callPrevious = std::move(callPrevious); }
    // While a message is dispatched, the previous procedure of that dispatch (the manager sets it
    // around each one; nullptr outside).
    const TWndMethod* SetDispatchPrevious(const TWndMethod* previous)
    {
        const TWndMethod* old = m_dispatchPrevious;
        m_dispatchPrevious = previous;
        return old;
    }
    void CallPrevious(TMessage& message) const
    {
        if (m_dispatchPrevious)
            (*m_dispatchPrevious)(message);
        else if (m_callPrevious)
            m_callPrevious(message);
    }
    TzpaMantler* Adapter() const;
    TzpSkinData* SkinData() const;
    // The adapter has a skin data and it holds a skin.
    bool SkinActive() const;

    // --- flags --------------------------------------------------------------------------------
    bool Handled() const { return m_handled; }
    void SetHandled(bool value) { m_handled = value; }
    bool TrackMouse() const { return m_trackMouse; }
    bool PaintOwn() const { return m_paintOwn; }
    bool EraseOwn() const { return m_eraseOwn; }
    bool Buffered() const { return m_buffered; }
    bool BlockStyleChange() const { return m_blockStyleChange; }

    // --- named states -------------------------------------------------------------------------
    // A name never set reads as empty; a Boolean state is true only as exactly "True".
    std::string GetState(const std::string& name) const;
    void SetState(const std::string& name, const std::string& value);
    bool GetBoolState(const std::string& name) const { return GetState(name) == "True"; }
    void SetBoolState(const std::string& name, bool value) { SetState(name, value ? "True" : "False"); }
    bool IsFocused() const { return GetBoolState("focused"); }
    bool IsMouseIn() const { return GetBoolState("mouseincontrol"); }

    // --- geometry -----------------------------------------------------------------------------
    // The raw window, else the window of a windowed control, else 0.
    HWND Window() const;
    // The control's bounds in its parent; a raw window's screen rectangle.
    TRect WindowRect() const;
    TRect ClientBounds() const;
    int ControlWidth() const;
    int ControlHeight() const;
    // From the window's outer origin to its client origin.
    TPoint OffsetInParent() const;
    bool IsEnabled() const;
    // A graphic control that has no parent: nothing to paint or track.
    bool IsOrphanGraphic() const;

    // --- text ---------------------------------------------------------------------------------
    // "Caption" is the control's text; another name is a published string property of the
    // control's class, read as text; empty otherwise.
    std::string GetTextProperty(const std::string& name) const;
    std::string GetCaption() const;
    // The right-to-left reading flags of the control added to flags.
    uint32_t BiDiFlags(uint32_t flags) const;

    // --- painting -----------------------------------------------------------------------------
    void Repaint();
    // Paints on dc, or on a DC of its own from BeginPaint (dc 0).
    void PaintHandler(HDC dc);

protected:
    // Calls the previous procedure with the window's redrawing switched off around it, so that
    // the control's own painting does not show. False when the message ended the control's window
    // (a click that freed it): then nothing of this object may be touched any more. whileQuiet
    // runs after the control, before redrawing comes back, if the window is still there.
    bool CallPreviousQuietly(TMessage& message, const std::function<void()>& whileQuiet = {});

    // The hot and pressed bookkeeping of the members: the control takes the message unseen, then
    // each named state takes its value and the skin shows the result. A message that ended the
    // control leaves the states alone. The message counts as handled.
    struct StateValue {
        const char* name;
        bool value;
    };
    void PassOnQuietlyAndShow(TMessage& message, std::initializer_list<StateValue> states);
    // The control takes the message; the skin shows again when changed() says the look changed
    // with it (asked after the control ran). Handled.
    void PassOnAndShowIf(TMessage& message, const std::function<bool()>& changed);

    // Shared handlers of the members with hot and pressed looks.
    void CMMouseEnterShown(TMessage& message) { PassOnQuietlyAndShow(message, {{"mouseincontrol", true}}); }
    void CMMouseLeaveShown(TMessage& message) { PassOnQuietlyAndShow(message, {{"mouseincontrol", false}}); }
    // A held press shows again at every move: the pointer may have left the control or come back.
    void WMMouseMoveWhilePressed(TMessage& message)
    {
        PassOnAndShowIf(message, [this] { return GetBoolState("pressed"); });
    }

    // Base message handlers.
    void WMPaint(TMessage& message);
    void WMEraseBkgnd(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMKillFocus(TMessage& message);
    void WMStyleChange(TMessage& message);
    void WMUpdateUIState(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMTextChanged(TMessage& message);
    void WMSubclassInit(TMessage& message);
    void WMSkinnedPaint(TMessage& message);

    bool m_trackMouse = false;
    bool m_paintOwn = false;
    bool m_eraseOwn = false;
    bool m_buffered = false;
    bool m_blockStyleChange = false;

private:
    HWND m_handle = nullptr;
    TControl* m_control = nullptr;
    TzpaSkinManager* m_manager = nullptr;
    TWndMethod m_callPrevious;
    const TWndMethod* m_dispatchPrevious = nullptr;
    bool m_handled = false;
    std::array<std::string, kMaxStates> m_stateNames;
    std::array<std::string, kMaxStates> m_stateValues;
    int m_stateCount = 0;
};

// The class reference of member C (a class with a public default constructor).
template<class C> const TzpaSubclassClass& SubclassClassFor(const char* name)
{
    static const TzpaSubclassClass info {
        name, []() -> std::unique_ptr<TzpaSubclass> { return std::make_unique<C>(); }};
    return info;
}

} // namespace zp
