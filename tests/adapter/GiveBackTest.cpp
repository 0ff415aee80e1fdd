// One form with a control of every kind the default lists take: with the adapter freed, or with
// no skin from the start, the form shows exactly what it showed before anything was hooked, and
// the controls still work.

#include "AdapterFixture.h"

#include "platform/comctrls/DateTimePicker.h"
#include "platform/comctrls/ListView.h"
#include "platform/comctrls/PageControl.h"
#include "platform/comctrls/ProgressBar.h"
#include "platform/comctrls/StatusBar.h"
#include "platform/comctrls/TrackBar.h"
#include "platform/comctrls/UpDown.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"

namespace zp::test {
namespace {

class GiveBackTest : public AdapterFixture {
protected:
    GiveBackTest()
    {
        form->SetBounds(20, 20, 760, 420);
        ProcessMessages();
        // Only the button, the check box and the edit are kept in fields, because the tests click
        // or read them after the adapter is gone; the other controls are there only to be painted.
        button = Make<TButton>(TRect::FromSize(10, 10, 80, 25));
        button->SetCaption("Button");
        // Counts clicks so the tests can see that a click still reaches the button's own handler,
        // both while the hooks are in place and after they are given back.
        button->OnClick = [this](TObject*) { ++clicks; };
        Make<TBitBtn>(TRect::FromSize(100, 10, 80, 25))->SetCaption("BitBtn");
        check = Make<TCheckBox>(TRect::FromSize(190, 10, 90, 20));
        check->SetCaption("Check");
        Make<TRadioButton>(TRect::FromSize(290, 10, 90, 20))->SetCaption("Radio");
        auto* speed = Make<TSpeedButton>(TRect::FromSize(390, 10, 60, 25));
        speed->SetCaption("Speed");
        edit = Make<TEdit>(TRect::FromSize(460, 10, 100, 21));
        auto* combo = Make<TComboBox>(TRect::FromSize(570, 10, 120, 21));
        combo->Items()->Add("one");
        combo->Items()->Add("two");

        auto* memo = Make<TMemo>(TRect::FromSize(10, 50, 150, 80));
        auto* list = Make<TListBox>(TRect::FromSize(170, 50, 120, 80));
        for (int i = 0; i < 12; ++i) {
            memo->Lines()->Add("line " + std::to_string(i));
            list->Items()->Add("item " + std::to_string(i));
        }
        auto* group = Make<TGroupBox>(TRect::FromSize(300, 50, 150, 80));
        group->SetCaption("Group");
        // Made with the group as parent, so it is not one of the form's own controls:
        // ExpectSameLook reaches it only through the group's rectangle and the whole-client check.
        Make<TRadioButton>(TRect::FromSize(10, 25, 100, 20), group)->SetCaption("Inside");
        Make<TPanel>(TRect::FromSize(460, 50, 120, 80))->SetCaption("Panel");
        Make<TDateTimePicker>(TRect::FromSize(590, 50, 130, 21));
        Make<TUpDown>(TRect::FromSize(590, 80, 17, 24));

        auto* pages = Make<TPageControl>(TRect::FromSize(10, 150, 300, 150));
        for (const char* caption : {"First", "Second"}) {
            // Each sheet is owned by the form and joins the page control through SetPageControl;
            // page 0 is then made active so the same sheet shows in every shot.
            auto* sheet = new TTabSheet(form);
            sheet->SetPageControl(pages);
            sheet->SetCaption(caption);
        }
        pages->SetActivePageIndex(0);
        Make<TListView>(TRect::FromSize(320, 150, 200, 120));
        auto* progress = Make<TProgressBar>(TRect::FromSize(530, 150, 150, 18));
        progress->SetPosition(40);
        Make<TTrackBar>(TRect::FromSize(530, 180, 150, 30));
        auto* status = Make<TStatusBar>(TRect::FromSize(0, 0, 100, 20));
        status->Panels()->Add()->SetText("Ready");
        // Parks the pointer at the screen's corner, so it stands at the same spot for the shot
        // taken before any adapter and for each shot after.
        screen.MoveTo({0, 0});
        ProcessMessages();
    }

    // Hooks the form in class mode with every default list except the labels'. The skin may be
    // null, in which case the controls are hooked but given no skin. The caller deletes the
    // returned adapter.
    TzpaMantler* Adapt(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->FillDefaultClassLists();
        a->List(TzpaList::Label)->Clear(); // labels are changed, not hooked: nothing is given back
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    TRect ClientArea() const { return {0, 0, form->ClientWidth(), form->ClientHeight()}; }
    // Pumps first so pending paints land, grabs the whole screen, then copies the client area
    // pixel by pixel into a 24-bit bitmap, starting from the screen position of the client origin.
    Bitmap ClientShot()
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        const TRect r = ClientArea();
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        const TPoint o = form->ClientToScreen({0, 0});
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + x, o.y + y));
        return out;
    }
    // Every control of the form whose pixels differ, named, so a failure says which one.
    void ExpectSameLook(const Bitmap& now, const Bitmap& before)
    {
        // Each direct child is compared inside its own bounds, clipped to the client area so that
        // a control reaching past the edge reads nothing outside the shots. The whole-client
        // comparison after the loop catches differences outside every child, such as the form's
        // own background.
        for (int i = 0; i < form->ControlCount(); ++i) {
            TControl* c = form->Controls(i);
            const TRect r = c->BoundsRect().Intersected(ClientArea());
            EXPECT_EQ(Differences(now, before, r), 0) << c->ClassName();
        }
        EXPECT_EQ(Differences(now, before, ClientArea()), 0);
    }

    // The controls the tests click or read back; the constructor sets them.
    TButton* button = nullptr;
    TCheckBox* check = nullptr;
    TEdit* edit = nullptr;
    int clicks = 0;
};

TEST_F(GiveBackTest, AFreedAdapterLeavesEveryControlAsItWas)
{
    const Bitmap before = ClientShot();
    for (const char* skin : {"obsidian", "glacier", "classic"}) {
        SCOPED_TRACE(skin);
        TzpaMantler* a = Adapt(Skin(skin));
        // The skin must really change the form, otherwise the equality after the delete would
        // prove nothing.
        EXPECT_GT(Differences(ClientShot(), before, ClientArea()), 0) << "skinned";
        // All three skins are hooked and freed on the same form, so anything a previous adapter
        // left behind shows up in the next comparison.
        delete a;
        ExpectSameLook(ClientShot(), before);
    }
    // And the controls still work.
    screen.Click(Centre(button));
    // One click after three adapters came and went: the handler was neither lost nor called more
    // than once.
    EXPECT_EQ(clicks, 1);
    screen.Click(Centre(check));
    EXPECT_TRUE(check->Checked());
    // The click gives the edit the focus, so the typed keys go to it.
    screen.Click(Centre(edit));
    screen.TypeText("typed");
    EXPECT_EQ(edit->Text(), "typed");
}

TEST_F(GiveBackTest, WithoutASkinEveryControlKeepsItsOwnLook)
{
    const Bitmap before = ClientShot();
    TzpaMantler* a = Adapt(nullptr);
    // More than ten hooks are in place, so the unchanged look below cannot come from a lack of
    // hooking.
    EXPECT_GT(a->Manager()->Hooks().Count(), 10);
    ExpectSameLook(ClientShot(), before);
    screen.Click(Centre(button));
    EXPECT_EQ(clicks, 1);
    delete a;
}

} // namespace
} // namespace zp::test
