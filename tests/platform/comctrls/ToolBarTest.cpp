// The framework's tool and cool bars over their window classes: a form resource with both, clicks
// and check groups through injected input, the drop-down menu, images through the image list's
// handle, bands holding controls, and what is written back.

#include "platform/comctl/ToolBar.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/Rebar.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/CoolBar.h"
#include "platform/comctrls/ToolBar.h"
#include "platform/gdi/DC.h"
#include "platform/stdctrls/Edit.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Picture.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

constexpr const char* kBars = R"(object ToolBars: TToolBarsForm
  Left = 50
  Top = 50
  Caption = 'Bars'
  ClientHeight = 240
  ClientWidth = 400
  object Tools: TToolBar
    Flat = True
    ShowCaptions = True
    ButtonWidth = 60
    ButtonHeight = 36
    object NewButton: TToolButton
      Caption = 'New'
      ImageIndex = 0
      OnClick = NewClick
    end
    object Sep: TToolButton
      Style = tbsSeparator
    end
    object LeftButton: TToolButton
      Caption = 'Left'
      Style = tbsCheck
      Grouped = True
      Down = True
    end
    object RightButton: TToolButton
      Caption = 'Right'
      Style = tbsCheck
      Grouped = True
      AllowAllUp = True
    end
    object MoreButton: TToolButton
      Caption = 'More'
      Style = tbsDropDown
      DropdownMenu = MoreMenu
    end
  end
  object Cool: TCoolBar
    Top = 100
    AutoSize = True
    Bands = <
      item
        Control = AddressEdit
        Text = 'Address'
        Width = 250
        MinHeight = 21
      end
      item
        Text = 'Search'
        Break = False
        MinHeight = 21
      end>
    object AddressEdit: TEdit
      Width = 100
      Height = 21
    end
  end
  object MoreMenu: TPopupMenu
    object MoreItem: TMenuItem
      Caption = 'More items'
    end
  end
end
)";

class TToolBarsForm : public TForm {
    ZP_CLASS(TToolBarsForm, TForm)
public:
    explicit TToolBarsForm(TComponent* owner)
        : TForm(owner)
    {
        Handlers().Add<TNotifyEvent>("NewClick", [this](TObject*) { ++newClicks; });
        ReadResource(kBars, "ToolBars");
        tools = static_cast<TToolBar*>(FindComponent("Tools"));
        cool = static_cast<TCoolBar*>(FindComponent("Cool"));
    }
    TToolBar* tools = nullptr;
    TCoolBar* cool = nullptr;
    int newClicks = 0;
    TToolButton* Button(const char* name) { return static_cast<TToolButton*>(FindComponent(name)); }
};

class ToolBarsTest : public ::testing::Test {
protected:
    ToolBarsTest()
    {
        RegisterCommonControls();
        RegisterClass<TToolBarsForm>();
    }
    ~ToolBarsTest() override { Application->Reset(); }

    TPoint Centre(TToolBar* bar, TToolButton* b)
    {
        TRect r;
        SendMessage(bar->Handle(), TB_GETRECT, WPARAM(b->Command()), reinterpret_cast<LPARAM>(&r));
        TPoint p(r.left + r.Width() / 2, r.top + r.Height() / 2);
        ClientToScreen(bar->Handle(), p);
        return p;
    }
    void NextClick() { screen.Clock().Advance(GetDoubleClickTime() + 1); }

    headless::HeadlessScreen screen;
};

