// Painting among many overlapping sibling windows (enough of them that the window system keeps an
// index of where they lie): after every kind of arrangement change, each child repainted on its
// own must still be clipped by exactly the siblings above it, so the screen shows at every pixel
// the front-most window there.

#include "WinTestSupport.h"

#include <map>

namespace zp::test {
namespace {

constexpr TRect kPanel(20, 20, 420, 320); // the siblings' parent, on a top-level window at 0, 0

class ManySiblingsTest : public WinTest {
public: // the steps below change the arrangement through these
    void SetUp() override
    {
        top = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 460, 360), {}, 0, clWhite).hwnd;
        panel = Add(kPanel, top, RGB(250, 250, 200));
        // 48 children of 70 x 50 on a 10 x 5 grid of 40 x 30 steps: each overlaps its
        // neighbours, and the later ones (higher) cover the earlier ones' lower right.
        for (int i = 0; i < 48; ++i)
            kids.push_back(Add(TRect::FromSize((i % 10) * 38, (i / 10) * 56, 70, 50), panel,
                RGB(uint8_t(40 + i * 4), uint8_t(200 - i * 3), uint8_t((i * 37) % 256))));
        ASSERT_EQ(Differences(), 0);
    }

    HWND Add(TRect r, HWND parent, TColor colour)
    {
        HWND h = Make(WS_CHILD | WS_VISIBLE, r, {}, 0, colour, parent).hwnd;
        colours[h] = colour;
        return h;
    }

    // What the panel's area should show: the panel's colour under its children, painted back to
    // front where each is visible (inside its window region, when it has one).
    std::vector<TColor> Expected(const TRect& area)
    {
        std::vector<TColor> out(size_t(area.Width()) * size_t(area.Height()), colours[panel]);
        std::vector<HWND> order;
        for (HWND c = GetWindow(panel, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            order.push_back(c);
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (!IsWindowVisible(*it))
                continue;
            const TRect r = GetWindowRect(*it);
            Region shape;
            const bool shaped = GetWindowRgn(*it, shape) != RGN_ERROR;
            const TRect span = r.Intersected(area);
            for (int y = span.top; y < span.bottom; ++y)
                for (int x = span.left; x < span.right; ++x)
                    if (!shaped || shape.Contains(TPoint {x, y} - r.TopLeft()))
                        out[size_t(y - area.top) * size_t(area.Width()) + size_t(x - area.left)]
                            = colours[*it];
        }
        return out;
    }

    // Every child (and the panel) repaints, the front-most first so that the ones below paint
    // last: a child clipped by a stale picture of its siblings paints over them. Answers the
    // number of the panel's pixels that differ from what they should be.
    int Differences()
    {
        RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        const Bitmap shot = screen.Capture();
        const TRect area = GetWindowRect(panel);
        const std::vector<TColor> expected = Expected(area);
        int wrong = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                wrong += shot.GetPixel(x, y)
                    != expected[size_t(y - area.top) * size_t(area.Width()) + size_t(x - area.left)];
        return wrong;
    }

    HWND top = nullptr, panel = nullptr;
    std::vector<HWND> kids;
    std::map<HWND, TColor> colours;
};

TEST_F(ManySiblingsTest, ChildrenStayClippedByTheSiblingsAboveThemAfterEveryChange)
{
    struct Step {
        const char* what;
        std::function<void(ManySiblingsTest&)> change;
    };
    const Step steps[] = {
        {"a sibling moved over others",
            [](auto& t) { SetWindowPos(t.kids[3], nullptr, 100, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"a sibling sized over others",
            [](auto& t) { SetWindowPos(t.kids[20], nullptr, 0, 0, 200, 120, SWP_NOMOVE | SWP_NOZORDER); }},
        {"a sibling hidden", [](auto& t) { ShowWindow(t.kids[47], SW_HIDE); }},
        {"a sibling shown again", [](auto& t) { ShowWindow(t.kids[47], SW_SHOW); }},
        {"a sibling raised to the front",
            [](auto& t) { SetWindowPos(t.kids[0], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
        {"a sibling sent to the back",
            [](auto& t) { SetWindowPos(t.kids[30], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
        {"a sibling placed behind another",
            [](auto& t) { SetWindowPos(t.kids[45], t.kids[5], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
        {"siblings raised, then placed one by one right behind a sibling in front of them all",
            [](auto& t) {
                HWND lid = t.Add(TRect(60, 40, 300, 240), t.panel, clNavy);
                for (int i = 15; i < 40; ++i) {
                    SetWindowPos(t.kids[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
                    SetWindowPos(t.kids[i], lid, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
                }
                t.kids.push_back(lid);
            }},
        {"the sibling in front destroyed", [](auto& t) { DestroyWindow(t.kids.back()); }},
        {"a sibling destroyed", [](auto& t) { DestroyWindow(t.kids[12]); }},
        {"a sibling shaped by a region",
            [](auto& t) { SetWindowRgn(t.kids[25], Region(TRect(0, 0, 30, 50)), true); }},
        {"a new sibling created in front",
            [](auto& t) { t.kids.push_back(t.Add(TRect(150, 60, 260, 200), t.panel, clNavy)); }},
        {"a sibling moved far out and back",
            [](auto& t) {
                SetWindowPos(t.kids[40], nullptr, 5000, -7000, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                SetWindowPos(t.kids[40], nullptr, 60, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            }},
        {"the parent moved",
            [](auto& t) { SetWindowPos(t.panel, nullptr, 30, 25, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"a sibling given to another parent and back",
            [](auto& t) {
                SetParent(t.kids[8], t.top);
                SetParent(t.kids[8], t.panel);
            }},
    };
    for (const Step& s : steps) {
        s.change(*this);
        EXPECT_EQ(Differences(), 0) << s.what;
    }
}

// Fewer siblings than the index is kept for, and then enough: the two ways of finding the
// siblings above a window agree on the same arrangement.
TEST_F(ManySiblingsTest, GrowingPastTheIndexedCountKeepsTheClipping)
{
    while (kids.size() > 10) {
        DestroyWindow(kids.back());
        kids.pop_back();
    }
    EXPECT_EQ(Differences(), 0);
    for (int i = 0; i < 40; ++i)
        kids.push_back(Add(TRect::FromSize((i * 53) % 360, (i * 29) % 250, 45, 35), panel,
            RGB(uint8_t(i * 6), 90, uint8_t(250 - i * 5))));
    EXPECT_EQ(Differences(), 0);
    // A child as large as the parent, behind all others: it is found through every cell.
    SetWindowPos(Add(TRect(-50, -50, 600, 600), panel, RGB(0, 128, 128)), HWND_BOTTOM, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(Differences(), 0);
}

} // namespace
} // namespace zp::test
