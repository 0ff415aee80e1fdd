// The adapter and its manager: lists, the category passes, re-scans, removal and the timer.

#include "AdapterFixture.h"

#include "adapter/Hook.h"
#include "adapter/SkinLookup.h"
#include "platform/vcl/FormResource.h"

namespace zp::test {
namespace {

class ManagerTest : public AdapterFixture {
protected:
    // Returns the class descriptor of the subclass the adapter made for c, or null when it made
    // none. Tests compare these by address against each subclass's Class().
    static const TzpaSubclassClass* ClassOf(TzpaMantler* a, TControl* c)
    {
        TzpaSubclass* s = SubclassOf(a, c);
        return s ? &s->ClassRef() : nullptr;
    }
};

TEST_F(ManagerTest, SettingsStartAsDocumentedAndListsAreLowerCased)
{
    auto* a = new TzpaMantler(form);
    // A new adapter starts in names mode, with the listed skin-control names, empty lists and a
    // timer interval of 30.
    EXPECT_EQ(a->AdapterType(), zpaUseNames);
    EXPECT_EQ(a->ButtonSkinDataName(), "resizebutton");
    EXPECT_EQ(a->SpeedButtonSkinDataName(), "resizetoolbutton");
    EXPECT_EQ(a->ToolBarSkinDataName(), "resizetoolpanel");
    EXPECT_EQ(a->VScrollSkinDataName(), "vscrollbar");
    EXPECT_EQ(a->ButtonSubclass()->Count(), 0);
    ASSERT_NE(a->Manager(), nullptr);
    EXPECT_EQ(a->Manager()->Timer()->Interval(), 30u);

    TStringList value;
    value.Add("TButton");
    value.Add("TBitBtn");
    // SetList stores every entry lower-cased and keeps their order.
    a->SetList(TzpaList::Button, value);
    EXPECT_EQ(a->ButtonSubclass()->Get(0), "tbutton");
    EXPECT_EQ(a->ButtonSubclass()->Get(1), "tbitbtn");

    // The version cannot be set: the setter leaves the fixed string in place.
    a->SetVersion("something else");
    EXPECT_EQ(a->Version(), "Mantler Version 5.25");

    // The default lists hold thirty scroll entries, the four button classes in this order (each
    // followed by CRLF in Text), and two label entries.
    a->FillDefaultClassLists();
    EXPECT_EQ(a->ScrollSubclass()->Count(), 30);
    EXPECT_EQ(a->ButtonSubclass()->Text(), "tbutton\r\nttntbutton\r\ntbitbtn\r\nttntbitbtn\r\n");
    EXPECT_EQ(a->LabelSubclass()->Count(), 2);
}

TEST_F(ManagerTest, ChangingTheAdapterTypeClearsEveryListButTheLabels)
{
    auto* a = new TzpaMantler(form);
    a->FillDefaultClassLists();
    a->SetAdapterType(zpaUseNames); // the same type: nothing happens
    EXPECT_EQ(a->ButtonSubclass()->Count(), 4);
    // A real change of type empties every list except the label list, which keeps its two entries.
    a->SetAdapterType(zpaUseClasses);
    EXPECT_EQ(a->ButtonSubclass()->Count(), 0);
    EXPECT_EQ(a->ScrollSubclass()->Count(), 0);
    EXPECT_EQ(a->LabelSubclass()->Count(), 2);
    EXPECT_TRUE(a->AutoAddClasses());
    // AutoAddNames can only be turned on in names mode; in class mode the setter keeps it false.
    a->SetAutoAddNames(true);
    EXPECT_FALSE(a->AutoAddNames()) << "only with names";
    a->SetAdapterType(zpaUseNames);
    // Back in names mode, AutoAddClasses is false again.
    EXPECT_FALSE(a->AutoAddClasses());
}

TEST_F(ManagerTest, TheFirstListInTableOrderWins)
{
    // The scroll member's subclass class is the stub here, so the result shows which list claimed
    // the button.
    MemberSlot scroll(TzpaMember::Scroll, &StubSubclass::Class());
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    auto* a = new TzpaMantler(form);
    a->SetAdapterType(zpaUseClasses);
    a->ButtonSubclass()->Add("tbutton");
    a->ScrollSubclass()->Add("tbutton");
    // The button is in both the button list and the scroll list. It gets the stub, so the scroll
    // list comes first in table order, and the button gets only one hook.
    a->Loaded();
    EXPECT_EQ(ClassOf(a, button), &StubSubclass::Class());
    EXPECT_EQ(a->Manager()->Hooks().Count(), 1);
}

// Class names are looked for anywhere in the list's text: "tbutton" lies inside "ttntbutton".
TEST_F(ManagerTest, AClassNameInsideAnEntryIsSelected)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    TzpaMantler* a = MakeAdapter({"ttntbutton"});
    EXPECT_EQ(ClassOf(a, button), &TzpaButtonSubclass::Class());
}

// Forms the adapter leaves alone get no hooks, and OnCollectForm still fires.
TEST_F(ManagerTest, SkippedFormsGetNoHooksButTheEventFires)
{
    // Each case names a reason to skip a form. A null prepare means a fresh form with no window
    // yet, used instead of the fixture's form.
    struct Case {
        const char* what;
        std::function<void(TForm*)> prepare;
    };
    const Case cases[] = {
        {"named ClickHandle_567823434", [](TForm* f) { f->SetName("ClickHandle_567823434"); }},
        {"Tag 99", [](TForm* f) { f->SetTag(99); }},
        {"no window yet", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm* f = c.prepare ? form : Application->CreateForm<TForm>();
        if (c.prepare)
            c.prepare(f);
        // A button on each form gives the adapter something it would hook if the form were not
        // skipped.
        auto* button = new TButton(f);
        button->SetParent(f);
        auto* a = new TzpaMantler(f);
        a->SetAdapterType(zpaUseClasses);
        a->ButtonSubclass()->Add("tbutton");
        int collected = 0;
        a->OnCollectForm = [&](TObject* sender) { collected += sender == a; };
        // CollectForm is called directly; the event fires once with this adapter as sender, even
        // though nothing is hooked.
        a->CollectForm();
        EXPECT_EQ(collected, 1);
        EXPECT_EQ(a->Manager()->Hooks().Count(), 0);
        delete a;
        delete button;
        // The name and tag are reset so the fixture's form is not left skipped for the next case.
        f->SetName("");
        f->SetTag(0);
    }
}

TEST_F(ManagerTest, ComponentsOnAFrameAreFoundByClassAndByName)
{
    auto* frame = Make<TFrame>(TRect::FromSize(10, 10, 200, 100));
    // The button is placed on the frame, not directly on the form.
    auto* inner = Make<TButton>(TRect::FromSize(5, 5, 80, 24), frame, frame);
    inner->SetName("InnerButton");
    {
        TzpaMantler* a = MakeAdapter({"tbutton"});
        EXPECT_EQ(ClassOf(a, inner), &TzpaButtonSubclass::Class()) << "class mode";
        delete a;
    }
    // A second adapter in the default names mode; the lower-case entry still finds the component
    // named InnerButton.
    auto* a = new TzpaMantler(form);
    a->ButtonSubclass()->Add("innerbutton");
    a->Loaded();
    EXPECT_EQ(ClassOf(a, inner), &TzpaButtonSubclass::Class()) << "names mode";
}

// In names mode an entry that names a component of the wrong kind is ignored.
TEST_F(ManagerTest, NamesModeChecksTheKind)
{
    TLabel* label = Make<TLabel>(TRect::FromSize(10, 40, 80, 20));
    label->SetName("Caption1");
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    button->SetName("Ok");
    auto* a = new TzpaMantler(form);
    // The label's name is in the button list, but a label is not a button, so only the button
    // named Ok is hooked.
    a->ButtonSubclass()->Add("Caption1");
    a->ButtonSubclass()->Add("ok");
    a->Loaded();
    EXPECT_EQ(SubclassOf(a, label), nullptr);
    EXPECT_NE(SubclassOf(a, button), nullptr);
    EXPECT_EQ(a->Manager()->Hooks().Count(), 1);
}

TEST_F(ManagerTest, RemovingAControlFreesItsSubclassAndALaterOneIsHookedAtTheNextSkinChange)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    TzpaMantler* a = MakeAdapter({"tbutton"}, Skin("classic"));
    ASSERT_NE(SubclassOf(a, button), nullptr);
    // Deleting the control frees its subclass at once.
    delete button;
    EXPECT_TRUE(a->Manager()->Subclasses().empty());

    TButton* later = Make<TButton>(TRect::FromSize(10, 40, 80, 24));
    // A control made after Loaded is not picked up on its own; the re-scan that ChangeSkinData
    // runs is what hooks it.
    EXPECT_EQ(SubclassOf(a, later), nullptr);
    a->ChangeSkinData();
    EXPECT_NE(SubclassOf(a, later), nullptr);
    ProcessMessages();
}

TEST_F(ManagerTest, ASkinChangeTellsEverySubclassAndInitRunsOnce)
{
    // The scroll member uses the stub, which counts its Init calls and the skin changes it is told
    // of.
    MemberSlot scroll(TzpaMember::Scroll, &StubSubclass::Class());
    TListBox* list = Make<TListBox>(TRect::FromSize(10, 10, 80, 60));
    auto* a = new TzpaMantler(form);
    a->SetAdapterType(zpaUseClasses);
    a->ScrollSubclass()->Add("tlistbox");
    a->SetSkinData(Skin("classic"));
    a->Loaded();
    ProcessMessages();
    auto* stub = dynamic_cast<StubSubclass*>(SubclassOf(a, list));
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->inits, 1);
    // Skin changes are counted from here, because setting the skin before Loaded may already have
    // told the stub of one.
    const int before = stub->skinChanges;
    a->ChangeSkinData();
    EXPECT_EQ(stub->skinChanges, before + 1);
}

