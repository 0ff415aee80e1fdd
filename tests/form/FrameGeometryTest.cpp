// Frame geometry of the skinned form on the sample skins: the non-client size, hit codes, the
// window region against the mask, moving and sizing by the frame with injected input.
//
// The skins are used for: obsidian (mask, per-pixel layer frame), glacier (mask, full-border
// layer frame), classic (no mask, so the region is the window's rectangle).

#include "FormCoreFixture.h"
#include "FrameRegionReference.h"
#include "form/caption/CaptionObjects.h"

#include <algorithm>

namespace zp::test {
namespace {

class FrameGeometry : public FormCoreFixture { };

// The skin's numbers scaled to width x height, as the frame geometry defines them.
inline std::optional<Region> ReferenceFrameRegion(const TzpSkinData& skin, int width, int height)
{
    const TzpSkinFormInfo& fi = skin.FormInfo();
    const int dx = width - skin.Picture().Width(), dy = height - skin.Picture().Height();
    BandedRegionInput in;
    in.P_LT = fi.lefttoppoint;
    in.P_RT = fi.righttoppoint;
    in.P_LB = fi.leftbottompoint;
    in.P_RB = fi.rightbottompoint;
    in.C = fi.maskrectarea;
    in.Q_LT = fi.lefttoppoint;
    in.Q_RT = {fi.righttoppoint.x + dx, fi.righttoppoint.y};
    in.Q_LB = {fi.leftbottompoint.x, fi.leftbottompoint.y + dy};
    in.Q_RB = {fi.rightbottompoint.x + dx, fi.rightbottompoint.y + dy};
    in.D = {
        fi.maskrectarea.left, fi.maskrectarea.top, fi.maskrectarea.right + dx, fi.maskrectarea.bottom + dy};
    in.mask = &skin.MaskPicture();
    in.AW = width;
    in.AH = height;
    return ReferenceBandedRegion(in);
}

// The frame thicknesses are the margins of "clientrect" in the picture, whatever the size.
TEST_F(FrameGeometry, NonClientSizeIsTheClientRectMargins)
{
    for (const char* skin : {"obsidian", "glacier", "classic"})
        for (TSize size : {TSize {500, 400}, TSize {777, 333}}) {
            SCOPED_TRACE(std::string(skin) + " " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
            MakeForm(skin, size.cx, size.cy);
            const TRect c = skinData->FormInfo().clientrect;
            const int PW = skinData->Picture().Width(), PH = skinData->Picture().Height();
            EXPECT_EQ(form->Width(), size.cx);
            EXPECT_EQ(form->ClientOrigin(), TPoint(form->Left() + c.left, form->Top() + c.top));
            EXPECT_EQ(form->ClientWidth(), size.cx - c.left - (PW - c.right));
            EXPECT_EQ(form->ClientHeight(), size.cy - c.top - (PH - c.bottom));
            delete form;
        }
}

TEST_F(FrameGeometry, PlainFrameWithoutSkin)
{
    MakeForm("", 300, 200);
    EXPECT_EQ(form->ClientOrigin(), TPoint(form->Left() + 3, form->Top() + 3 + 19));
    EXPECT_EQ(form->ClientWidth(), 300 - 6);
    EXPECT_EQ(HitAt({1, 100}), HTLEFT);
    EXPECT_EQ(HitAt({298, 198}), HTBOTTOMRIGHT);
    EXPECT_EQ(HitAt({150, 100}), HTCLIENT);
    EXPECT_EQ(HitAt({30, 10}), HTCAPTION);
    form->SetBorderStyle(bsNone);
    EXPECT_EQ(form->ClientWidth(), 300);
}

TEST_F(FrameGeometry, HitCodesAtCornersEdgesCaptionButtonsAndClient)
{
    for (const char* skin : {"obsidian", "classic"}) {
        SCOPED_TRACE(skin);
        MakeForm(skin, 520, 410);
        const int W = form->Width(), H = form->Height();
        const struct {
            TPoint p;
            LRESULT code;
        } cases[] = {
            {{2, 2}, HTTOPLEFT},
            {{W - 3, 2}, HTTOPRIGHT},
            {{2, H - 3}, HTBOTTOMLEFT},
            {{W - 3, H - 3}, HTBOTTOMRIGHT},
            {{1, H / 2}, HTLEFT},
            {{W - 2, H / 2}, HTRIGHT},
            {{W / 2 - 60, 1}, HTTOP},
            {{W / 2, H - 2}, HTBOTTOM},
            {{W / 2, H / 2}, HTCLIENT},
            {{60, 14}, HTCAPTION},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
            EXPECT_EQ(HitAt(c.p), c.code);
        }
        // Every window button answers "object": the component handles the mouse there itself.
        int buttons = 0;
        for (auto& o : zf->ActiveObjects) {
            auto* b = dynamic_cast<TzpSkinStdButtonObject*>(o.get());
            if (!b || !b->Visible || !b->SkinRectInAPicture)
                continue;
            ++buttons;
            const TRect r = b->ObjectRect;
            EXPECT_EQ(HitAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), kHitObject) << b->IDName;
        }
        EXPECT_GE(buttons, 3);
        delete form;
    }
}

// Buttons hidden by BorderIcons leave title bar behind them: the strip where they would be drags
// the form like the rest of the caption, while the buttons still shown keep their presses.
TEST_F(FrameGeometry, WhereHiddenButtonsWouldBeIsCaption)
{
    MakeForm("obsidian", 520, 410);
    auto rectOf = [&](const char* name) {
        for (auto& o : zf->ActiveObjects)
            if (o->IDName == name)
                return o->ObjectRect;
        ADD_FAILURE() << name;
        return TRect {};
    };
    auto Centre = [](TRect r) { return TPoint {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    const TRect max = rectOf("maxbutton"), min = rectOf("minbutton"), close = rectOf("closebutton");
    zf->SetBorderIcons({TzpBorderIcon::biSystemMenu});
    EXPECT_EQ(HitAt(Centre(max)), HTCAPTION);
    EXPECT_EQ(HitAt(Centre(min)), HTCAPTION);
    EXPECT_EQ(HitAt(Centre(close)), kHitObject);
    zf->SetBorderIcons({TzpBorderIcon::biSystemMenu, TzpBorderIcon::biMaximize});
    EXPECT_EQ(HitAt(Centre(max)), kHitObject);
}

TEST_F(FrameGeometry, NotResizableOrMaximizedHasNoSizingEdges)
{
    MakeForm("classic", 500, 400);
    form->SetBorderStyle(bsSingle);
    EXPECT_EQ(HitAt({1, 200}), kHitObject);
    form->SetBorderStyle(bsSizeable);
    EXPECT_EQ(HitAt({1, 200}), HTLEFT);
    zf->SetWindowState(wsMaximized);
    EXPECT_EQ(HitAt({1, 200}), kHitObject);
}

TEST_F(FrameGeometry, CaptionButtonsFollowTheRightEdge)
{
    MakeForm("obsidian", 500, 400);
    auto closeRect = [&] {
        for (auto& o : zf->ActiveObjects)
            if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(o.get()); b && b->Command == zpcmClose)
                return b->ObjectRect;
        return TRect();
    };
    const TRect before = closeRect();
    ASSERT_FALSE(before.IsEmpty());
    form->SetWidth(640);
    EXPECT_EQ(closeRect(), before.Translated(140, 0));
    EXPECT_EQ(closeRect().right, zf->Layout().buttons.right);
}

// The region equals the mask area plus the mask bands' black pixels, computed independently by
// the graphics core, at several sizes; the screen shows nothing outside it and clicks there go
// to the window below.
TEST_F(FrameGeometry, WindowRegionFollowsTheMask)
{
    TForm* below = Application->CreateForm<TForm>();
    below->SetBounds(50, 50, 900, 700);
    below->Show();
    MakeForm("obsidian", 500, 400);
    for (TSize size : {TSize {500, 400}, TSize {380, 230}, TSize {900, 611}}) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        form->SetBounds(100, 100, size.cx, size.cy);
        ASSERT_EQ(form->Width(), size.cx);
        const Region* region = WindowRegionOf(Handle());
        ASSERT_NE(region, nullptr);
        const std::optional<Region> expected = ReferenceFrameRegion(*skinData, size.cx, size.cy);
        ASSERT_TRUE(expected.has_value());
        EXPECT_TRUE(*region == *expected);
        EXPECT_EQ(region->Kind(), COMPLEXREGION) << "the mask cuts the corners";
        // A corner pixel outside the shape belongs to the window below, on screen and for the mouse.
        TPoint outside {-1, -1};
        for (int y = 0; y < 10 && outside.x < 0; ++y)
            for (int x = 0; x < 10; ++x)
                if (!region->Contains({x, y})) {
                    outside = {x, y};
                    break;
                }
        ASSERT_GE(outside.x, 0);
        EXPECT_EQ(WindowFromPoint(Screen(outside)), below->Handle());
        const TColor shown = screen.PixelAt(Screen(outside));
        form->Hide();
        EXPECT_EQ(screen.PixelAt(Screen(outside)), shown) << "the form paints nothing there";
        form->Show();
        EXPECT_EQ(WindowFromPoint(Screen({size.cx / 2, size.cy / 2})), Handle());
    }
}

// Forms of one skin data share the regions made for a skin and size: each form still gets the
// region of its own size, and a skin change (to another skin, and back to a fresh load of the
// first) gives every form the region of the skin in force.
TEST_F(FrameGeometry, FormsSharingASkinKeepRegionsOfTheirOwnSize)
{
    MakeForm("obsidian", 500, 400);
    TForm* first = form;
    struct Other {
        TForm* form;
        TSize size;
    };
    std::vector<Other> forms {{first, {500, 400}}};
    for (TSize size : {TSize {380, 230}, TSize {500, 400}}) {
        TForm* f = Application->CreateForm<TForm>();
        f->SetBounds(150, 120, size.cx, size.cy);
        (new TzpZephraForm(f))->SetSkinData(skinData);
        f->Show();
        forms.push_back({f, size});
    }
    auto expectRegions = [&](const char* step) {
        SCOPED_TRACE(step);
        for (const Other& o : forms) {
            const Region* region = WindowRegionOf(o.form->Handle());
            ASSERT_NE(region, nullptr);
            const std::optional<Region> expected = ReferenceFrameRegion(*skinData, o.size.cx, o.size.cy);
            ASSERT_TRUE(expected.has_value());
            EXPECT_TRUE(*region == *expected) << o.size.cx << "x" << o.size.cy;
        }
    };
    expectRegions("obsidian");
    LoadSkin("glacier");
    expectRegions("glacier");
    LoadSkin("obsidian");
    expectRegions("obsidian again");
    // One form resized to another's size takes that size's region; the others keep theirs.
    forms[1].form->SetBounds(150, 120, 500, 400);
    forms[1].size = {500, 400};
    forms[0].form->SetBounds(100, 100, 640, 480);
    forms[0].size = {640, 480};
    expectRegions("resized");
}

// The form is shown fully transparent and fades in to full opacity on the window timer.
TEST_F(FrameGeometry, FadeInOnShow)
{
    TForm* f = Application->CreateForm<TForm>();
    f->SetBounds(100, 100, 300, 200);
    zf = new TzpZephraForm(f);
    zf->AlphaBlendAnimation = true;
    f->Show();
    HWND h = f->Handle();
    BYTE alpha = 255;
    DWORD flags = 0;
    ASSERT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_LAYERED);
    ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 0);
    PumpFor(200);
    EXPECT_FALSE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_LAYERED) << "fully opaque at the end";
    // With AlphaBlend the fade ends at AlphaBlendValue and the window stays layered.
    f->Hide();
    zf->SetAlphaBlend(true);
    zf->SetAlphaBlendValue(180);
    f->Show();
    PumpFor(200);
    ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 180);
}

