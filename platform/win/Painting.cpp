/*
 * Keeps each window's pending paint state and turns it into paint messages and clipped drawing
 * contexts on the top-level surface. The state is the update region in client coordinates, the
 * erase flag, the dirty-frame flag, and the hidden region and hidden-frame flag for parts that
 * opaque top-level windows above cover. The invalidation routines add to that state.
 * FindWindowNeedingPaint and UpdateWindow choose a window to paint, and BeginPaint sends
 * WM_NCPAINT and WM_ERASEBKGND, then empties the update region and clips its DC to it. Covered
 * parts are parked in the hidden state and listed in withHiddenParts until NoteArrangementChanged
 * moves them back into the update region.
 */
#include "platform/win/Painting.h"

#include "platform/win/Constants.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace zp {

using namespace detail;

namespace {

// The window's full rectangle placed at its offset on the top-level surface. For example, a 100x50
// child at offset (10,20) gives a rectangle from (10,20) to (110,70).
TRect SurfaceRect(const Window* w)
{
    TPoint o = OffsetInTopLevel(w);
    return TRect::FromSize(o.x, o.y, w->rect.Width(), w->rect.Height());
}

// Takes from r what the visible children of parent in front of the given one (all of them
// without one) cover: their rectangles, narrowed by their regions and the parent's client area.
// Only children reaching into r's bounds are looked at (through the parent's index when it has
// many), and plain rectangles go in one union: a form of a few hundred controls paints each of
// them, and a subtraction per sibling per paint would cost more than the painting.
void SubtractCovers(Region& r, Window* parent, const Window* below = nullptr)
{
    // With nothing left in r, there is nothing to cover, and the index query is skipped.
    const TRect bounds = r.Bounds();
    if (bounds.IsEmpty())
        return;
    // The children share the parent: their place on the surface is their rectangle moved by it.
    const TPoint origin = OffsetInTopLevel(parent) + parent->client.TopLeft();
    // A child shows only inside its parent's client area: where it reaches into the parent's
    // frame, the frame is what shows.
    const TRect clientArea
        = TRect::FromSize(origin.x, origin.y, parent->client.Width(), parent->client.Height());
    // In the parent's client coordinates, where the children's rectangles are kept.
    const TRect local = bounds.Translated(-origin.x, -origin.y);
    // Covers without a window region are collected here, so that they cost one union and one
    // subtraction at the end.
    std::vector<TRect> plain;
    // A child with a window region is subtracted at once, because its shape is not its rectangle.
    // The region is clipped to the part of the child inside the parent's client area.
    const auto take = [&](const Window* c) {
        if (!(c->style & WS_VISIBLE))
            return;
        const TRect placed = c->rect.Translated(origin);
        const TRect cr = placed.Intersected(clientArea);
        // The test uses the child's clipped rectangle, so a child that only reaches r through the
        // parent's frame covers nothing.
        if (!cr.Intersects(bounds))
            return;
        if (c->windowRegion)
            r.Subtract(c->windowRegion->Offsetted(placed.left, placed.top).Intersect(Region(cr)));
        else
            plain.push_back(cr);
    };
    const std::vector<Window*>& children = parent->children;
    // The index gets the rectangle in client coordinates and below's stackKey, or INT64_MAX when
    // there is no below. This takes the place of the early break used by the linear walk.
    if (children.size() >= ChildIndex::kMinChildren) {
        const int64_t above = below ? below->stackKey : INT64_MAX;
        for (const Window* c : parent->childIndex.Query(children, local, above))
            take(c);
    } else {
        // Children run front to back, so stopping at below leaves only those in front of it.
        for (const Window* c : children) {
            if (c == below)
                break;
            // This cheap test uses the stored client-coordinate rectangle, before any translation
            // to the surface.
            if (c->rect.Intersects(local))
                take(c);
        }
    }
    // A single rectangle is subtracted directly, without building a union of rectangles.
    if (plain.size() == 1)
        r.Subtract(Region(plain[0]));
    else if (!plain.empty())
        r.Subtract(Region::FromRects(plain));
}

// A window has a frame when its client rectangle is not the whole window. For example, a 200x100
// window with client (4,24,196,96) has one, and one with client (0,0,200,100) does not.
bool HasFrame(const Window* w) { return w->client != TRect(0, 0, w->rect.Width(), w->rect.Height()); }

// What the opaque top-level windows above top hide of it, in top's surface coordinates; empty
// when the screen may stack windows otherwise. Layered windows let what is under them show.
Region CoveredByWindowsAbove(const Window* top)
{
    Region out;
    // An empty result means nothing is treated as covered.
    if (!CurrentBackend().FollowsStacking())
        return out;
    // topLevels runs front to back, so only the windows before top lie above it.
    for (const Window* o : Sys().topLevels) {
        if (o == top)
            break;
        if (!(o->style & WS_VISIBLE) || o->minimized || (o->exStyle & WS_EX_LAYERED)
            || !o->rect.Intersects(top->rect))
            continue;
        // Moved into top's surface coordinates. For example, o at (300,200) over top at (250,150)
        // starts at (50,50).
        Region r(o->rect.Translated(-top->rect.left, -top->rect.top));
        // The window region is in o's window coordinates, so it gets the same shift as the
        // rectangle before narrowing it.
        if (o->windowRegion)
            r.Intersect(
                o->windowRegion->Offsetted(o->rect.left - top->rect.left, o->rect.top - top->rect.top));
        out.Unite(r);
    }
    return out;
}

// Lists the window once for NoteArrangementChanged. A handle already present is not added again.
void NoteHidden(Window* w)
{
    auto& list = Sys().withHiddenParts;
    if (std::find(list.begin(), list.end(), w->handle) == list.end())
        list.push_back(w->handle);
}

// Keeps what covered hides of the window (surface coordinates) for later: the client part into
// its hidden region, any part of the frame as the whole frame.
void KeepHidden(Window* w, const Region& covered)
{
    // The client part is stored in client coordinates by removing the client's surface position.
    // Any covered part outside the client rectangle marks the whole frame for a later repaint.
    const TPoint o = OffsetInTopLevel(w);
    const TRect clientOnSurface = w->client.Translated(o.x, o.y);
    Region client = covered.Intersected(Region(clientOnSurface));
    if (!client.IsEmpty())
        w->hidden.Unite(client.Offsetted(-clientOnSurface.left, -clientOnSurface.top));
    if (HasFrame(w) && !covered.Subtracted(Region(clientOnSurface)).IsEmpty())
        w->ncHidden = true;
    NoteHidden(w);
}

std::unique_ptr<WindowDC> MakeDC(Window* w, bool wholeWindow)
{
    // The DC draws on the top-level's surface, and it is the top-level's handle that the
    // destructor reports to.
    Window* top = TopLevelOf(w);
    auto dc = std::make_unique<WindowDC>(w->handle, &top->Surface(), top->handle);
    TPoint o = OffsetInTopLevel(w);
    // A client DC moves its origin further, by the client's top-left. For example, a child at
    // offset (10,20) with client at (2,2) draws from (12,22).
    if (!wholeWindow)
        o += w->client.TopLeft();
    dc->SetViewportOrg(o);
    // This is in surface coordinates, which is also the space the system clip uses.
    Region visible = VisibleRegion(w, wholeWindow);
    // What other windows hide is not drawn now; it is painted when it comes into view.
    const Region covered = CoveredByWindowsAbove(top).Intersected(visible);
    if (!covered.IsEmpty()) {
        visible.Subtract(covered);
        KeepHidden(w, covered);
    }
    dc->SetSystemClip(std::move(visible));
    return dc;
}

// A window whose whole update lies under other windows is not sent WM_PAINT: its update waits
// as its hidden region. Answers whether something is left to paint.
bool SomethingInView(Window* w)
{
    // With a single top-level window, nothing can cover it.
    if (Sys().topLevels.size() < 2)
        return true;
    const Window* top = TopLevelOf(w);
    const Region covered = CoveredByWindowsAbove(top);
    if (covered.IsEmpty())
        return true;
    const TPoint o = OffsetInTopLevel(w);
    // A dirty frame counts as in view when any part of the whole window, children not clipped out,
    // shows past the covering windows.
    if (w->ncDirty) {
        const Region whole = VisibleRegion(w, true, false);
        if (!whole.Subtracted(covered).IsEmpty())
            return true;
    }
    const TPoint c = o + w->client.TopLeft();
    // The update is moved from client to surface coordinates before the covered part is removed.
    if (!w->update.Offsetted(c.x, c.y).Subtracted(covered).IsEmpty())
        return true;
    // Everything is covered, so the update moves into hidden and the frame flag into ncHidden.
    // FindInTree and UpdateWindow then see nothing to paint until the arrangement changes.
    w->hidden.Unite(w->update);
    w->update = Region();
    w->erase = false;
    if (w->ncDirty) {
        w->ncHidden = true;
        w->ncDirty = false;
    }
    NoteHidden(w);
    return false;
}

void AddUpdate(Window* w, const Region& clientArea, bool erase)
{
    // Clipped to the client size, so an area outside the client adds nothing. An empty result
    // leaves erase untouched.
    Region r = clientArea.Intersected(Region(TRect(0, 0, w->client.Width(), w->client.Height())));
    if (r.IsEmpty())
        return;
    w->update.Unite(r);
    if (erase)
        w->erase = true;
}

// clientArea is in w's client coordinates, and null means the whole client area. When both
// RDW_INVALIDATE and RDW_VALIDATE are set, invalidation runs first and validation then removes it.
void InvalidateTree(Window* w, const Region* clientArea, UINT flags)
{
    if (flags & RDW_INVALIDATE) {
        if (clientArea)
            AddUpdate(w, *clientArea, (flags & RDW_ERASE) != 0);
        else
            AddUpdate(
                w, Region(TRect(0, 0, w->client.Width(), w->client.Height())), (flags & RDW_ERASE) != 0);
        if ((flags & RDW_FRAME) && HasFrame(w))
            w->ncDirty = true;
    }
    if (flags & RDW_VALIDATE) {
        if (clientArea)
            w->update.Subtract(*clientArea);
        else
            w->update = Region();
        // The erase request is dropped only once nothing is left to paint.
        if (w->update.IsEmpty())
            w->erase = false;
        if (flags & RDW_NOFRAME)
            w->ncDirty = false;
    }
    if (flags & RDW_ALLCHILDREN) {
        for (Window* c : w->children) {
            if (clientArea) {
                // Into the child's client coordinates.
                TPoint d = c->rect.TopLeft() + c->client.TopLeft();
                Region sub = clientArea->Offsetted(-d.x, -d.y);
                InvalidateTree(c, &sub, flags);
            } else {
                InvalidateTree(c, nullptr, flags);
            }
        }
    }
}

void UpdateTree(Window* w, bool children)
{
    // Only handles are kept across painting, because a WM_PAINT handler may destroy windows or
    // change the child list.
    HWND h = w->handle;
    UpdateWindow(h);
    if (!children)
        return;
    // The window may be gone after its own paint.
    Window* again = Get(h);
    if (!again)
        return;
    // Children's handles are copied first and each is looked up again, so a child destroyed by a
    // sibling's paint is skipped.
    std::vector<HWND> kids;
    for (Window* c : again->children)
        kids.push_back(c->handle);
    for (HWND k : kids)
        if (Window* c = Get(k))
            UpdateTree(c, true);
}

bool PaintsNormally(const Window* w)
{
    // Climbs the parent chain to the root, whose flag decides for the whole tree.
    const Window* top = w;
    while (top->parent)
        top = top->parent;
    return !top->layeredContent; // a window fed by UpdateLayeredWindow gets no WM_PAINT
}

Window* FindInTree(Window* w)
{
    // A hidden or minimized window hides its whole subtree, so none of it is searched.
    if (!(w->style & WS_VISIBLE) || w->minimized)
        return nullptr;
    // The search is depth first with the parent before its children. SomethingInView can park a
    // covered update as hidden, and then the search goes on into the children.
    if (!w->redrawOff && (!w->update.IsEmpty() || w->ncDirty) && SomethingInView(w))
        return w;
    for (Window* c : w->children)
        if (Window* f = FindInTree(c))
            return f;
    return nullptr;
}

// Drops all pending state in a tree. FindWindowNeedingPaint uses this for trees that get no
// WM_PAINT, so their state does not accumulate or keep them chosen.
void ClearTree(Window* w)
{
    w->update = Region();
    w->erase = false;
    w->ncDirty = false;
    w->hidden = Region();
    w->ncHidden = false;
    for (Window* c : w->children)
        ClearTree(c);
}

} // namespace

