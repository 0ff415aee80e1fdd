// The adapter's scroll member on the headless screen: the skinned bars over the native bars of a
// memo and a list box, by pixels of the skin's picture, their hot and pressed parts, the control
// still scrolling by arrows, thumb and wheel, a bar that appears with more content, a skin
// switch, and the native bars back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/ScrollSubclass.h"
#include "platform/comctl/Edit.h"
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

TEST_F(ScrollSubclassTest, Probe)
{
    TMemo* m = MakeMemo();
    const TRect all {0, 0, m->Width(), m->Height()};
    const Bitmap native = ShotOf(m, all);
    TzpaMantler* a = MakeScrollAdapter(Skin("classic"));
    TzpaScrollSubclass* s = Scroll(a, m);
    ASSERT_NE(s, nullptr);
    PumpFor(100);
    const TRect v = s->VBarRect(), h = s->HBarRect();
    printf("v %d %d %d %d h %d %d %d %d thumb %d %d\n", v.left, v.top, v.right, v.bottom, h.left, h.top,
        h.right, h.bottom, s->VThumbRect().top, s->VThumbRect().bottom);
    printf("diff native %d\n", Differences(ShotOf(m, all), native, all));
    const auto& d = Bar("vscrollbar");
    printf("dec diff %d\n",
        PictureDifferences(
            m, s->VDecArrowRect(), Picture(d), d.downbuttonrect.Translated(d.skinrect.TopLeft())));
    printf("vscroll visible %d %d\n", s->VScroll()->Visible(), IsWindowVisible(s->VScroll()->Handle()));
    screen.SaveScreenPng("/tmp/x/probe.png");
}

} // namespace
} // namespace zp::test
