/*
 * Scrolls a windowed container by moving its children rather than the window's pixels: the bars'
 * positions are the content's offset, and each change of position shifts every child by the
 * difference. UpdateScrollBars is the hub. It runs after the window is created, after loading,
 * when AutoScroll changes and after each alignment pass. It measures the children with
 * ContentExtent, decides which bars show, and clamps the positions, moving the children back when
 * a clamp changed one. Scroll messages, ScrollBy and ScrollInView all end in SetBarPosition, while
 * AdjustClientRect shifts aligned children by the same offset. TScrollBox adds only a border style
 * and a default look.
 */
#include "platform/stdctrls/ScrollBox.h"

#include "platform/stdctrls/ScrollRequest.h"

#include <algorithm>

namespace zp {

namespace {

// Maps a bar to the SB_VERT / SB_HORZ code that the scroll-bar calls on the window's own bars
// expect.
int BarOf(const TControlScrollBar& bar) { return bar.Kind() == sbVertical ? SB_VERT : SB_HORZ; }

} // namespace

// --- TScrollingWinControl ------------------------------------------------------------------------

void TScrollingWinControl::DefineClassProperties(TPropertyTable<TScrollingWinControl>& p)
{
    p.Boolean("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll, true);
    p.Object("HorzScrollBar", &TScrollingWinControl::HorzScrollBar);
    p.Object("VertScrollBar", &TScrollingWinControl::VertScrollBar);
}

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner)
    , m_horz(std::make_unique<TControlScrollBar>(this, sbHorizontal))
    , m_vert(std::make_unique<TControlScrollBar>(this, sbVertical))
{
    // Added to the inherited style so that children can be placed in the container.
    m_controlStyle.Include(csAcceptsControls);
}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::SetAutoScroll(bool value)
{
    // A repeated value returns early. A changed one lays the bars out at once; with AutoScroll
    // off, the ranges last stored stay as they are.
    if (value == m_autoScroll)
        return;
    m_autoScroll = value;
    UpdateScrollBars();
}

void TScrollingWinControl::CreateWnd()
{
    // UpdateScrollBars does nothing without a handle, so the bars are first laid out right after
    // the window exists.
    TWinControl::CreateWnd();
    UpdateScrollBars();
}

void TScrollingWinControl::Loaded()
{
    // Bar updates are skipped while csLoading is set, so they are done again once the base class
    // has finished loading.
    TWinControl::Loaded();
    UpdateScrollBars();
}

TSize TScrollingWinControl::ContentExtent() const
{
    // Children aligned to an edge count only along the axis they do not fill.
    TSize extent {0, 0};
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible())
            continue;
        // An alLeft child counts only for the width and an alTop child only for the height; any
        // other alignment adds to neither axis.
        const TAlign a = c->Align();
        if (a == alNone || a == alLeft)
            extent.cx = std::max(extent.cx, c->Left() + c->Width() + m_horz->Position());
        if (a == alNone || a == alTop)
            extent.cy = std::max(extent.cy, c->Top() + c->Height() + m_vert->Position());
    }
    return extent;
}

