/*
 * Builds the default window frame's geometry from style bits and a window size, then hit tests and
 * paints against that same PlainFrame, so what is drawn and what is hit cannot disagree.
 * ComputePlainFrame needs no window. PlainFrameOf looks the window up and, for a top-level window
 * with a menu, runs ComputePlainFrame twice, the second time with the laid-out menu bar height.
 * PaintDefaultFrame takes that geometry, cuts the client area out of the window DC's clip, and
 * then draws the border, caption, scroll bars, size box and menu bar. All rectangles are in window
 * coordinates.
 */
#include "platform/win/NonClient.h"

#include "platform/win/Constants.h"
#include "platform/win/MenuLayout.h"
#include "platform/win/MenuPaint.h"
#include "platform/win/MenuTracker.h"
#include "platform/win/Monitors.h"
#include "platform/win/Painting.h"
#include "platform/win/ScrollBarDraw.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace zp {

using namespace detail;

PlainFrame ComputePlainFrame(
    DWORD style, DWORD exStyle, TSize size, bool maximized, bool minimized, int32_t menuBarHeight)
{
    PlainFrame f;
    // A caption needs every bit of WS_CAPTION, not just one of them.
    const bool caption = (style & WS_CAPTION) == WS_CAPTION;
    // The first matching rule sets the border: a thick frame wins over a dialog frame, which wins
    // over a plain border; with none of them the border stays 0.
    if (style & WS_THICKFRAME)
        f.border = GetSystemMetrics(SM_CXFRAME);
    else if (caption || (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        f.border = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        f.border = GetSystemMetrics(SM_CXBORDER);
    // The two edge styles add up, so both together give 2 + 1 = 3.
    if (exStyle & WS_EX_CLIENTEDGE)
        f.edge += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE)
        f.edge += 1;
    // Only a frame that can be dragged right now is sizable; a maximized or minimized window keeps
    // its thick border but loses the sizing band.
    f.sizable = (style & WS_THICKFRAME) && !maximized && !minimized;
    if (caption)
        f.captionHeight = GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    const int32_t b = f.border;
    if (caption) {
        // The caption spans the inside of the border, just under the top border; std::max keeps
        // its width from going negative on very narrow windows.
        f.caption = TRect(b, b, std::max(b, size.cx - b), b + f.captionHeight);
        // Buttons sit 2 pixels inside the caption and are 2 pixels wider than they are high, so a
        // 23-high caption gives 19 by 21.
        const int32_t bh = f.captionHeight - 4;
        const int32_t bw = bh + 2;
        // x walks leftward from 2 pixels inside the caption's right end. For a width of 200 and a
        // border of 4, the caption is 4..196, close is 173..194, maximize 150..171, minimize
        // 129..150, and the text ends at 125.
        int32_t x = f.caption.right - 2;
        const int32_t y = f.caption.top + 2;
        if (style & WS_SYSMENU) {
            f.closeButton = TRect(x - bw, y, x, y + bh);
            // A 2-pixel gap separates close from the other buttons; maximize and minimize touch
            // each other.
            x -= bw + 2;
            // Either box style brings both buttons.
            if (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
                f.maxButton = TRect(x - bw, y, x, y + bh);
                x -= bw;
                f.minButton = TRect(x - bw, y, x, y + bh);
                x -= bw + 2;
            }
            if (!(exStyle & WS_EX_TOOLWINDOW))
                f.sysMenu = TRect(f.caption.left + 2, y, f.caption.left + 2 + bh, y + bh);
        }
        // The text starts 4 pixels right of the system-menu box, or of the caption's left end when
        // there is no box, and stops 2 pixels before the leftmost button; its width never goes
        // negative.
        const int32_t textLeft = f.sysMenu.IsEmpty() ? f.caption.left + 4 : f.sysMenu.right + 4;
        f.text = TRect(textLeft, f.caption.top, std::max(textLeft, x - 2), f.caption.bottom);
    }
    const int32_t inset = b + f.edge;
    // A minimized window shows no menu bar, and a negative height counts as no bar.
    const int32_t bar = minimized ? 0 : std::max(0, menuBarHeight);
    if (bar > 0)
        f.menuBar = TRect(b, b + f.captionHeight, std::max(b, size.cx - b), b + f.captionHeight + bar);
    f.client = TRect(inset, b + f.captionHeight + bar + f.edge, size.cx - inset, size.cy - inset);
    // When minimized, the client area collapses to an empty rectangle just below the caption.
    if (minimized)
        f.client = TRect(inset, b + f.captionHeight, inset, b + f.captionHeight);
    // Keeps the client rectangle's size non-negative when the window is smaller than its frame.
    f.client.right = std::max(f.client.right, f.client.left);
    f.client.bottom = std::max(f.client.bottom, f.client.top);
    // Scroll bars are taken from the client area's right and bottom, inside the edge; each is
    // clamped so the client area never turns negative.
    if (!minimized && (style & (WS_VSCROLL | WS_HSCROLL))) {
        const int32_t vw = (style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        const int32_t hh = (style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
        const TRect area = f.client;
        f.client.right = std::max(area.left, area.right - vw);
        f.client.bottom = std::max(area.top, area.bottom - hh);
        if (vw)
            f.vscroll = TRect(f.client.right, area.top, area.right, f.client.bottom);
        if (hh)
            f.hscroll = TRect(area.left, f.client.bottom, f.client.right, area.bottom);
        if (vw && hh)
            f.sizeBox = TRect(f.client.right, f.client.bottom, area.right, area.bottom);
    }
    return f;
}

// The tests run in an order that settles overlaps: client and scroll parts first, then the menu
// bar, the sizing band, the caption buttons and the caption. Anything else inside the window
// counts as border.
int PlainFrameHitTest(const PlainFrame& f, TSize size, TPoint p)
{
    const int32_t W = size.cx;
    const int32_t H = size.cy;
    if (!TRect(0, 0, W, H).Contains(p))
        return HTNOWHERE;
    if (f.client.Contains(p))
        return HTCLIENT;
    if (f.vscroll.Contains(p))
        return HTVSCROLL;
    if (f.hscroll.Contains(p))
        return HTHSCROLL;
    if (f.sizeBox.Contains(p))
        return HTSIZE;
    if (f.menuBar.Contains(p))
        return HTMENU;
    if (f.sizable) {
        const int32_t b = f.border;
        const bool left = p.x < b, right = p.x >= W - b, top = p.y < b, bottom = p.y >= H - b;
        const int32_t c = kCornerZone;
        if (left || right || top || bottom) {
            // A point in the band that lies within kCornerZone (16) of a corner, along either
            // edge, hits that corner. With a width of 300 and a border of 4, (10, 2) is top-left
            // and (150, 2) is top.
            if ((top && p.x < c) || (left && p.y < c))
                return HTTOPLEFT;
            if ((top && p.x >= W - c) || (right && p.y < c))
                return HTTOPRIGHT;
            if ((bottom && p.x < c) || (left && p.y >= H - c))
                return HTBOTTOMLEFT;
            if ((bottom && p.x >= W - c) || (right && p.y >= H - c))
                return HTBOTTOMRIGHT;
            if (left)
                return HTLEFT;
            if (right)
                return HTRIGHT;
            if (top)
                return HTTOP;
            return HTBOTTOM;
        }
    }
    if (f.closeButton.Contains(p))
        return HTCLOSE;
    if (f.maxButton.Contains(p))
        return HTMAXBUTTON;
    if (f.minButton.Contains(p))
        return HTMINBUTTON;
    if (f.sysMenu.Contains(p))
        return HTSYSMENU;
    if (f.caption.Contains(p))
        return HTCAPTION;
    return HTBORDER;
}

namespace {

// A raised bevel is light at the top and left and dark at the bottom and right; sunken puts the
// shadow color on top and the highlight below. Each line is one pixel wide.
void Bevel(DC& dc, const TRect& r, bool sunken)
{
    const TColor light = sunken ? clBtnShadow : clBtnHighlight;
    const TColor dark = sunken ? clBtnHighlight : cl3DDkShadow;
    dc.FillRect(TRect(r.left, r.top, r.right, r.top + 1), light);
    dc.FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), light);
    dc.FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), dark);
    dc.FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), dark);
}