// Labels are not hooked: they turn transparent and take the skin's button-text colour.
TEST_F(ManagerTest, LabelsTakeTheSkinTextColour)
{
    TLabel* label = Make<TLabel>(TRect::FromSize(10, 40, 80, 20));
    // The label starts opaque, so turning transparent can only come from the adapter.
    label->SetTransparent(false);
    auto* a = new TzpaMantler(form);
    a->SetAdapterType(zpaUseClasses);
    a->LabelSubclass()->Add("tlabel");
    a->Loaded();
    EXPECT_FALSE(label->Transparent()) << "nothing without a skin";
    a->SetSkinData(Skin("obsidian"));
    // The skin change makes the label transparent and gives its font the skin's cbtntext colour,
    // without installing any hook for it.
    a->ChangeSkinData();
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Font()->Color(), skinData->SkinColors().cbtntext);
    EXPECT_EQ(a->Manager()->Hooks().Count(), 0);
}

// The timer repaints nothing while the mouse does not move.
TEST_F(ManagerTest, TheMouseTimerCostsNoPaintWhileTheMouseStaysStill)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    MakeAdapter({"tbutton"}, Skin("classic"));
    // The pointer rests on the button, and the first pumping lets the hover paint settle before
    // counting starts.
    screen.MoveTo(Centre(button));
    PumpFor(100);
    int paints = 0;
    TzpaHookCollection outer; // sees the button's messages before the adapter
    // A null unhook callback; the handler counts WM_PAINT and passes every message on.
    outer.AddControl(button, nullptr, [&](TControl*, TMessage& m, const TWndMethod& previous) {
        paints += m.Msg == WM_PAINT;
        previous(m);
    });
    // The timer keeps running during this pumping, but because the pointer does not move, it must
    // not cause a single paint.
    PumpFor(300);
    EXPECT_EQ(paints, 0);
}

