// The skinned scroll bars an MDI main form makes through the factory the controls install: shown
// over the client's edge when a child lies past it, and a click on an arrow moves the children.

#include "form/mdi/MdiScrollBar.h"
#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "form/mdi/MdiFrame.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

TEST(MdiSkinScrollBars, AnArrowClickMovesTheChildrenBy10Pixels)
{
    headless::HeadlessScreen screen;
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    RegisterSkinControls();
    TForm* main = Application->CreateForm<TForm>();
    main->SetFormStyle(fsMDIForm);
    main->SetBounds(40, 40, 600, 420);
    auto* zf = new TzpZephraForm(main);
    // The built-in look: its arrows lie at the bar's ends whatever its length.
    main->Show();
    ProcessMessages();

    auto newChild = [](TRect r) {
        TForm* child = Application->CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(r.left, r.top, r.Width(), r.Height());
        new TzpZephraForm(child);
        child->Show();
        ProcessMessages();
        return child;
    };
    TForm* left = newChild(TRect::FromSize(0, 20, 200, 120));
    TForm* child = newChild(TRect::FromSize(20, 40, 200, 120));
    ASSERT_NE(zf->MdiFrame(), nullptr);
    ASSERT_NE(zf->MdiFrame()->HorzScrollBar(), nullptr);
    auto* bar = dynamic_cast<TzpSkinScrollBar*>(zf->MdiFrame()->HorzScrollBar()->Control());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->Visible());

    const TRect area = zf->MdiFrame()->ClientArea();
    child->SetLeft(area.right - 100);
    ProcessMessages();
    ASSERT_TRUE(bar->Visible());
    EXPECT_EQ(bar->Kind(), sbHorizontal);
    EXPECT_EQ(bar->SkinDataName(), "hscrollbar");
    EXPECT_EQ(dynamic_cast<TzpSkinScrollBar*>(zf->MdiFrame()->VertScrollBar()->Control())->SkinDataName(),
        "vscrollbar");
    EXPECT_EQ(bar->Height(), 17);
    // Over the client's bottom edge.
    const TRect client = GetWindowRect(main->ClientHandle());
    EXPECT_EQ(bar->ClientToScreen({0, 17}), TPoint(client.left, client.bottom));

    const TRect inc = bar->Layout().increase;
    screen.Click(bar->ClientToScreen({(inc.left + inc.right) / 2, (inc.top + inc.bottom) / 2}));
    ProcessMessages();
    EXPECT_EQ(child->Left(), area.right - 100 - 10);
    EXPECT_EQ(left->Left(), -10) << "every visible child moves";
    EXPECT_EQ(bar->Position(), 10);
}

} // namespace
} // namespace zp::test
