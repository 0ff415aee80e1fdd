// The MDI tabs bar on a real X server: a tab dragged with xdotool past the next tab's centre
// takes its place; a click on a tab shows its child.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "controls/zpSkinCtrls.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

using test::At;

class MdiTabsX11Test : public test::DemoX11Fixture { };

TEST_F(MdiTabsX11Test, DraggingATabReordersTheTabs)
{
    TForm* main = Application->CreateForm<TForm>();
    main->SetFormStyle(fsMDIForm);
    main->RecreateWnd(); // the MDI client comes with the window made anew
    main->SetBounds(60, 60, 640, 420);
    auto* bar = new TzpSkinMDITabsBar(main);
    bar->SetParent(main);
    bar->SetAlign(alTop);
    main->Show();
    std::vector<TForm*> children;
    for (const char* caption : {"One", "Two", "Three"}) {
        TForm* child = Application->CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(20, 20, 240, 160);
        child->Show();
        child->SetCaption(caption);
        children.push_back(child);
        bar->AddTab(child); // as the main form's skinned form would
    }
    bar->UpdateActiveTab();
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main->Handle()) && IsWindowVisible(bar->Handle()); }));
    Settle();

    bar->UpdateLayout();
    auto centre = [&](int i) {
        const TRect r = bar->Tabs(i)->ObjectRect;
        return bar->ClientToScreen({(r.left + r.right) / 2, r.Height() / 2});
    };
    // A click shows the first child.
    Xdotool("mousemove " + At(centre(0)) + " click 1");
    EXPECT_TRUE(PumpUntil([&] { return main->ActiveMDIChild() == children[0]; }));

    // Tab 0 dragged by 70 px: its right edge passes tab 1's centre (the tabs are 100 px wide).
    const TPoint from = centre(0);
    Drag(from, {from.x + 70, from.y});
    EXPECT_TRUE(PumpUntil([&] {
        return bar->Tabs(0)->Child == children[1] && bar->Tabs(1)->Child == children[0];
    })) << "first tab is "
        << bar->Tabs(0)->Child->Caption();
    EXPECT_FALSE(bar->Dragging());
    EXPECT_EQ(bar->Tabs(2)->Child, children[2]);
}

} // namespace
} // namespace zp
