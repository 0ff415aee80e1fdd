// The adapter's scroll member on the headless screen: the skinned bars over the native bars of a
// memo and a list box, by pixels of the skin's picture, their hot and pressed parts, the control
// still scrolling by arrows, thumb and wheel, a bar that appears with more content, a skin
// switch, and the native bars back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/ScrollSubclass.h"
#include "platform/comctl/Edit.h"
#include "platform/comctl/ListBox.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class ScrollSubclassTest : public AdapterFixture {
protected:
    TMemo* MakeMemo()
    {
        TMemo* m = Make<TMemo>(TRect::FromSize(20, 20, 200, 150));
        m->SetWordWrap(false);
        m->SetScrollBars(ssBoth);
        for (int i = 0; i < 60; ++i)
            m->Lines()->Add("line " + std::to_string(i) + std::string(size_t(40), 'x'));
        ProcessMessages();
        return m;
    }
    TzpaMantler* MakeScrollAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->ScrollSubclass()->Add("tmemo");
        a->ScrollSubclass()->Add("tlistbox");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    static TzpaScrollSubclass* Scroll(TzpaMantler* a, TControl* c)
    {
        return dynamic_cast<TzpaScrollSubclass*>(a->Manager()->FindSubclass(c));
    }
    const TzpDataSkinScrollBarControl& Bar(const char* name)
    {
        return dynamic_cast<const TzpDataSkinScrollBarControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl(name))]);
    }
    const Bitmap& Picture(const TzpDataSkinScrollBarControl& d)
    {
        return *skinData->ActivePictures()[size_t(d.pictureindex)];
    }
    // The screen's pixels of r (control-window coordinates of c).
    Bitmap ShotOf(TWinControl* c, const TRect& r)
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        const TPoint o = GetWindowRect(c->Handle()).TopLeft();
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + r.left + x, o.y + r.top + y));
        return out;
    }
    // How many pixels of the window rectangle r differ from the picture's rectangle S.
    int PictureDifferences(TWinControl* c, const TRect& r, const Bitmap& picture, const TRect& S)
    {
        const Bitmap shown = ShotOf(c, r);
        int n = 0;
        for (int y = 0; y < std::min(r.Height(), S.Height()); ++y)
            for (int x = 0; x < std::min(r.Width(), S.Width()); ++x)
                n += shown.GetPixel(x, y) != picture.GetPixel(S.left + x, S.top + y);
        return n;
    }
    TPoint ScreenOf(TWinControl* c, TPoint windowPoint)
    {
        return GetWindowRect(c->Handle()).TopLeft() + windowPoint;
    }
    static TPoint Centre(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    int FirstLine(TMemo* m) { return int(SendMessage(m->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0)); }
};