TEST_F(FrameGeometry, RegionWithoutMaskIsTheWindowRectangle)
{
    MakeForm("classic", 450, 300);
    const Region* region = WindowRegionOf(Handle());
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(*region == Region(TRect(0, 0, 450, 300)));
    form->SetBorderStyle(bsNone);
    zf->RefreshFrame();
    EXPECT_EQ(WindowRegionOf(Handle()), nullptr);
}

TEST_F(FrameGeometry, DraggingTheCaptionMovesTheForm)
{
    MakeForm("obsidian", 500, 400);
    const TPoint start = form->BoundsRect().TopLeft();
    screen.Drag(Screen({60, 14}), Screen({60 + 123, 14 + 45}));
    EXPECT_EQ(form->BoundsRect().TopLeft(), start + TPoint(123, 45));
    EXPECT_EQ(form->Width(), 500);
}

// Each edge sizes the form, stopping at the minimum and maximum sizes.
TEST_F(FrameGeometry, DraggingEachEdgeSizesWithinTheLimits)
{
    MakeForm("classic", 500, 400);
    zf->MaxWidth = 700;
    zf->MaxHeight = 520;
    const int minW = zf->GetMinWidth(), minH = zf->GetMinHeight();
    EXPECT_EQ(minW, 200);
    EXPECT_EQ(minH, 27); // the caption and the bottom edge
    const struct {
        const char* name;
        TPoint grab; // window coordinates at 500 x 400
        TPoint move;
        TRect expected; // bounds after the drag
    } cases[] = {
        {"right grows", {498, 200}, {60, 0}, {100, 100, 660, 500}},
        {"right to max", {498, 200}, {400, 0}, {100, 100, 800, 500}},
        {"right to min", {498, 200}, {-400, 0}, {100, 100, 100 + 200, 500}},
        {"left shrinks", {1, 200}, {50, 0}, {150, 100, 600, 500}},
        {"left to min", {1, 200}, {400, 0}, {600 - 200, 100, 600, 500}},
        {"bottom grows", {250, 398}, {0, 70}, {100, 100, 600, 570}},
        {"bottom to max", {250, 398}, {0, 300}, {100, 100, 600, 620}},
        {"top to min", {250, 1}, {0, 380}, {100, 500 - 27, 600, 500}},
        {"corner", {498, 398}, {-30, -40}, {100, 100, 570, 460}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->SetBounds(100, 100, 500, 400);
        screen.Drag(Screen(c.grab), Screen(c.grab) + c.move, 6);
        EXPECT_EQ(form->BoundsRect(), c.expected);
        // The frame geometry and region follow the final size.
        EXPECT_EQ(zf->FrameWidth, form->Width());
        EXPECT_EQ(zf->FrameHeight, form->Height());
        EXPECT_TRUE(*WindowRegionOf(Handle()) == Region(TRect(0, 0, form->Width(), form->Height())));
    }
}

TEST_F(FrameGeometry, MinimumSizeFromTheSkinAndFromTheProperties)
{
    MakeForm("obsidian", 500, 400);
    EXPECT_EQ(zf->GetMinWidth(), 203); // "formminwidth"
    EXPECT_EQ(zf->GetMinHeight(), 37); // "formminheight": the caption and the bottom edge
    zf->MinWidth = 300;
    EXPECT_EQ(zf->GetMinWidth(), 300); // the skin's minimum is below MinWidth
    zf->MinHeight = 150;
    EXPECT_EQ(zf->GetMinHeight(), 150);
    EXPECT_EQ(zf->GetMaxWidth(), 1280);
    EXPECT_EQ(zf->GetMaxHeight(), 760); // the work area leaves the task bar
    zf->MaximizeOnFullScreen = true;
    EXPECT_EQ(zf->GetMaxHeight(), 800);
}

// MapSkinRect keeps rectangles in the left-top zone, moves those in the other corners and
// stretches those that span zones; one touching the picture's right edge is in no zone.
TEST_F(FrameGeometry, MapSkinRectByZone)
{
    MakeForm("classic", 360 + 100, 220 + 50); // classic's picture is 360 x 220
    ASSERT_EQ(skinData->Picture().Width(), 360);
    ASSERT_EQ(skinData->Picture().Height(), 220);
    // Zones: LT (0,0)-(32,43), RT (276,0)-(360,43), LB (0,196)-(70,220), RB (290,196)-(360,220).
    const struct {
        TRect in, out;
    } cases[] = {
        {{5, 5, 20, 20}, {5, 5, 20, 20}}, {{300, 5, 320, 20}, {400, 5, 420, 20}},
        {{5, 200, 20, 210}, {5, 250, 20, 260}}, {{300, 200, 320, 210}, {400, 250, 420, 260}},
        {{5, 5, 300, 200}, {5, 5, 400, 250}}, {{5, 5, 300, 20}, {5, 5, 400, 20}},
        {{5, 200, 300, 210}, {5, 250, 400, 260}}, {{5, 5, 20, 210}, {5, 5, 20, 260}},
        {{300, 5, 320, 210}, {400, 5, 420, 260}},
        {{300, 5, 360, 20}, {300, 5, 360, 20}}, // reaches the right edge: in no zone
    };
    for (const auto& c : cases)
        EXPECT_EQ(zf->MapSkinRect(c.in), c.out) << c.in.left << "," << c.in.top;
}

} // namespace
} // namespace zp::test
