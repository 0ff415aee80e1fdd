// The skinned form's hook: attaching, the skin-change relay to controls and skin components,
// WM_SKINNED_QUERY, and FindSkinFormComponent.

#include "FormCoreFixture.h"
#include "form/SkinComponent.h"
#include "platform/vcl/Timer.h"

#include <string>
#include <vector>

namespace zp::test {
namespace {

std::vector<std::string> g_log;

// A skinned control as the relay sees it.
class LoggingControl : public TWinControl, public TzpSkinChangeClient {
public:
    LoggingControl(TComponent* owner, std::string name, TzpSkinData* data)
        : TWinControl(owner)
        , m_tag(std::move(name))
        , m_data(data)
    {
    }
    TzpSkinData* SkinChangeData() const override { return m_data; }
    void BeforeChangeSkinData() override { g_log.push_back(m_tag + ".before"); }
    void ChangeSkinData() override { g_log.push_back(m_tag + ".change"); }

private:
    std::string m_tag;
    TzpSkinData* m_data;
};

class LoggingComponent : public TzpSkinComponent {
public:
    using TzpSkinComponent::TzpSkinComponent;
    void BeforeChangeSkinData() override { g_log.push_back("component.before"); }
    void ChangeSkinData() override { g_log.push_back("component.change"); }
};

class FormMessages : public FormCoreFixture {
protected:
    FormMessages() { g_log.clear(); }
};

TEST_F(FormMessages, OwnerMustBeAForm)
{
    TComponent plain(nullptr);
    EXPECT_THROW(TzpZephraForm bad(&plain), EInvalidCast);
}

TEST_F(FormMessages, AttachesToTheWindowProcAndGivesItBack)
{
    TForm* f = Application->CreateForm<TForm>();
    f->SetBounds(10, 10, 300, 200);
    f->Show();
    auto* zf2 = new TzpZephraForm(f);
    // The window was made anew through the hook: the plain skinned frame is in force.
    EXPECT_EQ(f->ClientOrigin(), TPoint(10 + 3, 10 + 19 + 3));
    EXPECT_EQ(f->BorderIcons(), TBorderIcons {});
    EXPECT_EQ(FindSkinFormComponent(f), zf2);
    EXPECT_EQ(FindSkinFormComponent(nullptr), nullptr);
    delete zf2;
    EXPECT_EQ(FindSkinFormComponent(f), nullptr);
    // The form's own procedure answers again (the native frame).
    EXPECT_EQ(SendMessage(f->Handle(), WM_SKINNED_QUERY, 0, 0), 0);
    f->RecreateWnd();
    EXPECT_NE(f->ClientOrigin(), TPoint(10 + 3, 10 + 19 + 3));
}

TEST_F(FormMessages, SkinnedQueryAnswersWhetherTheFrameIsSkinned)
{
    MakeForm("classic");
    EXPECT_EQ(SendMessage(Handle(), WM_SKINNED_QUERY, 0, 0), 12853);
    skinData->SetSkinnableForm(false);
    EXPECT_FALSE(zf->Skinnable);
    EXPECT_EQ(SendMessage(Handle(), WM_SKINNED_QUERY, 0, 0), 12852);
    skinData->SetSkinnableForm(true);
    EXPECT_EQ(SendMessage(Handle(), WM_SKINNED_QUERY, 0, 0), 12853);
    EXPECT_EQ(form->ClientOrigin() - form->BoundsRect().TopLeft(), skinData->FormInfo().clientrect.TopLeft());
}

// Controls first (depth first through the control tree), then the skin components, before and
// after the change; controls of another skin data hear only of their own skin's changes.
TEST_F(FormMessages, SkinSwitchRelaysToControlsThenComponentsAndKeepsTheBounds)
{
    MakeForm("obsidian", 520, 430);
    auto* other = new TzpSkinData(form);
    auto* panel = new LoggingControl(form, "panel", skinData);
    panel->SetParent(form);
    auto* inner = new LoggingControl(form, "inner", skinData);
    inner->SetParent(panel);
    auto* stranger = new LoggingControl(form, "stranger", other);
    stranger->SetParent(form);
    auto* component = new LoggingComponent(form);
    component->SetSkinData(skinData);
    zf->OnBeforeChangeSkinData = [](TObject*) { g_log.push_back("form.OnBeforeChangeSkinData"); };
    zf->OnChangeSkinData = [](TObject*) { g_log.push_back("form.OnChangeSkinData"); };
    zf->OnAfterChangeSkinData = [](TObject*) { g_log.push_back("form.OnAfterChangeSkinData"); };
    form->SetBounds(130, 120, 520, 430);
    const TRect bounds = form->BoundsRect();

    LoadSkin("glacier");

    const std::vector<std::string> expected = {"panel.before", "inner.before", "component.before",
        "form.OnBeforeChangeSkinData", "form.OnChangeSkinData", "panel.change", "inner.change",
        "component.change", "form.OnAfterChangeSkinData"};
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(form->BoundsRect(), bounds);
    EXPECT_TRUE(zf->SkinActive());
    EXPECT_FALSE(zf->SkinChangeInProgress());
    const TRect c = skinData->FormInfo().clientrect;
    EXPECT_EQ(form->ClientOrigin() - bounds.TopLeft(), c.TopLeft()) << "the new skin's frame";
    EXPECT_FALSE(zf->ActiveObjects.empty());
}

TEST_F(FormMessages, FreedSkinDataFallsBackToThePlainFrame)
{
    MakeForm("classic", 400, 300);
    delete skinData;
    skinData = nullptr;
    EXPECT_EQ(zf->SkinData(), nullptr);
    EXPECT_FALSE(zf->SkinActive());
    EXPECT_EQ(form->ClientOrigin() - form->BoundsRect().TopLeft(), TPoint(3, 22));
}

TEST_F(FormMessages, LayerBorderSuspendAndResume)
{
    MakeForm("obsidian", 400, 300, true);
    EXPECT_TRUE(zf->UseLayeredBorder());
    SendMessage(Handle(), WM_LAYERBORDER_SUSPEND, 0, 0);
    EXPECT_TRUE(zf->BorderSuspended);
    EXPECT_FALSE(zf->UseLayeredBorder());
    EXPECT_FALSE(zf->BorderShown());
    SendMessage(Handle(), WM_LAYERBORDER_RESUME, 0, 0);
    EXPECT_FALSE(zf->BorderSuspended);
    EXPECT_TRUE(zf->UseLayeredBorder());
}

TEST_F(FormMessages, GetMinMaxInfoReportsTheLimits)
{
    MakeForm("obsidian", 400, 300);
    zf->MaxWidth = 900;
    MINMAXINFO info;
    SendMessage(Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize, TPoint(203, 37)); // "formminwidth", "formminheight"
    EXPECT_EQ(info.ptMaxTrackSize, TPoint(900, 760));
}

// A switched skin must leave the screen exactly as a form shown with that skin from the start:
// region, frame, caption buttons and client, with and without the layered border.
TEST_F(FormMessages, SkinSwitchLooksLikeAFormShownWithTheNewSkin)
{
    struct Case {
        const char* from;
        const char* to;
        bool layered;
    } cases[] = {{"obsidian", "glacier", false}, {"glacier", "classic", false},
        {"classic", "obsidian", false}, {"glacier", "glacier", true}, {"obsidian", "obsidian", true}};
    for (const Case& c : cases) {
        auto shot = [&](const char* first, const char* second) {
            MakeForm(first, 430, 330, c.layered);
            // A switch keeps the bounds of form and border together, where a first show fits the
            // border around the form; so the border cases switch to the same skin, from the
            // same bounds.
            form->SetBounds(150, 140, 430, 330);
            ProcessMessages();
            if (second)
                LoadSkin(second);
            ProcessMessages();
            PumpFor(1000); // fade-ins and morphs come to rest
            Bitmap b = screen.Capture();
            Application->Reset();
            return b;
        };
        const Bitmap switched = shot(c.from, c.to);
        const Bitmap fresh = shot(c.to, nullptr);
        EXPECT_TRUE(switched == fresh) << c.from << " -> " << c.to << (c.layered ? " with border" : "");
    }
}

// A skin change whose closing message never comes (another form's handler threw) must not
// leave the form holding its paints: the next pumped message ends the hold.
TEST_F(FormMessages, SkinChangeWithoutItsClosingMessageStillPaints)
{
    MakeForm("obsidian", 430, 330);
    ProcessMessages();
    const TPoint corner = Screen({2, 2});
    const TColor before = screen.PixelAt(corner);
    SendMessage(
        Handle(), WM_SKINDATA_BEFORECHANGE, reinterpret_cast<WPARAM>(skinData), kSkinDataMessageLParam);
    SendMessage(Handle(), WM_SKINDATA_CHANGE, reinterpret_cast<WPARAM>(skinData), kSkinDataMessageLParam);
    EXPECT_GT(zf->PaintHoldDepth(), 0);
    // Paint the frame over, as a stale frame would look.
    GetWindowDC(Handle())->FillRect(TRect(0, 0, 430, 330), clLime);
    ProcessMessages();
    EXPECT_EQ(zf->PaintHoldDepth(), 0);
    EXPECT_EQ(screen.PixelAt(corner), before);
}

} // namespace
} // namespace zp::test
