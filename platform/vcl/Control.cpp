/*
 * Gives controls their shared behaviour: bounds, visibility, font and colour inherited from the
 * parent, a replaceable window procedure, mouse handling that turns presses into clicks, and
 * context menus. Messages pass through Perform or the window procedures inside a TDispatchScope,
 * which counts nested dispatches. When the outermost dispatch ends, the DCs the control canvases
 * made for themselves are given back and the components queued by FreeDeferred or Release are
 * deleted. The control under the mouse and a graphic control holding the capture live in
 * file-level references guarded by each control's alive flag, so a destroyed control reads as
 * none. Shortcut helpers turn keys plus Shift/Ctrl/Alt into TShortCut values and text and back.
 */
#include "platform/vcl/Control.h"

#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/WinControl.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <vector>

namespace zp {

// --- dispatch depth and deferred frees ------------------------------------------------------------

namespace {

// Number of TDispatchScope objects alive now; zero means no message is being handled and
// FreeDeferred deletes at once.
int s_dispatchDepth = 0;

// Holds the components waiting to be freed; free notification drops one that goes away first.
class TDeferredFrees : public TComponent {
public:
    // Has no owner, so nothing else frees it; it lives as the function-local static below.
    TDeferredFrees()
        : TComponent(nullptr)
    {
    }
    // Adding the same component twice is ignored, so FreeAll never deletes it twice.
    // FreeNotification makes a deletion from elsewhere reach Notification, which drops the stale
    // pointer.
    void Add(TComponent* c)
    {
        if (std::find(m_list.begin(), m_list.end(), c) != m_list.end())
            return;
        m_list.push_back(c);
        FreeNotification(c);
    }
    void Add(std::unique_ptr<TObject> object) { m_objects.push_back(std::move(object)); }
    void FreeAll()
    {
        // Taken out first: a destructor may defer more.
        while (!m_objects.empty()) {
            std::unique_ptr<TObject> object = std::move(m_objects.back());
            m_objects.pop_back();
        }
        // Components go in the order they were added. Each entry is erased before the delete, so a
        // destructor that calls FreeDeferred again only appends to the list, and this loop picks
        // that up too.
        while (!m_list.empty()) {
            TComponent* c = m_list.front();
            m_list.erase(m_list.begin());
            // The entry is already out of the list, so the opRemove notification the delete would
            // send is no longer wanted.
            RemoveFreeNotification(c);
            delete c;
        }
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // A queued component deleted by other code meanwhile is dropped here, so FreeAll never
        // deletes a dangling pointer.
        if (operation == opRemove)
            m_list.erase(std::remove(m_list.begin(), m_list.end(), component), m_list.end());
    }

private:
    std::vector<TComponent*> m_list;
    std::vector<std::unique_ptr<TObject>> m_objects;
};

// Built on first use as a function-local static, so the queue exists before any scope can end.
TDeferredFrees& DeferredFrees()
{
    static TDeferredFrees frees;
    return frees;
}

// The control under the mouse and the graphic control holding the mouse, with their alive flags.
struct ControlRef {
    TControl* control = nullptr;
    std::shared_ptr<bool> alive;
    // Null once the control's destructor has cleared the shared flag, even though the raw pointer
    // is still stored.
    TControl* Get() const { return control && alive && *alive ? control : nullptr; }
};
ControlRef s_mouseControl;
ControlRef s_captureControl;

} // namespace

TDispatchScope::TDispatchScope() { ++s_dispatchDepth; }

TDispatchScope::~TDispatchScope()
{
    // Only the outermost scope does the cleanup. Inner scopes just count down.
    if (--s_dispatchDepth == 0) {
        // DCs go before the deferred frees. A canvas of a control about to be deleted then holds
        // no DC of its own when its destructor runs.
        TControlCanvas::FreeDeviceContexts();
        ++s_dispatchDepth; // frees may send messages; they must not free again from inside
        DeferredFrees().FreeAll();
        --s_dispatchDepth;
    }
}

bool TDispatchScope::Active() { return s_dispatchDepth > 0; }

// Null is ignored. Inside a dispatch the component is queued, and the destructor of the outermost
// TDispatchScope deletes it.
void FreeDeferred(TComponent* component)
{
    if (!component)
        return;
    if (s_dispatchDepth > 0)
        DeferredFrees().Add(component);
    else
        delete component;
}

// Outside a dispatch nothing keeps the object: the parameter's unique_ptr destroys it on return.
void FreeDeferred(std::unique_ptr<TObject> object)
{
    if (object && s_dispatchDepth > 0)
        DeferredFrees().Add(std::move(object));
}

// Only the first single '&' decides. Example: "Save && E&xit" skips the "&&" pair, reaches "&x",
// and matches key 'x' or 'X'. A trailing '&' with nothing after it is never examined. Case folding
// covers ASCII a–z only.
bool IsAccel(uint32_t key, const std::string& caption)
{
    auto upper = [](uint32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    for (size_t i = 0; key != 0 && i + 1 < caption.size(); ++i)
        if (caption[i] == '&') {
            if (caption[i + 1] == '&') {
                ++i;
                continue;
            }
            return upper(uint8_t(caption[i + 1])) == upper(key);
        }
    return false;
}

// --- shift states and shortcuts -----------------------------------------------------------------

TShiftState KeyboardStateToShiftState()
{
    // GetKeyState is negative while the key or button is down (high bit set).
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0)
        s.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0)
        s.Include(ssAlt);
    if (GetKeyState(VK_LBUTTON) < 0)
        s.Include(ssLeft);
    if (GetKeyState(VK_RBUTTON) < 0)
        s.Include(ssRight);
    if (GetKeyState(VK_MBUTTON) < 0)
        s.Include(ssMiddle);
    return s;
}

