// TScrollBox: its standard bars follow the children's extent, scroll requests (messages, the bar
// clicked, the wheel) move the children, the focused child is scrolled into view, and a box is
// read from and written to a form resource.

#include "FormFixture.h"

#include "platform/vcl/FormResource.h"

namespace zp::test {
namespace {

class ScrollBoxTest : public FormFixture {
protected:
    TForm* form = nullptr;
    TScrollBox* box = nullptr;
    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 400, 360);
        box = new TScrollBox(form);
        box->SetParent(form);
        box->SetBounds(10, 10, 204, 154); // a 200 x 150 client area inside the edge
        form->Show();
        screen.Capture();
    }
    TPanel* Child(int x, int y, int w, int h, TColor color = clRed)
    {
        auto* p = new TPanel(box);
        p->SetParent(box);
        p->SetBevelOuter(bvNone);
        p->SetColor(color);
        p->SetBounds(x, y, w, h);
        return p;
    }
    SCROLLINFO Info(int bar)
    {
        SCROLLINFO si;
        si.fMask = SIF_ALL;
        EXPECT_TRUE(GetScrollInfo(box->Handle(), bar, si));
        return si;
    }
    bool HasBar(DWORD bit) { return (GetWindowLong(box->Handle(), GWL_STYLE) & bit) != 0; }
};

TEST_F(ScrollBoxTest, BarsFollowTheChildrenExtent)
{
    EXPECT_TRUE(GetWindowLong(box->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(box->ClientWidth(), 200);
    EXPECT_FALSE(HasBar(WS_VSCROLL) || HasBar(WS_HSCROLL));

    // Taller than the box: only the vertical bar, range = the extent, page = the visible height.
    TPanel* tall = Child(10, 10, 100, 400);
    EXPECT_TRUE(HasBar(WS_VSCROLL));
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    EXPECT_EQ(box->VertScrollBar()->Range(), 410);
    SCROLLINFO v = Info(SB_VERT);
    EXPECT_EQ(v.nMax, 409);
    EXPECT_EQ(v.nPage, 150u);
    EXPECT_EQ(box->ClientWidth(), 200 - GetSystemMetrics(SM_CXVSCROLL));

    // A child just narrower than the box becomes wider than what the vertical bar leaves: both.
    TPanel* wide = Child(0, 0, 195, 20, clBlue);
    EXPECT_TRUE(HasBar(WS_HSCROLL));
    EXPECT_EQ(Info(SB_HORZ).nPage, UINT(box->ClientWidth()));
    EXPECT_TRUE(box->HorzScrollBar()->IsScrollBarVisible());

    // Gone again when the children fit; Visible = false keeps a bar away whatever the extent.
    delete wide;
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    box->VertScrollBar()->SetVisible(false);
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    box->VertScrollBar()->SetVisible(true);
    EXPECT_TRUE(HasBar(WS_VSCROLL));
    tall->SetHeight(100);
    EXPECT_FALSE(HasBar(WS_VSCROLL));

    // A range set by hand turns AutoScroll off and stays.
    box->HorzScrollBar()->SetRange(1000);
    EXPECT_FALSE(box->AutoScroll());
    EXPECT_TRUE(HasBar(WS_HSCROLL));
    EXPECT_EQ(Info(SB_HORZ).nMax, 999);
}

TEST_F(ScrollBoxTest, ScrollRequestsMoveTheChildren)
{
    TPanel* child = Child(10, 20, 100, 600);
    struct Case {
        int code;
        int pos; // for SB_THUMBPOSITION
        int expected;
    };
    const int max = 600 + 20 - 150;
    const Case cases[] = {
        {SB_LINEDOWN, 0, 8},
        {SB_LINEDOWN, 0, 16},
        {SB_PAGEDOWN, 0, 166},
        {SB_LINEUP, 0, 158},
        {SB_BOTTOM, 0, max},
        {SB_LINEDOWN, 0, max}, // clamped at the end
        {SB_THUMBTRACK, 40, max}, // not Tracking: only the release moves
        {SB_THUMBPOSITION, 40, 40},
        {SB_PAGEUP, 0, 0},
        {SB_TOP, 0, 0},
    };
    for (const Case& c : cases) {
        SendMessage(box->Handle(), WM_VSCROLL, MAKEWPARAM(c.code, c.pos), 0);
        EXPECT_EQ(box->VertScrollBar()->Position(), c.expected) << "code " << c.code;
        EXPECT_EQ(GetScrollPos(box->Handle(), SB_VERT), c.expected);
        EXPECT_EQ(child->Top(), 20 - c.expected);
    }
    box->VertScrollBar()->SetTracking(true);
    SendMessage(box->Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 33), 0);
    EXPECT_EQ(child->Top(), 20 - 33);

    // A shorter child pulls a scrolled box back so that no empty space shows below.
    box->VertScrollBar()->SetPosition(max);
    child->SetHeight(200);
    EXPECT_EQ(box->VertScrollBar()->Position(), 220 - 150);
    EXPECT_EQ(child->Top(), 20 - 70);
}

TEST_F(ScrollBoxTest, UserScrollsByBarAndWheel)
{
    Child(0, 0, 50, 100, clRed);
    Child(0, 300, 50, 100, clBlue);
    const TPoint inside = box->ClientToScreen({25, 50});
    EXPECT_EQ(screen.PixelAt(inside), clRed);

    // The bar's down arrow (at the bottom of the bar, right of the client area).
    const TPoint arrow = box->ClientToScreen({box->ClientWidth() + 5, box->ClientHeight() - 5});
    screen.Click(arrow);
    EXPECT_EQ(box->VertScrollBar()->Position(), 8);

    // The wheel goes to the focused child, which leaves it to the box: lines of Increment pixels.
    auto* edit = new TEdit(box);
    edit->SetParent(box);
    edit->SetBounds(60, 0, 80, 21);
    edit->SetFocus();
    screen.Wheel(inside, -WHEEL_DELTA);
    EXPECT_EQ(box->VertScrollBar()->Position(), 8 + 3 * 8);
    box->VertScrollBar()->SetPosition(280);
    EXPECT_EQ(screen.PixelAt(inside), clBlue) << "the second child scrolled under the point";
}

TEST_F(ScrollBoxTest, FocusedChildIsScrolledIntoView)
{
    auto* first = new TEdit(box);
    first->SetParent(box);
    first->SetBounds(10, 10, 80, 21);
    auto* far = new TEdit(box);
    far->SetParent(box);
    far->SetBounds(300, 400, 80, 21);
    far->SetFocus();
    EXPECT_EQ(box->VertScrollBar()->Position(), 421 - box->ClientHeight());
    EXPECT_EQ(box->HorzScrollBar()->Position(), 380 - box->ClientWidth());
    EXPECT_EQ(far->Top() + far->Height(), box->ClientHeight());
    first->SetFocus();
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(first->Left(), 0);
    // Tab moves the focus through the form's dialog keys and scrolls along.
    screen.KeyPress(VK_TAB);
    EXPECT_TRUE(far->Focused());
    EXPECT_GE(far->Top(), 0);
    EXPECT_LE(far->Top() + far->Height(), box->ClientHeight());
}

constexpr const char* kForm = R"(object BoxForm: TBoxForm
  Left = 50
  Top = 50
  ClientHeight = 300
  ClientWidth = 400
  object Box: TScrollBox
    Left = 8
    Top = 8
    Width = 200
    Height = 150
    BorderStyle = bsNone
    HorzScrollBar.Visible = False
    VertScrollBar.Increment = 20
    VertScrollBar.Tracking = True
    object Inner: TPanel
      Left = 0
      Top = 0
      Width = 150
      Height = 500
    end
  end
end
)";