// --- WindowDC ---------------------------------------------------------------------------------

WindowDC::WindowDC(HWND hwnd, Bitmap* surface, HWND topLevel)
    : DC(surface)
    , m_hwnd(hwnd)
    , m_top(topLevel)
{
}

WindowDC::~WindowDC()
{
    // Nothing is reported once the top-level window is gone.
    Window* top = Get(m_top);
    if (!top)
        return;
    // The bounds of the system clip are reported, or the whole surface when the DC has no clip. An
    // empty area is not reported.
    TRect r = SystemClip() ? SystemClip()->Bounds() : top->Surface().Bounds();
    if (!r.IsEmpty())
        NotifySurfaceChanged(top, r);
}

namespace detail {

// The result is in surface coordinates. within narrows the starting rectangle so that the sibling
// passes look at fewer children.
Region VisibleRegion(Window* w, bool wholeWindow, bool clipChildren, const TRect* within)
{
    TRect wr = SurfaceRect(w);
    TRect start = wholeWindow ? wr : w->client.Translated(wr.left, wr.top);
    if (within)
        start.Intersect(*within);
    Region r(start);
    if (w->windowRegion)
        r.Intersect(w->windowRegion->Offsetted(wr.left, wr.top));
    // child follows the walk up, so at each ancestor the siblings in front of the branch holding w
    // are removed.
    for (Window *child = w, *a = w->parent; a; child = a, a = a->parent) {
        TRect ar = SurfaceRect(a);
        r.Intersect(Region(a->client.Translated(ar.left, ar.top)));
        if (a->windowRegion)
            r.Intersect(a->windowRegion->Offsetted(ar.left, ar.top));
        // The siblings above the child (those before it).
        SubtractCovers(r, a, child);
    }
    if (clipChildren)
        SubtractCovers(r, w);
    const Window* top = TopLevelOf(w);
    // A final clip to the top-level's size removes anything placed past its edges.
    r.Intersect(Region(TRect(0, 0, top->rect.Width(), top->rect.Height())));
    return r;
}

void InvalidateWhole(Window* w, bool withChildren)
{
    // The update region is replaced, not united, since the whole client area covers any earlier
    // update.
    w->update = Region(TRect(0, 0, w->client.Width(), w->client.Height()));
    w->erase = true;
    if (HasFrame(w))
        w->ncDirty = true;
    if (withChildren)
        for (Window* c : w->children)
            InvalidateWhole(c, true);
}

void InvalidateSurfaceArea(Window* top, const Region& surfaceArea)
{
    // Only windows that reach into the area are looked at: a window shows nothing outside its
    // rectangle, and its children nothing outside its client area. A form of a few hundred
    // controls moves a window each time one is placed, and each visible region costs a pass
    // over the window's siblings.
    const TRect bounds = surfaceArea.Bounds();
    if (bounds.IsEmpty())
        return;
    // origin is w's position on the surface. It is carried down the recursion so that no
    // per-window offset walk is needed.
    auto visit = [&](auto&& self, Window* w, TPoint origin) -> void {
        if (!(w->style & WS_VISIBLE))
            return;
        const TRect wr = TRect::FromSize(origin.x, origin.y, w->rect.Width(), w->rect.Height());
        const TRect cr = w->client.Translated(wr.left, wr.top);
        if (wr.Intersects(bounds)) {
            // The visible part inside the area is split into two pieces. The client piece goes
            // into the update region in client coordinates, and any rest, the frame, sets ncDirty.
            Region whole = VisibleRegion(w, true, true, &bounds).Intersected(surfaceArea);
            if (!whole.IsEmpty()) {
                Region client = whole.Intersected(Region(cr));
                if (!client.IsEmpty()) {
                    w->update.Unite(client.Offsetted(-cr.left, -cr.top));
                    w->erase = true;
                }
                if (!whole.Subtracted(Region(cr)).IsEmpty())
                    w->ncDirty = true;
            }
        }
        // Children show only inside the client area, so a client that misses the area ends the
        // descent.
        if (!cr.Intersects(bounds))
            return;
        for (Window* c : w->children)
            self(self, c, cr.TopLeft() + c->rect.TopLeft());
    };
    visit(visit, top, TPoint {0, 0});
}

void ResizeSurface(Window* top, bool keepPixels)
{
    // The surface is resized later, in Surface(). Pixels are kept if this call asks for it or if
    // an earlier resize still pending asked for it. For example, a pending keep followed by a call
    // with keepPixels false still keeps them.
    top->surfaceKeep = (top->surfaceStale && top->surfaceKeep) || keepPixels;
    top->surfaceStale = true;
    // The whole new size is reported, since the surface will be reallocated or reshaped.
    NotifySurfaceChanged(top, TRect(0, 0, top->rect.Width(), top->rect.Height()));
}

Bitmap& Window::Surface()
{
    // The surface is rebuilt only on the first access after ResizeSurface.
    if (!surfaceStale)
        return surface;
    surfaceStale = false;
    const int32_t w = rect.Width(), h = rect.Height();
    // A zero or negative size leaves an empty bitmap. A missing surface or one in another format
    // gets a fresh Bgra32 bitmap.
    if (w <= 0 || h <= 0)
        surface = Bitmap();
    else if (surface.Format() != PixelFormat::Bgra32 || surface.IsEmpty())
        surface = Bitmap(w, h, PixelFormat::Bgra32);
    else if (surfaceKeep)
        surface.SetSize(w, h);
    else
        surface.Reshape(w, h); // all of it is about to be painted: neither moved nor cleared
    return surface;
}

void NotifySurfaceChanged(Window* top, const TRect& surfaceRect)
{
    // A destroyed window is not reported to the backend.
    if (top->destroyed)
        return;
    CurrentBackend().SurfaceChanged(top->handle, surfaceRect);
}

void NoteArrangementChanged()
{
    // Each listed window still alive gets its hidden parts back as update with erase, and its
    // hidden frame back as a dirty frame. Stale handles are skipped.
    auto& list = Sys().withHiddenParts;
    if (list.empty())
        return;
    const std::vector<HWND> waiting = std::move(list);
    // A moved-from vector is valid but in an unspecified state, so it is cleared to start the list
    // empty.
    list.clear();
    for (HWND h : waiting) {
        Window* w = Get(h);
        if (!w)
            continue;
        if (!w->hidden.IsEmpty()) {
            w->update.Unite(w->hidden);
            w->erase = true;
            w->hidden = Region();
        }
        if (w->ncHidden) {
            w->ncDirty = true;
            w->ncHidden = false;
        }
    }
}

Window* FindWindowNeedingPaint()
{
    // Front-most windows are searched first. Trees fed by UpdateLayeredWindow are cleared and
    // skipped.
    for (Window* top : Sys().topLevels) {
        if (!PaintsNormally(top)) {
            ClearTree(top);
            continue;
        }
        if (Window* f = FindInTree(top))
            return f;
    }
    return nullptr;
}

} // namespace detail

