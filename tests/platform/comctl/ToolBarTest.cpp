// The TOOLBAR class and its image lists: buttons and states by message (bad values too), the
// layout shared by painting and TB_GETITEMRECT, mouse clicks, check groups, hot tracking, the
// drop-down notification, the plain look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/ToolBar.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace zp::test {
namespace {

// Defaults of zero let messages with no arguments, such as TB_BUTTONCOUNT or TB_AUTOSIZE, be sent
// with only the handle and the message.
LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
// Turns the address of a structure or buffer into the LPARAM that toolbar and image-list messages
// expect.
template<class T> LPARAM Ptr(T* p) { return reinterpret_cast<LPARAM>(p); }

// Red sits in the low byte and blue in the high byte, so kRed is 0x0000FF; kKey is the mask colour
// that Strip paints around each image and ImageList_AddMasked treats as transparent.
constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kKey = 0xFF00FF;

// A strip of 16 x 16 images, each a solid colour with a key-coloured border of one pixel.
Bitmap Strip(std::initializer_list<TColor> colors)
{
    // Each colour gets a 16-pixel cell side by side, so three colours make a 48 x 16 strip.
    Bitmap b(16 * int(colors.size()), 16, PixelFormat::Bgr24);
    // Filling everything with the key first leaves that colour in the one-pixel border no FillRect
    // touches.
    b.Fill(kKey);
    int k = 0;
    for (TColor c : colors) {
        DC dc(&b);
        // Cell k is filled from x = 16k+1 up to 16k+15 and y 1 to 15; for k = 1 that covers x
        // 17..30, leaving x 16 and x 31 as key-coloured border.
        dc.FillRect(TRect(16 * k + 1, 1, 16 * k + 15, 15), c);
        ++k;
    }
    return b;
}

// A state of 0 instead of the default TBSTATE_ENABLED makes a disabled button, which several tests
// use.
TBBUTTON Button(int image, int command, BYTE style = BTNS_BUTTON, const char* text = nullptr,
    BYTE state = TBSTATE_ENABLED)
{
    TBBUTTON b;
    b.iBitmap = image;
    b.idCommand = command;
    b.fsStyle = style;
    b.fsState = state;
    // Text travels as a pointer cast to LONG_PTR, with -1 for none; TB_GETBUTTON later hands a
    // pointer back in the same field.
    b.iString = text ? reinterpret_cast<LONG_PTR>(text) : -1;
    return b;
}

class ToolBarTest : public ComCtlTest {
protected:
    // Holds the list made by the latest Bar call, so TearDown can destroy it.
    HIMAGELIST images = nullptr;

    void TearDown() override { ImageList_Destroy(images); }