// The MK_ flags of a mouse message carry no Alt bit, so Alt is read from the keyboard state
// instead.
TShiftState KeysToShiftState(WPARAM keys)
{
    TShiftState s;
    if (keys & MK_SHIFT)
        s.Include(ssShift);
    if (keys & MK_CONTROL)
        s.Include(ssCtrl);
    if (keys & MK_LBUTTON)
        s.Include(ssLeft);
    if (keys & MK_RBUTTON)
        s.Include(ssRight);
    if (keys & MK_MBUTTON)
        s.Include(ssMiddle);
    if (GetKeyState(VK_MENU) < 0)
        s.Include(ssAlt);
    return s;
}

TShortCut ShortCut(WORD key, TShiftState shift)
{
    // Only the low byte of the key is kept. The modifiers are OR'd above it as
    // scShift/scCtrl/scAlt bits.
    TShortCut s = TShortCut(key & 0xFF);
    if (shift.Contains(ssShift))
        s |= scShift;
    if (shift.Contains(ssCtrl))
        s |= scCtrl;
    if (shift.Contains(ssAlt))
        s |= scAlt;
    return s;
}

namespace {

struct KeyName {
    WORD key;
    const char* name;
};
// Names for the keys that are neither digits, letters nor F1–F12. KeyToText returns an empty
// string for any key not covered by one of the three.
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},
    {VK_TAB, "Tab"},
    {VK_RETURN, "Enter"},
    {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},
    {VK_NEXT, "PgDn"},
    {VK_END, "End"},
    {VK_HOME, "Home"},
    {VK_LEFT, "Left"},
    {VK_UP, "Up"},
    {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},
    {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},
};

// Example: VK_F1 + 4 yields "F5", and 'Q' yields "Q". Lowercase character codes are not in the
// letter range and give an empty string.
std::string KeyToText(WORD key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, char(key));
    if (key >= VK_F1 && key <= VK_F12)
        return "F" + std::to_string(key - VK_F1 + 1);
    for (const KeyName& k : kKeyNames)
        if (k.key == key)
            return k.name;
    return {};
}

} // namespace

