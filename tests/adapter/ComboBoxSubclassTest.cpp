// The adapter's combo box on the headless screen: the drop-down button from the skin in its
// looks, the selected item drawn in the field, the drop-down list hooked once (only while the
// combo-list member exists), and the native look back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/ComboBoxSubclass.h"
#include "adapter/DropDownButton.h"
#include "platform/comctl/ComboBox.h"
#include "platform/stdctrls/ComboBox.h"

namespace zp::test {
namespace {

class ComboBoxSubclassTest : public AdapterFixture {
protected:
    TComboBox* MakeCombo()
    {
        auto* c = Make<TComboBox>(TRect::FromSize(20, 20, 160, 24));
        c->SetStyle(csDropDownList);
        for (const char* item : {"Alpha", "Beta", "Gamma"})
            c->Items()->Add(item);
        c->SetItemIndex(0);
        ProcessMessages();
        return c;
    }
    TzpaMantler* MakeComboAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->ComboBoxSubclass()->Add("tcombobox");
        a->SetSkinData(skin);
        a->Loaded();
        PumpFor(50); // the member's initialisation is posted
        return a;
    }
    static COMBOBOXINFO Info(TComboBox* c)
    {
        COMBOBOXINFO info;
        GetComboBoxInfo(c->Handle(), &info);
        return info;
    }
    Bitmap Part(TComboBox* c, const TRect& r) // client coordinates; the combo has no frame of its own
    {
        const Bitmap shown = Shot(c);
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, shown.GetPixel(r.left + x, r.top + y));
        return out;
    }
    Bitmap Expected(TzpaDropDownState state, const TRect& r)
    {
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        DC dc(&out);
        DrawDropDownButton(dc, {0, 0, r.Width(), r.Height()}, state, *skinData);
        return out;
    }
    static int ListSubclasses(TzpaMantler* a, HWND list)
    {
        int n = 0;
        for (const auto& s : a->Manager()->Subclasses())
            n += s->Handle() == list;
        return n;
    }
};

TEST_F(ComboBoxSubclassTest, ButtonLooksAndTheSelectedItem)
{
    TComboBox* c = MakeCombo();
    auto* other = Make<TEdit>(TRect::FromSize(20, 100, 100, 24));
    other->SetFocus();
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap native = Shot(c);
    TzpaMantler* a = MakeComboAdapter(Skin("obsidian"));
    PumpFor(100);
    const COMBOBOXINFO info = Info(c);
    const TRect b = info.rcButton;
    const TRect all {0, 0, b.Width(), b.Height()};
    EXPECT_EQ(Differences(Part(c, b), Expected(TzpaDropDownState::Normal, b), all), 0) << "normal";
    EXPECT_GT(Differences(Shot(c), native, {0, 0, c->Width(), c->Height()}), 0);

    screen.MoveTo(c->ClientToScreen({(b.left + b.right) / 2, (b.top + b.bottom) / 2}));
    PumpFor(100);
    EXPECT_EQ(Differences(Part(c, b), Expected(TzpaDropDownState::Hot, b), all), 0) << "hot";

    // The field shows the selected item, and follows the keyboard.
    screen.MoveTo({5, 5});
    PumpFor(100);
    const TRect item = info.rcItem;
    const Bitmap alpha = Part(c, item);
    c->SetFocus();
    screen.KeyPress(VK_DOWN);
    ProcessMessages();
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_GT(Differences(Part(c, item), alpha, {0, 0, item.Width(), item.Height()}), 10) << "Beta";

    // A click on the button still drops the list.
    screen.Click(c->ClientToScreen({(b.left + b.right) / 2, (b.top + b.bottom) / 2}));
    PumpFor(50);
    EXPECT_TRUE(c->DroppedDown());
    EXPECT_EQ(Differences(Part(c, b), Expected(TzpaDropDownState::Dropped, b), all), 0) << "dropped";
    screen.KeyPress(VK_ESCAPE);
    PumpFor(50);
    EXPECT_FALSE(c->DroppedDown());

    c->SetItemIndex(0);
    other->SetFocus();
    delete a;
    screen.MoveTo({5, 5});
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(c), native, {0, 0, c->Width(), c->Height()}), 0) << "native again";
}

// The drop-down list is hooked with the combo-list member once, however often the combo is
// dropped or the skin changes; without that member the list keeps its own procedure.
TEST_F(ComboBoxSubclassTest, TheListIsHookedOnce)
{
    TComboBox* c = MakeCombo();
    MemberSlot slot(TzpaMember::ComboListBox, &StubSubclass::Class());
    TzpaMantler* a = MakeComboAdapter(Skin("classic"));
    const HWND list = Info(c).hwndList;
    EXPECT_EQ(ListSubclasses(a, list), 1) << "hooked at initialisation";
    auto* combo = dynamic_cast<TzpaComboBoxSubclass*>(SubclassOf(a, c));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->ListWindow(), list);
    for (int i = 0; i < 2; ++i) {
        c->SetDroppedDown(true);
        PumpFor(50);
        c->SetDroppedDown(false);
        PumpFor(50);
    }
    SendMessage(c->Handle(), WM_CTLCOLORLISTBOX, 0, reinterpret_cast<LPARAM>(list));
    a->ChangeSkinData();
    PumpFor(50);
    EXPECT_EQ(ListSubclasses(a, list), 1) << "still once";
    delete a;
    PumpFor(50);
    EXPECT_EQ(Info(c).hwndList, list);
}

} // namespace
} // namespace zp::test