// --- DCs and painting -------------------------------------------------------------------------

std::unique_ptr<WindowDC> GetDC(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? MakeDC(w, false) : nullptr;
}

std::unique_ptr<WindowDC> GetWindowDC(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? MakeDC(w, true) : nullptr;
}

std::unique_ptr<WindowDC> GetDCEx(HWND hwnd, const Region* clip, DWORD flags)
{
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    auto dc = MakeDC(w, (flags & DCX_WINDOW) != 0);
    // The clip is given in the DC's coordinates, so it is shifted by the viewport origin into
    // surface coordinates. With both flags set, intersection wins.
    if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
        TPoint o = dc->ViewportOrg();
        Region sys = *dc->SystemClip();
        Region c = clip->Offsetted(o.x, o.y);
        if (flags & DCX_INTERSECTRGN)
            sys.Intersect(c);
        else
            sys.Subtract(c);
        dc->SetSystemClip(std::move(sys));
    }
    return dc;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT& ps)
{
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    // The flag is cleared before sending, so nested paints do not send WM_NCPAINT again. The
    // window is looked up again because the handler may destroy it.
    if (w->ncDirty) {
        w->ncDirty = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        w = Get(hwnd);
        if (!w)
            return nullptr;
    }
    // The update is taken and cleared before any message goes out, so anything invalidated while
    // painting waits for the next paint.
    Region update = w->update.Intersected(Region(TRect(0, 0, w->client.Width(), w->client.Height())));
    const bool erase = w->erase;
    w->update = Region();
    w->erase = false;
    auto dc = MakeDC(w, false);
    TPoint o = dc->ViewportOrg();
    // The clip becomes what is visible and also due for painting, in surface coordinates.
    dc->SetSystemClip(dc->SystemClip()->Intersected(update.Offsetted(o.x, o.y)));
    ps.rcPaint = update.Bounds();
    ps.hdc = dc.get();
    ps.dc = std::move(dc);
    ps.fErase = erase;
    if (erase)
        ps.fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps.hdc), 0) == 0;
    return ps.hdc;
}