    // Image indexes 0, 1 and 2 name the red, green and blue images of the strip, in that order.
    HWND Bar(DWORD style, std::vector<TBBUTTON> buttons)
    {
        HWND tb = Create(WC_TOOLBAR, style, TRect(0, 0, 300, 30));
        // Must come before TB_ADDBUTTONS so the toolbar reads the TBBUTTON array with the right
        // stride.
        Send(tb, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
        images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 4);
        const Bitmap strip = Strip({kRed, kGreen, kBlue});
        // Key-coloured border pixels become the mask, so they show whatever lies beneath when
        // drawn.
        ImageList_AddMasked(images, &strip, kKey);
        Send(tb, TB_SETIMAGELIST, 0, Ptr(images));
        Send(tb, TB_ADDBUTTONS, buttons.size(), Ptr(buttons.data()));
        // Places and sizes the bar against its parent; the layout test checks the resulting
        // top-left and width.
        Send(tb, TB_AUTOSIZE);
        // Paints now so that pixel checks read the current look rather than a stale one.
        UpdateWindow(parent);
        return tb;
    }
    // The result of TB_GETITEMRECT is not checked here; a test that expects failure sends the
    // message itself.
    TRect ItemRect(HWND tb, int index)
    {
        TRect r;
        Send(tb, TB_GETITEMRECT, index, Ptr(&r));
        return r;
    }
    // The centre goes through At so the point can be given to screen.Click and MoveTo.
    TPoint Centre(HWND tb, int index)
    {
        const TRect r = ItemRect(tb, index);
        return At(tb, TPoint(r.left + r.Width() / 2, r.top + r.Height() / 2));
    }
    // Keeps only WM_COMMAND entries of notes, in arrival order, so a test can compare the sequence
    // of commands.
    std::vector<int> Commands() const
    {
        std::vector<int> out;
        for (auto& n : notes)
            if (n.msg == WM_COMMAND)
                out.push_back(n.Id());
        return out;
    }
};

TEST(ImageListTest, HandlesListsAndAnswersBadValues)
{
    HIMAGELIST l = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4);
    ASSERT_NE(l, nullptr);
    const Bitmap strip = Strip({kRed, kGreen, kBlue});
    // The result is the index of the first image added: three images land at 0, 1 and 2.
    EXPECT_EQ(ImageList_AddMasked(l, &strip, kKey), 0);
    const Bitmap one = Strip({kBlue});
    // Added unmasked as the fourth image, so its index is 3 and its border keeps the key colour.
    EXPECT_EQ(ImageList_Add(l, &one, nullptr), 3);
    EXPECT_EQ(ImageList_GetImageCount(l), 4);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(l, &cx, &cy));
    EXPECT_EQ(TSize(cx, cy), TSize(16, 16));

    // Drawing: the masked border leaves the target as it was; an unmasked image covers it.
    Bitmap target(40, 20, PixelFormat::Bgra32);
    target.Fill(clWhite);
    DC dc(&target);
    // Image 1 is green; its pixel at (0,0) is masked border, so the white target shows through,
    // while (8,8) is inside the fill.
    EXPECT_TRUE(ImageList_Draw(l, 1, &dc, 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(target.GetPixel(0, 0), clWhite);
    EXPECT_EQ(target.GetPixel(8, 8), kGreen);
    // Drawn at x 20, the unmasked image's corner pixel is key-coloured border.
    EXPECT_TRUE(ImageList_Draw(l, 3, &dc, 20, 0, ILD_NORMAL));
    EXPECT_EQ(target.GetPixel(20, 0), kKey); // added without a mask
    // Drawing red image 0 grayed over the green one must leave a pixel whose three colour bytes
    // are equal.
    EXPECT_TRUE(ImageList_DrawGrayed(l, 0, &dc, 0, 0));
    const TColor grey = target.GetPixel(8, 8);
    // Compares the low, middle and high bytes of the sampled colour.
    EXPECT_TRUE((grey & 0xFF) == ((grey >> 8) & 0xFF) && (grey & 0xFF) == ((grey >> 16) & 0xFF))
        << std::hex << grey;

    // Bad indexes and handles fail without harm.
    EXPECT_FALSE(ImageList_Draw(l, 4, &dc, 0, 0, ILD_NORMAL));
    // A negative index fails the same way as index 4, one past the last.
    EXPECT_FALSE(ImageList_Draw(l, -1, &dc, 0, 0, ILD_NORMAL));
    // A null DC is refused rather than drawn on.
    EXPECT_FALSE(ImageList_Draw(l, 0, nullptr, 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Remove(l, 9));
    // Adding without a bitmap reports -1 instead of an index.
    EXPECT_EQ(ImageList_Add(l, nullptr, nullptr), -1);
    // Removing image 0 drops the count from 4 to 3.
    EXPECT_TRUE(ImageList_Remove(l, 0));
    EXPECT_EQ(ImageList_GetImageCount(l), 3);
    // A zero image width gives no list.
    EXPECT_EQ(ImageList_Create(0, 16, 0, 0, 0), nullptr);
    EXPECT_TRUE(ImageList_Destroy(l));
    // A second destroy reports failure; after it the handle answers every call with its failure
    // value.
    EXPECT_FALSE(ImageList_Destroy(l));
    EXPECT_EQ(ImageList_GetImageCount(l), -1);
    EXPECT_EQ(ImageList_Add(l, &one, nullptr), -1);
    EXPECT_FALSE(ImageList_Draw(l, 0, &dc, 0, 0, ILD_NORMAL));
}

TEST_F(ToolBarTest, ButtonsAnswerTheirMessagesAndBadValuesFail)
{
    const std::string utf8 = "Öffnen — 開く";
    const std::string longText(5000, 'y');
    // Indexes are 0 "New" (command 10), 1 separator, 2 check button (command 11) and 3 image 2
    // (command 12) without text.
    HWND tb = Bar(TBSTYLE_FLAT,
        {Button(0, 10, BTNS_BUTTON, "New"), Button(0, 0, BTNS_SEP), Button(1, 11, BTNS_CHECK, utf8.c_str()),
            Button(2, 12)});
    EXPECT_EQ(Send(tb, TB_BUTTONCOUNT), 4);
    EXPECT_EQ(Send(tb, TB_COMMANDTOINDEX, 11), 2);
    EXPECT_EQ(Send(tb, TB_COMMANDTOINDEX, 99), -1);
    // The handle returned equals the one set, not a copy.
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(Send(tb, TB_GETIMAGELIST)), images);

    TBBUTTON got;
    ASSERT_TRUE(Send(tb, TB_GETBUTTON, 2, Ptr(&got)));
    EXPECT_EQ(got.idCommand, 11);
    EXPECT_EQ(got.iBitmap, 1);
    EXPECT_EQ(got.fsStyle, BTNS_CHECK);
    EXPECT_EQ(got.fsState, TBSTATE_ENABLED);
    // iString comes back as a readable pointer to the stored UTF-8 text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(got.iString)), utf8);

    // TB_GETBUTTONINFO as the adapter asks: the compact structure size, image + text + state +
    // style, by command.
    char text[300];
    TBBUTTONINFO info;
    info.cbSize = kTBBUTTONINFOSize32;
    info.dwMask = TBIF_IMAGE | TBIF_TEXT | TBIF_STATE | TBIF_STYLE;
    info.pszText = text;
    info.cchText = sizeof text;
    // Asked by command 11, the reply is the button's index, 2.
    EXPECT_EQ(Send(tb, TB_GETBUTTONINFOA, 11, Ptr(&info)), 2);
    EXPECT_EQ(info.iImage, 1);
    EXPECT_EQ(std::string(text), utf8);
    EXPECT_EQ(info.fsState, TBSTATE_ENABLED);
    EXPECT_EQ(info.fsStyle, BTNS_CHECK);
    // By index; a short buffer cuts at a character boundary.
    info.cbSize = sizeof(TBBUTTONINFO);
    info.dwMask = TBIF_BYINDEX | TBIF_COMMAND | TBIF_TEXT;
    // "Öffnen " takes 8 bytes (Ö is 2), so a 9-byte buffer holds it plus the terminator; adding
    // the 3-byte dash would need 12.
    info.cchText = 9; // "Öffnen " is 8 bytes, the dash 3 more
    // With TBIF_BYINDEX the wParam 2 is an index, and the reply still returns that index.
    EXPECT_EQ(Send(tb, TB_GETBUTTONINFO, 2, Ptr(&info)), 2);
    EXPECT_EQ(info.idCommand, 11);
    EXPECT_EQ(std::string(text), "Öffnen ");

    TBBUTTONINFO set;
    set.dwMask = TBIF_TEXT | TBIF_IMAGE | TBIF_LPARAM;
    set.pszText = const_cast<char*>(longText.c_str());
    set.iImage = 2;
    set.lParam = 77;
    EXPECT_TRUE(Send(tb, TB_SETBUTTONINFO, 10, Ptr(&set)));
    // One extra byte holds the terminator after the 5000 characters.
    std::vector<char> big(longText.size() + 1);
    info.dwMask = TBIF_TEXT | TBIF_IMAGE | TBIF_LPARAM;
    info.pszText = big.data();
    info.cchText = int(big.size());
    // Command 10 is the button at index 0, hence the result 0.
    EXPECT_EQ(Send(tb, TB_GETBUTTONINFO, 10, Ptr(&info)), 0);
    EXPECT_EQ(std::string(big.data()), longText);
    EXPECT_EQ(info.iImage, 2);
    EXPECT_EQ(info.lParam, 77u);

    // States by command.
    EXPECT_TRUE(Send(tb, TB_CHECKBUTTON, 11, 1));
    EXPECT_TRUE(Send(tb, TB_ISBUTTONCHECKED, 11));
    EXPECT_TRUE(Send(tb, TB_ENABLEBUTTON, 12, 0));
    EXPECT_FALSE(Send(tb, TB_ISBUTTONENABLED, 12));
    EXPECT_TRUE(Send(tb, TB_PRESSBUTTON, 10, 1));
    EXPECT_TRUE(Send(tb, TB_ISBUTTONPRESSED, 10));
    // The pressed flag is added to, not swapped for, the enabled flag.
    EXPECT_EQ(Send(tb, TB_GETSTATE, 10), TBSTATE_ENABLED | TBSTATE_PRESSED);
    // TB_SETSTATE replaces the whole state, so the pressed flag goes away.
    EXPECT_TRUE(Send(tb, TB_SETSTATE, 10, TBSTATE_ENABLED));
    EXPECT_EQ(Send(tb, TB_GETSTATE, 10), TBSTATE_ENABLED);

    // Bad commands, indexes, sizes and pointers.
    TRect r;
    TBBUTTONINFO wrongSize;
    // 12 matches neither accepted size, so both get and set reject it.
    wrongSize.cbSize = 12;
    wrongSize.dwMask = TBIF_STATE;
    // Failure values follow each message's reply type: -1 where an index or state is returned, 0
    // where a boolean is.
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    } bad[] = {
        {TB_GETBUTTON, 4, Ptr(&got), 0},
        {TB_GETBUTTON, WPARAM(-1), Ptr(&got), 0},
        {TB_GETBUTTON, 0, 0, 0},
        {TB_GETITEMRECT, 9, Ptr(&r), 0},
        {TB_GETITEMRECT, 0, 0, 0},
        {TB_GETRECT, 99, Ptr(&r), 0},
        {TB_DELETEBUTTON, 4, 0, 0},
        {TB_GETSTATE, 99, 0, -1},
        {TB_SETSTATE, 99, TBSTATE_ENABLED, 0},
        {TB_CHECKBUTTON, 99, 1, 0},
        {TB_ISBUTTONCHECKED, 99, 0, -1},
        {TB_ISBUTTONHIDDEN, 99, 0, -1},
        {TB_GETBUTTONINFO, 99, Ptr(&info), -1},
        {TB_GETBUTTONINFO, 10, Ptr(&wrongSize), -1},
        {TB_GETBUTTONINFO, 10, 0, -1},
        {TB_SETBUTTONINFO, 99, Ptr(&set), 0},
        {TB_SETBUTTONINFO, 10, Ptr(&wrongSize), 0},
        {TB_ADDBUTTONS, 3, 0, 0},
        {TB_HITTEST, 0, 0, -1},
    };
    // On a mismatch the message and wParam are printed in hex to show which case failed.
    for (const auto& c : bad)
        EXPECT_EQ(Send(tb, c.msg, c.w, c.l), c.expected) << "message " << std::hex << c.msg << " w " << c.w;
    // None of the rejected messages added or removed a button.
    EXPECT_EQ(Send(tb, TB_BUTTONCOUNT), 4);

    // Insert and delete by index.
    TBBUTTON first = Button(1, 20);
    // Inserting at index 0 shifts the others up: command 12 goes from index 3 to 4 and returns to
    // 3 once it is deleted.
    EXPECT_TRUE(Send(tb, TB_INSERTBUTTON, 0, Ptr(&first)));
    EXPECT_EQ(Send(tb, TB_COMMANDTOINDEX, 20), 0);
    EXPECT_EQ(Send(tb, TB_COMMANDTOINDEX, 12), 4);
    EXPECT_TRUE(Send(tb, TB_DELETEBUTTON, 0));
    EXPECT_EQ(Send(tb, TB_COMMANDTOINDEX, 12), 3);
}

