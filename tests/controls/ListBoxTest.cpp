// The skinned list box: rows drawn from the description by state, the scroll bar that appears
// when the rows do not fit, selection by mouse and keys, the wheel, and skin changes.

#include "ControlsFixture.h"

#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class ListBoxTest : public ControlsFixture {
protected:
    TzpSkinListBox* MakeList(int items, TzpSkinData* skin = nullptr, int height = 150)
    {
        auto* l = Make<TzpSkinListBox>(TRect::FromSize(20, 20, 160, height), skin);
        for (int i = 0; i < items; ++i)
            l->Items()->Add("Line " + std::to_string(i));
        // Each click event bumps clicks, so a single mouse click must leave it at exactly 1.
        l->OnListBoxClick = [this](TObject*) { ++clicks; };
        ProcessMessages();
        return l;
    }
    // Reads the description from the fixture's skinData, not from a list's own skin, so the skin
    // must have been loaded through Skin first. The reference dynamic_cast throws if the found
    // control is not a list box description.
    const TzpDataSkinListBox& Desc(const char* name = "listbox")
    {
        return dynamic_cast<const TzpDataSkinListBox&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl(name))]);
    }
    // The screen point in the middle of a row's left part (clear of the text's end).
    TPoint RowPoint(TzpSkinListBox* l, int row)
    {
        // The point lies 8 px in from the row's right edge at its vertical middle, in the inner
        // list's client space, turned into screen space for injected input.
        TzpListBox* inner = l->ListBox();
        const TRect r = inner->ItemRect(row);
        return inner->ClientToScreen({r.right - 8, (r.top + r.bottom) / 2});
    }
    int clicks = 0;
};

TEST_F(ListBoxTest, ScrollBarAppearsOnlyWhenTheRowsDoNotFit)
{
    TzpSkinListBox* l = MakeList(3, Skin("glacier"));
    // Three rows leave room for at least six in a height of 150, so no bar is made.
    EXPECT_GE(l->ListBox()->VisibleRows(), 6);
    EXPECT_EQ(l->VScrollBar(), nullptr);
    // Stops at the first count that no longer fits, the point where the bar must appear.
    while (l->Items()->Count() <= l->ListBox()->VisibleRows())
        l->Items()->Add("more");
    ASSERT_NE(l->VScrollBar(), nullptr);
    TzpSkinScrollBar* bar = l->VScrollBar();
    const auto& d = Desc();
    EXPECT_EQ(bar->SkinDataName(), d.vscrollbarname);
    // The bar's right edge follows the description's client right, shifted by how much wider the
    // control is than the skin picture.
    EXPECT_EQ(bar->Left() + bar->Width(), d.clientrect.right + l->Width() - d.skinrect.Width())
        << "at the right inside the client area";
    // The inner list ends exactly where the bar starts, with no gap or overlap.
    EXPECT_EQ(l->ListBox()->Left() + l->ListBox()->Width(), bar->Left());
    l->Items()->Clear();
    EXPECT_EQ(l->VScrollBar(), nullptr);
}

TEST_F(ListBoxTest, SelectedAndFocusedRowsShowTheirPictures)
{
    TzpSkinData* skin = Skin("classic");
    TzpSkinListBox* l = MakeList(4, skin);
    l->SetItemIndex(1);
    const auto& d = Desc();
    const Bitmap& picture = *skin->ActivePictures()[size_t(d.pictureindex)];
    TzpListBox* inner = l->ListBox();
    // Pumps messages first, so the last change (selection or focus) is painted before the pixel 1
    // px below the row's top is read.
    auto rowPixel = [&](int row, int x) {
        ProcessMessages();
        const TRect r = inner->ItemRect(row);
        return screen.PixelAt(inner->ClientToScreen({r.left + x, r.top + 1}));
    };
    // The fixed left end of the row picture, 1:1 (clear of the text).
    EXPECT_EQ(rowPixel(1, 1), picture.GetPixel(d.activeitemrect.left + 1, d.activeitemrect.top + 1));
    EXPECT_EQ(rowPixel(0, 1), picture.GetPixel(d.itemrect.left + 1, d.itemrect.top + 1));
    // Focus moves the selected row from the active picture to the focus picture.
    inner->SetFocus();
    EXPECT_EQ(rowPixel(1, 1), picture.GetPixel(d.focusitemrect.left + 1, d.focusitemrect.top + 1));
}

// An image added to the list after it was given to the list box shows at once.
TEST_F(ListBoxTest, RowsShowImagesAddedToTheirListLater)
{
    TzpSkinListBox* l = MakeList(2);
    auto* images = new TImageList(form);
    l->SetImages(images);
    l->SetImageIndex(0);
    ProcessMessages();
    TzpListBox* inner = l->ListBox();
    const TRect r = inner->ItemRect(0);
    // Captures once per call and counts pure red inside row 0's rectangle, mapped from inner
    // client to screen.
    auto redPixels = [&] {
        const Bitmap shot = screen.Capture();
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const TPoint p = inner->ClientToScreen({x, y});
                n += shot.GetPixel(p.x, p.y) == clRed;
            }
        return n;
    };
    EXPECT_EQ(redPixels(), 0);
    AddSolidImage(*images, clRed, 16);
    ProcessMessages();
    // At least half of the 16×16 image must show.
    EXPECT_GE(redPixels(), 16 * 16 / 2);
}

