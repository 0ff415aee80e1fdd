// The adapter's list-view member on the headless screen: the skinned bars of a report list, its
// header sections from the skin's "resizebutton" (normal, hot, pressed), long captions kept in
// their section, the header painted into a given DC, a skin switch, the header still working, and
// both back to their own look once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/ListViewSubclass.h"
#include "platform/comctl/Header.h"
#include "platform/comctl/ListView.h"
#include "platform/comctrls/ListView.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class ListViewSubclassTest : public AdapterFixture {
protected:
    TListView* MakeList()
    {
        TListView* lv = Make<TListView>(TRect::FromSize(20, 20, 300, 200));
        lv->SetViewStyle(vsReport);
        for (const char* caption : {"Name", "Size", "Kind"}) {
            TListColumn* c = lv->Columns()->Add();
            c->SetCaption(caption);
            c->SetWidth(80);
        }
        for (int i = 0; i < 60; ++i)
            lv->Items()->Add()->SetCaption("item " + std::to_string(i));
        ProcessMessages();
        return lv;
    }
    TzpaMantler* MakeListAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->ListViewSubclass()->Add("tlistview");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    static TzpaListViewSubclass* Member(TzpaMantler* a, TControl* c)
    {
        return dynamic_cast<TzpaListViewSubclass*>(a->Manager()->FindSubclass(c));
    }
    static HWND HeaderOf(TListView* lv)
    {
        return reinterpret_cast<HWND>(SendMessage(lv->Handle(), LVM_GETHEADER, 0, 0));
    }
    static TRect Section(HWND header, int index)
    {
        TRect r;
        SendMessage(header, HDM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    const TzpDataSkinButtonControl& Desc()
    {
        return dynamic_cast<const TzpDataSkinButtonControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("resizebutton"))]);
    }
    const Bitmap& Picture() { return *skinData->ActivePictures()[size_t(Desc().pictureindex)]; }
    // What the window shows of r (its client coordinates).
    Bitmap ShotOfClient(HWND wnd, const TRect& r)
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        TPoint o {0, 0};
        ClientToScreen(wnd, o);
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + r.left + x, o.y + r.top + y));
        return out;
    }
    // How many corner pixels of the shown section differ from the state rectangle S's corners.
    int CornerDifferences(HWND header, const TRect& section, const TRect& S)
    {
        const Bitmap shown = ShotOfClient(header, section);
        const Bitmap& picture = Picture();
        const int cw = std::min(3, Desc().lefttoppoint.x), ch = std::min(3, Desc().lefttoppoint.y);
        int n = 0;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                n += shown.GetPixel(x, y) != picture.GetPixel(S.left + x, S.top + y);
                n += shown.GetPixel(shown.Width() - 1 - x, shown.Height() - 1 - y)
                    != picture.GetPixel(S.right - 1 - x, S.bottom - 1 - y);
            }
        return n;
    }
    TPoint ScreenOfClient(HWND wnd, TPoint p)
    {
        ClientToScreen(wnd, p);
        return p;
    }
    static TPoint Centre(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    // The header's window procedure when it is a plain function (its class's), else null.
    using RawProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
    static RawProc ProcOf(HWND wnd)
    {
        const WNDPROC proc = GetWindowProc(wnd);
        const RawProc* raw = proc.target<RawProc>();
        return raw ? *raw : nullptr;
    }
};

