// The grid on the headless screen, driven by injected input: navigation, sorting, column sizing,
// scrolling, hot headers, and a painter chosen by name changing the whole look.

#include "GridFixture.h"

#include "platform/stdctrls/StdCtrls.h"

#include <filesystem>

namespace zp::test {
namespace {

using GridTest = GridFixture;

TEST_F(GridTest, ShowsHeadersAndRowsWithTheFocusedRowInTheSelectionColour)
{
    Build(50);
    const TcxGridTableLayout l = grid->Layout();
    ASSERT_EQ(view->FocusedRow(), 0);
    EXPECT_TRUE(l.vscroll.visible);
    EXPECT_TRUE(l.hscroll.visible); // 400 pixels of columns in 380 less the bar
    const auto& painter = grid->LookAndFeel()->Painter();
    // A pixel of the first row's number cell left of its right-aligned text, and of the second row.
    const TRect first = l.CellRect(0, 0), second = l.CellRect(1, 0);
    EXPECT_EQ(Pixel({first.left + 3, first.top + 3}), ColorToRGB(painter.DefaultSelectionColor()));
    EXPECT_EQ(Pixel({second.left + 3, second.top + 3}), ColorToRGB(painter.DefaultContentColor()));
    EXPECT_EQ(Pixel({second.right - 1, second.top + 3}), ColorToRGB(painter.DefaultGridLineColor()));
    // The header's face, away from its text.
    const TRect header = l.HeaderCellRect(2);
    EXPECT_EQ(Pixel({header.right - 6, header.top + 3}), ColorToRGB(painter.DefaultHeaderColor()));
    // Record 1 (row 0) is true: its tick shows pixels of the text colour in the cell's middle.
    bool dark = false;
    const TRect okFirst = l.CellRect(0, 3);
    for (int y = okFirst.top; y < okFirst.bottom; ++y)
        dark |= Pixel({okFirst.left + okFirst.Width() / 2, y}) == ColorToRGB(clWindowText);
    EXPECT_TRUE(dark);
}

TEST_F(GridTest, KeysMoveTheFocusAndTheCursorAndKeepTheFocusedRowInView)
{
    Build(200);
    screen.Click(Centre(grid->Layout().CellRect(2, 1)));
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(view->FocusedRow(), 2);
    EXPECT_EQ(view->FocusedColumn(), 1);
    EXPECT_EQ(table->RecNo(), 3);

    const int page = grid->Layout().fullRows;
    struct Step {
        int vk;
        bool ctrl;
        int row, column;
    };
    const Step steps[] = {
        {VK_DOWN, false, 3, 1},
        {VK_UP, false, 2, 1},
        {VK_NEXT, false, 2 + page, 1},
        {VK_PRIOR, false, 2, 1},
        {VK_RIGHT, false, 2, 2},
        {VK_END, false, 2, 3},
        {VK_HOME, false, 2, 0},
        {VK_END, true, 199, 0},
        {VK_DOWN, false, 199, 0}, // stays on the last row
        {VK_HOME, true, 0, 0},
        {VK_UP, false, 0, 0},
        {VK_LEFT, false, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.vk);
        if (s.ctrl)
            screen.KeyDown(VK_CONTROL);
        screen.KeyPress(s.vk);
        if (s.ctrl)
            screen.KeyUp(VK_CONTROL);
        EXPECT_EQ(view->FocusedRow(), s.row);
        EXPECT_EQ(view->FocusedColumn(), s.column);
        EXPECT_EQ(table->RecNo(), s.row + 1);
        const TcxGridTableLayout l = grid->Layout();
        EXPECT_GE(s.row, l.topRow);
        EXPECT_LT(s.row, l.topRow + l.fullRows);
    }
    // Moving the data set's cursor moves the focus.
    table->SetRecNo(120);
    EXPECT_EQ(view->FocusedRow(), 119);
}

TEST_F(GridTest, AHeaderClickSortsWithAMarkAndTheFocusedRecordStays)
{
    Build(30);
    view->SetFocusedRow(4); // record 5
    const TRect name = grid->Layout().HeaderCellRect(1);
    screen.Click(Centre(name));
    EXPECT_EQ(view->Columns(1)->SortOrder(), soAscending);
    EXPECT_EQ(CellText(0, "NAME"), "Name 899971");
    EXPECT_EQ(CellText(0, "NO"), "30");
    EXPECT_EQ(view->RecordOfRow(view->FocusedRow()), 4);
    // The sorting mark at the header's right end.
    const TSize mark = grid->LookAndFeel()->Painter().SortingMarkSize();
    bool marked = false;
    for (int x = name.right - 4 - mark.cx; x < name.right - 4; ++x)
        for (int y = name.top; y < name.bottom; ++y)
            marked |= Pixel({x, y}) == ColorToRGB(clBtnShadow);
    EXPECT_TRUE(marked);

    screen.Click(Centre(name));
    EXPECT_EQ(view->Columns(1)->SortOrder(), soDescending);
    EXPECT_EQ(CellText(0, "NAME"), "Name 900000");
    screen.Click(Centre(grid->Layout().HeaderCellRect(0)));
    EXPECT_EQ(view->Columns(1)->SortOrder(), soNone);
    EXPECT_EQ(view->Columns(0)->SortOrder(), soAscending);
    EXPECT_EQ(CellText(29, "NO"), "30");
}

TEST_F(GridTest, DraggingAHeaderEdgeSizesTheColumnButNotBelowItsMinimum)
{
    Build(10);
    const TRect first = grid->Layout().HeaderCellRect(0);
    const TPoint edge = ToScreen({first.right - 1, first.top + 5});
    screen.Drag(edge, edge + TPoint(30, 0));
    EXPECT_EQ(view->Columns(0)->Width(), 130);
    EXPECT_EQ(view->Columns(0)->SortOrder(), soNone); // sizing is no click
    screen.Drag(edge + TPoint(30, 0), edge - TPoint(200, 0));
    EXPECT_EQ(view->Columns(0)->Width(), TcxGridDBColumn::kMinWidth);
}

TEST_F(GridTest, ScrollBarsAndTheWheelScroll)
{
    Build(100);
    TcxGridTableLayout l = grid->Layout();
    screen.Click(Centre(l.vscroll.lineDown));
    EXPECT_EQ(view->TopRow(), 1);
    screen.Click(Centre(grid->Layout().vscroll.pageDown));
    EXPECT_EQ(view->TopRow(), 1 + l.fullRows);
    screen.Click(Centre(grid->Layout().vscroll.lineUp));
    EXPECT_EQ(view->TopRow(), l.fullRows);
    // The thumb dragged to the end shows the last rows.
    l = grid->Layout();
    screen.Drag(Centre(l.vscroll.thumb), Centre(l.vscroll.thumb) + TPoint(0, 400));
    EXPECT_EQ(view->TopRow(), 100 - grid->Layout().fullRows);
    // The wheel: three rows a notch, within the ends.
    screen.Click(Centre(grid->Layout().CellRect(view->TopRow(), 0)));
    screen.Wheel(Centre(grid->Layout().data), 120);
    EXPECT_EQ(view->TopRow(), 100 - grid->Layout().fullRows - 3);
    screen.Wheel(Centre(grid->Layout().data), -120 * 10);
    EXPECT_EQ(view->TopRow(), 100 - grid->Layout().fullRows);
    // Horizontally the bar moves the columns.
    l = grid->Layout();
    screen.Click(Centre(l.hscroll.lineDown));
    EXPECT_EQ(view->LeftPos(), 16);
    EXPECT_EQ(grid->Layout().columnLeft[0], -16);
}

TEST_F(GridTest, HeadersAndScrollArrowsAreHotUnderThePointerAndPressedWhileHeld)
{
    Build(100);
    const TcxGridTableLayout l = grid->Layout();
    const auto& painter = grid->LookAndFeel()->Painter();
    const TRect h = l.HeaderCellRect(2);
    const TPoint face = {h.right - 6, h.top + 3};
    EXPECT_EQ(Pixel(face), ColorToRGB(painter.DefaultHeaderColor()));
    screen.MoveTo(Centre(h));
    EXPECT_EQ(grid->Press().Hovered(), 2);
    EXPECT_EQ(Pixel(face), ColorToRGB(painter.HotButtonColor()));
    screen.Press(Centre(h));
    EXPECT_EQ(Pixel(face), ColorToRGB(painter.PressedButtonColor()));
    screen.Release(Centre(h));
    screen.MoveTo(Centre(l.vscroll.lineDown));
    EXPECT_EQ(grid->Press().Hovered(), kScrollItem + sbpLineDown);
    EXPECT_EQ(Pixel(face), ColorToRGB(painter.DefaultHeaderColor()));
}

// A painter registered under a name, chosen by the grid's SkinName, draws every element.
class LoudPainter : public TcxStandardLookAndFeelPainter {
public:
    std::string LookAndFeelName() const override { return "LoudTest"; }
    TColor DefaultContentColor() const override { return 0x00FF00; }
    TColor DefaultSelectionColor() const override { return 0x0000FF; }
    TColor DefaultGridLineColor() const override { return 0xFF0000; }
    TColor DefaultHeaderColor() const override { return 0x00FFFF; }
    void DrawHeader(TCanvas& canvas, const TRect& bounds, const TRect&, TcxBorders, TcxBorders,
        TcxButtonState, TAlignment, TcxAlignmentVert, bool, bool, const std::string&, const TFont&, TColor,
        TColor) const override
    {
        canvas.Handle()->FillRect(bounds, DefaultHeaderColor());
    }
    void DrawScrollBarPart(
        TCanvas& canvas, bool, const TRect& r, TcxScrollBarPart, TcxButtonState) const override
    {
        canvas.Handle()->FillRect(r, 0xFF00FF);
    }
};

TEST_F(GridTest, APainterChosenByNameChangesTheWholeLook)
{
    Build(100);
    TcxLookAndFeelPaintersManager::Instance().Register(std::make_unique<LoudPainter>());
    grid->LookAndFeel()->SetSkinName("LoudTest");
    const TcxGridTableLayout l = grid->Layout();
    const TRect second = l.CellRect(1, 0);
    EXPECT_EQ(Pixel({second.left + 3, second.top + 3}), TColor(0x00FF00));
    EXPECT_EQ(Pixel({l.CellRect(0, 0).left + 3, l.CellRect(0, 0).top + 3}), TColor(0x0000FF));
    EXPECT_EQ(Pixel({second.right - 1, second.top + 3}), TColor(0xFF0000));
    EXPECT_EQ(Pixel({l.HeaderCellRect(1).left + 5, l.header.top + 5}), TColor(0x00FFFF));
    EXPECT_EQ(Pixel(l.vscroll.lineUp.TopLeft()), TColor(0xFF00FF));
    EXPECT_EQ(Pixel(l.hscroll.thumb.TopLeft()), TColor(0xFF00FF));
    // An unknown name falls back to the kind's own painter.
    TcxLookAndFeelPaintersManager::Instance().Unregister("LoudTest");
    grid->LayoutChanged(); // as the skin adapter refreshes its grids
    EXPECT_EQ(
        &grid->LookAndFeel()->Painter(), &TcxLookAndFeelPaintersManager::Instance().GetPainter(lfStandard));
    EXPECT_EQ(Pixel({second.left + 3, second.top + 3}), ColorToRGB(clWindow));
}

TEST_F(GridTest, AClosedOrMissingTableLeavesAnEmptyGrid)
{
    Build(5);
    table->Close();
    EXPECT_EQ(view->RowCount(), 0);
    EXPECT_EQ(view->FocusedRow(), -1);
    const TcxGridTableLayout l = grid->Layout();
    EXPECT_FALSE(l.vscroll.visible);
    EXPECT_EQ(Pixel({l.data.left + 5, l.data.top + 5}), ColorToRGB(clWindow));
    screen.KeyPress(VK_DOWN); // nothing to move to
    EXPECT_EQ(view->FocusedRow(), -1);
}

} // namespace
} // namespace zp::test