// A member's own raw window (a combo box's list): hooked by window, its subclass made on the
// first message, and gone with the window.
TEST_F(ManagerTest, ARawWindowGetsASubclassThatGoesWithTheWindow)
{
    // The combo list-box member uses the stub, so the subclass made for the raw window can be
    // inspected.
    MemberSlot slot(TzpaMember::ComboListBox, &StubSubclass::Class());
    WNDCLASS wc {};
    wc.lpszClassName = "ManagerTestRaw";
    wc.lpfnWndProc = DefWindowProc;
    RegisterClass(wc);
    const HWND raw
        = CreateWindowEx(0, "ManagerTestRaw", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, form->Handle());
    // An empty list, so the adapter hooks nothing by itself and the raw window is hooked only
    // through HookWindowWith.
    TzpaMantler* a = MakeAdapter({}, Skin("classic"));
    a->Manager()->HookWindowWith(raw, &StubSubclass::Class());
    // The subclass exists as soon as HookWindowWith returns, and it is bound to the raw window.
    auto* stub = dynamic_cast<StubSubclass*>(a->Manager()->FindSubclassWindow(raw));
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->Window(), raw);
    ProcessMessages();
    // Its Init has run exactly once after the pending messages were handled.
    EXPECT_EQ(stub->inits, 1);
    // Destroying the window removes the subclass without any pumping.
    DestroyWindow(raw);
    EXPECT_EQ(a->Manager()->FindSubclassWindow(raw), nullptr);
    ProcessMessages();
}

TEST_F(ManagerTest, TheAdapterCannotBePlacedOnAFrame)
{
    auto* frame = Make<TFrame>(TRect::FromSize(10, 10, 200, 100));
    try {
        // The constructor throws with this message when the owner is a frame. The frame then owns
        // no component, so nothing half-built stays on it.
        new TzpaMantler(frame);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "TzpaMantler can not place on TFrame");
    }
    EXPECT_EQ(frame->ComponentCount(), 0);
}

