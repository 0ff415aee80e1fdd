/*
 * Implements the base of the skinning objects. A shared table sends paint, erase, focus, style,
 * UI-state, enable, text and the adapter's init and skinned-paint messages to handlers. These
 * mostly run the previous procedure, update a named state and repaint. Skin data is reached
 * through the manager and the adapter, either of which may be null. The geometry helpers read the
 * control when one is set and fall back to the raw window handle otherwise. PaintHandler gets a
 * device context, runs the member's Paint directly or through a bitmap buffer, then paints the
 * child controls. The quiet helpers switch redrawing off around the previous procedure.
 */
#include "adapter/Subclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/Mantler.h"
#include "adapter/SkinManager.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Properties.h"
#include "platform/vcl/WinControl.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

TzpaSubclass::TzpaSubclass() = default;
TzpaSubclass::~TzpaSubclass() = default;

const TzpaMessageTable& TzpaSubclass::BaseMessages()
{
    // Built once; members copy it in their own Messages and add or replace handlers.
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t;
        t.On(WM_PAINT, &TzpaSubclass::WMPaint)
            .On(WM_ERASEBKGND, &TzpaSubclass::WMEraseBkgnd)
            .On(WM_SETFOCUS, &TzpaSubclass::WMSetFocus)
            .On(WM_KILLFOCUS, &TzpaSubclass::WMKillFocus)
            .On(WM_STYLECHANGING, &TzpaSubclass::WMStyleChange)
            .On(WM_STYLECHANGED, &TzpaSubclass::WMStyleChange)
            .On(WM_UPDATEUISTATE, &TzpaSubclass::WMUpdateUIState)
            .On(CM_ENABLEDCHANGED, &TzpaSubclass::CMEnabledChanged)
            .On(CM_TEXTCHANGED, &TzpaSubclass::CMTextChanged)
            .On(WM_SUBCLASS_INIT, &TzpaSubclass::WMSubclassInit)
            .On(WM_SKINNED_PAINT, &TzpaSubclass::WMSkinnedPaint);
        return t;
    }();
    return table;
}

void TzpaSubclass::Dispatch(TMessage& message)
{
    // A number without a handler runs nothing here; Handled keeps whatever value it had.
    if (const TzpaMessageTable::Handler* handler = Messages().Find(message.Msg))
        (*handler)(*this, message);
}

TzpaMantler* TzpaSubclass::Adapter() const { return m_manager ? m_manager->Adapter() : nullptr; }

TzpSkinData* TzpaSubclass::SkinData() const
{
    TzpaMantler* adapter = Adapter();
    return adapter ? adapter->SkinData() : nullptr;
}

bool TzpaSubclass::SkinActive() const
{
    const TzpSkinData* skin = SkinData();
    // A skin data that holds no skin counts as inactive, so painting and height taking stop.
    return skin && !skin->Empty();
}

