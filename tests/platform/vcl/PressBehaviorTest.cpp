// The press-and-hover behaviour: its state table replayed step by step, then on a real window
// (capture, leave tracking).

#include "platform/vcl/PressBehavior.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace zp::test {
namespace {

using Changes = TPressBehavior::Changes;
// A one-letter alias for kNoItem so the tables read with blanks: in Changes and the hovered and
// held columns it means no item.
constexpr int _ = TPressBehavior::kNoItem;

// Move, Down and Up pass the step's item; Leave, Lost and Reset ignore it.
enum class Ev { Move, Down, Up, Leave, Lost, Reset };

// One event and what must follow it: the Changes it returns, then Hovered(), Held() and whether
// ShowsPressed(held) is true.
struct Step {
    Ev ev;
    int item;
    Changes expected; // left, entered, pressed, released, clicked
    int hovered;
    int held;
    bool pressedLook; // ShowsPressed(held item)
};

// Returns the call's Changes as given, so the test can compare each field.
Changes Apply(TPressBehavior& b, const Step& s)
{
    switch (s.ev) {
    case Ev::Move:
        return b.PointerMove(s.item);
    case Ev::Down:
        return b.PointerDown(s.item);
    case Ev::Up:
        return b.PointerUp(s.item);
    case Ev::Leave:
        return b.PointerLeave();
    case Ev::Lost:
        return b.CaptureLost();
    case Ev::Reset:
        return b.Reset();
    }
    // Only reached for a value outside Ev; {} is what the tables use for a step that changes
    // nothing.
    return {};
}

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// Each scenario runs on a fresh behaviour. In the drag case, once 1 is held, moving to 2 leaves 1
// without entering 2, since only the held item can be hovered. Moving back enters 1 and shows it
// pressed again. Up over 2 enters 2 and releases 1 without a click.
TEST(PressBehaviorTest, ReplaysTheStateTableStepByStep)
{
    // Also in these tables: a Down with no prior hover both enters and presses. Losing the capture
    // releases without a click and keeps the hover. A second Down leaves and releases the first
    // item before pressing the new one.
    const Scenario scenarios[] = {
        {"click",
            {
                {Ev::Move, 0, {_, 0, _, _, false}, 0, _, false},
                {Ev::Move, 0, {}, 0, _, false},
                {Ev::Down, 0, {_, _, 0, _, false}, 0, 0, true},
                {Ev::Up, 0, {_, _, _, 0, true}, 0, _, false},
            }},
        {"press where nothing is",
            {
                {Ev::Down, _, {}, _, _, false},
                {Ev::Up, _, {}, _, _, false},
            }},
        {"dragged off the held item and back, released elsewhere",
            {
                {Ev::Move, 1, {_, 1, _, _, false}, 1, _, false},
                {Ev::Down, 1, {_, _, 1, _, false}, 1, 1, true},
                {Ev::Move, 2, {1, _, _, _, false}, _, 1, false}, // no other item lights up
                {Ev::Move, 2, {}, _, 1, false},
                {Ev::Move, 1, {_, 1, _, _, false}, 1, 1, true},
                {Ev::Move, _, {1, _, _, _, false}, _, 1, false},
                {Ev::Up, 2, {_, 2, _, 1, false}, 2, _, false},
            }},
        {"press without a hover before it, released outside",
            {
                {Ev::Down, 3, {_, 3, 3, _, false}, 3, 3, true},
                {Ev::Move, _, {3, _, _, _, false}, _, 3, false},
                {Ev::Up, _, {_, _, _, 3, false}, _, _, false},
            }},
        {"leave",
            {
                {Ev::Move, 4, {_, 4, _, _, false}, 4, _, false},
                {Ev::Move, 5, {4, 5, _, _, false}, 5, _, false},
                {Ev::Leave, _, {5, _, _, _, false}, _, _, false},
                {Ev::Leave, _, {}, _, _, false},
            }},
        {"capture lost never clicks",
            {
                {Ev::Down, 0, {_, 0, 0, _, false}, 0, 0, true},
                {Ev::Lost, _, {_, _, _, 0, false}, 0, _, false},
                {Ev::Lost, _, {}, 0, _, false},
                {Ev::Up, 0, {}, 0, _, false},
            }},
        {"reset forgets both",
            {
                {Ev::Down, 1, {_, 1, 1, _, false}, 1, 1, true},
                {Ev::Reset, _, {1, _, _, 1, false}, _, _, false},
                {Ev::Up, 1, {_, 1, _, _, false}, 1, _, false},
                {Ev::Reset, _, {1, _, _, _, false}, _, _, false},
            }},
        {"a second press while one is held drops the first",
            {
                {Ev::Down, 0, {_, 0, 0, _, false}, 0, 0, true},
                {Ev::Down, 1, {0, 1, 1, 0, false}, 1, 1, true},
                {Ev::Up, 1, {_, _, _, 1, true}, 1, _, false},
            }},
    };
    for (const Scenario& sc : scenarios) {
        TPressBehavior b; // no window: a pure state machine
        for (size_t i = 0; i < sc.steps.size(); ++i) {
            const Step& s = sc.steps[i];
            // The trace names the scenario and the step index, so a failing field points to its
            // row.
            SCOPED_TRACE(testing::Message() << sc.name << ", step " << i);
            const Changes c = Apply(b, s);
            EXPECT_EQ(c.left, s.expected.left);
            EXPECT_EQ(c.entered, s.expected.entered);
            EXPECT_EQ(c.pressed, s.expected.pressed);
            EXPECT_EQ(c.released, s.expected.released);
            EXPECT_EQ(c.clicked, s.expected.clicked);
            // Compared through Any() as well, so a step expecting {} also proves that the returned
            // Changes reports nothing.
            EXPECT_EQ(c.Any(), s.expected.Any());
            EXPECT_EQ(b.Hovered(), s.hovered);
            EXPECT_EQ(b.Held(), s.held);
            EXPECT_EQ(b.ShowsPressed(s.held), s.pressedLook);
            // kNoItem is never shown pressed, whatever the state.
            EXPECT_FALSE(b.ShowsPressed(_));
        }
    }
}

// A window with two items in its client area, fed to the behaviour the way a control would,
// including a WM_CAPTURECHANGED handler that reports every change as a loss.
class PressWindowTest : public ::testing::Test {
protected:
    // Client coordinates; the gap from x 60 to 70 and everything outside both rectangles map to
    // kNoItem.
    static constexpr TRect kItems[2] = {TRect(10, 10, 60, 40), TRect(70, 10, 120, 40)};