// The header's sections show the skin's button faces; the list's bar is the skinned scroll bar.
TEST_F(ListViewSubclassTest, SectionsShowTheButtonFacesAndTheBarIsSkinned)
{
    TListView* lv = MakeList();
    for (const char* skin : {"classic", "obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        std::unique_ptr<TzpaMantler> a(MakeListAdapter(Skin(skin)));
        screen.MoveTo({5, 5});
        PumpFor(50);
        TzpaListViewSubclass* s = Member(a.get(), lv);
        ASSERT_NE(s, nullptr);
        const HWND header = HeaderOf(lv);
        EXPECT_EQ(s->HeaderWindow(), header);
        ASSERT_GT(Desc().lefttoppoint.x, 0) << "a nine-part face";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(CornerDifferences(header, Section(header, i), Desc().skinrect), 0) << "section " << i;
        // The space after the last section is an empty face.
        const TRect client = GetClientRect(header);
        const TRect rest {Section(header, 2).right, 0, client.right, client.bottom};
        EXPECT_EQ(CornerDifferences(header, rest, Desc().skinrect), 0);
        ASSERT_TRUE(s->VScroll() && IsWindowVisible(s->VScroll()->Handle())) << "sixty rows need the bar";
        EXPECT_FALSE(s->VBarRect().IsEmpty());
    }
}

// Hovering shows a section hot, holding it pressed; the header still sizes its columns.
TEST_F(ListViewSubclassTest, HotAndPressedSectionsAndTheHeaderStillWorks)
{
    TListView* lv = MakeList();
    const HWND header = HeaderOf(lv);
    TzpaMantler* a = MakeListAdapter(Skin("obsidian"));
    TzpaListViewSubclass* s = Member(a, lv);
    const auto& d = Desc();
    ASSERT_FALSE(d.activeskinrect.IsEmpty());
    ASSERT_FALSE(d.downskinrect.IsEmpty());
    const TRect one = Section(header, 1);
    const TPoint at = ScreenOfClient(header, Centre(one));
    screen.MoveTo(at);
    PumpFor(50);
    EXPECT_EQ(s->HotSection(), 1);
    EXPECT_EQ(CornerDifferences(header, one, d.activeskinrect), 0) << "hot";
    EXPECT_EQ(CornerDifferences(header, Section(header, 0), d.skinrect), 0) << "the others stay normal";
    screen.Press(at);
    ProcessMessages();
    EXPECT_EQ(CornerDifferences(header, one, d.downskinrect), 0) << "pressed";
    screen.Release(at);
    ProcessMessages();
    EXPECT_EQ(CornerDifferences(header, one, d.activeskinrect), 0) << "released, still hot";
    screen.MoveTo({5, 5});
    PumpFor(50);
    EXPECT_EQ(s->HotSection(), -1);
    EXPECT_EQ(CornerDifferences(header, one, d.skinrect), 0) << "left";

    // The divider after the first section still drags the column wider.
    const TPoint divider = ScreenOfClient(header, {Section(header, 0).right - 1, one.Height() / 2});
    screen.Drag(divider, {divider.x + 30, divider.y});
    ProcessMessages();
    EXPECT_EQ(lv->Columns()->Items(0)->Width(), 110);
    EXPECT_EQ(CornerDifferences(header, Section(header, 0), d.skinrect), 0) << "the wider section";
}

// A caption longer than its section stays inside it.
TEST_F(ListViewSubclassTest, ALongCaptionStaysInItsSection)
{
    TListView* lv = MakeList();
    // A long caption in a narrow first section, then two empty sections of one width.
    lv->Columns()->Items(0)->SetCaption("A caption far too long for its narrow column");
    lv->Columns()->Items(0)->SetWidth(50);
    for (int i : {1, 2}) {
        lv->Columns()->Items(i)->SetCaption("");
        lv->Columns()->Items(i)->SetWidth(40);
    }
    TzpaMantler* a = MakeListAdapter(Skin("glacier"));
    (void)a;
    screen.MoveTo({5, 5});
    PumpFor(50);
    const HWND header = HeaderOf(lv);
    const TRect first = Section(header, 0), second = Section(header, 1), third = Section(header, 2);
    const TRect all {0, 0, second.Width(), second.Height()};
    EXPECT_EQ(Differences(ShotOfClient(header, second), ShotOfClient(header, third), all), 0)
        << "nothing of the caption runs into the next section";
    // The caption does show in its own section, ending in the ellipsis dots before the margin.
    const Bitmap shown = ShotOfClient(header, first);
    lv->Columns()->Items(0)->SetCaption("");
    const Bitmap bare = ShotOfClient(header, first);
    EXPECT_GT(Differences(shown, bare, {0, 0, first.Width(), first.Height()}), 0);
    EXPECT_EQ(Differences(shown, bare, {first.Width() - 6, 0, first.Width(), first.Height()}), 0)
        << "the margin at the right stays clear";
}

// Another window asks for the header's skinned look: it comes as on the screen, at the header's
// place in the list's window.
TEST_F(ListViewSubclassTest, HeaderPaintDrawsTheSectionsIntoAGivenDC)
{
    TListView* lv = MakeList();
    TzpaMantler* a = MakeListAdapter(Skin("classic"));
    (void)a;
    screen.MoveTo({5, 5});
    PumpFor(50);
    const HWND header = HeaderOf(lv);
    const TRect client = GetClientRect(header);
    const Bitmap shown = ShotOfClient(header, client);
    const TPoint at = GetWindowRect(header).TopLeft() - GetWindowRect(lv->Handle()).TopLeft();
    Bitmap copy(lv->Width(), lv->Height(), PixelFormat::Bgr24);
    {
        DC dc(&copy);
        SendMessage(lv->Handle(), WM_SKINNED_HEADER_PAINT, WPARAM(&dc), 0);
    }
    int n = 0;
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            n += copy.GetPixel(at.x + x, at.y + y) != shown.GetPixel(x, y);
    EXPECT_EQ(n, 0);
}

// A skin switch re-skins the sections; a list switched to another view and back gets its
// header skinned again.
TEST_F(ListViewSubclassTest, ASkinSwitchAndAViewChangeKeepTheHeaderSkinned)
{
    TListView* lv = MakeList();
    TzpaMantler* a = MakeListAdapter(Skin("classic"));
    for (const char* skin : {"obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        Skin(skin);
        a->ChangeSkinData();
        screen.MoveTo({5, 5});
        PumpFor(50);
        const HWND header = HeaderOf(lv);
        EXPECT_EQ(CornerDifferences(header, Section(header, 1), Desc().skinrect), 0);
    }
    lv->SetViewStyle(vsList);
    ProcessMessages();
    lv->SetViewStyle(vsReport);
    PumpFor(50);
    const HWND header = HeaderOf(lv);
    EXPECT_EQ(Member(a, lv)->HeaderWindow(), header);
    EXPECT_EQ(CornerDifferences(header, Section(header, 1), Desc().skinrect), 0);
}

// Freeing the adapter gives the header its own procedure and look back; it still works.
TEST_F(ListViewSubclassTest, WithoutTheAdapterTheListAndHeaderAreNative)
{
    TListView* lv = MakeList();
    screen.MoveTo({5, 5});
    PumpFor(50);
    const HWND header = HeaderOf(lv);
    const Bitmap nativeList = Shot(lv);
    const RawProc nativeProc = ProcOf(header);
    ASSERT_NE(nativeProc, nullptr);
    TzpaMantler* a = MakeListAdapter(Skin("obsidian"));
    PumpFor(50);
    ASSERT_GT(Differences(Shot(lv), nativeList, {0, 0, lv->Width(), lv->Height()}), 0);
    EXPECT_NE(ProcOf(header), nativeProc) << "hooked";
    delete a;
    PumpFor(50);
    EXPECT_EQ(ProcOf(header), nativeProc) << "given back";
    EXPECT_EQ(Differences(Shot(lv), nativeList, {0, 0, lv->Width(), lv->Height()}), 0);
    const TPoint divider
        = ScreenOfClient(header, {Section(header, 0).right - 1, Section(header, 0).Height() / 2});
    screen.Drag(divider, {divider.x + 20, divider.y});
    ProcessMessages();
    EXPECT_EQ(lv->Columns()->Items(0)->Width(), 100) << "the header still sizes columns";
}

} // namespace
} // namespace zp::test
