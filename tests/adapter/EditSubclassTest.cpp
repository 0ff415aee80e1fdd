// The adapter's edit on the headless screen: the skin's "memo" frame in place of the sunken edge,
// the skin's window colours, typing untouched, the frame painted on request into another DC, and
// the edit's own colours and edge back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/EditSubclass.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Memo.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class EditSubclassTest : public AdapterFixture {
protected:
    TzpaMantler* MakeEditAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->EditSubclass()->Add("tedit");
        a->EditSubclass()->Add("tmemo");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    const TzpDataSkinMemoControl& Memo()
    {
        return dynamic_cast<const TzpDataSkinMemoControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("memo"))]);
    }
    // What the control shows on the screen, its frame included.
    Bitmap WindowShot(TWinControl* c)
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        const TRect r = GetWindowRect(c->Handle());
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(r.left + x, r.top + y));
        return out;
    }
    // The frame's corners are the description's corners.
    void ExpectSkinCorners(const Bitmap& shown)
    {
        const auto& d = Memo();
        const Bitmap& picture = *skinData->ActivePictures()[size_t(d.pictureindex)];
        EXPECT_EQ(shown.GetPixel(0, 0), picture.GetPixel(d.skinrect.left, d.skinrect.top));
        EXPECT_EQ(shown.GetPixel(1, 1), picture.GetPixel(d.skinrect.left + 1, d.skinrect.top + 1));
        EXPECT_EQ(shown.GetPixel(shown.Width() - 1, shown.Height() - 1),
            picture.GetPixel(d.skinrect.right - 1, d.skinrect.bottom - 1));
    }
};

TEST_F(EditSubclassTest, TheFrameAndColoursAreTheSkinsAndTypingWorks)
{
    auto* edit = Make<TEdit>(TRect::FromSize(20, 20, 150, 24));
    auto* memo = Make<TMemo>(TRect::FromSize(20, 60, 150, 80));
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap nativeEdit = WindowShot(edit), nativeMemo = WindowShot(memo);
    const TColor ownColor = edit->Color();

    TzpaMantler* a = MakeEditAdapter(Skin("obsidian"));
    PumpFor(100);
    ExpectSkinCorners(WindowShot(edit));
    ExpectSkinCorners(WindowShot(memo));
    const TColor window = skinData->SkinColors().cwindow;
    EXPECT_EQ(edit->Color(), window);
    EXPECT_EQ(edit->Font()->Color(), skinData->SkinColors().cwindowtext);
    EXPECT_EQ(WindowShot(edit).GetPixel(edit->Width() - 6, edit->Height() / 2), ColorToRGB(window))
        << "the field";

    screen.Click(Centre(edit));
    screen.TypeText("abc");
    ProcessMessages();
    EXPECT_EQ(edit->Text(), "abc");
    ExpectSkinCorners(WindowShot(edit));

    // Another painter may ask for the frame in a DC of its own.
    Bitmap copy(edit->Width(), edit->Height(), PixelFormat::Bgr24);
    {
        DC dc(&copy);
        EXPECT_EQ(SendMessage(
                      edit->Handle(), WM_SKINNED_NCPAINT, reinterpret_cast<WPARAM>(&dc), kSkinnedNCPaintTag),
            kSkinnedNCPaintTag);
    }
    SCOPED_TRACE("copy");
    ExpectSkinCorners(copy);
    EXPECT_EQ(SendMessage(edit->Handle(), WM_SKINNED_PAINT, 0, 1), kSkinnedPaintDone);

    delete a;
    PumpFor(100);
    edit->SetText("");
    screen.MoveTo({5, 5});
    PumpFor(100);
    EXPECT_EQ(edit->Color(), ownColor) << "its own colour back";
    EXPECT_EQ(Differences(WindowShot(memo), nativeMemo, {0, 0, memo->Width(), memo->Height()}), 0)
        << "native memo";
    EXPECT_EQ(Differences(WindowShot(edit), nativeEdit, {0, 0, edit->Width(), 2}), 0) << "native edge";
}

// An edit without a sunken edge has no ring to take over: a painter asking for its frame gets
// nothing over the text area.
TEST_F(EditSubclassTest, AnEditWithoutAnEdgeGetsNoRing)
{
    auto* edit = Make<TEdit>(TRect::FromSize(20, 20, 150, 24));
    const HWND wnd = edit->Handle();
    SetWindowLong(wnd, GWL_EXSTYLE, GetWindowLong(wnd, GWL_EXSTYLE) & ~LONG(WS_EX_CLIENTEDGE));
    SetWindowPos(wnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    MakeEditAdapter(Skin("obsidian"));
    PumpFor(100);
    Bitmap copy(edit->Width(), edit->Height(), PixelFormat::Bgr24);
    copy.Fill(clFuchsia);
    {
        DC dc(&copy);
        SendMessage(wnd, WM_SKINNED_NCPAINT, reinterpret_cast<WPARAM>(&dc), kSkinnedNCPaintTag);
    }
    for (const TPoint p : {TPoint {0, 0}, TPoint {1, 1}, TPoint {copy.Width() - 1, copy.Height() - 1}})
        EXPECT_EQ(copy.GetPixel(p.x, p.y), ColorToRGB(clFuchsia)) << p.x << "," << p.y;
}

} // namespace
} // namespace zp::test
