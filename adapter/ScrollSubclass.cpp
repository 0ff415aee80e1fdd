/*
 * Skins a control's native scroll bars by laying two sibling windows (TzpaWinScroll) over them in
 * the control's parent and painting the bars into those windows from the skin. The native bars
 * stay underneath and keep working: the windows answer hit tests as transparent, so the mouse
 * reaches the control, whose messages this subclass takes to track pressed and hot parts, run its
 * own thumb drag and invalidate the windows whenever the native bar may have changed. Bar
 * rectangles and thumb ends are read from GetScrollBarInfo on each call. SetControl creates and
 * places both windows, FreeScrollWindows detaches and destroys them, and moves, resizes,
 * visibility and skin changes place, hide or invalidate them.
 */
#include "adapter/ScrollSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/Mantler.h"
#include "controls/looks/SkinPart.h"
#include "platform/comctl/Edit.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// Sent by some scrolling controls of other libraries after they scroll; only repainted after.
constexpr UINT kScrolledNotice = 0x8020;

// rgstate[0] is the state of the bar as a whole.
bool InvisibleBar(const SCROLLBARINFO& info) { return (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) != 0; }

// The window's own visibility, whatever its parent's.
bool OwnStyleVisible(HWND wnd) { return (GetWindowLong(wnd, GWL_STYLE) & WS_VISIBLE) != 0; }

} // namespace

// --- TzpaWinScroll ------------------------------------------------------------------------------

TzpaWinScroll::TzpaWinScroll(TzpaScrollSubclass* subclass, bool vertical)
    : TCustomControl(nullptr)
    , m_subclass(subclass)
    , m_vertical(vertical)
{
}

void TzpaWinScroll::CreateParams(TCreateParams& params)
{
    // Clipped against siblings and children; WS_EX_NOPARENTNOTIFY keeps the window from sending
    // WM_PARENTNOTIFY to the parent when it is created or destroyed.
    TCustomControl::CreateParams(params);
    params.style |= WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    params.exStyle |= WS_EX_NOPARENTNOTIFY;
}

void TzpaWinScroll::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_NCHITTEST:
        // The native bar below takes every mouse action.
        message.Result = HTTRANSPARENT;
        return;
    case WM_ERASEBKGND:
        message.Result = 1; // painted whole, never erased
        return;
    default:
        TCustomControl::WndProc(message);
    }
}

void TzpaWinScroll::Paint()
{
    // A zero-sized window or one whose subclass was detached by FreeScrollWindows draws nothing.
    if (Width() * Height() == 0 || !m_subclass)
        return;
    HDC target = Canvas()->Handle();
    if (!target)
        return;
    const TRect bar = m_vertical ? m_subclass->VBarRect() : m_subclass->HBarRect();
    // Drawn off screen, then shown at once: a bar never flickers through its parts.
    Bitmap buffer(Width(), Height(), PixelFormat::Bgr24);
    {
        DC dc(&buffer);
        // The buffer's origin is the bar's top-left, so the subclass draws in the coordinates its
        // bar rectangles use and the bar lands at the buffer's 0,0.
        dc.SetWindowOrg(bar.TopLeft());
        if (m_vertical)
            m_subclass->PaintVScroll(&dc);
        else
            m_subclass->PaintHScroll(&dc);
    }
    // The drawing DC's scope closed above, so the buffer is complete before it is copied to the
    // window.
    target->DrawBitmap({0, 0}, buffer);
}

// --- TzpaScrollSubclass -------------------------------------------------------------------------

TzpaScrollSubclass::TzpaScrollSubclass() = default;

TzpaScrollSubclass::~TzpaScrollSubclass()
{
    // A drag cut short gives the mouse back: the control would not release a capture it never took.
    if (Dragging()) {
        // Thumb states are cleared before the capture is let go.
        m_vThumb = m_hThumb = 0;
        const HWND wnd = Window();
        if (wnd && GetCapture() == wnd)
            ReleaseCapture();
    }
    FreeScrollWindows();
}

const TzpaSubclassClass& TzpaScrollSubclass::Class()
{
    return SubclassClassFor<TzpaScrollSubclass>("TzpaScrollSubclass");
}

