// The skin selection dialog of the demonstration on a real X server, used as a user would with
// xdotool: "Change skin..." opens "Select skin" over the form, a click on another line changes the
// preview and nothing else, OK switches the form's frame, its button and its grid to the chosen
// skin, Cancel leaves them. Everything is checked on the pixels the X server shows.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "dialogs/zpDialogs.h"
#include "platform/backends/auto/DefaultBackend.h"
#include "platform/grid/Grid.h"
#include "skin/zpSkinData.h"

#include <cstdlib>
#include <map>

namespace zp::test {
namespace {

// The pixels of bitmap inside r (bitmap coordinates).
std::vector<uint32_t> Area(const Bitmap& bitmap, const TRect& r)
{
    std::vector<uint32_t> out;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            out.push_back(bitmap.GetPixel32(x, y) & 0xFFFFFF);
    return out;
}

// How many pixels of a and b differ by more than 2 in some channel.
int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    if (a.size() != b.size())
        return int(std::max(a.size(), b.size()));
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 24; c += 8)
            if (std::abs(int((a[i] >> c) & 0xFF) - int((b[i] >> c) & 0xFF)) > 2) {
                ++n;
                break;
            }
    return n;
}

class SkinDialogX11Test : public DemoX11Fixture {
protected:
    TzpSelectSkinDlgForm* Dialog() const { return form->zpSelectSkinDialog1->DlgForm(); }
    bool DialogShown() const { return Dialog() && IsWindowVisible(Dialog()->Handle()); }
    // The dialog's control on the screen, centre or given rectangle.
    static TRect OnScreen(TControl* c)
    {
        const TPoint o = c->ClientToScreen({0, 0});
        return TRect::FromSize(o.x, o.y, c->Width(), c->Height());
    }
    static TPoint Middle(const TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    TPoint Line(int i) const
    {
        TzpListBox* list = Dialog()->SkinListBox()->ListBox();
        const TRect r = list->ItemRect(i);
        return list->ClientToScreen(Middle(r));
    }
    // What the X server shows in screen rectangle r.
    std::vector<uint32_t> Shown(const TRect& r)
    {
        backend->Sync();
        return Area(backend->CaptureScreen(r), TRect(0, 0, r.Width(), r.Height()));
    }
    void CancelDialog()
    {
        if (TzpSelectSkinDlgForm* f = Dialog())
            f->SetModalResult(mrCancel);
    }

    // The three parts of the form a skin changes, in screen coordinates: the frame's caption
    // band, the "Change skin..." button and the grid.
    struct Parts {
        std::vector<uint32_t> frame, button, grid;
    };
    Parts ShownParts()
    {
        const TPoint client = form->ClientToScreen({0, 0});
        Parts p;
        p.frame = Shown(TRect(form->Left(), form->Top(), form->Left() + form->Width(), client.y));
        p.button = Shown(OnScreen(form->zpSkinButton1));
        p.grid = Shown(OnScreen(form->cxGrid1));
        return p;
    }

    // Clicks "Change skin...", clicks line `line` in the dialog, then OK (or Cancel). Checks on the
    // way that the list click changed the preview and nothing else.
    void ChooseSkin(int line, bool confirm)
    {
        const int before = form->zpSkinData1->SkinIndex();
        const uint64_t generation = form->zpSkinData1->SkinGeneration();
        TRect dialogCaption, buttons, preview, mainCaption;
        std::vector<uint32_t> captionPixels, buttonPixels, previewPixels, mainCaptionPixels;
        ModalScript script(
            {{[&] { return DialogShown() && Dialog()->PreviewZephraForm()->SkinActive(); },
                 [&] {
                     TzpSelectSkinDlgForm& f = *Dialog();
                     EXPECT_EQ(f.Caption(), "Select skin");
                     EXPECT_EQ(f.SkinListBox()->ItemIndex(), before);
                     const TPoint client = f.ClientToScreen({0, 0});
                     dialogCaption = TRect(f.Left(), f.Top(), f.Left() + f.Width(), client.y);
                     buttons = OnScreen(f.OKButton());
                     buttons.right = OnScreen(f.CancelButton()).right;
                     preview = OnScreen(f.PreviewForm()).Intersected(OnScreen(&f));
                     preview.Intersect(
                         TRect::FromSize(client.x, client.y, f.ClientWidth(), f.ClientHeight()));
                     // The form's caption band where the dialog does not cover it.
                     mainCaption = TRect(form->Left(), form->Top(), form->Left() + form->Width(),
                         std::min(form->ClientToScreen({0, 0}).y, f.Top()));
                     captionPixels = Shown(dialogCaption);
                     buttonPixels = Shown(buttons);
                     previewPixels = Shown(preview);
                     if (!mainCaption.IsEmpty())
                         mainCaptionPixels = Shown(mainCaption);
                     Xdotool("mousemove " + At(Line(line)) + " click 1");
                 }},
                {[&] { return DialogShown() && Dialog()->PreviewSkinData()->SkinIndex() == line; },
                    [&] {
                        TzpSelectSkinDlgForm& f = *Dialog();
                        if (line != before) {
                            EXPECT_GT(Differing(Shown(preview), previewPixels),
                                preview.Width() * preview.Height() / 4)
                                << "the preview did not change";
                        }
                        EXPECT_EQ(Differing(Shown(dialogCaption), captionPixels), 0)
                            << "the dialog's frame changed";
                        EXPECT_EQ(Differing(Shown(buttons), buttonPixels), 0)
                            << "the dialog's buttons changed";
                        if (!mainCaption.IsEmpty()) {
                            EXPECT_EQ(Differing(Shown(mainCaption), mainCaptionPixels), 0)
                                << "the form changed";
                        }
                        EXPECT_EQ(form->zpSkinData1->SkinIndex(), before);
                        EXPECT_EQ(form->zpSkinData1->SkinGeneration(), generation);
                        TzpSkinButton* close = confirm ? f.OKButton() : f.CancelButton();
                        Xdotool("mousemove " + At(Middle(OnScreen(close))) + " click 1");
                    }}},
            [&] { CancelDialog(); });
        const TzpSkinButton* b = form->zpSkinButton1;
        Xdotool("mousemove " + At(b->ClientToScreen({b->Width() / 2, b->Height() / 2})) + " click 1");
        EXPECT_TRUE(PumpUntil([&] { return script.Done() && !Dialog(); }, 25000));
        // The pointer away from the form, and the form settled in its skin.
        Xdotool("mousemove 5 5");
        Settle(800);
    }
};

// Every skin chosen in the dialog shows on the frame, the button and the grid; coming back to the
// first skin shows what was there at the start.
TEST_F(SkinDialogX11Test, OKSwitchesFrameButtonAndGridToTheChosenSkin)
{
    ShowDemo();
    // Focused as the click on it will leave it, so that the pictures compare like with like.
    form->zpSkinButton1->SetFocus();
    Xdotool("mousemove 5 5");
    Settle(800);
    std::map<int, Parts> seen;
    seen[0] = ShownParts();
    for (int skin : {2, 1, 0}) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin, true);
        ASSERT_EQ(form->zpSkinData1->SkinIndex(), skin);
        EXPECT_TRUE(form->zpZephraForm1->SkinActive());
        const Parts now = ShownParts();
        if (skin == 0) {
            EXPECT_LE(Differing(now.frame, seen[0].frame), int(now.frame.size()) / 100);
            EXPECT_LE(Differing(now.button, seen[0].button), int(now.button.size()) / 100);
            EXPECT_LE(Differing(now.grid, seen[0].grid), int(now.grid.size()) / 100);
        } else {
            seen[skin] = now;
        }
    }
    // Each skin looks different on each part.
    for (auto [a, b] : {std::pair {0, 1}, {0, 2}, {1, 2}}) {
        SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(b));
        EXPECT_GT(Differing(seen[a].frame, seen[b].frame), int(seen[a].frame.size()) / 10);
        EXPECT_GT(Differing(seen[a].button, seen[b].button), int(seen[a].button.size()) / 10);
        EXPECT_GT(Differing(seen[a].grid, seen[b].grid), int(seen[a].grid.size()) / 10);
    }
}

TEST_F(SkinDialogX11Test, CancelLeavesTheSkin)
{
    ShowDemo();
    // Focused as the click on it will leave it, so that the pictures compare like with like.
    form->zpSkinButton1->SetFocus();
    Xdotool("mousemove 5 5");
    Settle(800);
    const Parts before = ShownParts();
    ChooseSkin(2, false);
    EXPECT_EQ(form->zpSkinData1->SkinIndex(), 0);
    const Parts after = ShownParts();
    EXPECT_LE(Differing(after.frame, before.frame), int(before.frame.size()) / 100);
    EXPECT_EQ(Differing(after.button, before.button), 0);
    EXPECT_EQ(Differing(after.grid, before.grid), 0);
}

} // namespace
} // namespace zp::test