std::string ShortCutToText(TShortCut shortCut)
{
    // A key without a name makes the whole text empty, even when modifiers are set.
    std::string key = KeyToText(WORD(shortCut & 0xFF));
    if (key.empty())
        return {};
    // Modifiers always come out in the order Shift, Ctrl, Alt, whatever order they were parsed in.
    std::string s;
    if (shortCut & scShift)
        s += "Shift+";
    if (shortCut & scCtrl)
        s += "Ctrl+";
    if (shortCut & scAlt)
        s += "Alt+";
    return s + key;
}

TShortCut TextToShortCut(std::string_view text)
{
    TShortCut mods = 0;
    // Prefixes may repeat and come in any order. Example: "Ctrl+Shift+F5" strips "Ctrl+" and
    // "Shift+", leaving "F5".
    for (;;) {
        if (StartsText("Shift+", text)) {
            mods |= scShift;
            text.remove_prefix(6);
        } else if (StartsText("Ctrl+", text)) {
            mods |= scCtrl;
            text.remove_prefix(5);
        } else if (StartsText("Alt+", text)) {
            mods |= scAlt;
            text.remove_prefix(4);
        } else
            break;
    }
    // Reverse lookup: tries every key code 1–255 through KeyToText and returns the first whose
    // name matches the rest of the text. "Ctrl+" alone has no key and yields scNone.
    for (int key = 1; key < 256; ++key) {
        std::string name = KeyToText(WORD(key));
        if (!name.empty() && SameText(name, text))
            return TShortCut(mods | key);
    }
    return scNone;
}

// --- TControl -----------------------------------------------------------------------------------

void TControl::DefineClassProperties(TPropertyTable<TControl>& p)
{
    p.Integer("Left", &TControl::Left, &TControl::SetLeft, 0);
    p.Integer("Top", &TControl::Top, &TControl::SetTop, 0);
    p.Integer("Width", &TControl::Width, &TControl::SetWidth, 0);
    p.Integer("Height", &TControl::Height, &TControl::SetHeight, 0);
    p.Enumeration("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"},
        &TControl::Align, &TControl::SetAlign, alNone);
    p.Set("Anchors", {"akLeft", "akTop", "akRight", "akBottom"}, &TControl::Anchors, &TControl::SetAnchors,
        TAnchors {akLeft, akTop});
    // While the colour and font come from the parent they are not stored: written, they would
    // read back as the control's own.
    p.Color(
        "Color",
        [](const TControl& c) {
            // clWindow is the declared default, so the colour reads as the default while it comes
            // from the parent.
            return c.m_parentColor && c.ComponentState().Contains(csWriting) ? clWindow : c.m_color;
        },
        &TControl::SetColor, clWindow);
    p.Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault);
    p.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    p.Object("Font", [](TControl& c) -> TPersistent* {
        // A null object means no Font is written while the font is inherited.
        return c.m_parentFont && c.ComponentState().Contains(csWriting) ? nullptr : c.m_font.get();
    });
    p.String("Hint", &TControl::Hint, &TControl::SetHint);
    p.Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    p.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
    p.Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true);
    p.Reference<TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    p.Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false);
    p.Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    ZP_EVENT_PROPERTY(p, TControl, "OnClick");
    ZP_EVENT_PROPERTY(p, TControl, "OnDblClick");
    ZP_EVENT_PROPERTY(p, TControl, "OnMouseDown");
    ZP_EVENT_PROPERTY(p, TControl, "OnMouseEnter");
    ZP_EVENT_PROPERTY(p, TControl, "OnMouseLeave");
    ZP_EVENT_PROPERTY(p, TControl, "OnMouseMove");
    ZP_EVENT_PROPERTY(p, TControl, "OnMouseUp");
    ZP_EVENT_PROPERTY(p, TControl, "OnResize");
}