    void SetUp() override
    {
        WNDCLASS wc;
        wc.lpszClassName = "PressWindowTest";
        wc.hbrBackground = clWhite;
        wc.lpfnWndProc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            // Worked out for every message, but only the move, down and up cases use it.
            const int item = ItemAt(LParamToPoint(l));
            switch (m) {
            case WM_MOUSEMOVE:
                Record(behavior.PointerMove(item));
                return 0;
            case WM_LBUTTONDOWN:
                Record(behavior.PointerDown(item));
                return 0;
            case WM_LBUTTONUP:
                Record(behavior.PointerUp(item));
                return 0;
            case WM_MOUSELEAVE:
                ++leaves;
                Record(behavior.PointerLeave());
                return 0;
            // Every capture change counts as a loss, including the one PointerUp causes itself;
            // the click check below shows this does not click twice.
            case WM_CAPTURECHANGED:
                Record(behavior.CaptureLost());
                return 0;
            }
            return DefWindowProc(h, m, w, l);
        };
        RegisterClass(wc);
        hwnd = CreateWindowEx(0, "PressWindowTest", "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr);
        // Attached after CreateWindowEx, so the behaviour has a real window whose capture it can
        // take.
        behavior.Attach(hwnd, false);
    }

    // The first rectangle containing the point wins.
    static int ItemAt(TPoint p)
    {
        for (int i = 0; i < 2; ++i)
            if (kItems[i].Contains(p))
                return i;
        return TPressBehavior::kNoItem;
    }
    void Record(const Changes& c)
    {
        if (c.clicked)
            clicks.push_back(c.released);
    }
    // The popup has no frame and sits at (100, 100), so item 0 maps to screen (115, 115), which is
    // client (15, 15), 5 pixels inside its corner.
    static TPoint OnScreen(int item) { return kItems[item].TopLeft() + TPoint(105, 105); }

    headless::HeadlessScreen screen;
    TPressBehavior behavior;
    HWND hwnd = nullptr;
    std::vector<int> clicks;
    // Counts WM_MOUSELEAVE messages directly, apart from what the behaviour reports.
    int leaves = 0;
};

TEST_F(PressWindowTest, HoldsTheCaptureWhileHeldAndHearsTheLeave)
{
    // The move over item 0 reaches the window as WM_MOUSEMOVE, which hovers it.
    screen.MoveTo(OnScreen(0));
    EXPECT_EQ(behavior.Hovered(), 0);

    // Pressed, dragged off the window and released there: no click, the capture given back and
    // the leave delivered once the capture is gone.
    screen.Press(OnScreen(0));
    EXPECT_EQ(GetCapture(), hwnd);
    EXPECT_TRUE(behavior.ShowsPressed(0));
    screen.MoveTo({600, 600});
    // Off the held item the pressed look goes, though the item stays held.
    EXPECT_FALSE(behavior.ShowsPressed(0));
    EXPECT_EQ(leaves, 0); // the capture holder is not told
    screen.Release({600, 600});
    // Releasing outside gives the capture back, drops the held item and delivers the pending
    // leave.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(behavior.Held(), TPressBehavior::kNoItem);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(leaves, 1);

    // A click on the second item: clicked once although ReleaseCapture answers with
    // WM_CAPTURECHANGED inside PointerUp.
    screen.Click(OnScreen(1));
    // Exactly one entry, for item 1, despite CaptureLost running inside PointerUp.
    EXPECT_EQ(clicks, std::vector<int> {1});
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(behavior.Hovered(), 1);

    // Off the window: the leave arrives without any move over the window.
    screen.MoveTo({700, 100});
    EXPECT_EQ(leaves, 2);
    EXPECT_EQ(behavior.Hovered(), TPressBehavior::kNoItem);

    // Reset while held gives the capture back.
    screen.Press(OnScreen(0));
    ASSERT_EQ(GetCapture(), hwnd);
    // Reset with an item held releases the capture, so the later release has nothing to click.
    behavior.Reset();
    EXPECT_EQ(GetCapture(), nullptr);
    screen.Release(OnScreen(0));
    EXPECT_EQ(clicks, std::vector<int> {1});
}

} // namespace
} // namespace zp::test
