/*
 * Paints a tab control from the skin's "tab" description and keeps that drawing current. Paint
 * lays down the background, grows the description's page picture over the area the tab rows leave,
 * then draws each tab from its state's picture with its caption. m_hotTab, set by the mouse
 * handlers and reset when the mouse leaves, picks the hot tab. The size, scroll and mouse handlers
 * repaint when the look changes, and Init hooks the control's up-down scroller, both when first
 * called and again after each resize.
 */
#include "adapter/TabSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/Mantler.h"
#include "adapter/ParentImage.h"
#include "adapter/SkinLookup.h"
#include "adapter/SkinManager.h"
#include "adapter/UpDownSubclass.h"
#include "controls/looks/SkinPart.h"
#include "graphics/zpUtils.h"
#include "platform/comctl/TabControl.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Window.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <vector>

namespace zp {

namespace {

std::string TabText(HWND wnd, int index)
{
    // The buffer starts zeroed, so the text is terminated even when the control writes nothing; a
    // failed TCM_GETITEM gives an empty caption.
    std::vector<char> buffer(512, '\0');
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = int(buffer.size());
    if (!SendMessage(wnd, TCM_GETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item)))
        return {};
    return std::string(buffer.data());
}

} // namespace

TzpaTabSubclass::TzpaTabSubclass() { m_paintOwn = true; }

const TzpaSubclassClass& TzpaTabSubclass::Class()
{
    return SubclassClassFor<TzpaTabSubclass>("TzpaTabSubclass");
}

const TzpaMessageTable& TzpaTabSubclass::Messages() const
{
    // Built once and shared by all objects; starting from BaseMessages keeps the base handlers,
    // and the entries here add to them.
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_SIZE, &TzpaTabSubclass::WMSize)
            .On(WM_HSCROLL, &TzpaTabSubclass::WMHScroll)
            .On(WM_ERASEBKGND, &TzpaTabSubclass::WMEraseBkgnd)
            .On(WM_MOUSEMOVE, &TzpaTabSubclass::WMMouseMove)
            .On(CM_MOUSELEAVE, &TzpaTabSubclass::CMMouseLeave)
            .On(WM_PARENT_BG_CHANGED, &TzpaTabSubclass::WMParentBgChanged);
        return t;
    }();
    return table;
}

// The scroller of a long row is the control's own child: it takes the up-down member.
void TzpaTabSubclass::Init()
{
    const HWND wnd = Window();
    TzpaSkinManager* manager = Manager();
    if (!wnd || !manager)
        return;
    // The FindWindow test keeps a scroller from being hooked twice, since WMSize calls Init again
    // on every resize.
    for (HWND child : EnumChildWindows(wnd))
        if (GetClassName(child) == WC_UPDOWN && !manager->Hooks().FindWindow(child)) {
            manager->HookWindowWith(child, &TzpaUpDownSubclass::Class());
            InvalidateRect(child, nullptr, true);
        }
}

void TzpaTabSubclass::ChangeSkinData()
{
    if (const HWND wnd = Window())
        InvalidateRect(wnd, nullptr, true);
    Repaint();
}

