// TTreeView over its window class: nodes kept across windows, events from user input and from
// code, and the nodes streamed from and to a form resource.

#include "platform/comctl/TreeView.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/TreeView.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// Fixture giving each test a form holding a 200 by 200 tree. Every tree event appends one line,
// "<event> <node text>", to log, so tests can compare whole sequences. While refuse is set, the
// asking events (changing, expanding) say no; collapsing is never refused.
class TreeViewControlTest : public ::testing::Test {
protected:
    // Runs before SetUp, so the tree's window class is registered before any tree is created.
    TreeViewControlTest() { RegisterCommonControls(); }
    ~TreeViewControlTest() override { Application->Reset(); }
    // Supplies the clock and the synthetic mouse and key input (Click, DoubleClick, KeyPress) used
    // by the tests.
    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TTreeView* tree = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 400, 300);
        tree = new TTreeView(form);
        tree->SetParent(form);
        tree->SetBounds(10, 10, 200, 200);
        // A null node is logged as "-", so an event about no node still yields a line.
        auto name = [](TTreeNode* n) { return n ? n->Text() : std::string("-"); };
        // The handler reads refuse when the event fires, not when SetUp runs, so a test can flip
        // refuse between calls. Refusing here leaves the old selection in place.
        tree->OnChanging = [this, name](TObject*, TTreeNode* n, bool& allow) {
            log.push_back("changing " + name(n));
            allow = !refuse;
        };
        tree->OnChange = [this, name](TObject*, TTreeNode* n) { log.push_back("change " + name(n)); };
        tree->OnExpanding = [this, name](TObject*, TTreeNode* n, bool& allow) {
            log.push_back("expanding " + name(n));
            allow = !refuse;
        };
        tree->OnExpanded = [this, name](TObject*, TTreeNode* n) { log.push_back("expanded " + name(n)); };
        // The allow flag is left untouched, so collapsing goes ahead whatever refuse holds.
        tree->OnCollapsing
            = [this, name](TObject*, TTreeNode* n, bool&) { log.push_back("collapsing " + name(n)); };
        tree->OnCollapsed = [this, name](TObject*, TTreeNode* n) { log.push_back("collapsed " + name(n)); };
        tree->OnClick = [this](TObject*) { log.push_back("click"); };
        tree->OnDblClick = [this](TObject*) { log.push_back("dblclick"); };
    }
    // Declared after SetUp but still a member, so the lambdas above can see it through this.
    bool refuse = false;

    // A: A1, A2; B
    struct Sample {
        TTreeNode *a, *a1, *a2, *b;
    };
    // Builds the sample while the form is still hidden, so the nodes exist before any window does.
    // In depth-first order the nodes are A, A1, A2, B.
    Sample Fill()
    {
        TTreeNodes* items = tree->Items();
        Sample s;
        s.a = items->Add(nullptr, "A");
        // Add with an existing node appends at that node's level, so B becomes a top-level sibling
        // of A rather than a child.
        s.b = items->Add(s.a, "B");
        s.a1 = items->AddChild(s.a, "A1");
        s.a2 = items->AddChild(s.a, "A2");
        return s;
    }
    // Reads the text from the window through TVM_GETITEM instead of from the node, so tests can
    // check that the window mirrors the node. Text longer than the 64-byte buffer would come back
    // cut short.
    std::string WindowText(TTreeNode* n)
    {
        char buf[64] = {};
        TVITEM it;
        it.mask = TVIF_TEXT;
        it.hItem = n->ItemId();
        it.pszText = buf;
        it.cchTextMax = sizeof buf;
        SendMessage(tree->Handle(), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
        return buf;
    }
    // The true flag asks for the label's rectangle only. The point is 3 pixels in from its left
    // edge and halfway down, converted to screen coordinates for the screen's input. For example,
    // a label at left 40, top 18, bottom 34 gives client point (43, 26).
    TPoint LabelPoint(TTreeNode* n)
    {
        TRect r;
        EXPECT_TRUE(TreeView_GetItemRect(tree->Handle(), n->ItemId(), r, true));
        return tree->ClientToScreen({r.left + 3, (r.top + r.bottom) / 2});
    }
    // Moves the clock past the double-click time, so the next click is not paired with the
    // previous one as a double click.
    void NextClick() { screen.Clock().Advance(GetDoubleClickTime() + 1); }
};