TEST_F(ListBoxTest, WithoutSkinTheSelectedRowIsHighlighted)
{
    TzpSkinListBox* l = MakeList(4);
    l->SetItemIndex(2);
    TzpListBox* inner = l->ListBox();
    const TRect r = inner->ItemRect(2);
    EXPECT_EQ(Pixel(inner, {r.right - 3, r.top + 3}), ColorToRGB(clHighlight));
    // Three pixels above row 2 lies row 1, which is not selected.
    EXPECT_EQ(Pixel(inner, {r.right - 3, r.top - 3}), ColorToRGB(clWindow));
    EXPECT_EQ(Pixel(inner, {5, inner->Height() - 2}), ColorToRGB(clWindow)) << "below the last row";
}

TEST_F(ListBoxTest, RowCountSetsTheHeight)
{
    Skin("glacier");
    TzpSkinListBox* l = MakeList(10, skinData);
    l->SetRowCount(5);
    const auto& d = Desc();
    EXPECT_EQ(l->ItemHeight(), d.itemrect.Height());
    // The skin frame (skin height less the client rect's span) plus five rows of the description's
    // row height.
    EXPECT_EQ(
        l->Height(), d.skinrect.Height() + 5 * d.itemrect.Height() + d.clientrect.top - d.clientrect.bottom);
}

TEST_F(ListBoxTest, SelectsByClickKeysAndScrollsByWheelAndBar)
{
    TzpSkinListBox* l = MakeList(100, nullptr, 106); // five rows of 20
    TzpListBox* inner = l->ListBox();
    ASSERT_EQ(inner->VisibleRows(), 5);
    screen.Click(RowPoint(l, 2));
    EXPECT_EQ(l->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    struct Step {
        int key;
        int index, top;
    };
    // Down: 2→3. Page down jumps 4 to 7, which puts the top at 3 so row 7 is the last of five
    // shown. End goes to 99 with top 95. Page up reaches 95, already the top. Up to 94 scrolls the
    // top along. Home returns to 0.
    const Step steps[] = {{VK_DOWN, 3, 0}, {VK_NEXT, 7, 3}, {VK_END, 99, 95}, {VK_PRIOR, 95, 95},
        {VK_UP, 94, 94}, {VK_HOME, 0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        screen.KeyPress(s.key);
        EXPECT_EQ(l->ItemIndex(), s.index);
        EXPECT_EQ(l->TopIndex(), s.top);
        EXPECT_EQ(l->VScrollBar()->Position(), s.top) << "the bar follows the list";
    }
    screen.Wheel(Centre(inner), -WHEEL_DELTA);
    // One notch down moves the top from 0 to 3.
    EXPECT_EQ(l->TopIndex(), 3);
    EXPECT_EQ(l->ItemIndex(), 0) << "the wheel scrolls, it does not select";
    // The bar's increase button scrolls the list a row.
    TzpSkinScrollBar* bar = l->VScrollBar();
    // Five pixels above the bar's bottom lies the increase button. It moves the top from 3 to 4.
    screen.Click(bar->ClientToScreen({bar->Width() / 2, bar->Height() - 5}));
    EXPECT_EQ(l->TopIndex(), 4);
    int doubles = 0;
    l->OnListBoxDblClick = [&](TObject*) { ++doubles; };
    // With the top at 4, rows 4 … 8 show, so row 6 is on screen.
    screen.DoubleClick(RowPoint(l, 6));
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(l->ItemIndex(), 6);
}

TEST_F(ListBoxTest, SkinChangeTakesTheNewRowHeightAndScrollBar)
{
    TzpSkinListBox* l = MakeList(40, nullptr);
    EXPECT_EQ(l->ItemHeight(), 20);
    ASSERT_NE(l->VScrollBar(), nullptr);
    EXPECT_EQ(l->VScrollBar()->Width(), 19);
    l->SetSkinData(Skin("obsidian"));
    EXPECT_EQ(l->ItemHeight(), Desc().itemrect.Height());
    const auto& bar = *skinData->SkinControls()[size_t(skinData->FindSkinControl(Desc().vscrollbarname))];
    ASSERT_NE(l->VScrollBar(), nullptr);
    EXPECT_EQ(l->VScrollBar()->Width(), bar.skinrect.Width());
    // A non-negative index means the new bar found its description in the new skin.
    EXPECT_GE(l->VScrollBar()->DescriptionIndex(), 0);
}

TEST_F(ListBoxTest, OutOfRangeIndexIsClamped)
{
    TzpSkinListBox* l = MakeList(3);
    l->SetItemIndex(10);
    // An index past the end clamps to the last row. A negative one clears the selection to -1.
    EXPECT_EQ(l->ItemIndex(), 2);
    l->SetItemIndex(-7);
    EXPECT_EQ(l->ItemIndex(), -1);
    // A negative size must leave zero visible rows rather than a negative count.
    l->SetBounds(20, 20, -5, -5);
    ProcessMessages();
    EXPECT_EQ(l->ListBox()->VisibleRows(), 0);
}

} // namespace
} // namespace zp::test
