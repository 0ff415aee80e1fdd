// A skin change on a skinned form reaches the adapter through the form's relay: the adapted
// button repaints from the new skin.

#include "AdapterFixture.h"

#include "adapter/ButtonFamily.h"
#include "controls/looks/SkinPart.h"
#include "form/ZephraForm.h"

namespace zp::test {
namespace {

TEST(AdapterSkinSwitch, TheAdaptedButtonFollowsTheFormsSkin)
{
    headless::HeadlessScreen screen;
    // FormsGo's destructor resets the application when the test's scope ends, including after a
    // failed assertion, so the form made here does not outlive the test.
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 400, 300);
    auto* skin = new TzpSkinData(form);
    skin->SetShowLayeredBorders(false);
    // load reads a compressed skin file from the skins directory into the one skin data object
    // that the form component and the adapter share, then pumps messages so the skin change is
    // delivered before anything is compared.
    const auto load = [&](const char* name) {
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        skin->LoadFromStoredSkin(stored);
        ProcessMessages();
    };
    load("obsidian");
    auto* zf = new TzpZephraForm(form);
    zf->SetSkinData(skin);
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 100, 30);
    button->SetTabStop(false); // the face compared is the unfocused one
    form->Show();
    ProcessMessages();
    // The adapter is made only after the form is shown and the first skin is loaded, so every
    // later load reaches it as a skin change rather than as its starting skin.
    auto* adapter = new TzpaMantler(form);
    adapter->SetAdapterType(zpaUseClasses);
    adapter->ButtonSubclass()->Add("tbutton");
    adapter->SetSkinData(skin);
    adapter->Loaded();

    // Each pass loads a different skin into the same object after hooking, so a button still
    // wearing the previous skin's face would fail the comparison.
    for (const char* name : {"glacier", "classic"}) {
        SCOPED_TRACE(name);
        load(name);
        // The expected face comes from the newly loaded skin's "resizebutton" description in its
        // normal state (skinrect), composed at the button's 100 by 30 size.
        const auto& d = dynamic_cast<const TzpDataSkinButtonControl&>(
            *skin->SkinControls()[size_t(skin->FindSkinControl("resizebutton"))]);
        Bitmap expected(100, 30, PixelFormat::Bgr24);
        ComposeStateImage(PartGeometryOf(d), false, 100, 30, d.skinrect,
            *skin->ActivePictures()[size_t(d.pictureindex)], expected);
        const Bitmap all = screen.Capture();
        const TPoint o = button->ClientToScreen({0, 0});
        int differences = 0;
        // Each of the 3000 button pixels in the screen capture, offset by the button's screen
        // origin, is compared with the composed face, and any mismatch counts.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 100; ++x)
                differences += all.GetPixel(o.x + x, o.y + y) != expected.GetPixel(x, y);
        EXPECT_EQ(differences, 0);
    }
    // The adapter and form component are deleted here, before formsGo resets the application at
    // the end of the scope.
    delete adapter;
    delete zf;
}

} // namespace
} // namespace zp::test
