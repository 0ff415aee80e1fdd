// The combo box's drop-down list hooked on its own (as the combo box member hooks it): its bar is
// drawn from the skin, its arrows, track, thumb and the wheel move the list, and the list's own
// bar is back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/ComboListBoxSubclass.h"
#include "platform/comctl/ComboBox.h"
#include "platform/comctl/ListBox.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class ComboListBoxSubclassTest : public AdapterFixture {
protected:
    // A dropped-down combo box of 30 items; the list's window.
    HWND DropList()
    {
        combo = Make<TComboBox>(TRect::FromSize(20, 20, 160, 24));
        for (int i = 0; i < 30; ++i)
            combo->Items()->Add("item " + std::to_string(i));
        combo->SetFocus(); // the wheel goes to the focused combo box, which hands it to its list
        combo->SetDroppedDown(true);
        ProcessMessages();
        COMBOBOXINFO info;
        GetComboBoxInfo(combo->Handle(), &info);
        return info.hwndList;
    }
    TzpaComboListBoxSubclass* Hook(TzpaMantler* a, HWND list)
    {
        a->Manager()->HookWindowWith(list, &TzpaComboListBoxSubclass::Class());
        ProcessMessages();
        return dynamic_cast<TzpaComboListBoxSubclass*>(a->Manager()->FindSubclassWindow(list));
    }
    Bitmap ShotOf(HWND wnd, const TRect& r)
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        const TPoint o = GetWindowRect(wnd).TopLeft();
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + r.left + x, o.y + r.top + y));
        return out;
    }
    int PictureDifferences(HWND wnd, const TRect& r, const TRect& S)
    {
        const auto& d = dynamic_cast<const TzpDataSkinScrollBarControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("vscrollbar"))]);
        const Bitmap& picture = *skinData->ActivePictures()[size_t(d.pictureindex)];
        const TRect source = S; // picture coordinates
        const Bitmap shown = ShotOf(wnd, r);
        int n = 0;
        for (int y = 0; y < std::min(r.Height(), source.Height()); ++y)
            for (int x = 0; x < std::min(r.Width(), source.Width()); ++x)
                n += shown.GetPixel(x, y) != picture.GetPixel(source.left + x, source.top + y);
        return n;
    }
    const TzpDataSkinScrollBarControl& Bar()
    {
        return dynamic_cast<const TzpDataSkinScrollBarControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("vscrollbar"))]);
    }
    static TPoint Centre(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    TPoint ScreenOf(HWND wnd, TPoint p) { return GetWindowRect(wnd).TopLeft() + p; }
    int Top(HWND list) { return int(SendMessage(list, LB_GETTOPINDEX, 0, 0)); }

    TComboBox* combo = nullptr;
};

TEST_F(ComboListBoxSubclassTest, TheListsBarIsSkinnedAndMovesTheList)
{
    const HWND list = DropList();
    ASSERT_TRUE(list && IsWindowVisible(list));
    const TRect whole {0, 0, GetWindowRect(list).Width(), GetWindowRect(list).Height()};
    const Bitmap native = ShotOf(list, whole);
    TzpaMantler* a = MakeAdapter({}, Skin("classic"));
    TzpaComboListBoxSubclass* s = Hook(a, list);
    ASSERT_NE(s, nullptr);
    const TzpaBarParts b = s->Parts();
    ASSERT_FALSE(b.bar.IsEmpty());
    ASSERT_FALSE(b.disabled);
    EXPECT_GT(Differences(ShotOf(list, whole), native, b.bar), 0);
    const auto& d = Bar();
    EXPECT_EQ(PictureDifferences(list, b.Dec(), d.downbuttonrect.Translated(d.skinrect.TopLeft())), 0);
    EXPECT_EQ(PictureDifferences(list, b.Inc(), d.upbuttonrect.Translated(d.skinrect.TopLeft())), 0);
    EXPECT_EQ(b.thumbStart, b.Track().top) << "the thumb starts at the top";

    // The increment arrow: one item down, shown pressed while held; the list stays open.
    const TPoint inc = ScreenOf(list, Centre(b.Inc()));
    screen.MoveTo(inc);
    ProcessMessages();
    screen.Press(inc);
    ProcessMessages();
    EXPECT_EQ(Top(list), 1);
    EXPECT_EQ(PictureDifferences(list, s->Parts().Inc(), d.downupbuttonrect), 0);
    screen.Release(inc);
    ProcessMessages();
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_TRUE(combo->DroppedDown());

    // The wheel, one item each way.
    screen.Wheel(ScreenOf(list, {10, 10}), -120);
    ProcessMessages();
    EXPECT_EQ(Top(list), 2);
    screen.Wheel(ScreenOf(list, {10, 10}), 120);
    ProcessMessages();
    EXPECT_EQ(Top(list), 1);

    // The track below the thumb: a page; the thumb dragged to the end: the last page.
    const TzpaBarParts moved = s->Parts();
    EXPECT_GT(moved.thumbStart, b.thumbStart) << "the thumb follows the list";
    screen.Click(ScreenOf(list, {Centre(moved.bar).x, moved.Inc().top - 2}));
    ProcessMessages();
    EXPECT_GT(Top(list), 2);
    const TzpaBarParts now = s->Parts();
    const TPoint thumb = ScreenOf(list, {Centre(now.bar).x, (now.thumbStart + now.thumbEnd) / 2});
    screen.Drag(thumb, {thumb.x, thumb.y + 400});
    ProcessMessages();
    const int rows = GetClientRect(list).Height() / int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(Top(list), 30 - rows);
    EXPECT_TRUE(combo->DroppedDown());
    EXPECT_EQ(s->Parts().thumbEnd, s->Parts().Track().bottom);
}

// Freeing the adapter gives the list its own bar back, and that bar works.
TEST_F(ComboListBoxSubclassTest, WithoutTheAdapterTheListsBarIsNative)
{
    const HWND list = DropList();
    const TRect whole {0, 0, GetWindowRect(list).Width(), GetWindowRect(list).Height()};
    screen.MoveTo({5, 5});
    ProcessMessages();
    const Bitmap native = ShotOf(list, whole);
    TzpaMantler* a = MakeAdapter({}, Skin("obsidian"));
    TzpaComboListBoxSubclass* s = Hook(a, list);
    ASSERT_NE(s, nullptr);
    const TRect inc = s->Parts().Inc();
    ASSERT_GT(Differences(ShotOf(list, whole), native, whole), 0);
    delete a;
    ProcessMessages();
    EXPECT_EQ(Differences(ShotOf(list, whole), native, whole), 0);
    screen.Click(ScreenOf(list, Centre(inc)));
    ProcessMessages();
    EXPECT_EQ(Top(list), 1) << "the native arrow still scrolls";
}

} // namespace
} // namespace zp::test