void DrawButton(DC& dc, const TRect& r, int kind, bool pressed, bool maximized)
{
    if (r.IsEmpty())
        return;
    dc.FillRect(r, clBtnFace);
    Bevel(dc, r, pressed);
    // A pressed button draws its glyph one pixel down and to the right.
    const int32_t d = pressed ? 1 : 0;
    const int32_t cx = r.left + r.Width() / 2 + d;
    const int32_t cy = r.top + r.Height() / 2 + d;
    // The glyph's half-size comes from the smaller side and is at least 2: a 21-by-19 button gives
    // 19 / 2 - 3 = 6.
    const int32_t s = std::max(2, std::min(r.Width(), r.Height()) / 2 - 3);
    const TColor ink = clBtnText;
    switch (kind) {
    case HTCLOSE:
        // Draws two diagonals crossing at the centre, each step a 2-by-1 block.
        for (int32_t i = -s; i <= s; ++i) {
            dc.FillRect(TRect(cx + i, cy + i, cx + i + 2, cy + i + 1), ink);
            dc.FillRect(TRect(cx + i, cy - i, cx + i + 2, cy - i + 1), ink);
        }
        break;
    case HTMAXBUTTON:
        // A maximized window shows the restore glyph: a back box shifted up and right, then a
        // front box filled with the face color to hide the overlap, then framed.
        if (maximized) {
            dc.FrameRect(TRect(cx - s + 2, cy - s, cx + s + 1, cy + s - 2), ink);
            dc.FillRect(TRect(cx - s, cy - s + 2, cx + s - 1, cy + s + 1), clBtnFace);
            dc.FrameRect(TRect(cx - s, cy - s + 2, cx + s - 1, cy + s + 1), ink);
        } else {
            dc.FrameRect(TRect(cx - s, cy - s, cx + s + 1, cy + s + 1), ink);
            // A second line under the top edge makes the box's title bar thicker.
            dc.FillRect(TRect(cx - s, cy - s + 1, cx + s + 1, cy - s + 2), ink);
        }
        break;
    case HTMINBUTTON:
        dc.FillRect(TRect(cx - s, cy + s - 1, cx + s, cy + s + 1), ink);
        break;
    default:
        break;
    }
}

} // namespace

