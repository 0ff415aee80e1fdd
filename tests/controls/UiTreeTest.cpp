// What the engine's controls show in the automation tree.

#include "ControlsFixture.h"

#include "platform/vcl/UiTree.h"

namespace zp::test {
namespace {

class UiTreeTest : public ControlsFixture { };

TEST_F(UiTreeTest, ControlsAddWhatTheyShow)
{
    RegisterSkinControls();
    auto* list = Make<TzpSkinListBox>(TRect::FromSize(10, 10, 120, 100));
    list->SetName("List1");
    list->Items()->Add("One \"quoted\"");
    list->Items()->Add("Two");
    list->SetItemIndex(1);
    auto* box = Make<TzpSkinCheckRadioBox>(TRect::FromSize(10, 120, 120, 25));
    box->SetAllowGrayed(true);
    box->SetState(cbGrayed);
    auto* button = Make<TzpSkinButton>(TRect::FromSize(10, 150, 75, 25));
    button->SetCaption("Go");
    button->SetDown(true);
    // The tree is read once all three controls are set, so every fragment below reflects their
    // final state.
    const std::string tree = UiTreeJson();
    // Each fragment is matched as a plain substring, so the spacing after colons and commas must
    // be exact; the quotes inside the first item appear escaped, and itemIndex 1 is the second
    // line.
    for (const char* expected :
        {"\"name\": \"List1\"", "\"items\": [\"One \\\"quoted\\\"\", \"Two\"], \"itemIndex\": 1",
            "\"itemHeight\": 20", "\"state\": \"grayed\"", "\"caption\": \"Go\"", "\"down\": true"})
        EXPECT_NE(tree.find(expected), std::string::npos) << expected << "\n" << tree;
    // The bounds must be the client origin on the screen followed by the width and height given to
    // Make.
    const TPoint origin = list->ClientToScreen({0, 0});
    const std::string bounds
        = "\"bounds\": [" + std::to_string(origin.x) + ", " + std::to_string(origin.y) + ", 120, 100]";
    EXPECT_NE(tree.find(bounds), std::string::npos) << "screen coordinates";
}

} // namespace
} // namespace zp::test
