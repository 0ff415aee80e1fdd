// Controls: alignment and anchors, the replaceable window procedure, graphic children painted
// and clicked through their parent, mouse enter and leave, ownership with the form.

#include "VclFixture.h"

#include <vector>

namespace zp::test {
namespace {

// A graphic control that fills itself with one colour and counts what it sees.
class TSwatch : public TGraphicControl {
    ZP_CLASS(TSwatch, TGraphicControl)
public:
    explicit TSwatch(TComponent* owner, TColor fill = clRed)
        : TGraphicControl(owner)
        , fill(fill)
    {
    }
    TColor fill;
    int paints = 0;
    std::vector<std::string> seen;

protected:
    void Paint() override
    {
        ++paints;
        Canvas()->Brush()->SetColor(fill);
        Canvas()->FillRect(ClientRect());
    }
    void WndProc(TMessage& m) override
    {
        if (m.Msg == CM_MOUSEENTER)
            seen.push_back("enter");
        else if (m.Msg == CM_MOUSELEAVE)
            seen.push_back("leave");
        TGraphicControl::WndProc(m);
    }
};

class ControlTest : public VclFixture {
protected:
    TForm* MakeForm(int clientWidth = 200, int clientHeight = 100)
    {
        auto* form = Application->CreateForm<TForm>();
        form->SetBorderStyle(bsNone);
        form->SetBounds(100, 100, clientWidth, clientHeight);
        return form;
    }
};

TEST_F(ControlTest, AlignLayoutTable)
{
    // Each row: the align of a 20 x 20 child and the bounds it gets in a 200 x 100 client area.
    // Tops go first, then bottoms, lefts, rights, and the client child takes what is left.
    struct Row {
        TAlign align;
        TRect expected;
    };
    const Row rows[] = {
        {alTop, {0, 0, 200, 20}},
        {alBottom, {0, 80, 200, 100}},
        {alLeft, {0, 40, 20, 80}},
        {alRight, {180, 40, 200, 80}},
        {alTop, {0, 20, 200, 40}}, // a second top one goes below the first
        {alClient, {20, 40, 180, 80}},
    };
    TForm* form = MakeForm();
    std::vector<TSwatch*> children;
    for (const Row& row : rows) {
        auto* c = new TSwatch(form);
        c->SetBounds(0, 1000, 20, 20); // placed below the first top one
        c->SetAlign(row.align);
        c->SetParent(form);
        children.push_back(c);
    }
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->BoundsRect(), rows[i].expected) << "row " << i;
    // The layout follows the parent's size.
    form->SetBounds(100, 100, 300, 150);
    EXPECT_EQ(children[1]->BoundsRect(), TRect(0, 130, 300, 150));
    EXPECT_EQ(children[5]->BoundsRect(), TRect(20, 40, 280, 130));
}

TEST_F(ControlTest, AnchorsKeepDistancesToTheirEdges)
{
    TForm* form = MakeForm();
    struct Row {
        TAnchors anchors;
        TRect expected; // after the client grows by 40 x 20 from 200 x 100
    };
    const Row rows[] = {
        {{akLeft, akTop}, {10, 10, 30, 30}},
        {{akRight, akBottom}, {50, 30, 70, 50}},
        {{akLeft, akTop, akRight, akBottom}, {10, 10, 70, 50}},
        {{}, {30, 20, 50, 40}},
    };
    std::vector<TSwatch*> children;
    for (const Row& row : rows) {
        auto* c = new TSwatch(form);
        c->SetBounds(10, 10, 20, 20);
        c->SetAnchors(row.anchors);
        c->SetParent(form);
        children.push_back(c);
    }
    form->Show();
    form->SetBounds(100, 100, 240, 120);
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->BoundsRect(), rows[i].expected) << "row " << i;
}

