// A skin change reaches every engine control through the skinned form's relay: each repaints
// with the new skin, and one whose description is gone draws its built-in look.

#include "ControlsFixture.h"

#include "form/ZephraForm.h"

namespace zp::test {
namespace {

TEST(SkinSwitch, EveryControlRepaintsWithTheNewSkin)
{
    headless::HeadlessScreen screen;
    // The reset runs at scope exit, even after a failed ASSERT. It is declared after the screen,
    // so it runs before the screen is destroyed.
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 460, 360);
    auto* skin = new TzpSkinData(form);
    skin->SetShowLayeredBorders(false);
    // Each call loads the named .skn from ZP_SKINS_DIR into the same TzpSkinData object, replacing
    // the skin in place. It then pumps messages so the repaints the change causes finish before
    // any shot.
    auto load = [&](const char* name) {
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        skin->LoadFromStoredSkin(stored);
        ProcessMessages();
    };
    load("obsidian");
    auto* zf = new TzpZephraForm(form);
    zf->SetSkinData(skin);
    std::vector<TControl*> controls;
    // The control keeps its concrete type on return, so a call such as SetCaption can be chained.
    auto add = [&](auto* c, TRect r) {
        c->SetParent(form);
        c->SetBounds(r.left, r.top, r.Width(), r.Height());
        c->SetSkinData(skin);
        controls.push_back(c);
        return c;
    };
    add(new TzpSkinButton(form), TRect::FromSize(10, 10, 100, 23))->SetCaption("Button");
    add(new TzpSkinCheckRadioBox(form), TRect::FromSize(10, 40, 120, 20))->SetCaption("Check");
    auto* list = add(new TzpSkinListBox(form), TRect::FromSize(10, 70, 150, 100));
    for (int i = 0; i < 12; ++i)
        list->Items()->Add("Line " + std::to_string(i));
    add(new TzpSkinScrollBar(form), TRect::FromSize(10, 180, 150, 17));
    add(new TzpSkinStdLabel(form), TRect::FromSize(10, 210, 100, 16))->SetCaption("Label");
    form->Show();
    ProcessMessages();

    // Reads the control's rectangle out of a whole-screen capture. Two shots compare equal only
    // when every pixel matches.
    auto shot = [&](TControl* c) {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        const TPoint o = c->ClientToScreen({0, 0});
        std::vector<TColor> px;
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                px.push_back(all.GetPixel(o.x + x, o.y + y));
        return px;
    };
    std::vector<std::vector<TColor>> before;
    for (TControl* c : controls)
        before.push_back(shot(c));
    load("glacier");
    for (size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i]->ClassName());
        EXPECT_NE(shot(controls[i]), before[i]) << "repainted with the new skin";
        // Only TzpSkinControl descendants report a DescriptionIndex. A value of 0 or more means
        // glacier has the control's description.
        if (auto* c = dynamic_cast<TzpSkinControl*>(controls[i])) {
            EXPECT_GE(c->DescriptionIndex(), 0);
        }
    }
    // The button's description renamed away: the next change gives it the built-in look.
    auto* button = dynamic_cast<TzpSkinButton*>(controls[0]);
    // No skin has a description named "gone", so on the next load the button's index becomes -1.
    button->SetSkinDataName("gone");
    load("classic");
    EXPECT_EQ(button->DescriptionIndex(), -1);
    const TPoint corner = button->ClientToScreen({0, 0});
    ASSERT_TRUE(button->Focused()) << "the form gave its first control the focus";
    EXPECT_EQ(screen.PixelAt(corner), RGB(59, 107, 183)) << "the built-in look of a focused button";
    // The skinned form is deleted before FormsGo resets Application.
    delete zf;
}

} // namespace
} // namespace zp::test