const TzpaMessageTable& TzpaScrollSubclass::ScrollMessages()
{
    // Built once, on first call, from the base table; the double click goes to the button-down
    // handler too, so a quick second click on the thumb starts a drag as well.
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_NCLBUTTONDOWN, &TzpaScrollSubclass::WMNCLButtonDown)
            .On(WM_NCLBUTTONDBLCLK, &TzpaScrollSubclass::WMNCLButtonDown)
            .On(WM_MOUSEMOVE, &TzpaScrollSubclass::WMMouseMove)
            .On(WM_NCMOUSEMOVE, &TzpaScrollSubclass::WMNCMouseMove)
            .On(WM_LBUTTONUP, &TzpaScrollSubclass::WMLButtonUp)
            .On(WM_NCLBUTTONUP, &TzpaScrollSubclass::WMNCLButtonUp)
            .On(CM_MOUSELEAVE, &TzpaScrollSubclass::CMMouseLeave)
            .On(WM_NCMOUSELEAVE, &TzpaScrollSubclass::WMNCMouseLeave)
            .On(WM_CAPTURECHANGED, &TzpaScrollSubclass::WMCaptureChanged)
            .On(WM_NCPAINT, &TzpaScrollSubclass::WMNCPaint)
            .On(WM_SIZE, &TzpaScrollSubclass::WMSize)
            .On(WM_WINDOWPOSCHANGED, &TzpaScrollSubclass::WMWindowPosChanged)
            .On(WM_WINDOWPOSCHANGING, &TzpaScrollSubclass::WMWindowPosChanging)
            .On(CM_VISIBLECHANGED, &TzpaScrollSubclass::CMVisibleChanged)
            .On(WM_HSCROLL, &TzpaScrollSubclass::PassOnAndRefresh)
            .On(WM_VSCROLL, &TzpaScrollSubclass::PassOnAndRefresh)
            .On(WM_MOUSEWHEEL, &TzpaScrollSubclass::PassOnAndRefresh)
            .On(kScrolledNotice, &TzpaScrollSubclass::PassOnAndRefresh)
            .On(WM_LBUTTONDOWN, &TzpaScrollSubclass::PassOnAndRefresh)
            .On(EM_LINEINDEX, &TzpaScrollSubclass::EMLineIndex)
            .On(WM_KEYDOWN, &TzpaScrollSubclass::WMKeyDown)
            .On(WM_ERASEBKGND, &TzpaScrollSubclass::WMEraseBkgnd2)
            .On(WM_SKINNED_PAINT, &TzpaScrollSubclass::WMSkinnedPaint2)
            .On(WM_SKINNED_NCPAINT, &TzpaScrollSubclass::WMSkinnedNCPaint);
        return t;
    }();
    return table;
}

void TzpaScrollSubclass::SetControl(TControl* control)
{
    // Windows of a previous control are freed before the base attaches the new one; new windows
    // are made only when the control has a window.
    FreeScrollWindows();
    TzpaSubclass::SetControl(control);
    if (!control || !Window())
        return;
    m_vScroll = std::make_unique<TzpaWinScroll>(this, true);
    m_hScroll = std::make_unique<TzpaWinScroll>(this, false);
    // true: placed without redraw.
    Place(true);
}

void TzpaScrollSubclass::FreeScrollWindows()
{
    // Each window's back pointer is cleared before it is destroyed, so a paint arriving meanwhile
    // finds no subclass and draws nothing.
    for (auto* scroll : {&m_vScroll, &m_hScroll})
        if (*scroll) {
            (*scroll)->SetSubclass(nullptr);
            scroll->reset();
        }
}

// --- geometry -----------------------------------------------------------------------------------

TRect TzpaScrollSubclass::BarRect(bool vertical) const
{
    // Empty without a window, without an active skin, or when the native bar is missing or
    // invisible.
    const HWND wnd = Window();
    if (!wnd || !SkinActive())
        return {};
    SCROLLBARINFO info;
    if (!GetScrollBarInfo(wnd, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, info) || InvisibleBar(info))
        return {};
    // Only the top-left is converted to client coordinates; the size is the native bar's, and
    // OffsetInParent then shifts it.
    TPoint topLeft = info.rcScrollBar.TopLeft();
    ScreenToClient(wnd, topLeft);
    return TRect::FromSize(topLeft.x, topLeft.y, info.rcScrollBar.Width(), info.rcScrollBar.Height())
        .Translated(OffsetInParent());
}