bool TzpaSubclass::HasClientEdge()
{
    const HWND wnd = Window();
    return wnd && (GetWindowLong(wnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

// --- states ---------------------------------------------------------------------------------

std::string TzpaSubclass::GetState(const std::string& name) const
{
    // Linear search over the names set so far, at most kMaxStates (31).
    for (int i = 0; i < m_stateCount; ++i)
        if (m_stateNames[size_t(i)] == name)
            return m_stateValues[size_t(i)];
    return {};
}

void TzpaSubclass::SetState(const std::string& name, const std::string& value)
{
    for (int i = 0; i < m_stateCount; ++i)
        if (m_stateNames[size_t(i)] == name) {
            m_stateValues[size_t(i)] = value;
            return;
        }
    // Once 31 names are stored, a new name is not kept and still reads as empty; names already
    // stored still take new values.
    if (m_stateCount == kMaxStates)
        return; // full: the members use a handful of names, so this is never reached
    m_stateNames[size_t(m_stateCount)] = name;
    m_stateValues[size_t(m_stateCount)] = value;
    ++m_stateCount;
}

// --- geometry -------------------------------------------------------------------------------

bool TzpaSubclass::IsOrphanGraphic() const
{
    // A windowed control never counts as orphaned, whatever its parent.
    return m_control && !dynamic_cast<TWinControl*>(m_control) && !m_control->Parent();
}

HWND TzpaSubclass::Window() const
{
    if (m_handle)
        return m_handle;
    // Never makes a window: a control without one (its form going away) has nothing to paint.
    if (auto* w = dynamic_cast<TWinControl*>(m_control); w && w->HandleAllocated())
        return w->Handle();
    return nullptr;
}

TRect TzpaSubclass::WindowRect() const
{
    if (m_control) {
        // An orphaned graphic control has no rectangle, so buffered painting gets an empty bitmap.
        if (IsOrphanGraphic())
            return {};
        return m_control->BoundsRect();
    }
    // Unlike a control's bounds, this is in screen coordinates.
    return m_handle ? GetWindowRect(m_handle) : TRect {};
}

TRect TzpaSubclass::ClientBounds() const
{
    if (m_control)
        return {0, 0, m_control->Width(), m_control->Height()};
    return m_handle ? GetClientRect(m_handle) : TRect {};
}

int TzpaSubclass::ControlWidth() const
{
    if (m_control)
        return IsOrphanGraphic() ? 0 : m_control->Width();
    // A client rectangle starts at 0, so its right edge is the width.
    return m_handle ? GetClientRect(m_handle).right : 0;
}

int TzpaSubclass::ControlHeight() const
{
    if (m_control)
        return IsOrphanGraphic() ? 0 : m_control->Height();
    return m_handle ? GetClientRect(m_handle).bottom : 0;
}

TPoint TzpaSubclass::OffsetInParent() const
{
    const HWND wnd = Window();
    if (!wnd)
        return {};
    TPoint client {0, 0};
    // For example, a client origin at screen (102,130) and a window at (100,100) give (2,30).
    ClientToScreen(wnd, client);
    TRect outer = GetWindowRect(wnd); // already in screen coordinates
    return client - outer.TopLeft();
}

// A raw window without a control always counts as enabled.
bool TzpaSubclass::IsEnabled() const { return m_control ? m_control->Enabled() : true; }

// --- text -----------------------------------------------------------------------------------

std::string TzpaSubclass::GetTextProperty(const std::string& name) const
{
    if (!m_control)
        return {};
    // Other names go through the class's published properties; a missing or non-string property
    // gives empty text.
    if (name == "Caption")
        return m_control->Caption();
    const TPropertyInfo* p = m_control->ClassType().FindProperty(name);
    if (p && p->kind == TPropertyKind::String && p->getString)
        return p->getString(*m_control);
    return {};
}

std::string TzpaSubclass::GetCaption() const
{
    if (!m_control) {
        if (!m_handle)
            return {};
        std::string text = GetWindowText(m_handle);
        // A raw window's text is cut to 500 characters.
        if (text.size() > 500)
            text.resize(500);
        return text;
    }
    return GetTextProperty("Caption");
}

// The platform has no right-to-left reading order yet: the flags stay as they are.
uint32_t TzpaSubclass::BiDiFlags(uint32_t flags) const { return flags; }

// --- painting -------------------------------------------------------------------------------

void TzpaSubclass::Repaint()
{
    // An orphaned graphic control has nothing to invalidate.
    if (IsOrphanGraphic())
        return;
    if (const HWND wnd = Window()) {
        // The frame is repainted at once through WM_NCPAINT, then the client area is invalidated
        // without marking the background for erasing.
        SendMessage(wnd, WM_NCPAINT, 0, 0);
        const TRect r {0, 0, ControlWidth(), ControlHeight()};
        InvalidateRect(wnd, &r, false);
    } else if (m_control) {
        // A control without a window is repainted through its own Invalidate.
        m_control->Invalidate();
    }
}

void TzpaSubclass::PaintHandler(HDC dc)
{
    if (IsOrphanGraphic())
        return;
    TCanvas canvas;
    PAINTSTRUCT ps;
    HWND painted = nullptr;
    // No DC given: a raw window or a windowed control is painted through BeginPaint, while a
    // graphic control uses its canvas's handle with no BeginPaint.
    if (!dc) {
        if (m_handle) {
            painted = m_handle;
        } else if (auto* w = dynamic_cast<TWinControl*>(m_control)) {
            painted = w->Handle();
        } else if (auto* g = dynamic_cast<TGraphicControl*>(m_control)) {
            dc = g->Canvas()->Handle();
        }
        if (painted)
            dc = BeginPaint(painted, ps);
    }
    try {
        canvas.SetHandle(dc);
        if (dc && SkinActive()) {
            // Buffered: Paint draws on a bitmap the size of WindowRect, which is then copied at
            // (0,0); negative sizes become 0.
            if (m_buffered) {
                const TRect wr = WindowRect();
                Bitmap buffer(std::max(0, wr.Width()), std::max(0, wr.Height()), PixelFormat::Bgr24);
                {
                    TMemoryCanvas bufferCanvas(&buffer);
                    Paint(bufferCanvas);
                }
                dc->DrawBitmap({0, 0}, buffer);
            } else {
                Paint(canvas);
            }
        }
        // Child controls are painted after the skin, on the same device context.
        if (auto* w = dynamic_cast<TWinControl*>(m_control); w && dc)
            w->PaintControls(dc, nullptr);
    } catch (...) {
        // On an exception the canvas is detached and EndPaint still matches BeginPaint before
        // rethrowing.
        canvas.SetHandle(nullptr);
        if (painted)
            EndPaint(painted, ps);
        throw;
    }
    canvas.SetHandle(nullptr);
    if (painted)
        EndPaint(painted, ps);
}

void TzpaSubclass::PaintMemoFrame(TCanvas& canvas)
{
    const TzpSkinData* skin = SkinData();
    if (!skin)
        return;
    const int index = skin->FindSkinControl("memo");
    if (index < 0)
        return;
    const auto* d = dynamic_cast<const TzpDataSkinMemoControl*>(skin->SkinControls()[size_t(index)].get());
    if (!d || d->pictureindex < 0 || size_t(d->pictureindex) >= skin->ActivePictures().size())
        return;
    const Bitmap* picture = skin->ActivePictures()[size_t(d->pictureindex)].get();
    if (!picture || picture->IsEmpty() || d->skinrect.IsEmpty())
        return;
    const int w = ControlWidth(), h = ControlHeight();
    // The picture's corners and client rectangle are moved by the growth from the picture's size:
    // for skinrect 40x30 and a control 200x100, dx is 160, dy is 70, and the right-top point moves
    // 160 to the right.
    const int dx = w - d->skinrect.Width(), dy = h - d->skinrect.Height();
    const TPoint Q_RT = d->righttoppoint + TPoint {dx, 0};
    const TPoint Q_LB = d->leftbottompoint + TPoint {0, dy};
    const TPoint Q_RB = d->rightbottompoint + TPoint {dx, dy};
    TRect D = d->clientrect;
    D.right += dx;
    D.bottom += dy;
    Bitmap top, bottom, left, right;
    // The top band is drawn at the top and the side bands below it at both edges; the bottom band
    // ends at the control's bottom edge.
    ComposeSkinBorderBands(*picture, d->skinrect, d->lefttoppoint, d->righttoppoint, d->leftbottompoint,
        d->rightbottompoint, d->clientrect, d->lefttoppoint, Q_RT, Q_LB, Q_RB, D, w, h, d->leftstretch,
        d->topstretch, d->rightstretch, d->bottomstretch, top, bottom, left, right);
    HDC dc = canvas.Handle();
    if (!dc)
        return;
    dc->DrawBitmap({0, 0}, top);
    dc->DrawBitmap({0, top.Height()}, left);
    dc->DrawBitmap({w - right.Width(), top.Height()}, right);
    dc->DrawBitmap({0, h - bottom.Height()}, bottom);
}

bool TzpaSubclass::CallPreviousQuietly(TMessage& message, const std::function<void()>& whileQuiet)
{
    const HWND wnd = Window();
    // With redrawing off, the control's own painting during its procedure does not reach the
    // screen.
    if (wnd)
        SendMessage(wnd, WM_SETREDRAW, 0, 0);
    try {
        CallPrevious(message);
    } catch (...) {
        // Redrawing comes back before the rethrow, but only while the window still exists.
        if (wnd && IsWindow(wnd))
            SendMessage(wnd, WM_SETREDRAW, 1, 0);
        throw;
    }
    // The message destroyed the window: nothing further runs, and there is no window left to
    // switch redrawing on.
    if (wnd && !IsWindow(wnd))
        return false;
    if (whileQuiet)
        whileQuiet();
    if (wnd)
        SendMessage(wnd, WM_SETREDRAW, 1, 0);
    return true;
}

void TzpaSubclass::PassOnQuietlyAndShow(TMessage& message, std::initializer_list<StateValue> states)
{
    // States change and a repaint follows only when the control's window survived.
    if (CallPreviousQuietly(message)) {
        for (const StateValue& s : states)
            SetBoolState(s.name, s.value);
        Repaint();
    }
    SetHandled(true);
}

void TzpaSubclass::PassOnAndShowIf(TMessage& message, const std::function<bool()>& changed)
{
    CallPrevious(message);
    // Asked after the control ran, so it sees the state the control left.
    if (changed())
        Repaint();
    SetHandled(true);
}

// --- base message handlers ------------------------------------------------------------------

void TzpaSubclass::WMPaint(TMessage& message)
{
    // Without m_paintOwn the message stays unhandled and the control paints itself.
    if (!m_paintOwn)
        return;
    // WParam carries the paint message's device context, or 0 so that PaintHandler calls
    // BeginPaint.
    PaintHandler(reinterpret_cast<HDC>(message.WParam));
    m_handled = true;
}

void TzpaSubclass::WMEraseBkgnd(TMessage& message)
{
    if (!m_eraseOwn)
        return;
    // Paints the skin straight on the erase DC, then reports the background as erased.
    if (auto* dc = reinterpret_cast<HDC>(message.WParam)) {
        TCanvasBinding binding(dc);
        Paint(*binding.Canvas());
    }
    message.Result = 1;
    m_handled = true;
}

void TzpaSubclass::WMSetFocus(TMessage& message)
{
    CallPrevious(message);
    SetBoolState("focused", true);
    Repaint();
    m_handled = true;
}

void TzpaSubclass::WMKillFocus(TMessage& message)
{
    CallPrevious(message);
    SetBoolState("focused", false);
    Repaint();
    m_handled = true;
}

void TzpaSubclass::WMStyleChange(TMessage& message)
{
    // Only when blocking is on are style changes swallowed with result 0, so the previous
    // procedure never sees them.
    if (!m_blockStyleChange)
        return;
    message.Result = 0;
    m_handled = true;
}

// The control's own repaint of its focus cues would draw over the skin.
void TzpaSubclass::WMUpdateUIState(TMessage& message)
{
    // The control's own procedure never sees the message.
    message.Result = 0;
    m_handled = true;
}

void TzpaSubclass::CMEnabledChanged(TMessage& message)
{
    CallPrevious(message);
    Repaint();
    m_handled = true;
}

void TzpaSubclass::CMTextChanged(TMessage& message)
{
    CallPrevious(message);
    Repaint();
    m_handled = true;
}

void TzpaSubclass::WMSubclassInit(TMessage&)
{
    Init();
    m_handled = true;
}

// The answer by which a skinned control identifies itself.
void TzpaSubclass::WMSkinnedPaint(TMessage& message)
{
    message.Result = kSkinnedPaintDone;
    m_handled = true;
}

} // namespace zp
