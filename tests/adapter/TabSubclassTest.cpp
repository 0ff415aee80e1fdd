// The adapter's page control on the headless screen: the tabs and the page frame come from the
// skin's "tab" description by state, the pages are filled by the tab-sheet member, a long row's
// scroller takes the up-down member, and everything is native again once the adapter goes.

#include "BarFixture.h"

#include "controls/zpSkinCtrls.h"
#include "platform/comctl/TabControl.h"
#include "platform/comctrls/PageControl.h"

namespace zp::test {
namespace {

class TabSubclassTest : public BarFixture {
protected:
    TPageControl* MakePages(int count, TRect bounds = TRect::FromSize(20, 20, 300, 150))
    {
        auto* pages = Make<TPageControl>(bounds);
        for (int i = 0; i < count; ++i) {
            auto* sheet = new TTabSheet(form);
            sheet->SetPageControl(pages);
            sheet->SetCaption("Page " + std::to_string(i + 1));
        }
        pages->SetActivePageIndex(0);
        ProcessMessages();
        return pages;
    }
    TzpaMantler* Adapt(const char* skin = "obsidian")
    {
        return MakeListAdapter(TzpaList::Tab, "tpagecontrol", Skin(skin));
    }
    static TRect TabRect(TPageControl* pages, int i)
    {
        TRect r;
        SendMessage(pages->Handle(), TCM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // The shown pixel at p is the picture's at q.
    bool Shows(const Bitmap& shown, TPoint p, TPoint q)
    {
        return shown.GetPixel(p.x, p.y) == Picture(Desc<TzpDataSkinTabControl>("tab")).GetPixel(q.x, q.y);
    }
};

TEST_F(TabSubclassTest, TabsAndFrameByState)
{
    TPageControl* pages = MakePages(3);
    const Bitmap native = Shot(pages);
    TzpaMantler* a = Adapt();
    const auto& d = Desc<TzpDataSkinTabControl>("tab");
    screen.MoveTo({5, 5});
    PumpFor(50);
    Bitmap shown = Shot(pages);
    EXPECT_FALSE(Same(shown, native, {0, 0, pages->Width(), pages->Height()}));
    const TRect t0 = TabRect(pages, 0), t1 = TabRect(pages, 1), t2 = TabRect(pages, 2);
    EXPECT_TRUE(Shows(shown, {t0.left - 2, t0.top - 2}, d.activetabrect.TopLeft())) << "selected";
    EXPECT_TRUE(Shows(shown, t1.TopLeft().Translated(3, 0), d.tabrect.TopLeft().Translated(3, 0)))
        << "normal";
    // The frame's bottom corners are the page picture's.
    EXPECT_TRUE(Shows(shown, {0, pages->Height() - 1}, {d.skinrect.left, d.skinrect.bottom - 1}));
    EXPECT_TRUE(Shows(
        shown, {pages->Width() - 1, pages->Height() - 1}, {d.skinrect.right - 1, d.skinrect.bottom - 1}));

    screen.MoveTo(pages->ClientToScreen({t2.left + t2.Width() / 2, t2.top + t2.Height() / 2}));
    PumpFor(50);
    shown = Shot(pages);
    EXPECT_TRUE(Shows(shown, t2.TopLeft().Translated(3, 0), d.mouseintabrect.TopLeft().Translated(3, 0)))
        << "hot";

    screen.Click(pages->ClientToScreen({t1.left + t1.Width() / 2, t1.top + t1.Height() / 2}));
    EXPECT_EQ(pages->ActivePageIndex(), 1) << "the tabs still choose the page";
    shown = Shot(pages);
    const TRect s1 = TabRect(pages, 1);
    EXPECT_TRUE(Shows(shown, {s1.left - 2, s1.top - 2},
        (pages->Focused() && !d.focustabrect.IsEmpty() ? d.focustabrect : d.activetabrect).TopLeft()));
    delete a;
}

TEST_F(TabSubclassTest, PagesAreFilledByTheSheetMember)
{
    TPageControl* pages = MakePages(2);
    TzpaMantler* a = Adapt();
    TTabSheet* page = pages->Pages(0);
    EXPECT_NE(dynamic_cast<TzpaTabSheetSubclass*>(SubclassOf(a, page)), nullptr);
    const auto& d = Desc<TzpDataSkinTabControl>("tab");
    const Bitmap shown = Shot(page);
    // The inside of the page picture, from its top-left corner.
    EXPECT_TRUE(
        Shows(shown, {0, 0}, {d.skinrect.left + d.clientrect.left, d.skinrect.top + d.clientrect.top}));
    delete a;
}

// Regression: a flat engine check box on an adapted page showed the page's plain colour around its
// text instead of the skin's fill.
TEST_F(TabSubclassTest, EngineControlsOnAPageShowThePagesFill)
{
    for (const char* skin : {"obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        TPageControl* pages = MakePages(2);
        TzpaMantler* a = Adapt(skin);
        TTabSheet* page = pages->Pages(0);
        const Bitmap before = Shot(page);
        auto* box = new TzpSkinCheckRadioBox(form);
        box->SetParent(page);
        box->SetBounds(40, 30, 120, 22);
        box->SetSkinData(skinData);
        box->SetCaption("On");
        const Bitmap after = Shot(page);
        EXPECT_EQ(Differences(before, after, {40 + 70, 31, 40 + 118, 51}), 0) << "the page beside the text";
        EXPECT_GT(Differences(before, after, {40, 30, 40 + 20, 52}), 0) << "the check itself";
        delete box;
        delete a;
        delete pages;
    }
}

TEST_F(TabSubclassTest, TheScrollerOfALongRowTakesTheUpDownMember)
{
    TPageControl* pages = MakePages(12, TRect::FromSize(20, 20, 200, 120));
    TzpaMantler* a = Adapt();
    HWND scroller = nullptr;
    for (HWND child : EnumChildWindows(pages->Handle()))
        if (GetClassName(child) == WC_UPDOWN)
            scroller = child;
    ASSERT_NE(scroller, nullptr);
    PumpFor(50);
    EXPECT_NE(a->Manager()->Hooks().FindWindow(scroller), nullptr);
    const TRect before = TabRect(pages, 0);
    TRect r = GetClientRect(scroller);
    TPoint right {r.right - 3, r.bottom / 2};
    ClientToScreen(scroller, right);
    screen.Click(right);
    PumpFor(50);
    EXPECT_LT(TabRect(pages, 0).left, before.left) << "the row scrolled";
    EXPECT_NE(a->Manager()->FindSubclassWindow(scroller), nullptr);
    delete a;
}

TEST_F(TabSubclassTest, WithoutTheAdapterThePagesAreNative)
{
    TPageControl* pages = MakePages(3);
    const TRect all {0, 0, pages->Width(), pages->Height()};
    const Bitmap native = Shot(pages);
    TzpaMantler* a = Adapt();
    EXPECT_FALSE(Same(Shot(pages), native, all));
    delete a;
    PumpFor(50);
    // Tabs, frame and the page itself: exactly what showed before the hook (the page once kept
    // the skin's fill).
    EXPECT_EQ(Differences(Shot(pages), native, all), 0) << "native again";
    const TRect t1 = TabRect(pages, 1);
    screen.Click(pages->ClientToScreen({t1.left + t1.Width() / 2, t1.top + t1.Height() / 2}));
    EXPECT_EQ(pages->ActivePageIndex(), 1) << "and its tabs still work";
}

} // namespace
} // namespace zp::test