void DrawPlainFrame(DC& dc, const PlainFrame& f, TSize size, std::string_view caption, bool active,
    bool maximized, int pressedButton)
{
    const TRect whole(0, 0, size.cx, size.cy);
    if (f.border > 0) {
        const TColor borderColor = SystemColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
        const TRect inner = whole.Inflated(-f.border, -f.border);
        dc.FillRect(TRect(0, 0, size.cx, inner.top), borderColor);
        dc.FillRect(TRect(0, inner.bottom, size.cx, size.cy), borderColor);
        dc.FillRect(TRect(0, inner.top, inner.left, inner.bottom), borderColor);
        dc.FillRect(TRect(inner.right, inner.top, size.cx, inner.bottom), borderColor);
        // A thick border gets a raised bevel on its outer pixels; a one-pixel border is drawn as a
        // plain frame line.
        if (f.border > 1)
            Bevel(dc, whole, false);
        else
            dc.FrameRect(whole, SystemColor(COLOR_WINDOWFRAME));
    }
    if (!f.caption.IsEmpty()) {
        dc.FillRect(f.caption, SystemColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        if (!f.sysMenu.IsEmpty()) {
            // A small window glyph stands for the icon.
            TRect r = f.sysMenu.Inflated(-2, -2);
            dc.FillRect(r, clWindow);
            dc.FrameRect(r, clBtnText);
            dc.FillRect(TRect(r.left, r.top, r.right, r.top + 3), SystemColor(COLOR_ACTIVECAPTION));
        }
        if (!caption.empty() && !f.text.IsEmpty()) {
            // SaveDC and RestoreDC(-1) bracket the font, background mode and text color changes so
            // they do not leak into later drawing on this DC.
            dc.SaveDC();
            FontSpec font;
            font.name = "Tahoma";
            font.height = 13;
            font.bold = true;
            dc.SetFont(font);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(SystemColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
            TRect tr = f.text;
            dc.DrawText(caption, tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
            dc.RestoreDC(-1);
        }
        // The buttons are drawn after the text; DrawButton skips any empty button rectangle.
        DrawButton(dc, f.minButton, HTMINBUTTON, pressedButton == HTMINBUTTON, maximized);
        DrawButton(dc, f.maxButton, HTMAXBUTTON, pressedButton == HTMAXBUTTON, maximized);
        DrawButton(dc, f.closeButton, HTCLOSE, pressedButton == HTCLOSE, maximized);
    }
    if (f.edge > 0) {
        // The edge rings the scroll bars too: they lie inside it.
        TRect r = f.client;
        if (!f.vscroll.IsEmpty())
            r.right = f.vscroll.right;
        if (!f.hscroll.IsEmpty())
            r.bottom = f.hscroll.bottom;
        // The ring is grown by the edge thickness so it lies outside the client area and scroll
        // bars. A one-pixel edge gets only the shadow line; thicker edges also get a dark line
        // inside it.
        r = r.Inflated(f.edge, f.edge);
        dc.FrameRect(r, clBtnShadow);
        if (f.edge > 1)
            dc.FrameRect(r.Inflated(-1, -1), cl3DDkShadow);
    }
}

PlainFrame PlainFrameOf(HWND hwnd, TSize size)
{
    Window* w = Get(hwnd);
    if (!w)
        return {};
    // The first pass has no menu bar; it only supplies the border that sets the bar's width.
    PlainFrame f = ComputePlainFrame(w->style, w->exStyle, size, w->maximized, w->minimized);
    // Child windows never get a menu bar.
    const MenuRec* menu = w->IsChild() ? nullptr : GetMenuRec(w->menu);
    if (!menu || w->minimized)
        return f;
    // The bar is laid out as wide as the inside of the border, and the frame is computed again
    // with the height the bar needs.
    const int32_t height = LayoutMenuBar(*menu, std::max(0, size.cx - 2 * f.border)).height;
    return ComputePlainFrame(w->style, w->exStyle, size, w->maximized, w->minimized, height);
}

PlainFrame PlainFrameOf(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? PlainFrameOf(hwnd, w->rect.Size()) : PlainFrame {};
}

void PaintDefaultFrame(HWND hwnd)
{
    Window* w = Get(hwnd);
    if (!w)
        return;
    PlainFrame f = PlainFrameOf(hwnd);
    // When there is no frame to draw, this returns before getting a DC.
    if (f.border == 0 && f.edge == 0 && f.caption.IsEmpty() && f.vscroll.IsEmpty() && f.hscroll.IsEmpty()
        && f.menuBar.IsEmpty())
        return;
    auto dc = GetWindowDC(hwnd);
    // The frame never paints over the client area.
    Region clip = *dc->SystemClip();
    TPoint o = dc->ViewportOrg();
    clip.Subtract(Region(f.client.Translated(o.x, o.y)));
    dc->SetSystemClip(std::move(clip));
    bool pressed = false;
    // The tracked caption button is passed on only while it is pressed, so a button that is
    // tracked but not held draws raised.
    int button = TrackedCaptionButton(hwnd, &pressed);
    DrawPlainFrame(*dc, f, w->rect.Size(), w->text, w->ncActive, w->maximized, pressed ? button : 0);
    const bool enabled = !(w->style & WS_DISABLED);
    DrawScrollBar(dc.get(), f.vscroll, true, w->vscroll, enabled, SystemColor(COLOR_SCROLLBAR));
    DrawScrollBar(dc.get(), f.hscroll, false, w->hscroll, enabled, SystemColor(COLOR_SCROLLBAR));
    if (!f.sizeBox.IsEmpty())
        dc->FillRect(f.sizeBox, clBtnFace);
    // The menu bar rectangle is empty for child and minimized windows, so this draws only a bar
    // that PlainFrameOf made room for, laid out again at the same width.
    if (const MenuRec* menu = GetMenuRec(w->menu); menu && !f.menuBar.IsEmpty()) {
        bool prefixes = false;
        const int hot = MenuBarHotItem(hwnd, &prefixes);
        PaintMenuBar(*dc, *menu, LayoutMenuBar(*menu, f.menuBar.Width()), f.menuBar, hot, prefixes);
    }
}

} // namespace zp
