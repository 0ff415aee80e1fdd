// The adapter's cool bar on the headless screen: the bar from the cool-bar panel description, each
// band framed with its gripper and caption, a band's child still on top, a skin switch, and the
// bar painting as before once the adapter goes.

#include "BarFixture.h"

#include "adapter/BarBackground.h"
#include "platform/comctl/Rebar.h"
#include "platform/comctrls/CoolBar.h"
#include "platform/stdctrls/Edit.h"

namespace zp::test {
namespace {

class CoolBarSubclassTest : public BarFixture {
protected:
    // Two bands in a row: "Address" holding an edit, and "Search".
    TCoolBar* MakeBar(bool bandBorders = true)
    {
        bar = new TCoolBar(form);
        bar->SetParent(form);
        bar->SetBandBorderStyle(bandBorders);
        edit = new TEdit(form);
        edit->SetParent(bar);
        edit->SetBounds(0, 0, 100, 21);
        bar->Bands()->BeginUpdate();
        TCoolBand* first = bar->Bands()->Add();
        first->SetText("Address");
        first->SetControl(edit);
        first->SetWidth(250);
        first->SetMinHeight(21);
        TCoolBand* second = bar->Bands()->Add();
        second->SetText("Search");
        second->SetBreak(false);
        second->SetMinHeight(21);
        bar->Bands()->EndUpdate();
        ProcessMessages();
        return bar;
    }
    TzpaMantler* Adapt(const char* skin = "classic")
    {
        return MakeListAdapter(TzpaList::CoolBar, "tcoolbar", Skin(skin));
    }
    TRect BandRect(int i)
    {
        TRect r;
        SendMessage(bar->Handle(), RB_GETRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    TRect Borders(int i)
    {
        TRect r;
        SendMessage(bar->Handle(), RB_GETBANDBORDERS, WPARAM(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    Bitmap Background()
    {
        Bitmap out(bar->Width(), bar->Height(), PixelFormat::Bgr24);
        DC dc(&out);
        FillBarBackground(dc, *skinData, Desc<TzpDataSkinPanelControl>("panel"), out.Width(), out.Height());
        return out;
    }
    void Settle()
    {
        screen.MoveTo({2, 2});
        PumpFor(100);
    }

    TCoolBar* bar = nullptr;
    TEdit* edit = nullptr;
};

TEST_F(CoolBarSubclassTest, BandsAreFramedWithGripperAndCaption)
{
    MakeBar();
    Adapt();
    Settle();
    const Bitmap shown = Shot(bar);
    const TzpSkinColors& colors = skinData->SkinColors();
    const TColor light = ColorToRGB(colors.cbtnhighlight), dark = ColorToRGB(colors.cbtnshadow);
    const TRect B = BandRect(1).Inflated(1, 1);
    const int mid = B.top + B.Height() / 2;
    // The raised frame one pixel outside the band (where that is still on the bar).
    EXPECT_EQ(shown.GetPixel(B.left, mid), light);
    EXPECT_EQ(shown.GetPixel(BandRect(0).right, mid), dark);
    EXPECT_EQ(shown.GetPixel(B.left + 20, B.bottom - 1), dark);
    // The gripper: two raised bevels.
    for (int x : {3, 6}) {
        EXPECT_EQ(shown.GetPixel(B.left + x, mid), light) << x;
        EXPECT_EQ(shown.GetPixel(B.left + x + 1, mid), dark) << x;
    }
    // The caption in the skin's button-text colour, within the header.
    int text = 0;
    for (int y = B.top; y < B.bottom; ++y)
        for (int x = B.left + 10; x < B.left + Borders(1).left; ++x)
            text += shown.GetPixel(x, y) == ColorToRGB(colors.cbtntext);
    EXPECT_GT(text, 0);
    // Elsewhere the panel's background; the band's child paints itself on top.
    const Bitmap background = Background();
    const TRect after = BandRect(1);
    EXPECT_EQ(shown.GetPixel(after.right - 20, mid), background.GetPixel(after.right - 20, mid));
    const TPoint inEdit = edit->ClientToScreen({edit->Width() / 2, edit->Height() / 2});
    EXPECT_EQ(screen.PixelAt(inEdit), ColorToRGB(edit->Color()));
}

TEST_F(CoolBarSubclassTest, GivenBackTheBarPaintsAsBeforeAndASkinSwitchReskinsIt)
{
    MakeBar();
    Settle();
    const Bitmap native = Shot(bar);
    TzpaMantler* a = Adapt("classic");
    Settle();
    const Bitmap classic = Shot(bar);
    const TRect all {0, 0, bar->Width(), bar->Height()};
    EXPECT_GT(Differences(native, classic, all), 0) << "skinned";
    Skin("obsidian");
    a->ChangeSkinData();
    Settle();
    const Bitmap obsidian = Shot(bar);
    EXPECT_GT(Differences(classic, obsidian, all), 0) << "re-skinned";
    EXPECT_EQ(obsidian.GetPixel(BandRect(1).right - 20, 4), Background().GetPixel(BandRect(1).right - 20, 4));
    delete a;
    Settle();
    EXPECT_EQ(Differences(native, Shot(bar), all), 0) << "native again";
}

} // namespace
} // namespace zp::test