TEST_F(ToolBarTest, LayoutPlacesButtonsInRowsAndSizesTheBar)
{
    HWND tb = Bar(TBSTYLE_FLAT | TBSTYLE_WRAPABLE,
        {Button(0, 1), Button(0, 0, BTNS_SEP), Button(1, 2), Button(2, 3, BTNS_DROPDOWN)});
    // A bar at the top of its parent, as wide as its client area.
    const TRect w = GetWindowRect(tb);
    // TB_AUTOSIZE put the bar at the parent's client origin.
    EXPECT_EQ(w.TopLeft(), At(parent, TPoint(0, 0)));
    EXPECT_EQ(w.Width(), GetClientRect(parent).Width());
    const LRESULT size = Send(tb, TB_GETBUTTONSIZE);
    const int bw = LOWORD(size), bh = HIWORD(size);
    // Button size is the 16-pixel image plus 7 pixels, in both directions.
    EXPECT_EQ(bw, 16 + 7);
    EXPECT_EQ(bh, 16 + 7);
    const TRect b0 = ItemRect(tb, 0), sep = ItemRect(tb, 1), b2 = ItemRect(tb, 2), b3 = ItemRect(tb, 3);
    // Top 2 leaves room for the divider above the buttons.
    EXPECT_EQ(b0, TRect(0, 2, bw, 2 + bh)); // below the divider
    EXPECT_EQ(sep.left, b0.right);
    EXPECT_EQ(sep.Width(), 8);
    EXPECT_EQ(b2.left, sep.right);
    // Without the extended style a drop-down button is as wide as any other.
    EXPECT_EQ(b3.Width(), bw); // the arrow joins the face only with TBSTYLE_EX_DRAWDDARROWS
    Send(tb, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    // With TBSTYLE_EX_DRAWDDARROWS the separate arrow part adds 13 pixels.
    EXPECT_EQ(ItemRect(tb, 3).Width(), bw + 13);
    TRect byCommand;
    // TB_GETRECT takes a command, here 3, which names the button at index 3.
    EXPECT_TRUE(Send(tb, TB_GETRECT, 3, Ptr(&byCommand)));
    EXPECT_EQ(byCommand, ItemRect(tb, 3));

    // TB_HITTEST agrees with the rectangles.
    TPoint p(b2.left + 2, b2.top + 2);
    EXPECT_EQ(Send(tb, TB_HITTEST, 0, Ptr(&p)), 2);
    p = TPoint(sep.left + 1, sep.top + 2);
    // A point on a separator does not hit it.
    EXPECT_EQ(Send(tb, TB_HITTEST, 0, Ptr(&p)), -1);
    p = TPoint(250, 10);
    EXPECT_LT(Send(tb, TB_HITTEST, 0, Ptr(&p)), 0);

    // A wrap after a button starts a row (the separator begins the second); a hidden button
    // takes no room; the bar grows.
    const int oneRow = GetWindowRect(tb).Height();
    // wParam 1 is the command of the button at index 0, so the row breaks after it and the
    // separator starts row two.
    Send(tb, TB_SETSTATE, 1, TBSTATE_ENABLED | TBSTATE_WRAP);
    // Command 2 is the button at index 2, and hiding it removes it from the layout.
    Send(tb, TB_HIDEBUTTON, 2, 1);
    Send(tb, TB_AUTOSIZE);
    EXPECT_EQ(Send(tb, TB_GETROWS), 2);
    // A second row adds exactly one button height to the bar.
    EXPECT_EQ(GetWindowRect(tb).Height(), oneRow + bh);
    EXPECT_FALSE(Send(tb, TB_GETITEMRECT, 2, Ptr(&byCommand))); // hidden
    EXPECT_EQ(ItemRect(tb, 1).TopLeft(), TPoint(0, 2 + bh));
    // The separator's 8 pixels put the last button at x 8, since the hidden button takes no room.
    EXPECT_EQ(ItemRect(tb, 3).TopLeft(), TPoint(8, 2 + bh));

    // The buttons follow a change of the image list's image size.
    ImageList_SetIconSize(images, 24, 24);
    EXPECT_EQ(HIWORD(Send(tb, TB_GETBUTTONSIZE)), 24 + 7);

    // A narrow wrapable bar breaks where the next button would pass its edge.
    HWND narrow = Create(WC_TOOLBAR, TBSTYLE_WRAPABLE | CCS_NORESIZE | CCS_NODIVIDER, TRect(0, 100, 50, 200));
    std::vector<TBBUTTON> three = {Button(0, 1), Button(1, 2), Button(2, 3)};
    Send(narrow, TB_ADDBUTTONS, 3, Ptr(three.data()));
    // Two rows show the three buttons do not fit on one line of a 50-pixel bar.
    EXPECT_EQ(Send(narrow, TB_GETROWS), 2);
    // The bar was created 100 pixels high, from y 100 to 200.
    EXPECT_EQ(GetWindowRect(narrow).Height(), 100); // CCS_NORESIZE keeps its size
}

TEST_F(ToolBarTest, ClicksCheckButtonsAndGroups)
{
    // Indexes 0 to 4 carry commands 1 to 5; indexes 2 and 3 form one check group and index 4 is
    // disabled.
    HWND tb = Bar(0,
        {Button(0, 1), Button(1, 2, BTNS_CHECK), Button(2, 3, BTNS_CHECKGROUP), Button(0, 4, BTNS_CHECKGROUP),
            Button(1, 5, BTNS_BUTTON, nullptr, 0)});
    // A click on index 0 sends WM_COMMAND with id 1 and the toolbar handle in lParam.
    screen.Click(Centre(tb, 0));
    EXPECT_EQ(Commands(), std::vector<int>({1}));
    EXPECT_EQ(HWND(notes.back().lParam), tb);

    // Moving the clock past the double-click time keeps the next click from counting as a double
    // click.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(Centre(tb, 1));
    // TB_ISBUTTONCHECKED takes a command, so 2 names the check button clicked at index 1.
    EXPECT_TRUE(Send(tb, TB_ISBUTTONCHECKED, 2));
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(Centre(tb, 1));
    // A second click on a check button clears it.
    EXPECT_FALSE(Send(tb, TB_ISBUTTONCHECKED, 2));

    // A check group keeps one button checked.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(Centre(tb, 2));
    EXPECT_TRUE(Send(tb, TB_ISBUTTONCHECKED, 3));
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    // Checking command 4 unchecks command 3 in the same group.
    screen.Click(Centre(tb, 3));
    EXPECT_FALSE(Send(tb, TB_ISBUTTONCHECKED, 3));
    EXPECT_TRUE(Send(tb, TB_ISBUTTONCHECKED, 4));
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    // Clicking the checked group button again leaves it checked.
    screen.Click(Centre(tb, 3));
    EXPECT_TRUE(Send(tb, TB_ISBUTTONCHECKED, 4));

    // A disabled button ignores the click.
    notes.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(Centre(tb, 4));
    EXPECT_TRUE(Commands().empty());

    // Held with the capture: pressed while over the button, no click when released elsewhere.
    screen.Press(Centre(tb, 0));
    EXPECT_EQ(GetCapture(), tb);
    // Command 1 is the button at index 0.
    EXPECT_TRUE(Send(tb, TB_ISBUTTONPRESSED, 1));
    screen.MoveTo(Centre(tb, 2));
    // Dragging off the button under capture shows it unpressed; coming back presses it again.
    EXPECT_FALSE(Send(tb, TB_ISBUTTONPRESSED, 1));
    screen.MoveTo(Centre(tb, 0));
    EXPECT_TRUE(Send(tb, TB_ISBUTTONPRESSED, 1));
    screen.MoveTo(At(parent, TPoint(200, 200)));
    // Releasing away from the button ends capture without a command.
    screen.Release(At(parent, TPoint(200, 200)));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(Send(tb, TB_ISBUTTONPRESSED, 1));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ToolBarTest, FlatBarTracksTheHotButton)
{
    // Index 3 is disabled through its state of 0.
    HWND tb = Bar(
        TBSTYLE_FLAT, {Button(0, 1), Button(0, 0, BTNS_SEP), Button(1, 2), Button(2, 3, 0, nullptr, 0)});
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), -1);
    screen.MoveTo(Centre(tb, 2));
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), 2);
    screen.MoveTo(Centre(tb, 1)); // a separator is never hot
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), -1);
    screen.MoveTo(Centre(tb, 3)); // nor a disabled button
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), -1);
    screen.MoveTo(Centre(tb, 0));
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), 0);
    screen.MoveTo(At(parent, TPoint(200, 200)));
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), -1);
    // TB_SETHOTITEM returns the previous hot index, here none.
    EXPECT_EQ(Send(tb, TB_SETHOTITEM, 2), -1);
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), 2);
    // An out-of-range index returns the old hot item 2 and leaves no hot item.
    EXPECT_EQ(Send(tb, TB_SETHOTITEM, 99), 2);
    EXPECT_EQ(Send(tb, TB_GETHOTITEM), -1);
}