TEST_F(ToolBarsTest, ToolBarFromResourceClicksAndChecks)
{
    auto* form = Application->CreateForm<TToolBarsForm>();
    form->Show();
    TToolBar* bar = form->tools;
    HWND h = bar->Handle();
    ASSERT_EQ(bar->ButtonCount(), 5);
    EXPECT_EQ(SendMessage(h, TB_BUTTONCOUNT, 0, 0), 5);
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & TBSTYLE_FLAT);
    EXPECT_EQ(bar->Top(), 0); // aligned at the top
    EXPECT_EQ(bar->Width(), 400);

    // The class knows each button's caption, style and state.
    char text[300];
    TBBUTTONINFO info;
    info.cbSize = kTBBUTTONINFOSize32;
    info.dwMask = TBIF_TEXT | TBIF_STYLE | TBIF_STATE | TBIF_IMAGE;
    info.pszText = text;
    info.cchText = sizeof text;
    TToolButton* left = form->Button("LeftButton");
    TToolButton* right = form->Button("RightButton");
    EXPECT_GE(SendMessage(h, TB_GETBUTTONINFO, WPARAM(left->Command()), reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(std::string(text), "Left");
    EXPECT_EQ(info.fsStyle, BTNS_CHECKGROUP);
    EXPECT_TRUE(info.fsState & TBSTATE_CHECKED);
    EXPECT_GE(SendMessage(h, TB_GETBUTTONINFO, WPARAM(form->Button("Sep")->Command()),
                  reinterpret_cast<LPARAM>(&info)),
        0);
    EXPECT_EQ(info.fsStyle, BTNS_SEP);
    EXPECT_EQ(LOWORD(SendMessage(h, TB_GETBUTTONSIZE, 0, 0)), 60);
    // The buttons' bounds follow the class's rectangles.
    TRect r;
    SendMessage(h, TB_GETRECT, WPARAM(right->Command()), reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(right->BoundsRect(), r);

    // OnClick runs on a click; loading ran none.
    EXPECT_EQ(form->newClicks, 0);
    screen.Click(Centre(bar, form->Button("NewButton")));
    EXPECT_EQ(form->newClicks, 1);

    // A check group: one down; AllowAllUp lets the last one come up.
    NextClick();
    screen.Click(Centre(bar, right));
    EXPECT_TRUE(right->Down());
    EXPECT_FALSE(left->Down());
    NextClick();
    screen.Click(Centre(bar, right));
    EXPECT_FALSE(right->Down());
    EXPECT_FALSE(left->Down());
    left->SetDown(true);
    EXPECT_TRUE(SendMessage(h, TB_ISBUTTONCHECKED, WPARAM(left->Command()), 0));

    // A disabled or hidden button changes the window's button.
    left->SetEnabled(false);
    EXPECT_FALSE(SendMessage(h, TB_ISBUTTONENABLED, WPARAM(left->Command()), 0));
    right->SetVisible(false);
    EXPECT_TRUE(SendMessage(h, TB_ISBUTTONHIDDEN, WPARAM(right->Command()), 0));

    // The drop-down button shows its menu below itself.
    TToolButton* more = form->Button("MoreButton");
    auto* menu = static_cast<TPopupMenu*>(form->FindComponent("MoreMenu"));
    TRect mr;
    SendMessage(h, TB_GETRECT, WPARAM(more->Command()), reinterpret_cast<LPARAM>(&mr));
    TPoint arrow(mr.right - 4, mr.top + 4);
    ClientToScreen(h, arrow);
    NextClick();
    // The menu runs its own loop until it closes: it is looked at and closed from there.
    bool shown = false;
    TPoint shownAt;
    screen.SetIdleHandler([&] {
        if (!menu->PopupShown())
            return false;
        shown = true;
        shownAt = menu->PopupPoint();
        menu->ClosePopup();
        return true;
    });
    screen.Press(arrow);
    screen.SetIdleHandler({});
    EXPECT_TRUE(shown);
    TPoint below(mr.left, mr.bottom);
    ClientToScreen(h, below);
    EXPECT_EQ(shownAt, below);
    screen.Release(arrow);

    // A button freed goes from the bar.
    delete form->Button("Sep");
    EXPECT_EQ(bar->ButtonCount(), 4);
    EXPECT_EQ(SendMessage(h, TB_BUTTONCOUNT, 0, 0), 4);

    const std::string written = WriteComponentResource(*form);
    for (const char* line : {"    Flat = True\n", "      Style = tbsCheck\n", "      Grouped = True\n",
             "      DropdownMenu = MoreMenu\n", "    object MoreButton: TToolButton\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line;
}

TEST_F(ToolBarsTest, ToolBarDrawsItsImageListsPictures)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(50, 50, 300, 200);
    auto* images = new TImageList(form);
    Bitmap strip(32, 16, PixelFormat::Bgr24);
    strip.Fill(TColor(0x0000FF));
    DC(&strip).FillRect(TRect(16, 0, 32, 16), TColor(0x00FF00));
    TBitmap picture;
    picture.SetImage(std::move(strip));
    images->Add(picture, nullptr);
    auto* bar = new TToolBar(form);
    bar->SetParent(form);
    bar->SetImages(images);
    auto* b0 = new TToolButton(form);
    b0->SetParent(bar);
    b0->SetImageIndex(1);
    form->Show();
    UpdateWindow(form->Handle());
    EXPECT_EQ(
        reinterpret_cast<HIMAGELIST>(SendMessage(bar->Handle(), TB_GETIMAGELIST, 0, 0)), images->Handle());
    EXPECT_EQ(screen.PixelAt(Centre(bar, b0)), TColor(0x00FF00));
    // The image list freed: the bar draws no image and does not fail.
    delete images;
    EXPECT_EQ(bar->Images(), nullptr);
    EXPECT_EQ(SendMessage(bar->Handle(), TB_GETIMAGELIST, 0, 0), 0);
    bar->Invalidate();
    UpdateWindow(form->Handle());
    EXPECT_NE(screen.PixelAt(Centre(bar, b0)), TColor(0x00FF00));
}

TEST_F(ToolBarsTest, CoolBarFromResourcePlacesItsBandsControls)
{
    auto* form = Application->CreateForm<TToolBarsForm>();
    form->Show();
    TCoolBar* cool = form->cool;
    HWND h = cool->Handle();
    ASSERT_EQ(cool->Bands()->Count(), 2);
    EXPECT_EQ(SendMessage(h, RB_GETBANDCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessage(h, RB_GETROWCOUNT, 0, 0), 1); // the second band does not break
    auto* edit = static_cast<TEdit*>(form->FindComponent("AddressEdit"));
    EXPECT_EQ(cool->Bands()->Items(0)->Control(), edit);

    // The edit sits inside its band, right of the caption; the bar is as high as its row.
    TRect band, borders;
    SendMessage(h, RB_GETRECT, 0, reinterpret_cast<LPARAM>(&band));
    SendMessage(h, RB_GETBANDBORDERS, 0, reinterpret_cast<LPARAM>(&borders));
    EXPECT_EQ(band.Width(), 250);
    EXPECT_EQ(cool->Bands()->Items(0)->Width(), 250);
    EXPECT_EQ(edit->Left(), band.left + borders.left);
    EXPECT_EQ(edit->Width(), band.Width() - borders.left - borders.right);
    EXPECT_EQ(cool->Height(), SendMessage(h, RB_GETBARHEIGHT, 0, 0)); // AutoSize

    char text[300];
    REBARBANDINFO info;
    info.cbSize = 80;
    info.fMask = RBBIM_TEXT;
    info.lpText = text;
    info.cch = sizeof text;
    SendMessage(h, RB_GETBANDINFO, 1, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::string(text), "Search");
    cool->SetShowText(false);
    SendMessage(h, RB_GETBANDINFO, 1, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::string(text), "");

    // A band that breaks makes a second row and the bar grows; a hidden band gives it back.
    const int oneRow = cool->Height();
    cool->Bands()->Items(1)->SetBreak(true);
    EXPECT_EQ(SendMessage(h, RB_GETROWCOUNT, 0, 0), 2);
    EXPECT_GT(cool->Height(), oneRow);
    cool->Bands()->Items(1)->SetVisible(false);
    EXPECT_EQ(cool->Height(), oneRow);

    // The band's control freed: the band stays, empty.
    delete edit;
    EXPECT_EQ(cool->Bands()->Items(0)->Control(), nullptr);
    EXPECT_EQ(SendMessage(h, RB_GETBANDCOUNT, 0, 0), 2);

    const std::string written = WriteComponentResource(*form);
    for (const char* line : {"    Bands = <\n", "        Text = 'Search'\n", "    AutoSize = True\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line;
}

} // namespace
} // namespace zp::test