namespace zp::test {
namespace {

// Scrolling moves the rows' pixels and paints only what comes into view: the result must be what
// painting everything anew gives, a graphic child of the grid (under the site) included.
TEST_F(GridTest, ScrollingByMovingPixelsShowsWhatAFullPaintShows)
{
    Build(100);
    auto* label = new TLabel(form);
    label->SetParent(grid);
    label->SetBounds(150, 60, 60, 14);
    label->SetCaption("LABEL");
    screen.Capture();
    const TRect area = grid->BoundsRect().Translated(form->ClientOrigin());
    auto pixels = [&] {
        Bitmap shot = screen.Capture();
        std::vector<uint32_t> out;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                out.push_back(shot.GetPixel32(x, y));
        return out;
    };
    for (int delta : {1, 3, -2, 5, -5}) {
        SCOPED_TRACE(delta);
        view->SetTopRow(view->TopRow() + delta);
        // Only the rows that came into view (and the bar and the label) wait to be painted.
        Region pending;
        GetUpdateRgn(grid->Site()->Handle(), pending, false);
        const TcxGridTableLayout l = grid->Layout();
        const int keptRow = delta > 0 ? 0 : -delta; // a row whose pixels were moved, not painted
        EXPECT_FALSE(pending.Contains({l.data.left + 5, l.data.top + keptRow * l.rowHeight + 2}));
        const auto scrolled = pixels();
        grid->LayoutChanged();
        EXPECT_EQ(pixels(), scrolled);
    }
}

} // namespace
} // namespace zp::test