class TBoxForm : public TForm {
    ZP_CLASS(TBoxForm, TForm)
public:
    explicit TBoxForm(TComponent* owner)
        : TForm(owner)
    {
        ReadResource(kForm, "BoxForm");
    }
};

TEST_F(ScrollBoxTest, StreamedFromAFormResource)
{
    auto* f = Application->CreateForm<TBoxForm>();
    auto* b = static_cast<TScrollBox*>(f->FindComponent("Box"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->BorderStyle(), bsNone);
    EXPECT_FALSE(b->HorzScrollBar()->Visible());
    EXPECT_EQ(b->VertScrollBar()->Increment(), 20);
    EXPECT_TRUE(b->VertScrollBar()->Tracking());
    f->Show();
    EXPECT_EQ(GetWindowLong(b->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(b->VertScrollBar()->Range(), 500);
    SendMessage(b->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(f->FindComponent("Inner") ? static_cast<TPanel*>(f->FindComponent("Inner"))->Top() : 0, -20);
    // Written back: the computed range is not a setting, the settings are.
    const std::string text = WriteComponentResource(*f);
    EXPECT_EQ(text.find("Range"), std::string::npos);
    EXPECT_NE(text.find("VertScrollBar.Increment = 20"), std::string::npos);
    EXPECT_NE(text.find("VertScrollBar.Position = 20"), std::string::npos);
}

} // namespace
} // namespace zp::test