TEST_F(TreeViewControlTest, NodesOutliveTheWindowAndFollowIt)
{
    TTreeNodes* items = tree->Items();
    Sample s = Fill();
    // Insert puts the new node before A at the top level, so the order becomes first, A, A1, A2,
    // B. That gives Item(2) = A1 and Item(4) = B, and index 5 is past the end.
    TTreeNode* first = items->Insert(s.a, "first");
    EXPECT_EQ(items->Count(), 5);
    EXPECT_EQ(items->Item(0), first);
    EXPECT_EQ(items->Item(2), s.a1);
    EXPECT_EQ(items->Item(4), s.b);
    EXPECT_EQ(items->Item(5), nullptr);
    EXPECT_EQ(s.a2->Parent(), s.a);
    EXPECT_EQ(s.a->Parent(), nullptr);
    EXPECT_EQ(s.a2->Level(), 1);
    EXPECT_EQ(s.a2->Index(), 1);
    EXPECT_EQ(s.a1->GetNext(), s.a2);
    EXPECT_EQ(s.a2->GetNext(), s.b);
    // Expansion and selection are set while no window exists. The checks after Show confirm the
    // new window takes them over.
    s.a->SetExpanded(true);
    tree->SetSelected(s.a2);

    form->Show();
    HWND h = tree->Handle();
    EXPECT_EQ(SendMessage(h, TVM_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(WindowText(s.a2), "A2");
    // TVGN_CARET returns the selected item's handle, which must be the node's own ItemId.
    EXPECT_EQ(SendMessage(h, TVM_GETNEXTITEM, TVGN_CARET, 0), reinterpret_cast<LRESULT>(s.a2->ItemId()));
    EXPECT_TRUE(SendMessage(h, TVM_GETITEMSTATE, WPARAM(s.a->ItemId()), TVIS_EXPANDED));
    s.a2->SetText("A-two");
    EXPECT_EQ(WindowText(s.a2), "A-two");
    first->Delete();
    EXPECT_EQ(items->Count(), 4);
    EXPECT_EQ(SendMessage(h, TVM_GETCOUNT, 0, 0), 4);

    // A new window (a style change) gets the same nodes, expansion and selection.
    log.clear();
    // A style change recreates the window; the new handle checked below shows that it happened.
    tree->SetShowLines(false);
    EXPECT_NE(tree->Handle(), h);
    EXPECT_EQ(SendMessage(tree->Handle(), TVM_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(tree->Selected(), s.a2);
    EXPECT_TRUE(s.a->Expanded());
    EXPECT_EQ(WindowText(s.a2), "A-two");
    EXPECT_TRUE(log.empty()); // the control's own work fires no events
    EXPECT_FALSE(GetWindowLong(tree->Handle(), GWL_STYLE) & TVS_HASLINES);

    // Deleting the selected node hands the selection on and says so.
    s.a2->Delete();
    // A1, the node before A2, takes the selection, and the change event reports it.
    EXPECT_EQ(tree->Selected(), s.a1);
    EXPECT_EQ(log.back(), "change A1");
    // Clearing empties the nodes and the window together and leaves no selection.
    items->Clear();
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(SendMessage(tree->Handle(), TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(TreeViewControlTest, UserInputFiresTheEvents)
{
    Sample s = Fill();
    form->Show();
    // A click on B's label logs the change pair first and the click last.
    screen.Click(LabelPoint(s.b));
    EXPECT_EQ(tree->Selected(), s.b);
    EXPECT_EQ(log, (std::vector<std::string> {"changing B", "change B", "click"}));

    log.clear();
    // NextClick keeps this click from pairing with the one above. OnChanging refuses, so B stays
    // selected.
    refuse = true;
    NextClick();
    screen.Click(LabelPoint(s.a));
    EXPECT_EQ(tree->Selected(), s.b);
    refuse = false;

    // Keys: Right expands, Left collapses.
    tree->SetSelected(s.a);
    log.clear();
    screen.KeyPress(VK_RIGHT);
    EXPECT_TRUE(s.a->Expanded());
    EXPECT_EQ(log, (std::vector<std::string> {"expanding A", "expanded A"}));
    log.clear();
    screen.KeyPress(VK_LEFT);
    EXPECT_FALSE(s.a->Expanded());
    EXPECT_EQ(log, (std::vector<std::string> {"collapsing A", "collapsed A"}));
    // A double click toggles and says so.
    log.clear();
    NextClick();
    // The log also holds the toggle's own events, so the check only looks for "dblclick" somewhere
    // in it.
    screen.DoubleClick(LabelPoint(s.a));
    EXPECT_TRUE(s.a->Expanded());
    EXPECT_NE(std::find(log.begin(), log.end(), "dblclick"), log.end());
    // GetNodeAt takes client coordinates, so B's label point is converted back.
    const TPoint b = tree->ScreenToClient(LabelPoint(s.b));
    EXPECT_EQ(tree->GetNodeAt(b.x, b.y), s.b);
    EXPECT_EQ(tree->GetNodeAt(b.x, 190), nullptr); // below the rows
}

TEST_F(TreeViewControlTest, CodeAsksAndTellsTheSameEvents)
{
    Sample s = Fill();
    // The first pass runs with no window and the second with one, so code-driven changes must fire
    // the same events in both cases.
    for (bool shown : {false, true}) {
        if (shown)
            form->Show();
        s.a->SetExpanded(false);
        log.clear();
        refuse = true;
        // The refused attempt logs "expanding A" but no "expanded A". That is why the expected log
        // holds two expanding lines and one expanded line.
        s.a->SetExpanded(true);
        EXPECT_FALSE(s.a->Expanded()) << shown;
        refuse = false;
        s.a->SetExpanded(true);
        EXPECT_TRUE(s.a->Expanded()) << shown;
        EXPECT_EQ(log, (std::vector<std::string> {"expanding A", "expanding A", "expanded A"})) << shown;
        // Collapsing over the selection moves it up.
        s.a2->SetSelected(true);
        EXPECT_EQ(tree->Selected(), s.a2);
        // A2 becomes hidden when A collapses, so the selection moves up to its parent A.
        s.a->Collapse(false);
        EXPECT_EQ(tree->Selected(), s.a) << shown;
        // Clears the selection so the second pass starts with nothing selected.
        tree->SetSelected(nullptr);
    }
    tree->FullExpand();
    EXPECT_TRUE(s.a->Expanded());
    tree->FullCollapse();
    EXPECT_FALSE(s.a->Expanded());
}

// A form type for the resource's "TreeForm: TTreeForm" object to be read into.
class TTreeForm : public TForm {
    ZP_CLASS(TTreeForm, TForm)
public:
    explicit TTreeForm(TComponent* owner)
        : TForm(owner)
    {
    }
};

constexpr const char* kForm = R"(object TreeForm: TTreeForm
  Left = 0
  Top = 0
  Caption = 'Tree'
  ClientHeight = 200
  ClientWidth = 300
  object Tree: TTreeView
    Left = 8
    Top = 8
    Width = 200
    Height = 180
    Indent = 25
    Items = (
      'Fruit'
      ' Apple'
      ' Pear'
      '  \ spaced'
      'Veg'
      '   too deep')
    ShowLines = False
    TabOrder = 0
  end
end
)";

TEST_F(TreeViewControlTest, NodesStreamAsIndentedLines)
{
    TTreeForm f(nullptr);
    ReadComponentResource(f, kForm, "TreeForm");
    auto* t = static_cast<TTreeView*>(f.FindComponent("Tree"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Items()->Count(), 6);
    EXPECT_EQ(t->Indent(), 25);
    EXPECT_FALSE(t->ShowLines());
    TTreeNode* fruit = t->Items()->GetFirstNode();
    ASSERT_EQ(fruit->Count(), 2);
    // Item(1) of Fruit is Pear, and Pear's only child keeps its leading space.
    EXPECT_EQ(fruit->Item(1)->Item(0)->Text(), " spaced");
    // A line nested too deep becomes a child of the line before it.
    TTreeNode* veg = fruit->GetNextSibling();
    ASSERT_TRUE(veg);
    ASSERT_EQ(veg->Count(), 1);
    EXPECT_EQ(veg->Item(0)->Text(), "too deep");
    // Written back: one level a space, the leading space kept behind a backslash.
    const std::string text = WriteComponentResource(f);
    EXPECT_NE(text.find("'  \\ spaced'"), std::string::npos) << text;
    EXPECT_NE(text.find("' too deep'"), std::string::npos) << text;
    // Reading the written text and writing it again must give identical text, so the format
    // survives a round trip.
    TTreeForm g(nullptr);
    ReadComponentResource(g, text, "TreeForm");
    EXPECT_EQ(WriteComponentResource(g), text);
}

} // namespace
} // namespace zp::test
