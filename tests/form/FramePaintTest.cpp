// Frame painting, checked by pixels: the skinned frame against the skin's pictures at mapped
// points, the inactive frame (inactive picture or inactive effect), the caption text inside
// "captionrect", the client area left alone, the plain frame, and the painter on a bare bitmap.
//
// Relies on the sample skins: classic has an "inactivepicture" and no inactive effect; obsidian
// dims an inactive frame with "iegrayscale", glacier with "iebrightness" (its layered border is
// switched off here so that the form draws its own frame). The points used lie in the corner
// zones of "[FORMINFO]", away from the caption objects and inside the mask, where the frame
// shows the picture 1:1 shifted with the window's right and bottom edges.

#include "FormCoreFixture.h"

#include "form/caption/CaptionObjects.h"
#include "form/frame/FramePainter.h"
#include "platform/win/Activation.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Painting.h"
#include "skin/SkinData.h"

#include <cmath>

namespace zp::test {
namespace {

class FramePaint : public FormCoreFixture {
protected:
    TColor WindowPixel(TPoint p)
    {
        ProcessMessages();
        return GetWindowSurface(Handle())->GetPixel(p.x, p.y) & 0xFFFFFF;
    }
    // Picture points in the four corner zones and where they land in a W x H window.
    std::vector<std::pair<TPoint, TPoint>> CornerPoints() const
    {
        const TzpSkinFormInfo& fi = skinData->FormInfo();
        const int pw = skinData->Picture().Width(), ph = skinData->Picture().Height();
        const int dx = form->Width() - pw, dy = form->Height() - ph;
        const int midY = (fi.clientrect.top + fi.lefttoppoint.y) / 2; // below the caption
        const TPoint lt(2, midY), rt(pw - 3, midY);
        const TPoint lb(2, ph - 12), rb(pw - 3, ph - 12);
        return {
            {lt, lt}, {rt, rt.Translated(dx, 0)}, {lb, lb.Translated(0, dy)}, {rb, rb.Translated(dx, dy)}};
    }
    void Deactivate()
    {
        TForm* other = Application->CreateForm<TForm>();
        other->SetBounds(900, 600, 200, 100);
        other->Show();
        ProcessMessages();
        ASSERT_FALSE(IsDrawnActive(*zf));
    }
};

int Channel(TColor c, int shift) { return int((c >> shift) & 0xFF); }

TEST_F(FramePaint, ActiveFrameShowsThePictureAtMappedPoints)
{
    for (const char* skin : {"obsidian", "glacier", "classic"}) {
        for (TSize size : {TSize(500, 400), TSize(733, 451)}) {
            SCOPED_TRACE(std::string(skin) + " " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
            Application->Reset();
            MakeForm(skin, size.cx, size.cy);
            ASSERT_TRUE(IsDrawnActive(*zf));
            for (const auto& [pic, win] : CornerPoints())
                EXPECT_EQ(WindowPixel(win), skinData->Picture().GetPixel(pic.x, pic.y))
                    << "picture (" << pic.x << ", " << pic.y << ")";
        }
    }
}

TEST_F(FramePaint, InactiveFrameUsesTheInactivePictureOrTheInactiveEffect)
{
    struct Case {
        const char* skin;
        // The inactive colour of a picture pixel (and of the inactive picture's pixel).
        std::function<TColor(TColor picture, TColor inactivePicture)> expected;
    };
    const Case cases[] = {
        {"classic", [](TColor, TColor inactive) { return inactive; }},
        {"obsidian",
            [](TColor c, TColor) {
                const double grey = 0.3 * Channel(c, 0) + 0.59 * Channel(c, 8) + 0.11 * Channel(c, 16);
                const int g = int(std::nearbyint(grey));
                return RGB(g, g, g);
            }},
        {"glacier",
            [](TColor c, TColor) {
                auto b = [&](int shift) { return int(std::nearbyint(0.5 * Channel(c, shift) + 127.5)); };
                return RGB(b(0), b(8), b(16));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        Application->Reset();
        MakeForm(c.skin);
        Deactivate();
        const Bitmap& picture = skinData->Picture();
        const Bitmap& inactive = skinData->InactivePicture();
        EXPECT_EQ(!inactive.IsEmpty(), std::string(c.skin) == "classic");
        for (const auto& [pic, win] : CornerPoints()) {
            const TColor want = c.expected(picture.GetPixel(pic.x, pic.y), inactive.GetPixel(pic.x, pic.y));
            const TColor got = WindowPixel(win);
            for (int shift : {0, 8, 16})
                EXPECT_NEAR(Channel(got, shift), Channel(want, shift), 1)
                    << "picture (" << pic.x << ", " << pic.y << ")";
        }
    }
}

TEST_F(FramePaint, CaptionTextLandsInTheCaptionRect)
{
    // The reach of each skin's text effect around the text: none (classic's shadow stays
    // inside), obsidian's glow of "glowsize" 4, glacier's halo of radius 12.
    const struct {
        const char* skin;
        int reach;
    } cases[] = {{"classic", 0}, {"obsidian", 4}, {"glacier", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        Application->Reset();
        MakeForm(c.skin, 520, 380);
        form->SetCaption("");
        ProcessMessages();
        const Bitmap before = *GetWindowSurface(Handle());
        form->SetCaption("Zephra caption text");
        ProcessMessages();
        const Bitmap& after = *GetWindowSurface(Handle());
        const TRect caption = zf->Layout().caption;
        ASSERT_FALSE(caption.IsEmpty());
        const TRect reach = caption.Inflated(c.reach, c.reach);
        int inside = 0, outside = 0;
        for (int y = 0; y < after.Height(); ++y)
            for (int x = 0; x < after.Width(); ++x)
                if ((before.GetPixel(x, y) & 0xFFFFFF) != (after.GetPixel(x, y) & 0xFFFFFF))
                    (caption.Contains(TPoint(x, y))        ? inside
                            : reach.Contains(TPoint(x, y)) ? inside
                                                           : outside)++;
        EXPECT_GT(inside, 50) << "the text is drawn";
        EXPECT_EQ(outside, 0) << "nothing changes outside the caption rectangle and the text effect's reach";
    }
}

TEST_F(FramePaint, TheClientAreaIsNeverDrawnOver)
{
    MakeForm("obsidian");
    {
        auto dc = GetWindowDC(Handle());
        dc->FillRect(TRect(0, 0, form->Width(), form->Height()), clFuchsia);
    }
    zf->PaintSkinFrame();
    const TRect client = zf->Layout().client;
    const Bitmap* s = GetWindowSurface(Handle());
    EXPECT_EQ(s->GetPixel(client.left, client.top) & 0xFFFFFF, TColor(clFuchsia));
    EXPECT_EQ(s->GetPixel(client.right - 1, client.bottom - 1) & 0xFFFFFF, TColor(clFuchsia));
    EXPECT_NE(s->GetPixel(client.left - 1, client.top) & 0xFFFFFF, TColor(clFuchsia));
    EXPECT_NE(s->GetPixel(client.left, client.top - 1) & 0xFFFFFF, TColor(clFuchsia));
    EXPECT_NE(s->GetPixel(client.right, client.bottom) & 0xFFFFFF, TColor(clFuchsia));
}

TEST_F(FramePaint, PlainFrameWithoutSkin)
{
    MakeForm("", 400, 300);
    form->SetCaption("Plain");
    ProcessMessages();
    const Bitmap* s = GetWindowSurface(Handle());
    EXPECT_EQ(s->GetPixel(0, 0) & 0xFFFFFF, ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(s->GetPixel(399, 150) & 0xFFFFFF, ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(s->GetPixel(1, 150) & 0xFFFFFF, ColorToRGB(clBtnFace));
    EXPECT_EQ(s->GetPixel(2, 150) & 0xFFFFFF, ColorToRGB(clBtnFace));
    // The caption text lies in the plain caption rectangle, drawn in the caption font's colour.
    const TRect caption = zf->PlainCaptionRect;
    ASSERT_FALSE(caption.IsEmpty());
    int text = 0;
    for (int y = 3; y < 3 + zf->PlainCaptionHeight(); ++y)
        for (int x = 3; x < 397; ++x)
            if ((s->GetPixel(x, y) & 0xFFFFFF) != ColorToRGB(clBtnFace) && !caption.Contains(TPoint(x, y))) {
                bool onButton = false;
                for (auto& o : zf->ActiveObjects)
                    onButton |= o->Visible && o->ObjectRect.Contains(TPoint(x, y));
                EXPECT_TRUE(onButton) << x << ", " << y;
            } else if ((s->GetPixel(x, y) & 0xFFFFFF) != ColorToRGB(clBtnFace)) {
                ++text;
            }
    EXPECT_GT(text, 20);
}

TEST_F(FramePaint, InactiveClientIsCoveredUntilActivation)
{
    for (TzpClientInActiveEffect type : {zpieSemiTransparent, zpieBlur}) {
        SCOPED_TRACE(type == zpieBlur ? "blur" : "semi-transparent");
        Application->Reset();
        MakeForm("obsidian");
        zf->ClientInActiveEffect = true;
        zf->ClientInActiveEffectType = type;
        ProcessMessages();
        // Fuchsia over the client with one white column in the middle.
        const TPoint centre(form->ClientWidth() / 2, form->ClientHeight() / 2);
        {
            auto dc = GetDC(Handle());
            dc->FillRect(form->ClientRect(), clFuchsia);
            dc->FillRect(TRect(centre.x, 0, centre.x + 1, form->ClientHeight()), clWhite);
        }
        const TPoint onSurface = zf->Layout().client.TopLeft() + centre;
        Deactivate();
        const TColor covered = WindowPixel(onSurface);
        EXPECT_NE(covered, TColor(clWhite)) << "the column is washed or blurred";
        const TColor beside = WindowPixel(onSurface.Translated(5, 0));
        EXPECT_GT(Channel(beside, 0), Channel(beside, 8) + 40) << "the fuchsia copy shows through";
        // Activation removes the cover and the client paints itself again.
        SetActiveWindow(Handle());
        ProcessMessages();
        ASSERT_TRUE(IsDrawnActive(*zf));
        EXPECT_EQ(form->ControlCount(), 0) << "no cover left";
    }
}

TEST_F(FramePaint, StretchedBackgroundRepeatsItsColumnAcross)
{
    // glacier: "stretcheffect" with "sthorz", the background piece is "clientrect" of the picture.
    MakeForm("glacier");
    const TzpSkinFormInfo& fi = skinData->FormInfo();
    ASSERT_TRUE(fi.stretcheffect);
    ASSERT_EQ(fi.stretchtype, zpstHorz);
    const TRect piece = fi.clientrect;
    const int fw = 2 * piece.Width() + 50, fh = 600;
    Bitmap client(fw - 10, fh - 40, PixelFormat::Bgra32);
    DC dc(&client);
    PaintSkinClientBackground(dc, skinData, client.Width(), client.Height(), fw, fh);
    const Bitmap& picture = skinData->Picture();
    for (int y : {0, 100, 333, client.Height() - 1}) {
        // A column of the piece stretched to the frame's height, by nearest pixel.
        const int sy = piece.top + y * piece.Height() / fh;
        for (int x : {0, 7, piece.Width() - 1}) {
            EXPECT_EQ(client.GetPixel(x, y) & 0xFFFFFF, picture.GetPixel(piece.left + x, sy))
                << x << ", " << y;
            EXPECT_EQ(client.GetPixel(x + piece.Width(), y) & 0xFFFFFF, picture.GetPixel(piece.left + x, sy))
                << "second copy " << x << ", " << y;
        }
        EXPECT_EQ(client.GetPixel(2 * piece.Width() + 3, y) & 0xFFFFFF, picture.GetPixel(piece.left + 3, sy))
            << "third copy, cut short by the right edge";
    }
}

// The painter needs no window: a snapshot and a memory DC are enough.
// Forms of one skin and size share composed frames; a frame shared by mistake would show another
// form's caption or another form's hovered button. Each frame as shown must equal the frame that
// form gets composed on its own.
TEST_F(FramePaint, FormsOfOneSizeShowTheirOwnFrames)
{
    for (const char* skin : {"obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        Application->Reset();
        TForm* a = MakeForm(skin, 500, 300);
        a->SetCaption("Alpha");
        TForm* b = Application->CreateForm<TForm>();
        b->SetBounds(640, 100, 500, 300);
        b->SetCaption("Beta");
        (new TzpZephraForm(b))->SetSkinData(skinData);
        b->Show();
        ProcessMessages();
        const TRect close = ButtonRect(zpcmClose);
        auto expectOwnFrames = [&](const char* step) {
            SCOPED_TRACE(step);
            ProcessMessages();
            for (TForm* f : {a, b}) {
                const Bitmap shown = *GetWindowSurface(f->Handle());
                TzpFramePainter::DropSharedFrames();
                const Region none;
                RedrawWindow(f->Handle(), nullptr, &none, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
                EXPECT_TRUE(shown == *GetWindowSurface(f->Handle())) << f->Caption();
            }
        };
        expectOwnFrames("b active");
        SetActiveWindow(a->Handle());
        expectOwnFrames("a active");
        // The pointer over a's close button: a's button turns hot, b's stays as it was.
        screen.MoveTo(Screen({(close.left + close.right) / 2, (close.top + close.bottom) / 2}));
        screen.Clock().Advance(500);
        expectOwnFrames("a's button hot");
        SetActiveWindow(b->Handle());
        expectOwnFrames("b active again");
    }
}

TEST_F(FramePaint, PainterPaintsASnapshotIntoABareBitmap)
{
    MakeForm("classic");
    const TzpSkinFormInfo& fi = skinData->FormInfo();
    const int w = 640, h = 480;
    const int dx = w - skinData->Picture().Width(), dy = h - skinData->Picture().Height();
    TzpFrameSnapshot s;
    s.SkinData = skinData;
    s.FrameWidth = w;
    s.FrameHeight = h;
    s.Layout = ComputeFrameLayout(fi, TSize(skinData->Picture().Width(), skinData->Picture().Height()), w, h);
    // The corners follow their edges and the client area stretches between them.
    EXPECT_EQ(s.Layout.rightBottom, fi.rightbottompoint.Translated(dx, dy));
    EXPECT_EQ(s.Layout.client,
        TRect(fi.clientrect.left, fi.clientrect.top, fi.clientrect.right + dx, fi.clientrect.bottom + dy));
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        s.DrawnActive = active;
        Bitmap target(w, h, PixelFormat::Bgra32);
        target.Fill(clFuchsia);
        DC dc(&target);
        TzpFramePainter painter;
        painter.PaintSkinFrame(dc, s);
        const Bitmap& source = active ? skinData->Picture() : skinData->InactivePicture();
        const int pw = source.Width(), ph = source.Height();
        EXPECT_EQ(target.GetPixel(1, 1) & 0xFFFFFF, source.GetPixel(1, 1));
        EXPECT_EQ(target.GetPixel(w - 2, h - 2) & 0xFFFFFF, source.GetPixel(pw - 2, ph - 2));
        EXPECT_EQ(target.GetPixel(w / 2, h / 2) & 0xFFFFFF, TColor(clFuchsia)) << "client untouched";
    }
}

} // namespace
} // namespace zp::test
