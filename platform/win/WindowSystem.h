#pragma once
// Internal state of the window system, shared by its source files (not for use outside
// platform/win and its tests). Index:
//   WindowClassRec, Window     the objects behind class names and window handles
//   TimerRec, RawInput         pending timers and raw input waiting to be routed
//   Tracker                    the non-blocking move/size loop and caption-button tracking
//   System                     everything else: handle table, z-order, queue, focus, capture
//   helpers                    lookups and small services used across files
//
// Lifetime: windows are held by shared_ptr in the handle table. A dispatch holds its own
// reference, so a window destroyed inside its own procedure is unlinked at once (the handle is
// stale) but its memory lives until the dispatch unwinds.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/win/Backend.h"
#include "platform/win/ChildIndex.h"
#include "platform/win/Clock.h"
#include "platform/win/Input.h"
#include "platform/win/Menus.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Types.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zp::detail {

struct WindowClassRec {
    std::string name;
    UINT style = 0;
    std::shared_ptr<const WNDPROC> proc;
    TColor background = clNone;
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<const WindowClassRec> cls;
    std::shared_ptr<const WNDPROC> proc;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    std::shared_ptr<const Bitmap> icons[2]; // WM_SETICON: ICON_SMALL, ICON_BIG
    std::map<std::string, HANDLE> props; // SetProp; key: lower-case name
    intptr_t id = 0;
    LONG_PTR userData = 0;
    std::shared_ptr<void> classData; // SetWindowClassData
    ScrollBarState vscroll, hscroll; // the standard scroll bars (WS_VSCROLL / WS_HSCROLL)
    HMENU menu = nullptr; // the menu bar (SetMenu); destroyed with the window

    TRect rect; // window rectangle: parent's client coordinates for children, screen for top-level
    TRect client; // client rectangle in window coordinates

    Window* parent = nullptr;
    Window* owner = nullptr;
    std::vector<Window*> children; // front (top of the z-order) first
    // Where the children lie; told when the list or a child's rectangle changes.
    ChildIndex childIndex;
    int64_t stackKey = 0; // place among the siblings: smaller in front (InsertInSiblings)
    uint64_t indexMark = 0; // the last ChildIndex query that took this window

    bool destroying = false;
    bool destroyed = false;
    int dispatchDepth = 0;

    bool minimized = false;
    bool maximized = false;
    TRect restoreRect; // normal rectangle kept while minimized or maximized
    bool wasMaximized = false; // minimized from the maximized state
    bool redrawOff = false; // WM_SETREDRAW FALSE
    bool ncActive = false; // the frame is drawn active (WM_NCACTIVATE)

    // Painting: update region in client coordinates, erase pending, frame invalid.
    Region update;
    bool erase = false;
    bool ncDirty = false;
    // What could not be painted because other top-level windows lay over it (client
    // coordinates; the frame as a whole): painted once the windows are arranged otherwise.
    Region hidden;
    bool ncHidden = false;

    std::optional<Region> windowRegion; // window coordinates; owned by the window

    // Layered attributes (WS_EX_LAYERED).
    bool layeredAttrs = false; // SetLayeredWindowAttributes was called
    BYTE constantAlpha = 255;
    TColor colorKey = clNone;
    DWORD lwaFlags = 0;
    std::optional<Bitmap> layeredContent; // premultiplied, from UpdateLayeredWindow
    BYTE ulwAlpha = 255;
    bool ulwPerPixel = false;

    // Top-level windows only: window-sized Bgra32, through Surface(). A size change only marks
    // it stale; it takes the window's size when next used, so a window resized several times
    // before its next paint (a skin being applied) moves its pixels once.
    Bitmap surface;
    bool surfaceStale = false;
    bool surfaceKeep = false; // a pending size change must keep the pixels
    Bitmap& Surface();

    bool IsChild() const { return (style & 0x40000000u) != 0; } // WS_CHILD
    bool IsTopLevel() const { return parent == nullptr; }
};

struct TimerRec {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    uint32_t interval = 0;
    uint32_t due = 0;
    uint64_t seq = 0; // creation order; ties at the same due time fire in this order
};

// Leave: the pointer is over none of our windows (reported by a backend).
enum class RawKind : uint8_t { Move, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Char, Leave };

struct RawInput {
    RawKind kind = RawKind::Move;
    TPoint pt;
    MouseButton button = MouseButton::Left;
    int wheelDelta = 0;
    int vk = 0;
    uint32_t ch = 0;
    uint32_t time = 0;
};

enum class TrackKind : uint8_t {
    None,
    Move,
    Size,
    CaptionButton,
    ScrollBar
}; // ScrollBar: ScrollBarTracking.cpp

struct Tracker {
    TrackKind kind = TrackKind::None;
    HWND hwnd = nullptr;
    UINT edge = 0; // WMSZ_* while sizing
    int button = 0; // HTCLOSE / HTMAXBUTTON / HTMINBUTTON while tracking a caption button
    bool pressed = false; // the tracked caption button is drawn pressed
    TRect startRect; // window rectangle at the start (for Escape)
    TPoint startCursor;
    TPoint grabOffset; // cursor minus window origin at the start
    TPoint minTrack, maxTrack;
};