TEST_F(ToolBarTest, DropDownNotifiesWithTheArrowPressed)
{
    // Index 0 is a split button (command 1); index 1 drops down as a whole (command 2).
    HWND tb = Bar(TBSTYLE_FLAT, {Button(0, 1, BTNS_DROPDOWN), Button(1, 2, BTNS_WHOLEDROPDOWN)});
    Send(tb, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    UpdateWindow(parent);
    // One record per TBN_DROPDOWN: the command, the reported button rectangle and the colour of
    // the arrow part's top-left pixel.
    struct Seen {
        int item;
        TRect button;
        TColor arrow;
    };
    std::vector<Seen> seen;
    // Replaces the fixture's answer for this test; only TBN_DROPDOWN is handled, everything else
    // gets the default.
    answer = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        const auto* nm = reinterpret_cast<const NMTOOLBAR*>(l);
        if (m != WM_NOTIFY || nm->hdr.code != TBN_DROPDOWN)
            return std::nullopt;
        EXPECT_EQ(nm->hdr.hwndFrom, tb);
        // While the parent handles it, the arrow part shows pressed (its shadow at top-left).
        TRect a;
        // iItem is a command, so it is turned into an index before asking for the arrow rectangle.
        Send(tb, TB_GETITEMDROPDOWNRECT, Send(tb, TB_COMMANDTOINDEX, nm->iItem), Ptr(&a));
        // The pixel is read inside the handler, while the arrow is drawn pressed; an empty
        // rectangle records clNone.
        seen.push_back({nm->iItem, nm->rcButton, a.IsEmpty() ? clNone : Pixel(tb, a.TopLeft())});
        return TBDDRET_DEFAULT;
    };
    // The face of a split button clicks; its arrow part drops down.
    const TRect r0 = ItemRect(tb, 0);
    // Four pixels in from the left is on the face, which sends command 1 and no drop-down.
    screen.Click(At(tb, TPoint(r0.left + 4, r0.top + 4)));
    EXPECT_EQ(Commands(), std::vector<int>({1}));
    EXPECT_TRUE(seen.empty());
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    // Four pixels in from the right falls in the 13-pixel arrow part, giving TBN_DROPDOWN with the
    // whole button's rectangle.
    screen.Click(At(tb, TPoint(r0.right - 4, r0.top + 4)));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].item, 1);
    EXPECT_EQ(seen[0].button, r0);
    EXPECT_EQ(ColorToRGB(seen[0].arrow), ColorToRGB(clBtnShadow));
    UpdateWindow(parent);
    // r0.right - 13 is the arrow part's left edge; after the handler returns and the bar repaints,
    // it is no longer shadow.
    EXPECT_NE(ColorToRGB(Pixel(tb, TPoint(r0.right - 13, r0.top))), ColorToRGB(clBtnShadow)); // released
    // A whole drop-down button drops down anywhere and sends no command.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    // A click at the centre of the whole drop-down button reports command 2 but adds no
    // WM_COMMAND.
    screen.Click(Centre(tb, 1));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].item, 2);
    EXPECT_EQ(Commands(), std::vector<int>({1}));
}