// csClickEvents, csCaptureMouse and csDoubleClicks enable the Click, capture and DblClick paths in
// HandleMouseDown/HandleMouseUp.
TControl::TControl(TComponent* owner)
    : TComponent(owner)
    , m_controlStyle {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks}
    , m_font(std::make_unique<TFont>())
{
    m_windowProc = DefaultWindowProc();
    // Every font change reaches FontChanged. That turns ParentFont off unless ParentFontChanged is
    // doing the change.
    m_font->OnChange = [this](TObject*) { FontChanged(); };
}

// The alive flag goes false first, so any handler holding the token sees the control as gone from
// here on.
TControl::~TControl()
{
    *m_alive = false;
    if (s_mouseControl.control == this)
        s_mouseControl = {};
    // A graphic control holding the capture holds it through its parent's window, so the OS
    // capture is released as well.
    if (s_captureControl.control == this) {
        s_captureControl = {};
        ReleaseCapture();
    }
    if (m_parent)
        m_parent->RemoveControl(this);
    // Later changes to the font during destruction no longer call back into this control.
    m_font->OnChange = nullptr;
}

TWndMethod TControl::DefaultWindowProc()
{
    // Being virtual, WndProc reaches the most derived override.
    return [this](TMessage& m) { WndProc(m); };
}

// An empty procedure puts the default back, so m_windowProc is never empty.
void TControl::SetWindowProc(TWndMethod proc) { m_windowProc = proc ? std::move(proc) : DefaultWindowProc(); }

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage m {msg, wParam, lParam, 0};
    Perform(m);
    return m.Result;
}

void TControl::Perform(TMessage& message)
{
    // Counts as a dispatch, so a Release() or FreeDeferred triggered by the message waits until
    // the outermost Perform returns.
    TDispatchScope scope;
    TWndMethod proc = m_windowProc; // the procedure may be replaced while it runs
    proc(message);
}