struct LastClick {
    HWND hwnd = nullptr;
    MouseButton button = MouseButton::Left;
    uint32_t time = 0;
    TPoint pt;
    bool nonClient = false;
    bool valid = false;
};

// Where the pointer was last routed: a window and its part (none: no window of ours).
struct PointerPlace {
    HWND hwnd = nullptr;
    bool nonClient = false;
    bool operator==(const PointerPlace&) const = default;
};

// One TrackMouseEvent request: the part of a window whose leave is reported.
struct LeaveTracking {
    HWND hwnd = nullptr;
    bool nonClient = false;
    bool operator==(const LeaveTracking&) const = default;
};

struct System {
    std::unordered_map<uintptr_t, std::shared_ptr<Window>> windows;
    std::map<std::string, std::shared_ptr<const WindowClassRec>> classes; // key: lower-case name
    std::vector<Window*> topLevels; // front first; the top-most band comes before the others
    uintptr_t nextId = 0x10000;

    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    bool appActive = false;

    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    std::deque<RawInput> input;

    std::vector<TimerRec> timers;
    uint64_t timerSeq = 0;

    TPoint cursor {-1, -1};
    uint8_t keyDown[256] = {};
    LastClick lastClick;
    std::deque<MSG> routed; // input already routed by a PM_NOREMOVE peek
    MSG current; // the message last retrieved (GetMessageTime / GetMessagePos)
    int sendDepth = 0;
    Tracker tracker;
    bool dragFullWindows = true;
    PointerPlace pointer;
    bool pointerStale = false; // the capture changed since: the next routed event decides
    std::vector<LeaveTracking> leaveTracking;
    std::vector<HWND> withHiddenParts; // windows whose hidden region or frame waits
    int lastKeyDown = 0; // the key pressed last (Alt alone, released, enters the menu bar)
};

System& Sys();

// Live window for a handle, or nullptr (stale, null or already destroyed).
Window* Get(HWND hwnd);
std::shared_ptr<Window> Hold(HWND hwnd);
Window* TopLevelOf(Window* w);
bool IsVisibleChain(const Window* w); // the window and all its ancestors are visible
// Window origin in screen coordinates, and the window's offset on its top-level surface.
TPoint WindowOriginOnScreen(const Window* w);
TPoint OffsetInTopLevel(const Window* w);
// Rectangle of the window in screen coordinates.
TRect ScreenRectOf(const Window* w);
DWORD Now();

// Z-order lists.
std::vector<Window*>& SiblingList(Window* w);
void RemoveFromSiblings(Window* w);
// Inserts in its list: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or after a sibling.
void InsertInSiblings(Window* w, HWND insertAfter);

// Painting services (Painting.cpp).
void InvalidateWhole(Window* w, bool withChildren);
void InvalidateSurfaceArea(Window* top, const Region& surfaceArea);
// The window took a new size: its surface follows when next used. keepPixels: the window is not
// repainted as a whole (SWP_NOREDRAW), so the pixels it has must stay where they are; otherwise
// every pixel is painted anew and the old ones are neither moved nor cleared.
void ResizeSurface(Window* top, bool keepPixels = true);
void NotifySurfaceChanged(Window* top, const TRect& surfaceRect);
Window* FindWindowNeedingPaint();
// Top-level windows moved, were sized, restacked, shown, hidden, reshaped or destroyed: the parts
// of windows that were left unpainted under others become invalid again.
void NoteArrangementChanged();
// Visible part of a window on its top-level surface (surface coordinates): client area only or
// the whole window, children always clipped, higher siblings clipped; only what lies within the
// given surface rectangle, when there is one (cheaper than clipping the whole afterwards).
Region VisibleRegion(Window* w, bool wholeWindow, bool clipChildren = true, const TRect* within = nullptr);

// Activation services (Activation.cpp).
void ActivateWindow(HWND hwnd, WPARAM how);
void ActivateNextAfterLoss(Window* losing);

// Input services (Input.cpp).
bool RouteNextInput(MSG& out);
void ReleaseCaptureOf(Window* w);

// Move/size loop (SizeMoveLoop.cpp): consumes mouse and key input while active.
bool TrackerActive();
bool TrackerConsumes(const RawInput& in);
void TrackerEnd(bool cancel);
void StartSizeMove(HWND hwnd, UINT command);
void StartCaptionButtonTracking(HWND hwnd, int hit);

// Timers (Timers.cpp).
bool TakeDueTimer(MSG& out, bool remove);
std::optional<uint32_t> NextTimerDue();
void KillTimersOf(HWND hwnd);

// Frame (NonClient.cpp).
int TrackedCaptionButton(HWND hwnd, bool* pressed);

} // namespace zp::detail

namespace zp::detail {
// Placement (Placement.cpp). forceSizeMessage: the WM_WINDOWPOSCHANGED flags report a size
// change even when the size stayed (state changes such as maximize always send WM_SIZE).
bool SetWindowPosEx(Window* w, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags,
    bool forceSizeMessage);
// Sends WM_GETMINMAXINFO with the defaults filled in (maximized size from the work area).
MINMAXINFO QueryMinMaxInfo(HWND hwnd);
WPARAM SizeKind(const Window* w); // SIZE_RESTORED / SIZE_MINIMIZED / SIZE_MAXIMIZED
} // namespace zp::detail
