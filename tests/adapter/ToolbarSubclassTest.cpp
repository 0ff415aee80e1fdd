// The adapter's tool bar on the headless screen: the bar from the tool-bar panel description, its
// buttons in the speed-button look by state (hot through the tracking timer, held, checked, a
// drop-down button while its menu is open), images grey when disabled, separators, and the bar
// painting and working as before once the adapter goes.

#include "BarFixture.h"

#include "adapter/BarBackground.h"
#include "adapter/ButtonFamily.h"
#include "controls/looks/SkinPart.h"
#include "platform/comctl/ToolBar.h"
#include "platform/comctrls/ToolBar.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Picture.h"

namespace zp::test {
namespace {

constexpr TColor kRed = TColor(0x0000FF);
constexpr TColor kGreen = TColor(0x00FF00);

class ToolbarSubclassTest : public BarFixture {
protected:
    // A flat bar with captions: Open (image 0), a separator, Bold (checked), More (drop-down with
    // a menu) and Print (image 1, disabled).
    TToolBar* MakeBar(bool flat = true)
    {
        images = new TImageList(form);
        Bitmap strip(32, 16, PixelFormat::Bgr24);
        strip.Fill(kRed);
        DC(&strip).FillRect(TRect(16, 0, 32, 16), kGreen);
        TBitmap picture;
        picture.SetImage(std::move(strip));
        images->Add(picture, nullptr);

        menu = new TPopupMenu(form);
        auto* item = new TMenuItem(menu);
        item->SetCaption("More items");
        menu->Items()->Add(item);

        bar = new TToolBar(form);
        bar->SetParent(form);
        bar->SetFlat(flat);
        bar->SetShowCaptions(true);
        bar->SetButtonWidth(60);
        bar->SetButtonHeight(40);
        bar->SetHeight(46);
        bar->SetImages(images);
        const char* captions[] = {"Open", "", "Bold", "More", "Print"};
        for (int i = 0; i < 5; ++i) {
            auto* b = new TToolButton(form);
            b->SetParent(bar);
            b->SetCaption(captions[i]);
            buttons.push_back(b);
        }
        buttons[0]->SetImageIndex(0);
        buttons[0]->OnClick = [this](TObject*) { ++clicks; };
        buttons[1]->SetStyle(tbsSeparator);
        buttons[2]->SetStyle(tbsCheck);
        buttons[2]->SetDown(true);
        buttons[3]->SetStyle(tbsDropDown);
        buttons[3]->SetDropdownMenu(menu);
        buttons[4]->SetImageIndex(1);
        buttons[4]->SetEnabled(false);
        ProcessMessages();
        return bar;
    }
    TzpaMantler* Adapt(const char* skin = "classic")
    {
        TzpaMantler* a = MakeListAdapter(TzpaList::ToolBar, "ttoolbar", Skin(skin));
        subclass = dynamic_cast<TzpaToolbarSubclass*>(SubclassOf(a, bar));
        EXPECT_NE(subclass, nullptr);
        return a;
    }
    TRect ItemRect(int i)
    {
        TRect r;
        SendMessage(bar->Handle(), TB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    TPoint ScreenPoint(TPoint p) { return bar->ClientToScreen(p); }
    static TPoint Mid(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    TPoint Centre(int i) { return ScreenPoint(Mid(ItemRect(i))); }
    const TzpDataSkinButtonControl& Button() { return Desc<TzpDataSkinButtonControl>("resizetoolbutton"); }
    // The speed-button face S composed at r's size.
    Bitmap Face(const TRect& S, const TRect& r)
    {
        const auto& d = Button();
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        ComposeStateImage(PartGeometryOf(d), false, r.Width(), r.Height(), S, Picture(d), out);
        return out;
    }
    // The skinned bar without buttons.
    Bitmap Background()
    {
        Bitmap out(bar->Width(), bar->Height(), PixelFormat::Bgr24);
        DC dc(&out);
        FillBarBackground(
            dc, *skinData, Desc<TzpDataSkinPanelControl>("resizetoolpanel"), out.Width(), out.Height());
        return out;
    }
    // The pixels of the button's frame ring (its outer 3 pixels) that differ from expected (a
    // bitmap of the button's size; at: where the button is in shown).
    static int RingDifferences(
        const Bitmap& shown, const TRect& at, const Bitmap& expected, TPoint from = {0, 0})
    {
        int n = 0;
        for (int y = 0; y < at.Height(); ++y)
            for (int x = 0; x < at.Width(); ++x) {
                const bool ring = x < 3 || y < 3 || x >= at.Width() - 3 || y >= at.Height() - 3;
                if (ring
                    && shown.GetPixel(at.left + x, at.top + y) != expected.GetPixel(from.x + x, from.y + y))
                    ++n;
            }
        return n;
    }
    // The face part of the drop-down button and its arrow part.
    TRect FacePart(int i)
    {
        return {ItemRect(i).left, ItemRect(i).top, ItemRect(i).right - 13, ItemRect(i).bottom};
    }
    TRect ArrowPart(int i)
    {
        return {ItemRect(i).right - 13, ItemRect(i).top, ItemRect(i).right, ItemRect(i).bottom};
    }
    void AwayFromTheBar()
    {
        screen.MoveTo({2, 2});
        PumpFor(100);
    }

    TImageList* images = nullptr;
    TPopupMenu* menu = nullptr;
    TToolBar* bar = nullptr;
    std::vector<TToolButton*> buttons;
    TzpaToolbarSubclass* subclass = nullptr;
    int clicks = 0;
};

TEST_F(ToolbarSubclassTest, ButtonsShowTheSpeedButtonLookByState)
{
    MakeBar();
    Adapt();
    const auto& d = Button();
    AwayFromTheBar();
    Bitmap shown = Shot(bar);
    const Bitmap background = Background();
    // A flat bar shows no face for a button that is neither hot nor down: the bar shows through.
    EXPECT_EQ(RingDifferences(shown, ItemRect(0), background, ItemRect(0).TopLeft()), 0) << "normal";
    EXPECT_EQ(RingDifferences(shown, ItemRect(2), Face(d.downskinrect, ItemRect(2))), 0) << "checked";
    EXPECT_EQ(shown.GetPixel(Mid(ItemRect(0)).x, ItemRect(0).top + 12), kRed) << "its image";

    // Hover: the pointer over the button, seen by the tracking timer.
    screen.MoveTo(Centre(0));
    PumpFor(100);
    EXPECT_EQ(subclass->HotButton(), 0);
    EXPECT_EQ(RingDifferences(Shot(bar), ItemRect(0), Face(d.activeskinrect, ItemRect(0))), 0) << "hot";
    // Moving on to another button moves the hot look with it.
    screen.MoveTo(Centre(2));
    screen.MoveTo(Centre(4));
    PumpFor(100);
    shown = Shot(bar);
    EXPECT_EQ(RingDifferences(shown, ItemRect(0), background, ItemRect(0).TopLeft()), 0) << "no longer hot";
    EXPECT_EQ(RingDifferences(shown, ItemRect(4), background, ItemRect(4).TopLeft()), 0)
        << "a disabled button is never hot";

    // Held, then clicked.
    screen.MoveTo(Centre(0));
    PumpFor(100);
    screen.Press(Centre(0));
    EXPECT_EQ(RingDifferences(Shot(bar), ItemRect(0), Face(d.downskinrect, ItemRect(0))), 0) << "held";
    screen.Release(Centre(0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(RingDifferences(Shot(bar), ItemRect(0), Face(d.activeskinrect, ItemRect(0))), 0) << "released";

    // The pointer gone from the form: the timer takes the hot look away.
    AwayFromTheBar();
    EXPECT_EQ(RingDifferences(Shot(bar), ItemRect(0), background, ItemRect(0).TopLeft()), 0) << "left";
}

TEST_F(ToolbarSubclassTest, DisabledImageIsGreyAndSeparatorIsABevel)
{
    MakeBar();
    Adapt();
    AwayFromTheBar();
    const Bitmap shown = Shot(bar);
    const TzpSkinColors& colors = skinData->SkinColors();
    // Pure green in grey: (174 x 255) / 256 = 173 in every channel.
    const TRect print = ItemRect(4);
    EXPECT_EQ(shown.GetPixel(Mid(print).x, print.top + 12), TColor(0xADADAD));
    // The disabled caption is in the skin's button shadow colour, the enabled one is not.
    auto hasColor = [&](const TRect& r, TColor c) {
        for (int y = r.top + 20; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (shown.GetPixel(x, y) == ColorToRGB(c))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColor(print, colors.cbtnshadow));
    EXPECT_FALSE(hasColor(ItemRect(0), colors.cbtnshadow));
    // The separator: two pixels in its middle, shadow then highlight; no image.
    const TRect sep = ItemRect(1);
    const int c = sep.left + sep.Width() / 2;
    const int y = sep.top + sep.Height() / 2;
    EXPECT_EQ(shown.GetPixel(c - 1, y), ColorToRGB(colors.cbtnshadow));
    EXPECT_EQ(shown.GetPixel(c, y), ColorToRGB(colors.cbtnhighlight));
    EXPECT_EQ(shown.GetPixel(c - 2, y), Background().GetPixel(c - 2, y));
}

// While its menu is open a drop-down button shows its face hot and its arrow part down; the menu
// is the button's own and the look comes back when it closes.
TEST_F(ToolbarSubclassTest, DropDownButtonWhileItsMenuIsOpen)
{
    MakeBar();
    Adapt();
    const auto& d = Button();
    AwayFromTheBar();
    const Bitmap background = Background();
    Bitmap shown = Shot(bar);
    ASSERT_FALSE(d.menumarkerrect.IsEmpty());
    // The arrow's marker, centred in the arrow part, one pixel low.
    const TRect arrow = ArrowPart(3);
    const TRect& m = d.menumarkerrect;
    const TPoint markerAt {
        arrow.left + arrow.Width() / 2 - m.Width() / 2, arrow.top + arrow.Height() / 2 - m.Height() / 2 + 1};
    int markerPixels = 0, wrong = 0;
    for (int y = 0; y < m.Height(); ++y)
        for (int x = 0; x < m.Width(); ++x) {
            const TColor p = Picture(d).GetPixel(m.left + x, m.top + y);
            if (p == d.menumarkertransparentcolor)
                continue;
            ++markerPixels;
            wrong += shown.GetPixel(markerAt.x + x, markerAt.y + y) != p;
        }
    EXPECT_GT(markerPixels, 0);
    EXPECT_EQ(wrong, 0) << "the marker";

    bool shownMenu = false;
    int faceWrong = -1, arrowWrong = -1, dropped = -2;
    screen.SetIdleHandler([&] {
        if (!menu->PopupShown())
            return false;
        shownMenu = true;
        dropped = subclass->DropDownButton();
        const Bitmap open = Shot(bar);
        faceWrong = RingDifferences(open, FacePart(3), Face(d.activeskinrect, FacePart(3)));
        arrowWrong = 0;
        const Bitmap down = Face(d.downskinrect, arrow);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < arrow.Width(); ++x)
                arrowWrong += open.GetPixel(arrow.left + x, arrow.top + y) != down.GetPixel(x, y);
        menu->ClosePopup();
        return true;
    });
    screen.Press(ScreenPoint(Mid(arrow)));
    screen.SetIdleHandler({});
    screen.Release(ScreenPoint(Mid(arrow)));
    EXPECT_TRUE(shownMenu);
    EXPECT_EQ(dropped, 3);
    EXPECT_EQ(faceWrong, 0) << "the face hot";
    EXPECT_EQ(arrowWrong, 0) << "the arrow part down";
    EXPECT_EQ(subclass->DropDownButton(), -1);
    AwayFromTheBar();
    EXPECT_EQ(RingDifferences(Shot(bar), FacePart(3), background, FacePart(3).TopLeft()), 0) << "back";
}

// A raised bar draws every button's face; captions show below the images, or at their right on a
// list bar.
TEST_F(ToolbarSubclassTest, RaisedAndListBars)
{
    MakeBar(false);
    Adapt();
    const auto& d = Button();
    AwayFromTheBar();
    EXPECT_EQ(RingDifferences(Shot(bar), ItemRect(0), Face(d.skinrect, ItemRect(0))), 0) << "raised";
    const int imageTop = ItemRect(0).top + 12;
    const int centre = Mid(ItemRect(0)).x;
    EXPECT_EQ(Shot(bar).GetPixel(centre, imageTop), kRed);

    bar->SetList(true);
    ProcessMessages();
    AwayFromTheBar();
    // The image moves left of the centre by half the caption's width.
    const Bitmap shown = Shot(bar);
    const TRect r = ItemRect(0);
    int imageRight = -1;
    for (int x = r.left; x < r.right; ++x)
        if (shown.GetPixel(x, Mid(r).y) == kRed)
            imageRight = x;
    EXPECT_GE(imageRight, 0);
    EXPECT_LT(imageRight, centre) << "the image stands left of the caption";
}

// The panel description's "bgpictureindex" picture is the bar's background: tiled, or stretched.
TEST_F(ToolbarSubclassTest, BackgroundPictureTiledOrStretched)
{
    MakeBar();
    Adapt();
    auto& panel = Desc<TzpDataSkinPanelControl>("resizetoolpanel");
    // Any picture of the skin smaller than the bar serves.
    int index = -1;
    for (size_t i = 0; i < skinData->ActivePictures().size(); ++i) {
        const Bitmap* p = skinData->ActivePictures()[i].get();
        if (p && p->Width() > 4 && p->Width() < bar->Width() / 2 && p->Height() < bar->Height()) {
            index = int(i);
            break;
        }
    }
    ASSERT_GE(index, 0);
    const Bitmap& P = *skinData->ActivePictures()[size_t(index)];
    panel.bgpictureindex = index;
    panel.stretcheffect = false;
    subclass->Repaint();
    AwayFromTheBar();
    Bitmap shown = Shot(bar);
    // Right of the buttons the tiles show: pixel (x, y) is the picture's (x mod w, y mod h).
    const int x0 = ItemRect(4).right + 2;
    int wrong = 0;
    for (int y = 0; y < bar->Height(); ++y)
        for (int x = x0; x < bar->Width(); ++x)
            wrong += shown.GetPixel(x, y) != P.GetPixel(x % P.Width(), y % P.Height());
    EXPECT_EQ(wrong, 0) << "tiled";

    panel.stretcheffect = true;
    panel.stretchtype = zpstFull;
    subclass->Repaint();
    shown = Shot(bar);
    EXPECT_EQ(shown.GetPixel(bar->Width() - 1, bar->Height() - 1), P.GetPixel(P.Width() - 1, P.Height() - 1))
        << "stretched to the bar";
}

TEST_F(ToolbarSubclassTest, GivenBackTheBarPaintsAndWorksAsBefore)
{
    MakeBar();
    AwayFromTheBar();
    const Bitmap native = Shot(bar);
    TzpaMantler* a = Adapt();
    AwayFromTheBar();
    const TRect all {0, 0, bar->Width(), bar->Height()};
    EXPECT_GT(Differences(native, Shot(bar), all), 0) << "skinned";
    EXPECT_TRUE(a->UncoveredControls().empty()) << "the coverage report counts the bar as skinned";
    delete a;
    AwayFromTheBar();
    EXPECT_EQ(Differences(native, Shot(bar), all), 0) << "native again";
    screen.Click(Centre(0));
    EXPECT_EQ(clicks, 1) << "clicks still work";
    bool shownMenu = false;
    screen.SetIdleHandler([&] {
        if (!menu->PopupShown())
            return false;
        shownMenu = true;
        menu->ClosePopup();
        return true;
    });
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Press(ScreenPoint(Mid(ArrowPart(3))));
    screen.SetIdleHandler({});
    screen.Release(ScreenPoint(Mid(ArrowPart(3))));
    EXPECT_TRUE(shownMenu) << "the drop-down still opens its menu";
}

TEST_F(ToolbarSubclassTest, SkinSwitchReskinsTheBar)
{
    MakeBar();
    TzpaMantler* a = Adapt("classic");
    AwayFromTheBar();
    const Bitmap classic = Shot(bar);
    // Relayed to the adapter as a skinned form does.
    Skin("obsidian");
    a->ChangeSkinData();
    AwayFromTheBar();
    const Bitmap obsidian = Shot(bar);
    const TRect all {0, 0, bar->Width(), bar->Height()};
    EXPECT_GT(Differences(classic, obsidian, all), 0);
    EXPECT_EQ(RingDifferences(obsidian, ItemRect(2), Face(Button().downskinrect, ItemRect(2))), 0)
        << "the checked button in the new skin";
}

} // namespace
} // namespace zp::test