namespace zp::test {
namespace {

// Guards against a file cut short while the grid shows it: painting shows empty cells where
// records are gone, and a sort that cannot read them is reported and changes nothing.
TEST_F(GridTest, ATableCutShortWhileShownNeitherCrashesPaintingNorSorting)
{
    Build(4000); // larger than what the file's buffer holds, so the cut records are gone
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    std::string reported;
    Application->OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
    view->SetTopRow(3000);
    grid->LayoutChanged();
    screen.Capture();
    screen.Click(Centre(grid->Layout().HeaderCellRect(1)));
    EXPECT_NE(reported.find(path), std::string::npos) << reported;
    EXPECT_EQ(view->Columns(1)->SortOrder(), soNone);
    EXPECT_EQ(view->RecordOfRow(3), 3);
    Application->OnException = nullptr;
}

} // namespace
} // namespace zp::test

namespace zp::test {
namespace {

TEST_F(GridTest, AHeldScrollArrowRepeatsAndAHeldPageAreaStopsAtThePointer)
{
    Build(200);
    const TcxGridTableLayout l = grid->Layout();
    screen.Press(Centre(l.vscroll.lineDown));
    EXPECT_EQ(view->TopRow(), 1);
    screen.Clock().Advance(499);
    ProcessMessages();
    EXPECT_EQ(view->TopRow(), 1);
    for (int i = 0; i < 4; ++i) { // at 500 ms, then every 50 ms
        screen.Clock().Advance(i == 0 ? 1 : 50);
        ProcessMessages();
    }
    EXPECT_EQ(view->TopRow(), 5);
    screen.Release(Centre(l.vscroll.lineDown));
    screen.Clock().Advance(500);
    ProcessMessages();
    EXPECT_EQ(view->TopRow(), 5);

    // Held low on the page area, paging stops once the thumb has come down to the pointer.
    const TcxGridTableLayout now = grid->Layout();
    const TPoint low = ToScreen({now.vscroll.bounds.left + 8, now.vscroll.lineDown.top - 30});
    screen.Press(low);
    for (int i = 0; i < 100; ++i) {
        screen.Clock().Advance(50);
        ProcessMessages();
    }
    const TcxScrollBarLayout bar = grid->Layout().vscroll;
    const TPoint lowClient = grid->ScreenToClient(low);
    EXPECT_LT(view->TopRow(), 200 - grid->Layout().fullRows); // not at the end
    EXPECT_GT(view->TopRow(), 5); // it paged
    EXPECT_NE(bar.PartAt(lowClient), sbpPageDown); // until the thumb came to the pointer
    screen.Release(low);
}

} // namespace
} // namespace zp::test