TEST_F(ToolBarTest, PlainLookShowsFacesImagesAndGreyedDisabledButtons)
{
    // Red plain button, green check button that starts checked, and blue disabled button.
    HWND raised = Bar(0,
        {Button(0, 1), Button(1, 2, BTNS_CHECK, nullptr, TBSTATE_ENABLED | TBSTATE_CHECKED),
            Button(2, 3, BTNS_BUTTON, nullptr, 0)});
    const TRect r0 = ItemRect(raised, 0), r2 = ItemRect(raised, 2);
    const TColor face = ColorToRGB(clBtnFace), light = ColorToRGB(clBtnHighlight),
                 dark = ColorToRGB(cl3DDkShadow);
    // Raised: light at the top-left, the darkest shadow at the bottom-right.
    EXPECT_EQ(ColorToRGB(Pixel(raised, r0.TopLeft())), ColorToRGB(cl3DLight));
    EXPECT_EQ(ColorToRGB(Pixel(raised, TPoint(r0.right - 1, r0.bottom - 1))), dark);
    // The image centred in the face, its masked border showing the face.
    const TPoint c0(r0.left + r0.Width() / 2, r0.top + r0.Height() / 2);
    EXPECT_EQ(Pixel(raised, c0), kRed);
    // The centred image starts 8 pixels left of the centre, so that column is its masked border
    // and shows the face.
    EXPECT_EQ(ColorToRGB(Pixel(raised, TPoint(c0.x - 8 + 0, c0.y - 8 + 8))), face);
    // Checked: sunken (the darkest shadow at the top-left).
    EXPECT_EQ(ColorToRGB(Pixel(raised, ItemRect(raised, 1).TopLeft())), ColorToRGB(clBtnShadow));
    // Disabled: the image greyed.
    const TColor grey = Pixel(raised, TPoint(r2.left + r2.Width() / 2, r2.top + r2.Height() / 2));
    EXPECT_NE(grey, kBlue);
    EXPECT_TRUE((grey & 0xFF) == ((grey >> 8) & 0xFF) && (grey & 0xFF) == ((grey >> 16) & 0xFF))
        << std::hex << grey;

    // Flat: no face until hot; a separator is an etched line.
    DestroyWindow(raised);
    HWND flat = Bar(TBSTYLE_FLAT, {Button(0, 1), Button(0, 0, BTNS_SEP)});
    const TRect f0 = ItemRect(flat, 0), sep = ItemRect(flat, 1);
    // Unhovered flat buttons show only face colour at their corner.
    EXPECT_EQ(ColorToRGB(Pixel(flat, f0.TopLeft())), face);
    screen.MoveTo(Centre(flat, 0));
    UpdateWindow(parent);
    EXPECT_EQ(ColorToRGB(Pixel(flat, f0.TopLeft())), light);
    // c is the separator's middle column: a shadow line with a light line just right of it.
    const int c = sep.left + sep.Width() / 2;
    EXPECT_EQ(ColorToRGB(Pixel(flat, TPoint(c - 1, sep.top + 5))), ColorToRGB(clBtnShadow));
    EXPECT_EQ(ColorToRGB(Pixel(flat, TPoint(c, sep.top + 5))), light);
}