bool TzpaScrollSubclass::BarDisabled(bool vertical) const
{
    const HWND wnd = Window();
    if (!wnd || !SkinActive())
        return false;
    // False when the bar information cannot be read.
    SCROLLBARINFO info;
    return GetScrollBarInfo(wnd, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, info)
        && (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0;
}

TzpaBarParts TzpaScrollSubclass::Parts(bool vertical) const
{
    TzpaBarParts b;
    b.vertical = vertical;
    b.bar = BarRect(vertical);
    if (b.bar.IsEmpty())
        return b;
    SCROLLBARINFO info;
    GetScrollBarInfo(Window(), vertical ? OBJID_VSCROLL : OBJID_HSCROLL, info);
    // The reported thumb ends are offsets from the bar's top (left) edge.
    const int near = vertical ? b.bar.top : b.bar.left;
    // rgstate[3] is the thumb's state; a hidden thumb leaves both ends 0, which means no thumb.
    // Example: bar.top 20, thumb offsets 40 and 70: ends 60 and 90.
    if ((info.rgstate[3] & STATE_SYSTEM_INVISIBLE) == 0) {
        b.thumbStart = near + info.xyThumbTop;
        b.thumbEnd = near + info.xyThumbBottom;
    }
    b.disabled = (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0;
    // The pressed and hot states are the subclass's own, kept by the mouse handlers below.
    b.thumbState = vertical ? m_vThumb : m_hThumb;
    b.incState = vertical ? m_vInc : m_hInc;
    b.decState = vertical ? m_vDec : m_hDec;
    b.mouseIn = CursorInControl();
    return b;
}

// Tool windows and popups get their bar windows placed topmost in PlaceOne.
bool TzpaScrollSubclass::IsPopupLike() const
{
    const HWND wnd = Window();
    return wnd
        && ((GetWindowLong(wnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0
            || (GetWindowLong(wnd, GWL_STYLE) & WS_POPUP) != 0);
}

TPoint TzpaScrollSubclass::WindowPoint(TPoint screen) const
{
    // Screen to client, then by OffsetInParent: the same coordinates as BarRect, so points from
    // mouse messages can be tested against the bar parts.
    if (const HWND wnd = Window())
        ScreenToClient(wnd, screen);
    return screen + OffsetInParent();
}

// The whole window counts, frame and bars included: the bars are where the hot parts are.
bool TzpaScrollSubclass::CursorInControl() const
{
    const HWND wnd = Window();
    // Either the subclass's own mouse-in flag or a cursor anywhere in the window rectangle counts.
    return wnd && (IsMouseIn() || GetWindowRect(wnd).Contains(GetCursorPos()));
}

// --- placing the windows ------------------------------------------------------------------------

void TzpaScrollSubclass::PlaceOne(TzpaWinScroll* scroll, const TRect& bar, bool creating)
{
    const HWND wnd = Window();
    const HWND parent = wnd ? GetParent(wnd) : nullptr;
    // Without a parent there is nowhere to place the window.
    if (!scroll || !parent)
        return;
    // Re-parented when the control's parent differs, so a control moved to another parent takes
    // its bars along.
    if (scroll->ParentWindow() != parent)
        scroll->SetParentWindow(parent);
    const HWND own = scroll->Handle();
    if (!own)
        return;
    // The control's outer top-left in the parent's client coordinates.
    TPoint origin = GetWindowRect(wnd).TopLeft();
    ScreenToClient(parent, origin);
    // bar counts from the control's outer top-left, so adding that corner gives parent client
    // coordinates.
    const TRect at = bar.Translated(origin);
    const HWND after = IsPopupLike() ? HWND_TOPMOST : HWND_TOP;
    UINT flags = SWP_NOACTIVATE;
    // When first placed the window is not redrawn; Place leaves out the invalidation in that case
    // too.
    if (creating)
        flags |= SWP_NOREDRAW;
    SetWindowPos(own, after, at.left, at.top, at.Width(), at.Height(), flags);
    // The bar is the control's sibling: it follows the control's own visibility, and a hidden
    // parent (a page not shown yet) hides both.
    const bool show = !bar.IsEmpty() && OwnStyleVisible(wnd);
    scroll->SetVisible(show);
}

void TzpaScrollSubclass::Place(bool creating)
{
    PlaceOne(m_vScroll.get(), VBarRect(), creating);
    PlaceOne(m_hScroll.get(), HBarRect(), creating);
    // Later placements invalidate both windows so they show the bars at their new size.
    if (!creating)
        InvalidateScrollWindows();
}

void TzpaScrollSubclass::InvalidateScrollWindows()
{
    // Windows without a handle yet are skipped; no erase is asked for, as the window paints itself
    // whole.
    for (TzpaWinScroll* scroll : {m_vScroll.get(), m_hScroll.get()})
        if (scroll && scroll->HandleAllocated())
            InvalidateRect(scroll->Handle(), nullptr, false);
}

// --- painting -----------------------------------------------------------------------------------

void TzpaScrollSubclass::PaintBar(HDC dc, bool vertical)
{
    // Called by the windows' Paint with a DC whose origin is the bar's top-left.
    if (!dc || !Window())
        return;
    const TzpaBarParts b = Parts(vertical);
    const TzpSkinData* skin = SkinData();
    const TzpaMantler* adapter = Adapter();
    if (skin) {
        // With a skin, the button-face fill covers the whole control size first; an empty bar
        // leaves only that fill.
        dc->FillRect({0, 0, ControlWidth(), ControlHeight()}, skin->SkinColors().cbtnface);
        if (b.bar.IsEmpty())
            return;
        // Without an adapter the description name is empty.
        PaintSkinnedBar(*dc, skin,
            adapter ? (vertical ? adapter->VScrollSkinDataName() : adapter->HScrollSkinDataName()) : "", b);
    } else if (!b.bar.IsEmpty()) {
        // Without a skin only the bar itself is filled and framed in button face, then drawn in
        // the default look.
        dc->FillRect(b.bar, clBtnFace);
        DrawFramedFill(*dc, b.bar, clBtnFace, clBtnFace);
        PaintSkinnedBar(*dc, nullptr, "", b);
    }
}

void TzpaScrollSubclass::PaintMemoFrame(TCanvas& canvas)
{
    // Nothing is drawn without a manager and skin data.
    if (!Manager() || !SkinData())
        return;
    TzpaSubclass::PaintMemoFrame(canvas);
    HDC dc = canvas.Handle();
    const HWND wnd = Window();
    if (!dc || !wnd)
        return;
    // The corner between the two bars.
    const DWORD style = GetWindowLong(wnd, GWL_STYLE);
    if (!(style & WS_VSCROLL) || !(style & WS_HSCROLL) || VBarRect().IsEmpty() || HBarRect().IsEmpty())
        return;
    // The corner's width and height both come from SM_CXVSCROLL.
    const int side = GetSystemMetrics(SM_CXVSCROLL);
    // A client edge insets the corner by 2. Example: window 300 by 200 with client edge, side 17:
    // corner (281,181)-(298,198).
    const int inset = HasClientEdge() ? 2 : 0;
    const TRect outer = GetWindowRect(wnd);
    const int right = outer.Width() - inset, bottom = outer.Height() - inset;
    dc->FillRect({right - side, bottom - side, right, bottom}, SkinData()->SkinColors().cbtnface);
}

void TzpaScrollSubclass::PaintFrame(HDC dc, bool useDC)
{
    const HWND wnd = Window();
    if (!wnd)
        return;
    std::unique_ptr<WindowDC> own;
    // The given DC is used only when useDC is set and it is not null; otherwise a window DC is
    // taken and held until return.
    if (!useDC || !dc) {
        own = GetWindowDC(wnd);
        dc = own.get();
    }
    if (!dc)
        return;
    dc->SaveDC();
    const TPoint client = OffsetInParent();
    const TRect inner = GetClientRect(wnd);
    // The client area is clipped out, so only the frame's pixels are touched.
    dc->ExcludeClipRect(inner.Translated(client));
    TCanvasBinding binding(dc);
    PaintMemoFrame(*binding.Canvas());
    // Undoes the clip for a DC that belongs to the caller.
    dc->RestoreDC(-1);
}

// --- skin changes -------------------------------------------------------------------------------

void TzpaScrollSubclass::ChangeSkinData()
{
    // Repainted before and after the windows are placed again, then a WM_NCPAINT is sent so the
    // frame is drawn again for the new skin.
    Repaint();
    Place(false);
    Repaint();
    if (const HWND wnd = Window())
        SendMessage(wnd, WM_NCPAINT, 0, 0);
}

void TzpaScrollSubclass::AfterChangeSkinData()
{
    // Only the frame is drawn again.
    if (const HWND wnd = Window())
        SendMessage(wnd, WM_NCPAINT, 0, 0);
}

// --- thumb dragging and hot parts ---------------------------------------------------------------

void TzpaScrollSubclass::WMNCLButtonDown(TMessage& message)
{
    const HWND wnd = Window();
    const TPoint screen = LParamToPoint(message.LParam);
    // The click point in the same coordinates as the bar parts.
    const TPoint p = WindowPoint(screen);
    for (const bool vertical : {true, false}) {
        const TzpaBarParts b = Parts(vertical);
        // Disabled bars and clicks off the thumb go on to the arrow check.
        if (b.disabled || !b.Thumb().Contains(p))
            continue;
        // The native thumb tracking never starts: the drag is ours.
        SetBoolState("lbtndown", true);
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        GetScrollInfo(wnd, vertical ? SB_VERT : SB_HORZ, info);
        // The position is kept as a float so moves smaller than one scroll unit add up across
        // mouse moves.
        m_dragPos = float(info.nPos);
        // The drag measures cursor moves along the bar in screen coordinates.
        m_dragOrigin = vertical ? screen.y : screen.x;
        (vertical ? m_vThumb : m_hThumb) = 1;
        SetHandled(true);
        InvalidateScrollWindows();
        // With the capture taken, the following moves arrive as WM_MOUSEMOVE and drive DragTo
        // there.
        SetCapture(wnd);
        return;
    }
    // An arrow is shown pressed while the native bar clicks and repeats it.
    if (!VBarDisabled()) {
        if (VIncArrowRect().Contains(p))
            m_vInc = 1;
        if (VDecArrowRect().Contains(p))
            m_vDec = 1;
    }
    if (!HBarDisabled()) {
        if (HIncArrowRect().Contains(p))
            m_hInc = 1;
        if (HDecArrowRect().Contains(p))
            m_hDec = 1;
    }
    // Passed on after the pressed states are set, so the native bar does its own click and the
    // windows show the arrow pressed meanwhile.
    CallPrevious(message);
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::DragTo(TPoint screen, bool nonClient)
{
    const HWND wnd = Window();
    // The vertical bar is dragged when its thumb is pressed, otherwise the horizontal one.
    const bool vertical = m_vThumb == 1;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(wnd, bar, info))
        return;
    const int cursor = vertical ? screen.y : screen.x;
    const TRect track = vertical ? VTrackRect() : HTrackRect();
    const int length = vertical ? track.Height() : track.Width();
    // Cursor movement over the track's length scales to the scroll range. Example: track 160
    // pixels, range 0..320, cursor 10 pixels on: position grows by 20.
    if (length > 0)
        m_dragPos += float(cursor - m_dragOrigin) / float(length) * float(info.nMax - info.nMin);
    // Past the end the drag stops at the last position the page lets the control reach, so
    // turning back moves the control at once.
    const int last = info.nMax - std::max(int(info.nPage) - 1, 0);
    // The upper bound is never below nMin, as std::clamp needs, even when the page is larger than
    // the range.
    m_dragPos = std::clamp(m_dragPos, float(info.nMin), float(std::max(info.nMin, last)));
    // The origin follows the cursor, so each move adds only its own distance.
    m_dragOrigin = cursor;
    const int pos = int(std::lround(m_dragPos));
    // Only moves from the client area set the native position directly; both kinds post the thumb
    // position to the control.
    if (!nonClient)
        SetScrollPos(wnd, bar, pos, false);
    PostMessage(wnd, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos), 0);
    InvalidateScrollWindows();
}

void TzpaScrollSubclass::WMMouseMove(TMessage& message)
{
    const HWND wnd = Window();
    if (Dragging() && GetCapture() == wnd) {
        TPoint screen = LParamToPoint(message.LParam);
        // Client coordinates turned to screen ones to match the drag origin.
        ClientToScreen(wnd, screen);
        DragTo(screen, false);
        SetHandled(true);
        return;
    }
    // Over the client area no part is hot any more.
    bool changed = false;
    // Only hot parts are cleared; a pressed part keeps its look.
    for (uint8_t* state : {&m_vThumb, &m_vInc, &m_vDec, &m_hThumb, &m_hInc, &m_hDec})
        if (*state == 2) {
            *state = 0;
            changed = true;
        }
    if (changed)
        InvalidateScrollWindows();
}

void TzpaScrollSubclass::WMNCMouseMove(TMessage& message)
{
    const TPoint screen = LParamToPoint(message.LParam);
    const TPoint p = WindowPoint(screen);
    auto hot = [&](uint8_t& state, const TRect& r) {
        // A pressed part keeps state 1; every other part turns hot under the point and normal
        // elsewhere.
        if (state != 1)
            state = r.Contains(p) ? 2 : 0;
    };
    hot(m_vThumb, VThumbRect());
    hot(m_hThumb, HThumbRect());
    // Arrows of a disabled bar never turn hot.
    if (!VBarDisabled()) {
        hot(m_vInc, VIncArrowRect());
        hot(m_vDec, VDecArrowRect());
    }
    if (!HBarDisabled()) {
        hot(m_hInc, HIncArrowRect());
        hot(m_hDec, HDecArrowRect());
    }
    // The bars are in the control: hot looks show, until the pointer leaves the frame.
    SetBoolState("mouseincontrol", true);
    TRACKMOUSEEVENT tme;
    // TME_NONCLIENT asks for WM_NCMOUSELEAVE, which clears the hot parts below.
    tme.dwFlags = TME_LEAVE | TME_NONCLIENT;
    tme.hwndTrack = Window();
    TrackMouseEvent(&tme);
    // During a drag, non-client moves also drive the thumb and are not passed on.
    if (Dragging())
        DragTo(screen, true);
    else
        CallPrevious(message);
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::WMLButtonUp(TMessage& message)
{
    const HWND wnd = Window();
    if (Dragging() && GetCapture() == wnd) {
        // Read before the states are cleared, which would lose which bar was dragged.
        const bool vertical = m_vThumb == 1;
        m_vThumb = m_hThumb = 0;
        SetBoolState("lbtndown", false);
        ReleaseCapture();
        InvalidateScrollWindows();
        SetHandled(true);
        // Sent after the capture is released and the windows invalidated.
        SendMessage(wnd, vertical ? WM_VSCROLL : WM_HSCROLL, SB_ENDSCROLL, 0);
        return;
    }
    // Without a drag, pressed arrows are released and the button-up goes to the control.
    m_vInc = m_vDec = m_hInc = m_hDec = 0;
    CallPrevious(message);
    SetBoolState("lbtndown", false);
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::WMNCLButtonUp(TMessage& message)
{
    // Read before the states are cleared below; a drag's button-up is not passed on.
    const bool thumb = Dragging();
    m_vThumb = m_hThumb = 0;
    m_vInc = m_vDec = m_hInc = m_hDec = 0;
    if (!thumb)
        CallPrevious(message);
    SetBoolState("lbtndown", false);
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::CMMouseLeave(TMessage& message)
{
    CallPrevious(message);
    // Leaving the client area also clears the mouse-in flag, which ends every hot look.
    SetBoolState("mouseincontrol", false);
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::WMNCMouseLeave(TMessage& message)
{
    CallPrevious(message);
    // Leaving the non-client area clears hot parts only; pressed parts and the mouse-in flag stay.
    for (uint8_t* state : {&m_vThumb, &m_vInc, &m_vDec, &m_hThumb, &m_hInc, &m_hDec})
        if (*state == 2)
            *state = 0;
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::WMCaptureChanged(TMessage& message)
{
    // Any capture change ends the pressed look of the arrows.
    for (uint8_t* arrow : {&m_vInc, &m_vDec, &m_hInc, &m_hDec})
        if (*arrow == 1) {
            *arrow = 0;
            InvalidateScrollWindows();
        }
    // A drag that lost the capture ends as a release would.
    if (Dragging() && reinterpret_cast<HWND>(message.LParam) != Window()) {
        m_vThumb = m_hThumb = 0;
        SetBoolState("lbtndown", false);
        InvalidateScrollWindows();
    }
    CallPrevious(message);
    SetHandled(true);
}

// --- keeping the windows in step ----------------------------------------------------------------

// The native bars were drawn again, under the windows: a position the control set itself (a
// key, new items, a program's call) shows in the skinned bars too.
void TzpaScrollSubclass::WMNCPaint(TMessage& message)
{
    CallPrevious(message);
    // The skinned frame is drawn over the native one just painted.
    PaintFrame(nullptr, false);
    InvalidateScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::WMSize(TMessage& message)
{
    CallPrevious(message);
    PlaceScrollWindows();
    SetHandled(true);
}

void TzpaScrollSubclass::WMWindowPosChanged(TMessage& message)
{
    CallPrevious(message);
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
    const HWND wnd = Window();
    // A hide hides both windows; otherwise they are placed again and the frame drawn, but only
    // while the control's own style is visible.
    if (pos && (pos->flags & SWP_HIDEWINDOW)) {
        for (TzpaWinScroll* scroll : {m_vScroll.get(), m_hScroll.get()})
            if (scroll)
                scroll->SetVisible(false);
    } else if (wnd && OwnStyleVisible(wnd)) {
        PlaceScrollWindows();
        PaintFrame(nullptr, false);
    }
    SetHandled(true);
}

// Any control: the windows follow before the move is drawn as well as after it.
void TzpaScrollSubclass::WMWindowPosChanging(TMessage&)
{
    // Placed before the move as well as after it in WMWindowPosChanged.
    if (const HWND wnd = Window(); wnd && OwnStyleVisible(wnd))
        PlaceScrollWindows();
}

void TzpaScrollSubclass::CMVisibleChanged(TMessage&)
{
    // Follows the control's Visible property; a window whose bar is empty stays hidden.
    const bool visible = Control() && Control()->Visible();
    for (TzpaWinScroll* scroll : {m_vScroll.get(), m_hScroll.get()})
        if (scroll)
            scroll->SetVisible(visible && !(scroll->Vertical() ? VBarRect() : HBarRect()).IsEmpty());
}

void TzpaScrollSubclass::PassOnAndRefresh(TMessage& message)
{
    // The control acts first, so the windows repaint with the position it has reached.
    CallPrevious(message);
    InvalidateScrollWindows();
    SetHandled(true);
}

// The manager passes it on a second time (not handled here).
void TzpaScrollSubclass::EMLineIndex(TMessage& message)
{
    // Not marked handled, as the existing note says.
    CallPrevious(message);
    InvalidateScrollWindows();
}

// Keys only invalidate the windows; the message itself is left alone.
void TzpaScrollSubclass::WMKeyDown(TMessage&) { InvalidateScrollWindows(); }

void TzpaScrollSubclass::WMEraseBkgnd2(TMessage& message)
{
    WMEraseBkgnd(message);
    if (Control()) {
        const std::string name = Control()->ClassName();
        // Only for these two class names is the erase followed by an invalidation of the windows.
        if (name == "TRichView" || name == "TRichViewEdit")
            InvalidateScrollWindows();
    }
}

void TzpaScrollSubclass::WMSkinnedPaint2(TMessage& message)
{
    // Paints the control and frame into the supplied DC, then each visible bar window at its
    // offset from the control's outer top-left, so the image shows the skinned bars too.
    WMSkinnedPaint(message);
    auto* dc = reinterpret_cast<HDC>(message.WParam);
    if (!dc)
        return;
    PaintFrame(dc, true);
    const TPoint outer = GetWindowRect(Window()).TopLeft();
    for (TzpaWinScroll* scroll : {m_vScroll.get(), m_hScroll.get()})
        if (scroll && scroll->HandleAllocated() && IsWindowVisible(scroll->Handle())) {
            const TPoint at = GetWindowRect(scroll->Handle()).TopLeft() - outer;
            scroll->PaintTo(dc, at.x, at.y);
        }
}

void TzpaScrollSubclass::WMSkinnedNCPaint(TMessage& message)
{
    // Only messages carrying the tag are answered; the result echoes the tag.
    if (message.LParam != kSkinnedNCPaintTag)
        return;
    if (auto* dc = reinterpret_cast<HDC>(message.WParam))
        PaintFrame(dc, true);
    message.Result = kSkinnedNCPaintTag;
    SetHandled(true);
}

} // namespace zp