bool EndPaint(HWND, PAINTSTRUCT& ps)
{
    // Destroying the DC reports the painted area to the backend.
    ps.dc.reset();
    ps.hdc = nullptr;
    return true;
}

bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase)
{
    if (rect) {
        Region r(*rect);
        return InvalidateRgn(hwnd, &r, erase);
    }
    return InvalidateRgn(hwnd, nullptr, erase);
}

bool InvalidateRgn(HWND hwnd, const Region* region, bool erase)
{
    // A null handle invalidates every top-level tree whole, with erase, and does not use region or
    // erase.
    if (!hwnd) {
        for (Window* top : Sys().topLevels)
            InvalidateWhole(top, true);
        return true;
    }
    Window* w = Get(hwnd);
    if (!w)
        return false;
    // Without RDW_ALLCHILDREN, only this window's update changes.
    InvalidateTree(w, region, RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u));
    return true;
}

bool ValidateRect(HWND hwnd, const TRect* rect)
{
    if (rect) {
        Region r(*rect);
        return ValidateRgn(hwnd, &r);
    }
    return ValidateRgn(hwnd, nullptr);
}

bool ValidateRgn(HWND hwnd, const Region* region)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    InvalidateTree(w, region, RDW_VALIDATE);
    return true;
}

bool GetUpdateRect(HWND hwnd, TRect* out, bool erase)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    if (out)
        *out = w->update.Bounds();
    // With erase, a pending update is painted now, and the result then tells whether any update is
    // still left.
    if (erase && !w->update.IsEmpty())
        UpdateWindow(hwnd);
    return !w->update.IsEmpty();
}

