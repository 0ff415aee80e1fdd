// The window system's shared state: handle table, lookups, coordinate helpers and the sibling
// lists that hold the z-order.

#include "platform/win/WindowSystem.h"

#include "platform/win/Constants.h"

#include <algorithm>

namespace zp::detail {

System& Sys()
{
    // A function-local static is built on the first call, and every caller in any file gets this
    // one instance.
    static System s_system;
    return s_system;
}

Window* Get(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto& map = Sys().windows;
    auto it = map.find(reinterpret_cast<uintptr_t>(hwnd));
    // The table key is the handle's pointer value. A window still in the table but marked
    // destroyed counts as gone, so its handle yields nullptr.
    if (it == map.end() || it->second->destroyed)
        return nullptr;
    return it->second.get();
}

std::shared_ptr<Window> Hold(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto& map = Sys().windows;
    auto it = map.find(reinterpret_cast<uintptr_t>(hwnd));
    if (it == map.end() || it->second->destroyed)
        return nullptr;
    // Unlike Get, this returns a shared reference, which keeps the window's memory alive while the
    // caller holds it, even if the window is destroyed meanwhile.
    return it->second;
}

Window* TopLevelOf(Window* w)
{
    while (w && w->parent)
        w = w->parent;
    return w;
}

bool IsVisibleChain(const Window* w)
{
    for (; w; w = w->parent)
        if (!(w->style & WS_VISIBLE))
            return false;
    return true;
}

TPoint WindowOriginOnScreen(const Window* w)
{
    if (!w->parent)
        return w->rect.TopLeft();
    // Each level adds the parent's client origin (window coordinates) and the child's rect origin
    // (parent client coordinates). For a top-level at (100,50) with client origin (4,22) and a
    // child at (10,10), the result is (114,82).
    return WindowOriginOnScreen(w->parent) + w->parent->client.TopLeft() + w->rect.TopLeft();
}

TPoint OffsetInTopLevel(const Window* w)
{
    if (!w->parent)
        return {0, 0};
    // This is the same sum as WindowOriginOnScreen, but the top-level adds 0 instead of its screen
    // position. With the example there the offset is (14,32).
    return OffsetInTopLevel(w->parent) + w->parent->client.TopLeft() + w->rect.TopLeft();
}

TRect ScreenRectOf(const Window* w)
{
    TPoint o = WindowOriginOnScreen(w);
    return TRect::FromSize(o.x, o.y, w->rect.Width(), w->rect.Height());
}

DWORD Now() { return CurrentClock().Now(); }

// Children are stacked in their parent's list; windows without a parent share the system's
// top-level list.
std::vector<Window*>& SiblingList(Window* w) { return w->parent ? w->parent->children : Sys().topLevels; }

void RemoveFromSiblings(Window* w)
{
    // The child index hears of the removal while the window is still in the list. A window not
    // found in the list leaves the list unchanged.
    if (w->parent)
        w->parent->childIndex.Removed(w);
    auto& list = SiblingList(w);
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

namespace {
size_t FirstNonTopMost(const std::vector<Window*>& list)
{
    size_t i = 0;
    // Top-most windows lead the top-level list, so the count of leading top-most windows is the
    // index of the first ordinary one, or size() when all are top-most.
    while (i < list.size() && (list[i]->exStyle & WS_EX_TOPMOST))
        ++i;
    return i;
}

// The window's stacking key, from its neighbours in the list: front windows have the smaller
// keys, so "in front of" is one comparison whatever was restacked since.
void GiveStackKey(std::vector<Window*>& list, size_t at)
{
    // With a gap of 2^20, a window placed between keys 0 and 1048576 gets 524288. After about 20
    // insertions into the same gap the difference drops below 2, and the whole list, this window
    // included, is renumbered 0, 2^20, 2·2^20 and so on.
    constexpr int64_t kGap = int64_t(1) << 20;
    Window* w = list[at];
    const bool first = at == 0, last = at + 1 == list.size();
    if (first && last) {
        w->stackKey = 0;
    } else if (first) {
        w->stackKey = list[1]->stackKey - kGap;
    } else if (last) {
        w->stackKey = list[at - 1]->stackKey + kGap;
    } else if (list[at + 1]->stackKey - list[at - 1]->stackKey >= 2) {
        w->stackKey = list[at - 1]->stackKey + (list[at + 1]->stackKey - list[at - 1]->stackKey) / 2;
    } else {
        // No room left between the two: spread the whole list out again.
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->stackKey = int64_t(i) * kGap;
    }
}

void InsertInList(Window* w, HWND insertAfter);

} // namespace

void InsertInSiblings(Window* w, HWND insertAfter)
{
    InsertInList(w, insertAfter);
    auto& list = SiblingList(w);
    // The key is taken from the window's final neighbours, so the list insertion must come first;
    // the parent's child index is told last.
    GiveStackKey(list, size_t(std::find(list.begin(), list.end(), w) - list.begin()));
    if (w->parent)
        w->parent->childIndex.Added(w);
}

namespace {

void InsertInList(Window* w, HWND insertAfter)
{
    auto& list = SiblingList(w);
    const bool topLevel = w->parent == nullptr;
    // HWND_TOPMOST puts the window at the very front. Only a top-level window takes the top-most
    // flag.
    if (insertAfter == HWND_TOPMOST) {
        if (topLevel)
            w->exStyle |= WS_EX_TOPMOST;
        list.insert(list.begin(), w);
        return;
    }
    if (insertAfter == HWND_NOTOPMOST) {
        if (topLevel)
            w->exStyle &= ~DWORD(WS_EX_TOPMOST);
        // A top-level window goes to the front of the ordinary band, just behind the top-most
        // ones; a child goes to index 0.
        list.insert(list.begin() + ptrdiff_t(topLevel ? FirstNonTopMost(list) : 0), w);
        return;
    }
    if (insertAfter == HWND_TOP) {
        // The window stays in its band. A child or top-most window goes to index 0, and an
        // ordinary top-level window goes to the front of the ordinary band.
        size_t at = (topLevel && !(w->exStyle & WS_EX_TOPMOST)) ? FirstNonTopMost(list) : 0;
        list.insert(list.begin() + ptrdiff_t(at), w);
        return;
    }
    if (insertAfter == HWND_BOTTOM) {
        if (topLevel)
            w->exStyle &= ~DWORD(WS_EX_TOPMOST);
        list.push_back(w);
        return;
    }
    Window* after = Get(insertAfter);
    auto it = after ? std::find(list.begin(), list.end(), after) : list.end();
    // A handle that is null, stale, destroyed or not a sibling gets the same placement as
    // HWND_TOP.
    if (it == list.end()) {
        size_t at = (topLevel && !(w->exStyle & WS_EX_TOPMOST)) ? FirstNonTopMost(list) : 0;
        list.insert(list.begin() + ptrdiff_t(at), w);
        return;
    }
    if (topLevel) {
        // Placed behind a window of the other band: it joins that band.
        if (after->exStyle & WS_EX_TOPMOST)
            w->exStyle |= WS_EX_TOPMOST;
        else
            w->exStyle &= ~DWORD(WS_EX_TOPMOST);
    }
    // it + 1 places the window directly behind the given sibling.
    list.insert(it + 1, w);
}

} // namespace

} // namespace zp::detail