namespace zp::test {
namespace {

// The view lives in a site window over the grid's client area: a graphic child of the grid is
// covered by it, a windowed child stands above it and takes its own clicks, and the keyboard
// focus of the site is the grid's.
TEST_F(GridTest, TheSiteCoversGraphicChildrenAndLeavesWindowedChildrenAbove)
{
    Build(50);
    TcxGridSite* site = grid->Site();
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->Parent(), grid);
    EXPECT_EQ(site->BoundsRect(), grid->ClientRect());
    const TRect area = grid->BoundsRect().Translated(form->ClientOrigin());
    auto pixels = [&] {
        Bitmap shot = screen.Capture();
        std::vector<uint32_t> out;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                out.push_back(shot.GetPixel32(x, y));
        return out;
    };
    const auto bare = pixels();

    auto* label = new TLabel(form);
    label->SetParent(grid);
    label->SetBounds(120, 60, 80, 14);
    label->SetCaption("LABEL");
    label->SetColor(0x0000FF);
    label->SetTransparent(false);
    EXPECT_EQ(pixels(), bare) << "the label shows over the rows";
    // A click where the label lies reaches the rows under it.
    screen.Click(ToScreen({125, 65}));
    EXPECT_EQ(grid->Layout().HitTest({125, 65}).row, view->FocusedRow());