void TScrollingWinControl::UpdateScrollBars()
{
    // The flag stops a call made while the bars are being set from starting a second pass; a
    // missing handle, loading or destruction also skips the update.
    if (m_updatingBars || !HandleAllocated() || ComponentState().Contains(csLoading)
        || ComponentState().Contains(csDestroying))
        return;
    m_updatingBars = true;
    HWND h = Handle();
    // The client size with the bars as they are now; it is compared at the end to see whether
    // showing or hiding a bar changed it.
    const TSize before = ClientRect().Size();
    if (m_autoScroll) {
        const TSize extent = ContentExtent();
        m_horz->StoreRange(extent.cx);
        m_vert->StoreRange(extent.cy);
    }
    // The client area as it would be without either bar; one bar may make room short enough
    // for the other to be needed too.
    const DWORD style = DWORD(GetWindowLong(h, GWL_STYLE));
    const int barW = GetSystemMetrics(SM_CXVSCROLL), barH = GetSystemMetrics(SM_CYHSCROLL);
    // A shown bar is added back to get the full size: a client 300 wide with the vertical bar
    // shown and bars 17 wide gives fullW 317.
    const int fullW = before.cx + ((style & WS_VSCROLL) ? barW : 0);
    const int fullH = before.cy + ((style & WS_HSCROLL) ? barH : 0);
    bool needV = m_vert->Visible() && m_vert->Range() > fullH;
    bool needH = m_horz->Visible() && m_horz->Range() > fullW;
    // Example with fullW 317, fullH 200, a vertical range of 400 and a horizontal range of 310:
    // needV is true, needH is at first false, but the vertical bar leaves 300, so needH becomes
    // true here.
    if (needV && !needH)
        needH = m_horz->Visible() && m_horz->Range() > fullW - barW;
    if (needH && !needV)
        needV = m_vert->Visible() && m_vert->Range() > fullH - barH;
    // The page is the visible length along one axis once the other bar's room is taken, never
    // below zero.
    const int pageW = std::max(0, fullW - (needV ? barW : 0));
    const int pageH = std::max(0, fullH - (needH ? barH : 0));

    int dx = 0, dy = 0;
    // For one bar, this stores whether it shows and its page, clamps the position to the maximum,
    // and gives range, page and position to the window in one call. delta reports how far the
    // position dropped: 500 clamped to 300 gives 200.
    auto apply = [&](TControlScrollBar& bar, bool need, int page, int& delta) {
        bar.StoreShown(need, page);
        const int position = std::clamp(bar.Position(), 0, bar.MaxPosition());
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        // nMax is inclusive, so a range of 400 pixels runs from 0 to 399; a hidden bar gets an
        // empty range and page.
        si.nMax = need ? bar.Range() - 1 : 0;
        si.nPage = need ? UINT(page) : 0;
        si.nPos = position;
        SetScrollInfo(h, BarOf(bar), si, true);
        delta = bar.Position() - position;
        bar.StorePosition(position);
    };
    apply(*m_vert, needV, pageH, dy);
    apply(*m_horz, needH, pageW, dx);
    // Adding the old-minus-new delta moves the content back by the same amount: a drop from 500 to
    // 300 moves every child 200 pixels down or right.
    if (dx != 0 || dy != 0) {
        // A shorter range or a larger view left the content scrolled too far: bring it back.
        DisableAlign();
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
        }
        // The flag is cleared before alignment resumes, so an alignment pass started there can lay
        // the bars out again with the children in their new places.
        m_updatingBars = false;
        EnableAlign();
        Invalidate();
    }
    m_updatingBars = false;
    // Showing or hiding a bar changes the client area without a size message: lay out again.
    if (ClientRect().Size() != before)
        Realign();
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect)
{
    // After the base class lays the children out, the bars are recomputed from their new extent.
    TWinControl::AlignControls(control, rect);
    UpdateScrollBars();
}

// Negated positions place aligned children relative to the content origin: scrolled 40 pixels
// down, an alTop child lands at Top -40.
void TScrollingWinControl::AdjustClientRect(TRect& rect)
{
    // Aligned children are laid out in the content, which is scrolled.
    rect.Translate(-m_horz->Position(), -m_vert->Position());
}

void TScrollingWinControl::SetBarPosition(TControlScrollBar& bar, int position)
{
    // A request beyond either end stops there. Example: a horizontal position of 100 set to 160
    // gives delta -60, so each child's Left drops by 60 and the content slides left.
    position = std::clamp(position, 0, bar.MaxPosition());
    const int delta = bar.Position() - position;
    if (delta == 0)
        return;
    bar.StorePosition(position);
    // Without a handle, only the stored position and the children change.
    if (HandleAllocated())
        SetScrollPos(Handle(), BarOf(bar), position, true);
    const int dx = bar.Kind() == sbHorizontal ? delta : 0;
    const int dy = bar.Kind() == sbVertical ? delta : 0;
    // Every child moves before anything is painted, so the content shows in one piece.
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    Invalidate();
}

void TScrollingWinControl::ScrollBy(int dx, int dy)
{
    // A positive dx moves the content right, which lowers the position: ScrollBy(20, 0) at
    // position 100 asks for 80.
    if (dx != 0)
        SetBarPosition(*m_horz, m_horz->Position() - dx);
    if (dy != 0)
        SetBarPosition(*m_vert, m_vert->Position() - dy);
}

