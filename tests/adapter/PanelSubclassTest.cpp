// The adapter's panel on the headless screen: the skin's "panel" description over the whole
// panel with its border bands when the panel is bevelled, the caption in the skin's label colour,
// children told when the panel is sized, and the native look back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/PanelFamily.h"
#include "platform/stdctrls/Panel.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

// Counts what its parent tells it about the background behind it.
class TBackgroundWatcher : public TWinControl {
    ZP_CLASS(TBackgroundWatcher, TWinControl)
public:
    explicit TBackgroundWatcher(TComponent* owner)
        : TWinControl(owner)
    {
    }
    int told = 0;

protected:
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_PARENT_BG_CHANGED)
            ++told;
        TWinControl::WndProc(message);
    }
};

class PanelSubclassTest : public AdapterFixture {
protected:
    TzpaMantler* MakePanelAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->PanelSubclass()->Add("tpanel");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    const TzpDataSkinPanelControl& Desc()
    {
        return dynamic_cast<const TzpDataSkinPanelControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("panel"))]);
    }
};

TEST_F(PanelSubclassTest, BorderClientAndCaptionComeFromTheSkin)
{
    auto* bevelled = Make<TPanel>(TRect::FromSize(20, 20, 180, 90));
    auto* flat = Make<TPanel>(TRect::FromSize(220, 20, 180, 90));
    flat->SetBevelOuter(bvNone);
    bevelled->SetCaption("");
    flat->SetCaption("");
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap native = Shot(bevelled);
    TzpaMantler* a = MakePanelAdapter(Skin("obsidian"));
    PumpFor(100);
    const auto& d = Desc();
    const Bitmap& picture = *skinData->ActivePictures()[size_t(d.pictureindex)];
    const Bitmap b = Shot(bevelled), f = Shot(flat);
    const int w = b.Width(), h = b.Height();
    for (const TPoint corner : {TPoint {0, 0}, TPoint {w - 1, h - 1}}) {
        const TPoint source
            = corner.x == 0 ? d.skinrect.TopLeft() : TPoint {d.skinrect.right - 1, d.skinrect.bottom - 1};
        EXPECT_EQ(b.GetPixel(corner.x, corner.y), picture.GetPixel(source.x, source.y)) << "a border corner";
    }
    // The client part alone fills a panel without bevels, the bevelled one inside its border.
    Bitmap client(w, h, PixelFormat::Bgr24);
    {
        DC dc(&client);
        FillWithPart(
            dc, picture, d.clientrect.Translated(d.skinrect.TopLeft()), {0, 0, w, h}, d.stretcheffect);
    }
    EXPECT_EQ(Differences(f, client, {0, 0, w, h}), 0);
    EXPECT_GT(Differences(b, client, {0, 0, w, h}), 0);

    delete a;
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(bevelled), native, {0, 0, w, h}), 0) << "native again";
}

TEST_F(PanelSubclassTest, TheCaptionTakesTheLabelColourAndChildrenHearOfSizes)
{
    auto* panel = Make<TPanel>(TRect::FromSize(20, 20, 180, 90));
    panel->SetCaption("Caption");
    auto* bare = Make<TPanel>(TRect::FromSize(220, 20, 180, 90));
    bare->SetCaption("");
    auto* child = Make<TBackgroundWatcher>(TRect::FromSize(5, 5, 20, 20), panel);
    MakePanelAdapter(Skin("obsidian"));
    PumpFor(100);
    // The caption's pixels (those that differ from a panel without one) come near the label colour.
    const TColor label = ColorToRGB(LabelColor(*skinData, clNone));
    ASSERT_GT(GetRValue(label) + GetGValue(label) + GetBValue(label), 300)
        << "light text, unlike the panel's font";
    const Bitmap shown = Shot(panel), without = Shot(bare);
    int ink = 0, near = 0;
    for (int y = 30; y < shown.Height(); ++y)
        for (int x = 30; x < shown.Width(); ++x) {
            const TColor p = shown.GetPixel(x, y);
            if (p == without.GetPixel(x, y))
                continue;
            ++ink;
            near += std::abs(GetRValue(p) - GetRValue(label)) < 40
                && std::abs(GetGValue(p) - GetGValue(label)) < 40
                && std::abs(GetBValue(p) - GetBValue(label)) < 40;
        }
    EXPECT_GT(ink, 10);
    EXPECT_GT(near, ink / 4);

    const int before = child->told;
    panel->SetWidth(200);
    ProcessMessages();
    EXPECT_GT(child->told, before);
}

} // namespace
} // namespace zp::test