TEST_F(ManagerTest, TheAdapterIsReadFromAFormResource)
{
    // The adapter class must be registered so the form reader can make it from the class name in
    // the text.
    RegisterAdapterClasses();
    TForm* f = Application->CreateForm<TForm>();
    f->ReadResource(R"(object Form2: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object zpaMantler1: TzpaMantler
    AdapterType = zpaUseClasses
    ButtonSubclass = (
      'TButton'
      'TBitBtn')
    Version = 'Mantler Version 1.0'
    ButtonUseSkinSize = True
  end
end
)",
        "AdapterResource");
    auto* a = dynamic_cast<TzpaMantler*>(f->FindComponent("zpaMantler1"));
    ASSERT_NE(a, nullptr);
    // The read list is lower-cased, the stored version gives way to the fixed one, the boolean
    // property is read, and writing the form back leaves Version out.
    EXPECT_EQ(a->AdapterType(), zpaUseClasses);
    EXPECT_EQ(a->ButtonSubclass()->Text(), "tbutton\r\ntbitbtn\r\n");
    EXPECT_EQ(a->Version(), "Mantler Version 5.25");
    EXPECT_TRUE(a->ButtonUseSkinSize());
    EXPECT_EQ(WriteComponentResource(*f).find("Version"), std::string::npos);
}

// The form reader makes no window: the adapter collected nothing at Loaded, and once did not
// collect at all until the first skin change.
TEST_F(ManagerTest, AFormReadFromAResourceIsCollectedWhenItsWindowComes)
{
    RegisterAdapterClasses();
    // The standard controls are registered too, because the resource also makes a TButton.
    RegisterStdControls();
    TForm* f = Application->CreateForm<TForm>();
    f->ReadResource(R"(object Form3: TForm
  Left = 560
  Top = 100
  Width = 300
  Height = 200
  object Button1: TButton
    Left = 20
    Top = 20
    Width = 90
    Height = 28
    Caption = 'Late'
    TabStop = False
  end
  object zpaMantler1: TzpaMantler
    AdapterType = zpaUseClasses
    ButtonSubclass = (
      'tbutton')
  end
end
)",
        "LateWindow");
    auto* a = dynamic_cast<TzpaMantler*>(f->FindComponent("zpaMantler1"));
    auto* button = dynamic_cast<TButton*>(f->FindComponent("Button1"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(button, nullptr);
    // Reading the resource gives the form no window, so nothing can be hooked yet.
    ASSERT_FALSE(f->HandleAllocated());
    EXPECT_EQ(a->Manager()->Hooks().Count(), 0);
    // The skin and the event are set before Show, so the collection that Show brings uses this
    // skin and is counted.
    a->SetSkinData(Skin("classic"));
    int collected = 0;
    a->OnCollectForm = [&](TObject*) { ++collected; };

    // Showing makes the window; the adapter collects the form at that point, and the button is
    // hooked before it first paints.
    f->Show();
    EXPECT_NE(dynamic_cast<TzpaButtonSubclass*>(SubclassOf(a, button)), nullptr)
        << "hooked before the first paint";
    EXPECT_EQ(collected, 1);
    // Its first paint is the skin's: the corners of the "resizebutton" picture.
    const auto* d = dynamic_cast<const TzpDataSkinButtonControl*>(skinData->SkinControl("resizebutton"));
    ASSERT_NE(d, nullptr);
    screen.MoveTo({0, 0});
    const Bitmap shown = Shot(button);
    const Bitmap& picture = *DescriptionPicture(*skinData, *d);
    // Two diagonal pixels in from the top-left and bottom-right corners must match the corners of
    // the skin rectangle.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(shown.GetPixel(i, i), picture.GetPixel(d->skinrect.left + i, d->skinrect.top + i));
        EXPECT_EQ(shown.GetPixel(shown.Width() - 1 - i, shown.Height() - 1 - i),
            picture.GetPixel(d->skinrect.right - 1 - i, d->skinrect.bottom - 1 - i));
    }

    // The watch is gone: showing again, or hiding, collects nothing more, and the form's own
    // procedure is in front again.
    f->Hide();
    f->Show();
    ProcessMessages();
    EXPECT_EQ(collected, 1);
    // The form has no entry in the hook list any more, so the watch that waited for its window is
    // gone.
    EXPECT_EQ(THookList::Instance().FindControl(f), nullptr);
}

} // namespace
} // namespace zp::test