void TScrollingWinControl::ScrollInView(TControl* control)
{
    if (!control || !HandleAllocated() || control == this)
        return;
    const TWinControl* parent = control->Parent();
    if (!parent)
        return;
    // Brings the control's corner from its parent's client coordinates to this control's through
    // the screen, so a control nested in inner containers works too.
    const TPoint topLeft = ScreenToClient(parent->ClientToScreen({control->Left(), control->Top()}));
    const TRect r = TRect::FromSize(topLeft.x, topLeft.y, control->Width(), control->Height());
    const TRect client = ClientRect();
    // Returns how far the view moves along one axis. Example: client 200 and a control spanning
    // 150 to 450 give min(250, 150) = 150, which puts its near edge at 0.
    auto shift = [](int nearEdge, int farEdge, int length) {
        if (nearEdge < 0)
            return nearEdge;
        if (farEdge > length)
            return std::min(farEdge - length, nearEdge); // the near edge stays in view
        return 0;
    };
    const int dx = shift(r.left, r.right, client.Width());
    const int dy = shift(r.top, r.bottom, client.Height());
    if (dx != 0)
        SetBarPosition(*m_horz, m_horz->Position() + dx);
    if (dy != 0)
        SetBarPosition(*m_vert, m_vert->Position() + dy);
}

void TScrollingWinControl::ScrollRequest(TControlScrollBar& bar, int code, WPARAM wParam)
{
    // A page of at least one pixel keeps page requests moving even when no page is stored;
    // SetBarPosition clamps whatever results.
    const int page = std::max(1, bar.m_page);
    int pos = bar.Position();
    switch (code) {
    case SB_LINEUP:
        pos -= bar.Increment();
        break;
    case SB_LINEDOWN:
        pos += bar.Increment();
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
        // While the thumb is dragged, only a bar with Tracking set follows it; the others wait for
        // SB_THUMBPOSITION on release.
        if (!bar.Tracking())
            return;
        // The full position is read from the bar itself, since the message's 16-bit word can be
        // too short for the range.
        pos = ThumbRequestPos(Handle(), BarOf(bar), wParam);
        break;
    case SB_THUMBPOSITION:
        pos = ThumbRequestPos(Handle(), BarOf(bar), wParam);
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = bar.MaxPosition();
        break;
    default:
        // Any other code, such as SB_ENDSCROLL, changes nothing.
        return;
    }
    SetBarPosition(bar, pos);
}

void TScrollingWinControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_VSCROLL:
    case WM_HSCROLL:
        // A request of the window's own bar (a scroll-bar child's comes back as CN_*).
        if (m.LParam == 0 && HandleAllocated()) {
            ScrollRequest(m.Msg == WM_VSCROLL ? *m_vert : *m_horz, LOWORD(m.WParam), m.WParam);
            m.Result = 0;
            return;
        }
        break;
    case CM_FOCUSCHANGED:
        // The search starts at the focused control's parent, so the control is scrolled into view
        // only when this container is one of its ancestors; LParam carries the control.
        if (m_autoScroll) {
            auto* focused = reinterpret_cast<TControl*>(m.LParam);
            for (const TControl* c = focused ? focused->Parent() : nullptr; c; c = c->Parent())
                if (c == this) {
                    ScrollInView(focused);
                    break;
                }
        }
        break;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

// --- TScrollBox ----------------------------------------------------------------------------------

void TScrollBox::DefineClassProperties(TPropertyTable<TScrollBox>& p)
{
    p.Enumeration("BorderStyle", {"bsNone", "bsSingle"}, &TScrollBox::BorderStyle,
        &TScrollBox::SetBorderStyle, bsSingle);
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
}

TScrollBox::TScrollBox(TComponent* owner)
    : TScrollingWinControl(owner)
{
    // Default size and look for a new box; the control style is replaced outright rather than
    // added to.
    StoreBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    SetTabStop(false);
    m_controlStyle
        = TControlStyle {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
}

void TScrollBox::SetBorderStyle(TBorderStyle value)
{
    // Any value other than bsNone is treated as bsSingle.
    value = value == bsNone ? bsNone : bsSingle;
    if (value == m_borderStyle)
        return;
    m_borderStyle = value;
    // The border is a creation style, so a window that already exists is recreated to show it.
    if (HandleAllocated())
        RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& params)
{
    TScrollingWinControl::CreateParams(params);
    // Keeps the box's background painting from drawing over its children.
    params.style |= WS_CLIPCHILDREN;
    if (m_borderStyle == bsSingle)
        params.exStyle |= WS_EX_CLIENTEDGE;
}

} // namespace zp
