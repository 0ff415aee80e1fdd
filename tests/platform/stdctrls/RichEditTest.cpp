// TRichEdit: coloured and styled ranges set through SelAttributes, kept in place while the text
// around them is edited, and painted over the memo's text.

#include "FormFixture.h"

#include "platform/comctl/Edit.h"

namespace zp::test {
namespace {

class RichEditTest : public FormFixture {
protected:
    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(50, 50, 320, 200);
        rich = new TRichEdit(form);
        rich->SetParent(form);
        rich->SetBounds(8, 8, 280, 120);
        rich->SetText("plain red bold");
        form->Show();
        screen.Capture();
    }
    // Reddish pixels (the glyphs are smoothed) inside the cell of characters [from, to) of the first
    // line.
    int RedIn(int from, int to)
    {
        HWND h = rich->Handle();
        const int x0 = GET_X_LPARAM(SendMessage(h, EM_POSFROMCHAR, WPARAM(from), 0));
        const int x1 = GET_X_LPARAM(SendMessage(h, EM_POSFROMCHAR, WPARAM(to), 0));
        const int y0 = GET_Y_LPARAM(SendMessage(h, EM_POSFROMCHAR, WPARAM(from), 0));
        const Bitmap shot = screen.Capture();
        int n = 0;
        for (int y = y0; y < y0 + 14; ++y)
            for (int x = x0; x < x1; ++x) {
                TPoint p {x, y};
                ClientToScreen(h, p);
                const uint32_t c = uint32_t(shot.GetPixel(p.x, p.y));
                n += (c & 0xFF) > 150 && ((c >> 8) & 0xFF) < 100 && ((c >> 16) & 0xFF) < 100;
            }
        return n;
    }
    TForm* form = nullptr;
    TRichEdit* rich = nullptr;
};

TEST_F(RichEditTest, RangesAreColouredStyledAndFollowEdits)
{
    const TColor red(0x0000FF);
    EXPECT_EQ(RedIn(6, 9), 0);
    rich->SetSelStart(6);
    rich->SetSelLength(3);
    rich->SelAttributes()->SetColor(red);
    rich->SetSelStart(10);
    rich->SetSelLength(4);
    rich->SelAttributes()->SetStyle(TFontStyles {fsBold});
    EXPECT_EQ(rich->SelAttributes()->Style(), TFontStyles {fsBold});
    EXPECT_EQ(rich->FormatAt(7).color, red);
    EXPECT_EQ(rich->FormatAt(11).color, rich->Font()->Color()); // bold keeps the plain colour

    rich->SetSelStart(0); // nothing selected: the ranges show in their own colours
    EXPECT_GT(RedIn(6, 9), 5);
    EXPECT_EQ(RedIn(0, 5), 0);

    // Text typed before a range moves it; text deleted inside it shrinks it.
    SendMessage(rich->Handle(), EM_SETSEL, 0, 0);
    SendMessage(rich->Handle(), EM_REPLACESEL, 1, LPARAM(">> "));
    EXPECT_EQ(rich->FormatAt(9).color, red);
    EXPECT_NE(rich->FormatAt(8).color, red);
    SendMessage(rich->Handle(), EM_SETSEL, 10, 11);
    SendMessage(rich->Handle(), WM_CLEAR, 0, 0);
    ASSERT_EQ(rich->Runs().size(), 2u);
    EXPECT_EQ(rich->Runs()[0].start, 9);
    EXPECT_EQ(rich->Runs()[0].end, 11);
    EXPECT_EQ(rich->Runs()[1].start, 12);
}

} // namespace
} // namespace zp::test