// --- parent -------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* parent)
{
    // Setting the same parent again is a no-op, so the control keeps its place in the parent's
    // child order.
    if (parent == m_parent)
        return;
    if (parent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    if (m_parent)
        m_parent->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return m_parent; }

void TControl::SetParentComponent(TComponent* component)
{
    // A component that is not a TWinControl is ignored and the parent is left as it is.
    if (auto* w = dynamic_cast<TWinControl*>(component))
        SetParent(w);
}

TCustomForm* GetParentForm(const TControl* control)
{
    // Walks to the top of the parent chain. A form is returned only if that topmost control is
    // one, so a control on an unparented panel gives nullptr.
    const TControl* c = control;
    while (c && c->Parent())
        c = c->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

// --- bounds -------------------------------------------------------------------------------------

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Negative sizes become 0 before ConstrainedResize sees them. Example: SetWidth(-5) stores
    // width 0.
    width = std::max(0, width);
    height = std::max(0, height);
    ConstrainedResize(width, height);
    // Compared after clamping and constraining, so a request that ends up at the current bounds
    // does nothing at all.
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    const bool sizeChanged = width != m_width || height != m_height;
    // Invalidating before and after storing repaints both the vacated rectangle and the new one in
    // the parent.
    Invalidate();
    StoreBounds(left, top, width, height);
    Invalidate();
    BoundsChanged(sizeChanged);
}

void TControl::StoreBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

void TControl::BoundsChanged(bool sizeChanged)
{
    // A move alone still asks the parent to realign; Resize/OnResize only runs when width or
    // height changed.
    RequestAlign();
    if (sizeChanged)
        Resize();
}

void TControl::SetClientSize(TSize size)
{
    const TRect client = ClientRect();
    // The frame around the client area is kept. Example: width 100, client width 96, asked for 200
    // gives a width of 100 + 200 - 96 = 204.
    SetBounds(m_left, m_top, m_width + size.cx - client.Width(), m_height + size.cy - client.Height());
}

TPoint TControl::ClientOrigin() const
{
    // A parentless control's own position is taken as screen coordinates (a form). Otherwise
    // positions are summed up the chain.
    if (!m_parent)
        return {m_left, m_top};
    return m_parent->ClientOrigin() + TPoint(m_left, m_top);
}

void TControl::SetAlign(TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    // Aligned controls stretch along their edge: their anchors follow.
    switch (align) {
    case alTop:
        m_anchors = {akLeft, akTop, akRight};
        break;
    case alBottom:
        m_anchors = {akLeft, akRight, akBottom};
        break;
    case alLeft:
        m_anchors = {akLeft, akTop, akBottom};
        break;
    case alRight:
        m_anchors = {akTop, akRight, akBottom};
        break;
    case alClient:
        m_anchors = {akLeft, akTop, akRight, akBottom};
        break;
    // alNone and alCustom leave the anchors as they were.
    default:
        break;
    }
    RequestAlign();
}

void TControl::RequestAlign()
{
    // Skipped while the parent is laying out its children, so bounds set by that layout do not
    // start another Realign inside it.
    if (m_parent && !m_parent->m_aligning)
        m_parent->Realign();
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

// --- state --------------------------------------------------------------------------------------

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    // Invalidate does nothing for a hidden control, so the area is invalidated while still visible
    // when hiding and after becoming visible when showing.
    if (!visible)
        Invalidate();
    m_visible = visible;
    if (visible)
        Invalidate();
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
    RequestAlign();
}

bool TControl::IsVisibleInTree() const
{
    // Only the Visible flags are checked, up to the parentless top.
    for (const TControl* c = this; c; c = c->m_parent)
        if (!c->m_visible)
            return false;
    return true;
}

bool TControl::IsEnabledInTree() const
{
    for (const TControl* c = this; c; c = c->m_parent)
        if (!c->m_enabled)
            return false;
    return true;
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetParentFont(bool value)
{
    if (value == m_parentFont)
        return;
    m_parentFont = value;
    // While reading, the parent's font is not taken yet. Loaded calls ParentFontChanged once
    // reading is done.
    if (value && m_parent && !ComponentState().Contains(csReading))
        ParentFontChanged();
}

void TControl::FontChanged()
{
    // An explicit font change makes the font the control's own.
    if (!m_takingParentFont)
        m_parentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::ParentFontChanged()
{
    if (!m_parentFont || !m_parent)
        return;
    // The flag makes the OnChange → FontChanged call caused by Assign keep ParentFont on.
    m_takingParentFont = true;
    m_font->Assign(*m_parent->Font());
    m_takingParentFont = false;
}

void TControl::SetColor(TColor color)
{
    // Setting a colour always ends colour inheritance, even when the value is unchanged.
    m_parentColor = false;
    if (color == m_color)
        return;
    m_color = color;
    ColorChanged();
}

void TControl::ColorChanged() { Perform(CM_COLORCHANGED); }

void TControl::SetParentColor(bool value)
{
    if (value == m_parentColor)
        return;
    m_parentColor = value;
    if (value && m_parent && !ComponentState().Contains(csReading))
        ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!m_parentColor || !m_parent)
        return;
    // Assigned directly rather than through SetColor, which would turn ParentColor off.
    if (m_parent->Color() != m_color) {
        m_color = m_parent->Color();
        ColorChanged();
    }
}

void TControl::SetText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetShowHint(bool value)
{
    m_showHint = value;
    // Setting ShowHint explicitly stops it following the parent.
    m_parentShowHint = false;
}

void TControl::SetPopupMenu(TPopupMenu* menu) { SetReference(this, m_popupMenu, menu); }

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The popup menu was deleted elsewhere; dropping the pointer keeps DoContextPopup from using
    // it.
    if (operation == opRemove && component == m_popupMenu)
        m_popupMenu = nullptr;
}

void TControl::Loaded()
{
    // Event handlers named in the stream are bound by name once loading is done, then the parent's
    // font and colour deferred during reading are taken.
    TComponent::Loaded();
    m_events.Bind(this, "OnClick", OnClick);
    m_events.Bind(this, "OnDblClick", OnDblClick);
    m_events.Bind(this, "OnMouseDown", OnMouseDown);
    m_events.Bind(this, "OnMouseEnter", OnMouseEnter);
    m_events.Bind(this, "OnMouseLeave", OnMouseLeave);
    m_events.Bind(this, "OnMouseMove", OnMouseMove);
    m_events.Bind(this, "OnMouseUp", OnMouseUp);
    m_events.Bind(this, "OnResize", OnResize);
    ParentFontChanged();
    ParentColorChanged();
}

// --- painting -----------------------------------------------------------------------------------

void TControl::Invalidate()
{
    // The rectangle is in the parent's client coordinates. Nothing happens without a parent window
    // or while the control itself is hidden.
    if (!m_parent || !m_parent->HandleAllocated() || !m_visible)
        return;
    TRect r = BoundsRect();
    // The background is erased unless the control paints every pixel itself.
    InvalidateRect(m_parent->m_handle, &r, !m_controlStyle.Contains(csOpaque));
}

void TControl::Update()
{
    // A control without a parent has nothing to update.
    if (m_parent)
        m_parent->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

// --- z-order and mouse --------------------------------------------------------------------------

void TControl::BringToFront()
{
    // The last index is the top of the parent's z-order, index 0 the bottom.
    if (m_parent)
        m_parent->SetChildOrder(this, m_parent->ControlCount() - 1);
}

void TControl::SendToBack()
{
    if (m_parent)
        m_parent->SetChildOrder(this, 0);
}

bool TControl::MouseCapture() const
{
    // A windowed control compares the OS capture; a graphic control only the recorded capture
    // holder.
    if (auto* w = dynamic_cast<const TWinControl*>(this))
        return w->m_handle && GetCapture() == w->m_handle;
    return s_captureControl.Get() == this;
}

void TControl::SetMouseCapture(bool capture)
{
    if (capture == MouseCapture())
        return;
    auto* w = dynamic_cast<TWinControl*>(this);
    if (capture) {
        if (w) {
            // A window holds the capture itself, so any graphic control's record is cleared.
            SetCapture(w->Handle());
            s_captureControl = {};
        } else if (m_parent) {
            // A graphic control has no window: the parent's window takes the capture, and the
            // record tells the parent which child the mouse messages are for. Without a parent
            // nothing happens.
            s_captureControl = {this, m_alive};
            SetCapture(m_parent->Handle());
        }
    } else {
        if (s_captureControl.Get() == this)
            s_captureControl = {};
        // Called even when a window held the capture, since only the OS knew about that.
        ReleaseCapture();
    }
}

TControl* TControl::MouseControl() { return s_mouseControl.Get(); }

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

// Safe inside the control's own click handler: the delete waits until the outermost dispatch has
// unwound.
void TControl::Release() { FreeDeferred(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::HandleMouseDown(TMessage& m, TMouseButton button, bool dblClick)
{
    // The capture lets the release still arrive when the mouse leaves the control.
    if (button == mbLeft && m_controlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (button == mbLeft && m_controlStyle.Contains(csClickEvents))
        m_controlState.Include(csClicked);
    TShiftState shift = KeysToShiftState(m.WParam);
    if (dblClick)
        shift.Include(ssDouble);
    // A copy of the token outlives the control, so DblClick freeing it is detected before
    // MouseDown touches it.
    auto alive = m_alive;
    if (dblClick && m_controlStyle.Contains(csDoubleClicks)) {
        DblClick();
        if (!*alive)
            return;
    }
    MouseDown(button, shift, GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
}

void TControl::HandleMouseUp(TMessage& m, TMouseButton button)
{
    auto alive = m_alive;
    // The press point is read before SetMouseCapture(false) can send further messages.
    const TPoint p = LParamToPoint(m.LParam);
    if (button == mbLeft && m_controlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (button == mbLeft && m_controlState.Contains(csClicked)) {
        m_controlState.Exclude(csClicked);
        // Releasing outside the client rectangle cancels the click, though csClicked is still
        // cleared.
        if (ClientRect().Contains(p))
            Click();
        if (!*alive)
            return; // the click freed the control
    }
    MouseUp(button, KeysToShiftState(m.WParam), p.x, p.y);
    if (!*alive || button != mbRight)
        return;
    // The right button asks for a context menu: a window through its default procedure (its class
    // may have a menu of its own), a graphic control through its parent, which finds it there.
    auto* win = dynamic_cast<TWinControl*>(this);
    // A window whose handle exists lets its default procedure make the WM_CONTEXTMENU. A graphic
    // control has its parent send one with the release point in screen coordinates.
    if (win && win->HandleAllocated())
        DefaultHandler(m);
    else if (m_parent && m_parent->HandleAllocated())
        SendMessage(m_parent->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_parent->Handle()),
            PointToLParam(ClientToScreen(p)));
}

bool TControl::DoContextPopup(TPoint screenPt)
{
    // Without a menu or with AutoPopup off the caller falls back to the default handling.
    if (!m_popupMenu || !m_popupMenu->AutoPopup())
        return false;
    m_popupMenu->SetPopupComponent(this);
    m_popupMenu->Popup(screenPt.x, screenPt.y);
    return true;
}

void TControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        HandleMouseDown(m, mbLeft, m.Msg == WM_LBUTTONDBLCLK);
        return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        HandleMouseDown(m, mbRight, m.Msg == WM_RBUTTONDBLCLK);
        return;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        HandleMouseDown(m, mbMiddle, m.Msg == WM_MBUTTONDBLCLK);
        return;
    case WM_LBUTTONUP:
        HandleMouseUp(m, mbLeft);
        return;
    case WM_RBUTTONUP:
        HandleMouseUp(m, mbRight);
        return;
    case WM_MBUTTONUP:
        HandleMouseUp(m, mbMiddle);
        return;
    case WM_CONTEXTMENU: {
        TPoint pt = LParamToPoint(m.LParam);
        // (-1, -1) marks a menu asked for from the keyboard. The menu then opens at the control's
        // top-left corner on screen, and no graphic child is looked for.
        const bool byKey = pt.x == -1 && pt.y == -1;
        if (byKey)
            pt = ClientToScreen({0, 0});
        // A graphic control under the point has its own menu first.
        if (auto* win = dynamic_cast<TWinControl*>(this); win && !byKey)
            if (TControl* c = win->ControlAtPos(ScreenToClient(pt), false);
                c && c != this && c->DoContextPopup(pt)) {
                // A non-zero Result tells the sender the menu was handled.
                m.Result = 1;
                return;
            }
        if (DoContextPopup(pt)) {
            m.Result = 1;
            return;
        }
        DefaultHandler(m);
        return;
    }
    case WM_MOUSEMOVE:
        MouseMove(KeysToShiftState(m.WParam), GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
        return;
    case CM_MOUSEENTER:
        if (OnMouseEnter)
            OnMouseEnter(this);
        return;
    case CM_MOUSELEAVE:
        if (OnMouseLeave)
            OnMouseLeave(this);
        return;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
        Invalidate();
        // These change notices also reach DefaultHandler after repainting; the mouse and parent
        // notices above return without it.
        break;
    case CM_PARENTFONTCHANGED:
        ParentFontChanged();
        return;
    case CM_PARENTCOLORCHANGED:
        ParentColorChanged();
        return;
    default:
        break;
    }
    DefaultHandler(m);
}

// A control without a window has no default behaviour; windowed controls override this.
void TControl::DefaultHandler(TMessage&) { }

void TControl::SetMouseControl(TControl* target)
{
    TControl* old = s_mouseControl.Get();
    if (old == target)
        return;
    // The new control is recorded before CM_MOUSELEAVE is sent, so MouseControl already reports it
    // inside the leave handler.
    s_mouseControl = target ? ControlRef {target, target->AliveToken()} : ControlRef {};
    if (old)
        old->Perform(CM_MOUSELEAVE);
    // Checked again because the leave handler may have moved the mouse control elsewhere or freed
    // the target.
    if (target && s_mouseControl.Get() == target)
        target->Perform(CM_MOUSEENTER);
}

// --- TGraphicControl ----------------------------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner)
{
}

TGraphicControl::~TGraphicControl() = default;

// Made on first use, so graphic controls that never paint own no canvas.
TCanvas* TGraphicControl::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<TControlCanvas>(this);
    return m_canvas.get();
}

void TGraphicControl::WndProc(TMessage& m)
{
    // A paint arrives with the DC in WParam. Without a DC it goes to the base handling.
    if (m.Msg == WM_PAINT && m.WParam) {
        TCanvas* canvas = Canvas();
        canvas->Lock();
        canvas->SetHandle(reinterpret_cast<HDC>(m.WParam));
        Paint();
        // The paint's DC belongs to the caller, so the canvas lets go of it before returning.
        canvas->SetHandle(nullptr);
        canvas->Unlock();
        return;
    }
    TControl::WndProc(m);
}

// --- TControlCanvas -----------------------------------------------------------------------------

namespace {
// Canvases holding a DC they made themselves; FreeDeviceContexts gives all of them back.
std::vector<TControlCanvas*>& CanvasesWithOwnDC()
{
    static std::vector<TControlCanvas*> list;
    return list;
}
} // namespace

TControlCanvas::TControlCanvas(TControl* control)
    : m_control(control)
{
}

TControlCanvas::~TControlCanvas()
{
    // Detaching first keeps the canvas from using the DC it is about to give back.
    SetHandle(nullptr);
    FreeOwnHandle();
}

void TControlCanvas::CreateHandle()
{
    TWinControl* window = dynamic_cast<TWinControl*>(m_control);
    TPoint offset;
    if (!window) {
        // A graphic control draws on its parent's window, offset by its own position.
        window = m_control->Parent();
        offset = {m_control->Left(), m_control->Top()};
    }
    if (!window)
        return;
    m_own = GetDC(window->Handle());
    if (!m_own)
        return;
    if (offset != TPoint()) {
        // Logical (-left, -top) maps to the window's top-left, so the control's (0, 0) lands at
        // its position. Example: at (10, 20), drawing at (0, 0) appears at (10, 20) in the parent.
        // The clip then keeps drawing inside the control's size.
        m_own->SetWindowOrg({-offset.x, -offset.y});
        m_own->IntersectClipRect({0, 0, m_control->Width(), m_control->Height()});
    }
    SetHandle(m_own.get());
    auto& list = CanvasesWithOwnDC();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
    // Outside any dispatch nothing would give the DC back: it goes with the next one, or now.
}

// Does nothing: a DC the canvas made stays until FreeOwnHandle, normally at the end of the
// outermost dispatch.
void TControlCanvas::FreeHandle() { }

void TControlCanvas::FreeOwnHandle()
{
    // The canvas is detached only when it still uses its own DC, not one a paint handed it.
    if (m_own && CurrentHandle() == m_own.get())
        SetHandle(nullptr);
    m_own.reset();
    auto& list = CanvasesWithOwnDC();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TControlCanvas::FreeDeviceContexts()
{
    // Copied because each FreeOwnHandle erases its canvas from the list being walked.
    auto list = CanvasesWithOwnDC();
    for (TControlCanvas* c : list)
        c->FreeOwnHandle();
}

} // namespace zp
