// Caption objects with injected input on the headless screen: the button state machine replayed
// step by step, the morph and frame animations under the manual clock, the window commands,
// visibility from BorderIcons, and the plain buttons of a form without skin.
//
// Relies on the sample skins: obsidian's window buttons are in its first active picture, morph
// (close: "mkdefault"), have a pressed look ("downrect") and a restore look on maximize; its
// tray button is an animated object of several frames with "timerinterval" 40.

#include "FormCoreFixture.h"

#include "form/caption/CaptionObjects.h"
#include "form/frame/FramePainter.h"
#include "graphics/LayerWindow.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"
#include "skin/SkinData.h"

namespace zp::test {
namespace {

class CaptionButtons : public FormCoreFixture {
protected:
    // A skinned form that is not the application's main form (so that close hides it and
    // minimize gives it a slot of its own).
    void MakeSecondForm(const std::string& skin, int w = 500, int h = 400)
    {
        mainForm = Application->CreateForm<TForm>();
        mainForm->SetBounds(0, 0, 200, 150);
        MakeForm(skin, w, h);
        ASSERT_TRUE(IsDrawnActive(*zf));
    }
    int IndexOf(const std::string& name) const
    {
        for (size_t i = 0; i < zf->ActiveObjects.size(); ++i)
            if (zf->ActiveObjects[i]->IDName == name)
                return int(i);
        return -1;
    }
    template<class T = TzpActiveSkinObject> T* Obj(const std::string& name) const
    {
        const int i = IndexOf(name);
        return i < 0 ? nullptr : dynamic_cast<T*>(zf->ActiveObjects[size_t(i)].get());
    }
    TPoint Centre(const std::string& name) const
    {
        const TRect r = Obj(name)->ObjectRect;
        return Screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    TPoint InClient() const { return Screen({form->Width() / 2, form->Height() / 2}); }
    // Moves the mouse onto p: the hover follows the move at once.
    void HoverNow(TPoint p) { screen.MoveTo(p); }

    TForm* mainForm = nullptr;
};

// ---- the state machine, replayed ---------------------------------------------------------------

enum class Act { Enter, Move, Press, Release, RightPress, RightRelease, Pump };
enum class Where { Button, Client, Caption, None };

struct Step {
    const char* what;
    Act act;
    Where where;
    uint32_t pumpMs;
    // Expected afterwards.
    bool hot; // Active and MouseIn
    bool down;
    bool captured; // the form holds the mouse capture, the button is the held object
    double morph; // MorphKf, or -1 to skip
    TWindowState state;
};

TEST_F(CaptionButtons, StateMachineReplay)
{
    MakeSecondForm("obsidian");
    const Step steps[] = {
        {"enter", Act::Enter, Where::Button, 0, true, false, false, 0.0, wsNormal},
        {"morph to hot in five ticks (1)", Act::Pump, Where::None, 100, true, false, false, 0.8, wsNormal},
        {"morph to hot in five ticks (2)", Act::Pump, Where::None, 25, true, false, false, 1.0, wsNormal},
        {"right press does not press", Act::RightPress, Where::Button, 0, true, false, false, -1, wsNormal},
        {"right release", Act::RightRelease, Where::Button, 0, true, false, false, -1, wsNormal},
        {"left press", Act::Press, Where::Button, 0, true, true, true, 1.0, wsNormal},
        {"held, dragged off", Act::Move, Where::Client, 50, false, true, true, -1, wsNormal},
        {"held, back over it", Act::Move, Where::Button, 50, true, true, true, 1.0, wsNormal},
        {"release inside carries out", Act::Release, Where::Button, 0, false, false, false, -1, wsMaximized},
        {"enter again", Act::Enter, Where::Button, 150, true, false, false, 1.0, wsMaximized},
        {"press", Act::Press, Where::Button, 0, true, true, true, -1, wsMaximized},
        {"dragged off", Act::Move, Where::Client, 50, false, true, true, -1, wsMaximized},
        {"release outside does nothing", Act::Release, Where::Client, 0, false, false, false, -1,
            wsMaximized},
        {"morph back in five ticks", Act::Pump, Where::None, 150, false, false, false, 0.0, wsMaximized},
    };
    const int index = IndexOf("maxbutton");
    ASSERT_NE(index, -1);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const TPoint p = s.where == Where::Button ? Centre("maxbutton")
            : s.where == Where::Client            ? InClient()
                                                  : Screen({60, 14});
        switch (s.act) {
        case Act::Enter:
            HoverNow(p);
            break;
        case Act::Move:
            screen.MoveTo(p);
            break;
        case Act::Press:
            screen.Press(p);
            break;
        case Act::Release:
            screen.Release(p);
            break;
        case Act::RightPress:
            screen.Press(p, MouseButton::Right);
            break;
        case Act::RightRelease:
            screen.Release(p, MouseButton::Right);
            break;
        case Act::Pump:
            break;
        }
        if (s.pumpMs)
            PumpFor(s.pumpMs);
        auto* b = Obj<TzpSkinStdButtonObject>("maxbutton");
        EXPECT_EQ(b->Active, s.hot);
        EXPECT_EQ(b->MouseIn, s.hot);
        EXPECT_EQ(b->Down, s.down);
        EXPECT_EQ(GetCapture() == Handle(), s.captured);
        EXPECT_EQ(zf->HeldObject() == index, s.captured);
        if (s.morph >= 0) {
            EXPECT_NEAR(b->MorphKf, s.morph, 1e-9);
        }
        EXPECT_EQ(zf->ActualWindowState(), s.state);
    }
}

TEST_F(CaptionButtons, OnlyTheHeldButtonTurnsHotAndTheCaptionNeverCaptures)
{
    MakeSecondForm("obsidian");
    HoverNow(Centre("minbutton"));
    screen.Press(Centre("minbutton"));
    screen.MoveTo(Centre("closebutton"));
    PumpFor(50);
    EXPECT_FALSE(Obj("closebutton")->Active) << "no other object turns hot while one is held";
    EXPECT_FALSE(Obj("minbutton")->Active);
    screen.Release(Centre("closebutton"));
    EXPECT_TRUE(form->Visible()) << "a release on another button carries out nothing";
    EXPECT_EQ(zf->ActualWindowState(), wsNormal);

    // A left press on the caption starts a move, never a capture of the caption object.
    screen.Press(Screen({60, 14}));
    EXPECT_EQ(zf->HeldObject(), -1);
    EXPECT_NE(GetCapture(), nullptr) << "the move loop holds the mouse";
    screen.Release(Screen({60, 14}));
}

// ---- commands ----------------------------------------------------------------------------------

TEST_F(CaptionButtons, WindowButtonsCarryOutTheirCommands)
{
    MakeSecondForm("obsidian");
    const TRect normal = form->BoundsRect();

    screen.Click(Centre("maxbutton"));
    EXPECT_EQ(zf->ActualWindowState(), wsMaximized);
    EXPECT_EQ(form->BoundsRect(), TRect(0, 0, 1280, 760));
    // In the restore state the maximize button reads "Restore" and restores.
    HoverNow(Centre("maxbutton"));
    EXPECT_EQ(Obj("maxbutton")->Hint, "Restore");
    EXPECT_TRUE(Obj<TzpSkinStdButtonObject>("maxbutton")->InRestoreState());
    screen.Click(Centre("maxbutton"));
    EXPECT_EQ(zf->ActualWindowState(), wsNormal);
    EXPECT_EQ(form->BoundsRect(), normal);
    HoverNow(Centre("maxbutton"));
    EXPECT_EQ(Obj("maxbutton")->Hint, "Maximize");

    screen.Click(Centre("rollupbutton"));
    EXPECT_TRUE(zf->RollUpState());
    EXPECT_EQ(form->Height(), zf->GetMinHeight());
    screen.Click(Centre("rollupbutton"));
    EXPECT_FALSE(zf->RollUpState());
    EXPECT_EQ(form->Height(), normal.Height());

    screen.Click(Centre("minbutton"));
    EXPECT_EQ(zf->ActualWindowState(), wsMinimized);
    screen.Click(Centre("minbutton"));
    EXPECT_EQ(zf->ActualWindowState(), wsNormal);

    screen.Click(Centre("closebutton"));
    EXPECT_FALSE(form->Visible());
}

TEST_F(CaptionButtons, DoubleClickOnTheSystemMenuButtonCloses)
{
    MakeSecondForm("classic");
    ASSERT_NE(Obj("sysmenubutton"), nullptr);
    ASSERT_TRUE(Obj("sysmenubutton")->Visible);
    screen.DoubleClick(Centre("sysmenubutton"));
    EXPECT_FALSE(form->Visible());
}

// ---- morph and animation under the manual clock ------------------------------------------------

TEST_F(CaptionButtons, MorphFramesReachTheScreen)
{
    MakeSecondForm("obsidian");
    auto* b = Obj<TzpSkinStdButtonObject>("closebutton");
    ASSERT_TRUE(b->MorphAllowed());
    const Bitmap& objects = *skinData->ActivePictures()[0];
    const TRect r = b->ObjectRect;
    // A point of the button whose normal and hot looks differ.
    TPoint probe(-1, -1);
    for (int y = 0; y < r.Height() && probe.x < 0; ++y)
        for (int x = 0; x < r.Width() && probe.x < 0; ++x)
            if (objects.GetPixel(b->SkinRect.left + x, b->SkinRect.top + y)
                != objects.GetPixel(b->ActiveSkinRect.left + x, b->ActiveSkinRect.top + y))
                probe = TPoint(x, y);
    ASSERT_GE(probe.x, 0);
    const TColor normal = objects.GetPixel(b->SkinRect.left + probe.x, b->SkinRect.top + probe.y);
    const TColor hot = objects.GetPixel(b->ActiveSkinRect.left + probe.x, b->ActiveSkinRect.top + probe.y);
    auto onWindow = [&] {
        ProcessMessages();
        return GetWindowSurface(Handle())->GetPixel(r.left + probe.x, r.top + probe.y) & 0xFFFFFF;
    };
    EXPECT_EQ(onWindow(), normal);
    HoverNow(Centre("closebutton"));
    PumpFor(50); // two of five steps
    const TColor mid = onWindow();
    EXPECT_NE(mid, normal);
    EXPECT_NE(mid, hot);
    for (int shift : {0, 8, 16}) {
        const int m = (mid >> shift) & 0xFF, a = (normal >> shift) & 0xFF, c = (hot >> shift) & 0xFF;
        EXPECT_GE(m, std::min(a, c));
        EXPECT_LE(m, std::max(a, c));
    }
    PumpFor(75);
    EXPECT_EQ(onWindow(), hot);
    PumpFor(25);
    EXPECT_FALSE(zf->MorphTimer->Enabled()) << "the timer stops once no object morphs";
    // Pressed: the pressed look at once.
    screen.Press(Centre("closebutton"));
    EXPECT_EQ(onWindow(), objects.GetPixel(b->DownRect.left + probe.x, b->DownRect.top + probe.y));
    screen.MoveTo(InClient());
    screen.Release(InClient());
}

TEST_F(CaptionButtons, AnimatedButtonStepsOneFrameEveryFiftyMs)
{
    MakeSecondForm("obsidian");
    zf->SetBorderIcons(zf->BorderIcons() + TzpBorderIcons {TzpBorderIcon::biMinimizeToTray});
    auto* tray = Obj<TzpSkinAnimateObject>("traybutton");
    ASSERT_NE(tray, nullptr);
    ASSERT_TRUE(tray->Visible);
    ASSERT_EQ(tray->TimerInterval, 40);
    ASSERT_GE(tray->CountFrames, 3);
    HoverNow(Centre("traybutton"));
    EXPECT_EQ(tray->Frame, 1);
    PumpFor(25);
    EXPECT_EQ(tray->Frame, 1);
    PumpFor(25);
    EXPECT_EQ(tray->Frame, 2);
    PumpFor(50);
    EXPECT_EQ(tray->Frame, 3);
    // To the last frame, where the animation stops, then back to the first on leaving.
    PumpFor(50 * tray->CountFrames);
    EXPECT_EQ(tray->Frame, tray->CountFrames);
    EXPECT_FALSE(zf->AnimateTimer->Enabled());
    const Bitmap& objects = *skinData->ActivePictures()[0];
    const TRect last = tray->FrameRect(tray->CountFrames);
    const TRect r = tray->ObjectRect;
    ProcessMessages();
    EXPECT_EQ(GetWindowSurface(Handle())->GetPixel(r.left + r.Width() / 2, r.top + r.Height() / 2) & 0xFFFFFF,
        objects.GetPixel(last.left + r.Width() / 2, last.top + r.Height() / 2));
    screen.MoveTo(InClient());
    PumpFor(50 * tray->CountFrames + 50);
    EXPECT_EQ(tray->Frame, 1);
    EXPECT_FALSE(tray->Active);
}

TEST_F(CaptionButtons, LeavingTheWindowEndsTheTracking)
{
    MakeSecondForm("obsidian");
    HoverNow(Centre("closebutton"));
    EXPECT_TRUE(Obj("closebutton")->Active);
    screen.MoveTo(TPoint(1000, 700)); // the desktop
    ProcessMessages();
    EXPECT_FALSE(Obj("closebutton")->Active) << "the leave arrives without a timer";
    EXPECT_EQ(zf->HoveredObject(), -1);
    // Into the client area: the frame's leave ends the hover as well.
    HoverNow(Centre("closebutton"));
    EXPECT_TRUE(Obj("closebutton")->Active);
    screen.MoveTo(InClient());
    ProcessMessages();
    EXPECT_FALSE(Obj("closebutton")->Active);
}

TEST_F(CaptionButtons, HotButtonShowsItsGlowLayerBesideIt)
{
    MakeSecondForm("obsidian");
    TzpLayerManager* glow = zf->GlowLayerManager();
    ASSERT_NE(glow, nullptr);
    auto* close = Obj("closebutton");
    ASSERT_NE(close->GlowLayerPictureIndex, -1);
    HoverNow(Centre("closebutton"));
    ASSERT_TRUE(glow->IsVisible());
    ASSERT_NE(glow->LayerWindow(), nullptr);
    // The glow picture is placed "glowlayeroffsetx" / "glowlayeroffsety" up-left of the button.
    const TRect r = close->ObjectRect;
    const TRect layer = GetWindowRect(glow->LayerWindow()->Handle());
    EXPECT_EQ(
        layer.TopLeft(), Screen(r.TopLeft()).Translated(-close->GlowLayerOffsetX, -close->GlowLayerOffsetY));
    PumpFor(300);
    EXPECT_EQ(glow->CurrentAlpha(), close->GlowLayerAlphaBlendValue) << "faded in to the skin's opacity";
    HoverNow(Centre("minbutton"));
    EXPECT_TRUE(glow->IsVisible()) << "the next button's glow";
    screen.MoveTo(InClient());
    PumpFor(50);
    EXPECT_FALSE(glow->IsVisible());
}

// ---- visibility and hints ----------------------------------------------------------------------

TEST_F(CaptionButtons, BorderIconsDecideWhichButtonsShow)
{
    MakeSecondForm("obsidian");
    using BI = TzpBorderIcon;
    const struct {
        const char* what;
        TzpBorderIcons icons;
        bool disableSystemMenu;
        bool max, min, rollUp, sysMenu, close;
    } cases[] = {
        {"default", {BI::biSystemMenu, BI::biMinimize, BI::biMaximize, BI::biRollUp}, false, true, true, true,
            true, true},
        {"no maximize", {BI::biSystemMenu, BI::biMinimize}, false, false, true, false, true, true},
        {"system menu disabled", {BI::biSystemMenu, BI::biMaximize}, true, true, false, false, false, true},
        {"none", {}, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zf->DisableSystemMenu = c.disableSystemMenu;
        zf->SetBorderIcons(c.icons);
        // Laid out in the caption: a disabled button is hidden as well.
        EXPECT_EQ(Obj("maxbutton")->Visible, c.max);
        EXPECT_EQ(Obj("minbutton")->Visible, c.min);
        EXPECT_EQ(Obj("rollupbutton")->Visible, c.rollUp);
        EXPECT_EQ(Obj("sysmenubutton")->Visible, c.sysMenu);
        EXPECT_EQ(Obj("sysmenubutton")->Enabled, c.sysMenu);
        EXPECT_EQ(Obj("closebutton")->Visible, c.close);
    }
    zf->SetHideCaptionButtons(true);
    for (const char* name : {"closebutton", "maxbutton", "sysmenubutton"}) {
        EXPECT_FALSE(Obj(name)->Enabled) << name;
        EXPECT_FALSE(Obj(name)->Visible) << name;
    }
}

TEST_F(CaptionButtons, EventsCarryTheObjectName)
{
    MakeSecondForm("obsidian");
    std::vector<std::string> log;
    zf->OnMouseEnterEvent = [&](const std::string& id) { log.push_back("enter " + id); };
    zf->OnMouseLeaveEvent = [&](const std::string& id) { log.push_back("leave " + id); };
    zf->OnMouseDownEvent
        = [&](const std::string& id, int, int, TRect, TMouseButton) { log.push_back("down " + id); };
    zf->OnMouseUpEvent
        = [&](const std::string& id, int, int, TRect, TMouseButton) { log.push_back("up " + id); };
    HoverNow(Centre("minbutton"));
    HoverNow(Centre("rollupbutton"));
    screen.Press(Centre("rollupbutton"));
    screen.MoveTo(InClient());
    PumpFor(50);
    screen.Release(InClient());
    const std::vector<std::string> expected {"enter minbutton", "leave minbutton", "enter rollupbutton",
        "down rollupbutton", "leave rollupbutton"};
    EXPECT_EQ(log, expected) << "no up event once the mouse has left the object";
    EXPECT_FALSE(zf->RollUpState());
}

// ---- plain buttons (no skin) -------------------------------------------------------------------

TEST_F(CaptionButtons, PlainButtonsHoverAndMaximize)
{
    MakeSecondForm("");
    ASSERT_EQ(zf->ActiveObjects.size(), 6u);
    auto* max = Obj<TzpSkinStdButtonObject>("maxbutton");
    ASSERT_NE(max, nullptr);
    EXPECT_FALSE(max->FromSkin);
    ASSERT_TRUE(max->Visible);
    EXPECT_FALSE(Obj("traybutton")->Visible);
    HoverNow(Centre("maxbutton"));
    EXPECT_TRUE(max->Active);
    ProcessMessages();
    const TRect r = max->ObjectRect;
    const Bitmap* surface = GetWindowSurface(Handle());
    EXPECT_EQ(surface->GetPixel(r.left, r.top) & 0xFFFFFF, TColor(12020539)) << "hover frame";
    EXPECT_EQ(surface->GetPixel(r.left + 1, r.top + 1) & 0xFFFFFF, TColor(15979713)) << "hover fill";
    screen.Click(Centre("maxbutton"));
    EXPECT_EQ(zf->ActualWindowState(), wsMaximized);
}

// No timer watches the pointer any more: a pointer that rests on a button while the skin changes
// or the form comes back finds the button hot without a move; a hold that loses the capture to
// another window lets go without carrying out its command.
TEST_F(CaptionButtons, RestingPointerAndLostCapture)
{
    MakeSecondForm("obsidian");
    HoverNow(Centre("minbutton"));
    ASSERT_TRUE(Obj("minbutton")->Active);
    LoadSkin("obsidian"); // a skin change rebuilds every object under the resting pointer
    EXPECT_TRUE(Obj("minbutton")->Active);

    screen.Press(Centre("maxbutton"));
    ASSERT_EQ(GetCapture(), Handle());
    ASSERT_TRUE(Obj<TzpSkinStdButtonObject>("maxbutton")->Down);
    SetCapture(mainForm->Handle()); // another window takes the mouse
    EXPECT_EQ(zf->HeldObject(), -1);
    EXPECT_FALSE(Obj<TzpSkinStdButtonObject>("maxbutton")->Down);
    EXPECT_FALSE(Obj("maxbutton")->Active);
    ReleaseCapture();
    screen.Release(Centre("maxbutton"));
    EXPECT_EQ(zf->ActualWindowState(), wsNormal) << "the lost hold carries out nothing";
}

} // namespace
} // namespace zp::test