RegionKind GetUpdateRgn(HWND hwnd, Region& out, bool)
{
    Window* w = Get(hwnd);
    if (!w)
        return RGN_ERROR;
    // The caller gets a copy, in client coordinates, and its kind.
    out = w->update;
    return out.Kind();
}

bool UpdateWindow(HWND hwnd)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    // Hidden, redraw-off and layered-content windows count as done, so the return is true with no
    // message.
    if (!IsVisibleChain(w) || w->redrawOff || !PaintsNormally(w))
        return true;
    // A fully covered update is parked as hidden by SomethingInView and nothing is sent.
    if ((w->ncDirty || !w->update.IsEmpty()) && !SomethingInView(w))
        return true;
    // With only the frame dirty, WM_NCPAINT is sent directly. Otherwise the dirty frame is handled
    // by BeginPaint inside the WM_PAINT handler.
    if (w->ncDirty && w->update.IsEmpty()) {
        w->ncDirty = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        return true;
    }
    if (!w->update.IsEmpty()) {
        MSG m;
        m.hwnd = hwnd;
        m.message = WM_PAINT;
        DispatchMessage(m);
    }
    return true;
}

bool RedrawWindow(HWND hwnd, const TRect* rect, const Region* region, UINT flags)
{
    // Top-level handles are copied first, and each tree is redrawn with RDW_ALLCHILDREN.
    if (!hwnd) {
        std::vector<HWND> tops;
        for (Window* t : Sys().topLevels)
            tops.push_back(t->handle);
        for (HWND t : tops)
            RedrawWindow(t, rect, region, flags | RDW_ALLCHILDREN);
        return true;
    }
    Window* w = Get(hwnd);
    if (!w)
        return false;
    std::optional<Region> area;
    // A region takes precedence over a rectangle, and with neither the whole client area is meant.
    if (region)
        area = *region;
    else if (rect)
        area = Region(*rect);
    // RDW_NOCHILDREN overrides RDW_ALLCHILDREN.
    if (flags & RDW_NOCHILDREN)
        flags &= ~UINT(RDW_ALLCHILDREN);
    InvalidateTree(w, area ? &*area : nullptr, flags);
    // Painting happens now only when asked for. Otherwise the loop finds the windows later.
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        UpdateTree(w, (flags & RDW_ALLCHILDREN) != 0);
    return true;
}

const Bitmap* GetWindowSurface(HWND hwnd)
{
    Window* w = Get(hwnd);
    // Child windows share their top-level's surface.
    return w ? &TopLevelOf(w)->Surface() : nullptr;
}

} // namespace zp