TEST_F(ToolBarTest, CaptionsBelowOrBesideTheImage)
{
    HWND below
        = Bar(TBSTYLE_FLAT, {Button(0, 1, BTNS_BUTTON, "Open a file"), Button(1, 2, BTNS_BUTTON, "Go")});
    const TRect r = ItemRect(below, 0);
    // Beyond the 23-pixel button, a line of text needs more than 8 pixels.
    EXPECT_GT(r.Height(), 16 + 7 + 8); // room for a line of text
    EXPECT_GT(r.Width(), 16 + 7); // as wide as the widest caption
    // Captions below the image give all buttons the width of the widest caption.
    EXPECT_EQ(ItemRect(below, 1).Width(), r.Width());
    // Text pixels below the image, none beside it.
    auto darkIn = [&](HWND tb, TRect area) {
        const Bitmap shot = screen.Capture();
        MapWindowRect(tb, nullptr, area);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (shot.GetPixel(x, y) == ColorToRGB(clBtnText))
                    return true;
        return false;
    };
    // 3 + 16 pixels below the top is under the image, where the caption sits.
    EXPECT_TRUE(darkIn(below, TRect(r.left, r.top + 3 + 16, r.right, r.bottom)));
    DestroyWindow(below);
    // TBSTYLE_LIST puts the caption beside the image, so the button is shorter.
    HWND list = Bar(TBSTYLE_FLAT | TBSTYLE_LIST, {Button(0, 1, BTNS_BUTTON, "Open a file")});
    const TRect l = ItemRect(list, 0);
    EXPECT_LT(l.Height(), r.Height());
    EXPECT_TRUE(darkIn(list, TRect(l.left + 4 + 16, l.top, l.right, l.bottom)));
    // The image starts 4 pixels in, so 8 pixels further is inside its red fill.
    EXPECT_EQ(Pixel(list, TPoint(l.left + 4 + 8, l.top + l.Height() / 2)), kRed);
}

TEST_F(ToolBarTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND tb = Bar(0, {Button(0, 1), Button(1, 2)});
    std::vector<UINT> seen;
    // old is captured by reference and assigned when SetWindowProc returns, before any message
    // reaches the lambda.
    WNDPROC old = SetWindowProc(tb, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    // The click goes through the hook and on to the toolbar, which still sends command 2.
    screen.Click(Centre(tb, 1));
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_EQ(Commands(), std::vector<int>({2}));
    // Restoring the old procedure removes the hook, so seen stays empty after this.
    SetWindowProc(tb, old);
    seen.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(Centre(tb, 0));
    EXPECT_TRUE(seen.empty());
    // notes was not cleared, so the earlier command 2 comes before the new 1.
    EXPECT_EQ(Commands(), std::vector<int>({2, 1}));
}

} // namespace
} // namespace zp::test