TEST_F(ControlTest, WindowProcReplacedSeesEveryMessageAndIsRestored)
{
    TForm* form = MakeForm();
    form->Show();
    const TWndMethod previous = form->WindowProc();
    std::vector<UINT> seen;
    form->SetWindowProc([&](TMessage& m) {
        seen.push_back(m.Msg);
        if (m.Msg == WM_USER + 1) {
            m.Result = 42;
            return;
        }
        previous(m);
    });
    EXPECT_EQ(SendMessage(form->Handle(), WM_USER + 1), 42); // through the window
    EXPECT_EQ(form->Perform(WM_USER + 1), 42); // and Perform
    form->SetCaption("New");
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_SETTEXT)), seen.end());
    EXPECT_EQ(GetWindowText(form->Handle()), "New");
    // Recreated through the replaced procedure, which sees the creation.
    seen.clear();
    form->RecreateWnd();
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_NCCREATE)), seen.end());
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    // Put back, the replacement no longer runs.
    form->SetWindowProc(previous);
    seen.clear();
    EXPECT_EQ(SendMessage(form->Handle(), WM_USER + 1), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControlTest, GraphicChildrenPaintInOrderAndTakeTheirClicks)
{
    TForm* form = MakeForm();
    form->SetColor(clWhite);
    auto* back = new TSwatch(form, clRed);
    back->SetBounds(10, 10, 40, 40);
    back->SetParent(form);
    auto* front = new TSwatch(form, clBlue);
    front->SetBounds(30, 30, 40, 40);
    front->SetParent(form);
    int frontClicks = 0, backClicks = 0;
    front->OnClick = [&](TObject*) { ++frontClicks; };
    back->OnClick = [&](TObject*) { ++backClicks; };
    form->Show();
    EXPECT_EQ(screen.PixelAt({100 + 15, 100 + 15}), clRed);
    EXPECT_EQ(screen.PixelAt({100 + 35, 100 + 35}), clBlue); // the later one is on top
    EXPECT_EQ(screen.PixelAt({100 + 80, 100 + 80}), clWhite);
    screen.Click({100 + 35, 100 + 35});
    screen.Click({100 + 12, 100 + 12});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
    back->BringToFront();
    EXPECT_EQ(screen.PixelAt({100 + 35, 100 + 35}), clRed);
    // Press on one, release off it: no click.
    screen.Press({100 + 35, 100 + 35});
    screen.Release({100 + 150, 100 + 80});
    EXPECT_EQ(backClicks, 1);
}

TEST_F(ControlTest, MouseEnterAndLeave)
{
    TForm* form = MakeForm();
    auto* a = new TSwatch(form);
    a->SetBounds(10, 10, 30, 30);
    a->SetParent(form);
    auto* b = new TSwatch(form);
    b->SetBounds(60, 10, 30, 30);
    b->SetParent(form);
    form->Show();
    screen.MoveTo({100 + 20, 100 + 20});
    screen.MoveTo({100 + 25, 100 + 20});
    screen.MoveTo({100 + 70, 100 + 20});
    screen.MoveTo({100 + 150, 100 + 90});
    EXPECT_EQ(a->seen, (std::vector<std::string> {"enter", "leave"}));
    EXPECT_EQ(b->seen, (std::vector<std::string> {"enter", "leave"}));
    EXPECT_EQ(TControl::MouseControl(), form);
}

TEST_F(ControlTest, OwnedComponentsGoWithTheForm)
{
    TForm* form = MakeForm();
    auto* panel = new TCustomControl(form);
    panel->SetParent(form);
    auto* inner = new TSwatch(form);
    inner->SetParent(panel);
    auto* timer = new TTimer(form);
    (void)timer;
    bool seen = false;
    struct TWatcher : TComponent {
        using TComponent::TComponent;
        TComponent* target = nullptr;
        bool* seen = nullptr;
        void Notification(TComponent* c, TOperation op) override
        {
            TComponent::Notification(c, op);
            if (op == opRemove && c == target)
                *seen = true;
        }
    };
    TWatcher watcher(nullptr);
    watcher.target = inner;
    watcher.seen = &seen;
    inner->FreeNotification(&watcher);
    form->Show();
    HWND panelWindow = panel->Handle();
    delete form;
    EXPECT_TRUE(seen);
    EXPECT_FALSE(IsWindow(panelWindow));
    EXPECT_EQ(Screen->FormCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

} // namespace
} // namespace zp::test