    auto* button = new TButton(form);
    button->SetParent(grid);
    button->SetBounds(200, 100, 80, 24);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    screen.Capture();
    EXPECT_NE(Pixel({240, 112}), Pixel({240, 90})) << "the button is not drawn above the rows";
    const int focusedRow = view->FocusedRow();
    screen.Click(ToScreen({240, 112}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->FocusedRow(), focusedRow);
}

TEST_F(GridTest, TheSitesFocusIsTheGridsAndTabLeavesAndReturns)
{
    Build(20);
    auto* before = new TEdit(form);
    before->SetParent(form);
    before->SetBounds(8, 240, 80, 21);
    before->SetTabOrder(0);
    auto* after = new TEdit(form);
    after->SetParent(form);
    after->SetBounds(100, 240, 80, 21);
    after->SetFocus(); // the grid had the focus since the form showed
    int enters = 0, exits = 0, keys = 0;
    grid->OnEnter = [&](TObject*) { ++enters; };
    grid->OnExit = [&](TObject*) { ++exits; };
    grid->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keys += key == VK_DOWN; };

    grid->SetFocus();
    EXPECT_EQ(GetFocus(), grid->Site()->Handle());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(form->ActiveControl(), grid);
    EXPECT_EQ(enters, 1);
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(view->FocusedRow(), 1);

    screen.KeyPress(VK_TAB);
    EXPECT_TRUE(after->Focused());
    EXPECT_EQ(exits, 1);
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_TAB);
    EXPECT_TRUE(grid->Focused());
    screen.KeyPress(VK_TAB);
    screen.KeyUp(VK_SHIFT);
    EXPECT_TRUE(before->Focused()) << "Shift+Tab is stuck in the grid";
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);
}

} // namespace
} // namespace zp::test