// The skin's thumb: the native thumb's ends on the description's track, lengthened to its
// minimum about its middle, and kept on the track at both ends.
TEST(ScrollBarParts, TheSkinnedThumbFollowsTheNativeOneWithinTheSkinsTrack)
{
    struct Case {
        const char* what;
        bool vertical;
        int start, end; // native thumb along the bar
        int minSize; // "thumbminsize"
        TRect trackarea; // of a 17 x 120 (120 x 17) "skinrect"
        int wantStart, wantEnd;
    };
    const TRect vTrack {0, 17, 17, 103}, hTrack {17, 0, 103, 17};
    const Case cases[] = {
        {"mapped one to one", true, 50, 100, 0, vTrack, 50, 100},
        {"shorter than the thumb picture", true, 60, 70, 0, vTrack, 50, 80},
        {"shorter than the minimum size", true, 60, 70, 40, vTrack, 45, 85},
        {"at the far end", true, 195, 203, 0, vTrack, 173, 203},
        {"at the near end", true, 17, 20, 0, vTrack, 17, 47},
        {"a skin track shorter than the native one", true, 17, 203, 0, {0, 20, 17, 100}, 20, 200},
        {"horizontal", false, 50, 100, 0, hTrack, 50, 100},
        {"horizontal at the far end", false, 200, 203, 0, hTrack, 173, 203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TzpDataSkinScrollBarControl d("vscrollbar");
        d.skinrect = c.vertical ? TRect(0, 0, 17, 120) : TRect(0, 0, 120, 17);
        d.trackarea = c.trackarea;
        d.thumbrect = c.vertical ? TRect(0, 0, 17, 30) : TRect(0, 0, 30, 17);
        d.thumbminsize = c.minSize;
        TzpaBarParts b;
        b.vertical = c.vertical;
        b.bar = c.vertical ? TRect(100, 0, 117, 220) : TRect(0, 100, 220, 117);
        b.thumbStart = c.start;
        b.thumbEnd = c.end;
        const TRect t = SkinnedThumbRect(d, b);
        EXPECT_EQ(c.vertical ? t.top : t.left, c.wantStart);
        EXPECT_EQ(c.vertical ? t.bottom : t.right, c.wantEnd);
        EXPECT_EQ(c.vertical ? TRect(t.left, 0, t.right, 1) : TRect(0, t.top, 1, t.bottom),
            c.vertical ? TRect(100, 0, 117, 1) : TRect(0, 100, 1, 117))
            << "across: the whole bar";
    }
    TzpDataSkinScrollBarControl d("vscrollbar");
    TzpaBarParts none;
    none.bar = {100, 0, 117, 220};
    EXPECT_TRUE(SkinnedThumbRect(d, none).IsEmpty()) << "no native thumb, no skinned one";
}

// The arrows show the skin's rectangles of their states; the control still scrolls by them.
TEST_F(ScrollSubclassTest, ArrowsShowTheirStateRectangles)
{
    for (const char* skin : {"classic", "obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        TMemo* m = MakeMemo();
        const TRect all {0, 0, m->Width(), m->Height()};
        const Bitmap native = ShotOf(m, all);
        TzpaMantler* a = MakeScrollAdapter(Skin(skin));
        TzpaScrollSubclass* s = Scroll(a, m);
        ASSERT_NE(s, nullptr);
        screen.MoveTo({5, 5});
        PumpFor(100);
        const auto& v = Bar("vscrollbar");
        const auto& h = Bar("hscrollbar");
        const Bitmap& pv = Picture(v);
        const Bitmap& ph = Picture(h);
        const TPoint vo = v.skinrect.TopLeft(), ho = h.skinrect.TopLeft();

        // Both windows lie exactly over the native bars.
        ASSERT_FALSE(s->VBarRect().IsEmpty());
        ASSERT_FALSE(s->HBarRect().IsEmpty());
        EXPECT_EQ(GetWindowRect(s->VScroll()->Handle()),
            s->VBarRect().Translated(GetWindowRect(m->Handle()).TopLeft()));
        EXPECT_TRUE(IsWindowVisible(s->HScroll()->Handle()));
        EXPECT_GT(Differences(ShotOf(m, all), native, s->VBarRect()), 0) << "not the native bar";

        EXPECT_EQ(PictureDifferences(m, s->VDecArrowRect(), pv, v.downbuttonrect.Translated(vo)), 0);
        EXPECT_EQ(PictureDifferences(m, s->VIncArrowRect(), pv, v.upbuttonrect.Translated(vo)), 0);
        EXPECT_EQ(PictureDifferences(m, s->HDecArrowRect(), ph, h.downbuttonrect.Translated(ho)), 0);
        EXPECT_EQ(PictureDifferences(m, s->HIncArrowRect(), ph, h.upbuttonrect.Translated(ho)), 0);

        const TPoint inc = ScreenOf(m, Centre(s->VIncArrowRect()));
        screen.MoveTo(inc);
        PumpFor(50);
        EXPECT_EQ(s->IncState(true), 2);
        EXPECT_EQ(PictureDifferences(m, s->VIncArrowRect(), pv, v.activeupbuttonrect), 0) << "hot";
        EXPECT_EQ(PictureDifferences(m, s->VDecArrowRect(), pv, v.downbuttonrect.Translated(vo)), 0)
            << "the other arrow stays normal";

        screen.Press(inc);
        ProcessMessages();
        EXPECT_EQ(PictureDifferences(m, s->VIncArrowRect(), pv, v.downupbuttonrect), 0) << "pressed";
        EXPECT_EQ(FirstLine(m), 1) << "the memo scrolled by its own arrow";
        screen.Release(inc);
        ProcessMessages();
        EXPECT_EQ(s->IncState(true), 0);
        EXPECT_NE(PictureDifferences(m, s->VIncArrowRect(), pv, v.downupbuttonrect), 0) << "released";

        // The pointer leaves the control: nothing stays hot.
        screen.MoveTo(ScreenOf(m, Centre(s->HDecArrowRect())));
        PumpFor(50);
        EXPECT_EQ(PictureDifferences(m, s->HDecArrowRect(), ph, h.activedownbuttonrect), 0) << "hot";
        screen.MoveTo({5, 5});
        PumpFor(100);
        EXPECT_EQ(PictureDifferences(m, s->HDecArrowRect(), ph, h.downbuttonrect.Translated(ho)), 0)
            << "left";
        delete a;
        delete m;
    }
}

// An arrow of a disabled bar is never shown pressed.
TEST_F(ScrollSubclassTest, ADisabledBarsArrowIsNotPressed)
{
    TMemo* m = MakeMemo();
    TzpaMantler* a = MakeScrollAdapter(Skin("classic"));
    TzpaScrollSubclass* s = Scroll(a, m);
    EnableScrollBar(m->Handle(), SB_VERT, ESB_DISABLE_BOTH);
    ProcessMessages();
    ASSERT_TRUE(s->VBarDisabled());
    const TPoint inc = ScreenOf(m, Centre(s->VIncArrowRect()));
    screen.MoveTo(inc);
    PumpFor(50);
    screen.Press(inc);
    ProcessMessages();
    EXPECT_EQ(s->IncState(true), 0);
    EXPECT_EQ(FirstLine(m), 0);
    screen.Release(inc);
}

// The thumb is dragged by the member: the memo follows through its own WM_VSCROLL, stops at the
// last line, and turning back moves it at once.
TEST_F(ScrollSubclassTest, DraggingTheThumbScrollsTheControl)
{
    TMemo* m = MakeMemo();
    TzpaMantler* a = MakeScrollAdapter(Skin("obsidian"));
    TzpaScrollSubclass* s = Scroll(a, m);
    ProcessMessages();
    const TRect bar = s->VBarRect();
    const Bitmap before = ShotOf(m, bar);
    TPoint at = ScreenOf(m, Centre(s->VThumbRect()));
    screen.MoveTo(at);
    PumpFor(50);
    const Bitmap hot = ShotOf(m, bar);
    EXPECT_GT(Differences(hot, before, {0, 0, bar.Width(), bar.Height()}), 0) << "hot thumb";
    screen.Press(at);
    ProcessMessages();
    EXPECT_EQ(s->ThumbState(true), 1);
    EXPECT_GT(Differences(ShotOf(m, bar), hot, {0, 0, bar.Width(), bar.Height()}), 0) << "pressed thumb";
    for (int i = 0; i < 3; ++i) {
        at.y += 10;
        screen.MoveTo(at);
        ProcessMessages();
    }
    const int dragged = FirstLine(m);
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(GetScrollPos(m->Handle(), SB_VERT), dragged);
    EXPECT_GT(Differences(ShotOf(m, bar), before, {0, 0, bar.Width(), bar.Height()}), 0) << "thumb moved";

    // Far past the end: the last line the page lets show.
    screen.MoveTo({at.x, at.y + 2000});
    ProcessMessages();
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(m->Handle(), SB_VERT, info);
    const int last = info.nMax - int(info.nPage) + 1;
    EXPECT_EQ(FirstLine(m), last);
    screen.MoveTo({at.x, at.y + 1990});
    ProcessMessages();
    EXPECT_LT(FirstLine(m), last) << "no dead stretch past the end";
    screen.Release({at.x, at.y + 1990});
    ProcessMessages();
    EXPECT_EQ(s->ThumbState(true), 0);
    EXPECT_NE(GetCapture(), m->Handle());

    // The horizontal thumb the same way across.
    const TPoint h = ScreenOf(m, Centre(s->HThumbRect()));
    screen.Drag(h, {h.x + 30, h.y});
    ProcessMessages();
    EXPECT_GT(GetScrollPos(m->Handle(), SB_HORZ), 0);
    EXPECT_EQ(s->ThumbState(false), 0);
}

// The wheel scrolls the control as before, and the bar follows.
TEST_F(ScrollSubclassTest, TheWheelScrollsAndTheBarFollows)
{
    TMemo* m = MakeMemo();
    TzpaMantler* a = MakeScrollAdapter(Skin("glacier"));
    TzpaScrollSubclass* s = Scroll(a, m);
    ProcessMessages();
    const TRect bar = s->VBarRect();
    const Bitmap before = ShotOf(m, bar);
    m->SetFocus();
    screen.Wheel(ScreenOf(m, {40, 40}), -120);
    ProcessMessages();
    EXPECT_GT(FirstLine(m), 0);
    EXPECT_GT(Differences(ShotOf(m, bar), before, {0, 0, bar.Width(), bar.Height()}), 0);
}

// A list box without enough items has no bar and no window shows; with more items the skinned
// vertical bar appears (and only that one).
TEST_F(ScrollSubclassTest, ABarAppearsWhenTheContentGrows)
{
    TListBox* l = Make<TListBox>(TRect::FromSize(240, 20, 140, 120));
    for (int i = 0; i < 3; ++i)
        l->Items()->Add("item " + std::to_string(i));
    TzpaMantler* a = MakeScrollAdapter(Skin("classic"));
    TzpaScrollSubclass* s = Scroll(a, l);
    ASSERT_NE(s, nullptr);
    ProcessMessages();
    EXPECT_TRUE(s->VBarRect().IsEmpty());
    EXPECT_FALSE(IsWindowVisible(s->VScroll()->Handle()));
    EXPECT_FALSE(IsWindowVisible(s->HScroll()->Handle()));

    for (int i = 3; i < 40; ++i)
        l->Items()->Add("item " + std::to_string(i));
    ProcessMessages();
    ASSERT_FALSE(s->VBarRect().IsEmpty());
    EXPECT_TRUE(IsWindowVisible(s->VScroll()->Handle()));
    EXPECT_FALSE(IsWindowVisible(s->HScroll()->Handle()));
    const auto& v = Bar("vscrollbar");
    EXPECT_EQ(PictureDifferences(
                  l, s->VDecArrowRect(), Picture(v), v.downbuttonrect.Translated(v.skinrect.TopLeft())),
        0);

    const TPoint inc = ScreenOf(l, Centre(s->VIncArrowRect()));
    screen.Click(inc);
    ProcessMessages();
    EXPECT_EQ(SendMessage(l->Handle(), LB_GETTOPINDEX, 0, 0), 1);

    // The list scrolled by a program: the skinned thumb moves with it.
    const Bitmap before = ShotOf(l, s->VBarRect());
    SendMessage(l->Handle(), LB_SETTOPINDEX, 20, 0);
    const TRect bar = s->VBarRect();
    EXPECT_GT(Differences(ShotOf(l, bar), before, {0, 0, bar.Width(), bar.Height()}), 0);
}

// The other scrolling controls of the platform get the same bars.
TEST_F(ScrollSubclassTest, RichEditsAndCheckListBoxesGetTheBars)
{
    auto* r = Make<TRichEdit>(TRect::FromSize(20, 20, 160, 120));
    r->SetScrollBars(ssVertical);
    for (int i = 0; i < 40; ++i)
        r->Lines()->Add("rich line " + std::to_string(i));
    auto* c = Make<TCheckListBox>(TRect::FromSize(200, 20, 140, 120));
    for (int i = 0; i < 40; ++i)
        c->Items()->Add("check " + std::to_string(i));
    auto* a = new TzpaMantler(form);
    a->SetAdapterType(zpaUseClasses);
    a->ScrollSubclass()->Add("trichedit");
    a->ScrollSubclass()->Add("tchecklistbox");
    a->SetSkinData(Skin("obsidian"));
    a->Loaded();
    ProcessMessages();
    const auto& v = Bar("vscrollbar");
    for (TWinControl* w : std::initializer_list<TWinControl*> {r, c}) {
        SCOPED_TRACE(w->ClassName());
        TzpaScrollSubclass* s = Scroll(a, w);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->VBarRect().IsEmpty());
        EXPECT_TRUE(s->HBarRect().IsEmpty());
        EXPECT_EQ(PictureDifferences(
                      w, s->VDecArrowRect(), Picture(v), v.downbuttonrect.Translated(v.skinrect.TopLeft())),
            0);
    }
}

// Hiding the control hides both windows; showing it places them again.
TEST_F(ScrollSubclassTest, TheWindowsFollowTheControl)
{
    TMemo* m = MakeMemo();
    TzpaMantler* a = MakeScrollAdapter(Skin("classic"));
    TzpaScrollSubclass* s = Scroll(a, m);
    m->SetVisible(false);
    ProcessMessages();
    EXPECT_FALSE(IsWindowVisible(s->VScroll()->Handle()));
    EXPECT_FALSE(IsWindowVisible(s->HScroll()->Handle()));
    m->SetBounds(40, 30, 220, 170);
    m->SetVisible(true);
    ProcessMessages();
    EXPECT_TRUE(IsWindowVisible(s->VScroll()->Handle()));
    EXPECT_EQ(GetWindowRect(s->VScroll()->Handle()),
        s->VBarRect().Translated(GetWindowRect(m->Handle()).TopLeft()));
    EXPECT_EQ(GetWindowRect(s->HScroll()->Handle()),
        s->HBarRect().Translated(GetWindowRect(m->Handle()).TopLeft()));
}

// A skin change repaints the bars from the new skin.
TEST_F(ScrollSubclassTest, ASkinSwitchRepaintsTheBars)
{
    TMemo* m = MakeMemo();
    TzpaMantler* a = MakeScrollAdapter(Skin("classic"));
    TzpaScrollSubclass* s = Scroll(a, m);
    for (const char* skin : {"obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        Skin(skin);
        a->ChangeSkinData();
        ProcessMessages();
        const auto& v = Bar("vscrollbar");
        EXPECT_EQ(PictureDifferences(
                      m, s->VDecArrowRect(), Picture(v), v.downbuttonrect.Translated(v.skinrect.TopLeft())),
            0);
    }
}

// Another window asks for the control's skinned look in its own DC: the frame and both bars come
// as on the screen.
TEST_F(ScrollSubclassTest, SkinnedPaintDrawsTheFrameAndTheBarsIntoAGivenDC)
{
    TMemo* m = MakeMemo();
    TzpaMantler* a = MakeScrollAdapter(Skin("glacier"));
    TzpaScrollSubclass* s = Scroll(a, m);
    screen.MoveTo({5, 5});
    PumpFor(50);
    const TRect all {0, 0, m->Width(), m->Height()};
    const Bitmap shown = ShotOf(m, all);
    Bitmap copy(m->Width(), m->Height(), PixelFormat::Bgr24);
    {
        DC dc(&copy);
        EXPECT_EQ(SendMessage(m->Handle(), WM_SKINNED_PAINT, WPARAM(&dc), 0), kSkinnedPaintDone);
    }
    EXPECT_EQ(Differences(copy, shown, s->VBarRect()), 0);
    EXPECT_EQ(Differences(copy, shown, s->HBarRect()), 0);
    EXPECT_EQ(Differences(copy, shown, {0, 0, m->Width(), 2}), 0) << "the frame";

    Bitmap frame(m->Width(), m->Height(), PixelFormat::Bgr24);
    {
        DC dc(&frame);
        EXPECT_EQ(SendMessage(m->Handle(), WM_SKINNED_NCPAINT, WPARAM(&dc), kSkinnedNCPaintTag),
            kSkinnedNCPaintTag);
    }
    EXPECT_EQ(Differences(frame, shown, {0, m->Height() - 2, m->Width(), m->Height()}), 0);
    EXPECT_EQ(SendMessage(m->Handle(), WM_SKINNED_NCPAINT, 0, 0), 0) << "not the tag: not answered";
}

// Freeing the adapter leaves the native bars and their behaviour.
TEST_F(ScrollSubclassTest, WithoutTheAdapterTheBarsAreNative)
{
    TMemo* m = MakeMemo();
    m->SetFocus(); // the memo's own frame shows its focus
    screen.MoveTo({5, 5});
    PumpFor(50);
    const TRect all {0, 0, m->Width(), m->Height()};
    const Bitmap native = ShotOf(m, all);
    TzpaMantler* a = MakeScrollAdapter(Skin("obsidian"));
    PumpFor(50);
    ASSERT_GT(Differences(ShotOf(m, all), native, all), 0);
    const TRect inc = Scroll(a, m)->VIncArrowRect();
    // Freed in the middle of a thumb drag.
    const TPoint thumb = ScreenOf(m, Centre(Scroll(a, m)->VThumbRect()));
    screen.MoveTo(thumb);
    ProcessMessages();
    screen.Press(thumb);
    ProcessMessages();
    ASSERT_EQ(GetCapture(), m->Handle());
    delete a;
    EXPECT_EQ(GetCapture(), nullptr) << "the mouse is given back";
    screen.Release(thumb);
    PumpFor(50);
    EXPECT_EQ(Differences(ShotOf(m, all), native, all), 0);
    screen.Click(ScreenOf(m, Centre(inc)));
    ProcessMessages();
    EXPECT_EQ(FirstLine(m), 1) << "the native arrow still scrolls";
}

} // namespace
} // namespace zp::test