void TzpaTabSubclass::Paint(TCanvas& canvas)
{
    const HWND wnd = Window();
    HDC dc = canvas.Handle();
    const TzpSkinData* skin = SkinData();
    if (!wnd || !dc || !skin || !Control())
        return;
    const TRect client = GetClientRect(wnd);
    if (client.IsEmpty())
        return;
    // While the tabs are transparent the parent's image shows behind them; otherwise the face
    // colour fills the whole client area.
    if (Adapter() && Adapter()->TabsBGTransparent())
        DrawParentImage(Control(), canvas);
    else
        dc->FillRect(client, skin->SkinColors().cbtnface);
    const auto* d = FindDescription<TzpDataSkinTabControl>(skin, "tab");
    const Bitmap* picture = d ? DescriptionPicture(*skin, *d) : nullptr;
    // With no tab description or picture, only the background is drawn.
    if (!picture)
        return;

    const DWORD style = DWORD(GetWindowLong(wnd, GWL_STYLE));
    const bool bottom = (style & TCS_BOTTOM) != 0, buttons = (style & TCS_BUTTONS) != 0;
    const int count = int(SendMessage(wnd, TCM_GETITEMCOUNT, 0, 0));
    // A negative count from the control becomes an empty list, so the loops below do nothing.
    std::vector<TRect> tabs(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        SendMessage(wnd, TCM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&tabs[size_t(i)]));

    // The page frame fills what the tab rows leave.
    TRect frame = client;
    // Top tabs push the frame's top down to the lowest tab bottom: a client of 0..200 with tabs
    // ending at 22 leaves a frame from 22 to 200.
    for (const TRect& r : tabs) {
        if (bottom)
            frame.bottom = std::min(frame.bottom, r.top);
        else
            frame.top = std::max(frame.top, r.bottom);
    }
    // A button-style control has no page frame, only its tabs.
    if (!buttons && frame.Width() > 0 && frame.Height() > 0 && !d->skinrect.IsEmpty()) {
        // The description's corner points and client rectangle are moved by the frame's growth: a
        // skinrect of 100x80 in a 300x180 frame gives dx 200 and dy 100.
        const int dx = frame.Width() - d->skinrect.Width(), dy = frame.Height() - d->skinrect.Height();
        TRect D = d->clientrect;
        D.right += dx;
        D.bottom += dy;
        Bitmap page;
        ComposeSkinImage(page, *picture, d->skinrect, d->lefttoppoint, d->righttoppoint, d->leftbottompoint,
            d->rightbottompoint, d->clientrect, d->lefttoppoint, d->righttoppoint + TPoint {dx, 0},
            d->leftbottompoint + TPoint {0, dy}, d->rightbottompoint + TPoint {dx, dy}, D, frame.Width(),
            frame.Height(), true, d->leftstretch, d->topstretch, d->rightstretch, d->bottomstretch,
            d->stretcheffect, int(d->stretchtype));
        dc->DrawBitmap(frame.TopLeft(), page);
    }

    // TCM_GETCURSEL gives -1 when no tab is selected, so no tab is drawn as selected.
    const int selected = int(SendMessage(wnd, TCM_GETCURSEL, 0, 0));
    const bool focused = IsFocused();
    canvas.SetFont(*Control()->Font());
    canvas.Brush()->SetStyle(bsClear);
    const auto drawTab = [&](int i) {
        TRect R = tabs[size_t(i)];
        const bool isSelected = i == selected, hot = i == m_hotTab;
        TRect src = d->tabrect;
        TColor color = d->fontcolor;
        if (isSelected) {
            // The selected tab stands out into the margin around it.
            R.left -= 2;
            R.right += 2;
            if (bottom)
                R.bottom += 2;
            else
                R.top -= 2;
            // A focused tab falls back to the active picture when the skin has no focus picture.
            src = focused && !d->focustabrect.IsEmpty() ? d->focustabrect : d->activetabrect;
            color = focused ? d->focusfontcolor : d->activefontcolor;
        } else if (hot) {
            src = d->mouseintabrect;
            color = d->mouseinfontcolor;
        }
        // A state with no picture of its own is drawn with the normal tab picture.
        if (src.IsEmpty())
            src = d->tabrect;
        if (R.Width() <= 0 || R.Height() <= 0 || !R.Intersects(client) || src.IsEmpty())
            return;
        Bitmap strip;
        // The tab picture is grown to the tab's width, with its left and right offsets kept as
        // they are.
        ComposeHorzSkinImage(
            d->tableftoffset, d->tabrightoffset, strip, d->tabstretcheffect, R.Width(), *picture, src);
        if (!strip.IsEmpty()) {
            DC from(&strip);
            // Tabs below the page are the picture upside down.
            const TRect to = bottom ? TRect {R.left, R.bottom, R.right, R.top} : R;
            // Swapping top and bottom in the target makes StretchBlt draw the strip flipped
            // vertically.
            dc->StretchBlt(to, from, strip.Bounds());
        }
        canvas.Font()->SetColor(color);
        TRect text = R;
        canvas.TextRect(text, TabText(wnd, i), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (isSelected && focused && d->showfocus)
            DrawDottedFrame(*dc, R.Inflated(-d->focusoffsetx, -d->focusoffsety), color);
    };
    // The selected tab is drawn last so its enlarged rectangle overlaps its neighbours.
    for (int i = 0; i < count; ++i)
        if (i != selected)
            drawTab(i);
    if (selected >= 0 && selected < count)
        drawTab(selected);
}

void TzpaTabSubclass::WMSize(TMessage& message)
{
    CallPrevious(message);
    Repaint();
    // Children that draw their parent's image behind them are told that the image changed.
    if (const HWND wnd = Window())
        for (HWND child : EnumChildWindows(wnd))
            SendMessage(child, WM_PARENT_BG_CHANGED, 0, 0);
    // A row that no longer fits has just been given its scroller.
    Init();
    SetHandled(true);
}

void TzpaTabSubclass::WMHScroll(TMessage& message)
{
    // Scrolling moves the tabs, so the whole control is redrawn.
    CallPrevious(message);
    Repaint();
    SetHandled(true);
}

void TzpaTabSubclass::WMEraseBkgnd(TMessage& message)
{
    // Reporting the background as erased stops the default erase; Paint covers the client area
    // anyway.
    message.Result = 1;
    SetHandled(true);
}

void TzpaTabSubclass::WMMouseMove(TMessage& message)
{
    CallPrevious(message);
    if (const HWND wnd = Window()) {
        TCHITTESTINFO hit;
        hit.pt = LParamToPoint(message.LParam);
        // TCM_HITTEST gives -1 off every tab, which clears the hot tab; a repaint happens only
        // when the hot tab changes.
        const int tab = int(SendMessage(wnd, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        if (tab != m_hotTab) {
            m_hotTab = tab;
            Repaint();
        }
    }
    SetHandled(true);
}

void TzpaTabSubclass::CMMouseLeave(TMessage& message)
{
    CallPrevious(message);
    if (m_hotTab != -1) {
        m_hotTab = -1;
        Repaint();
    }
    SetHandled(true);
}

void TzpaTabSubclass::WMParentBgChanged(TMessage&)
{
    // An opaque background is a flat colour that does not depend on the parent, so only
    // transparent tabs need redrawing here.
    if (Adapter() && Adapter()->TabsBGTransparent())
        Repaint();
}

} // namespace zp
