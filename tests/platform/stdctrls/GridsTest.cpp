// Grids: the layout value, the string and draw grids' properties and their clamps, the standard
// scroll bars kept in step, keyboard and mouse, the in-place editor, columns and rows as string
// lists, pixels of the default drawing, and a grid read from a form resource.

#include "FormFixture.h"

#include "platform/vcl/FormResource.h"

namespace zp::test {
namespace {

// --- the layout value ---------------------------------------------------------------------------

TEST(GridLayoutTest, AxisFiguresWalkOnlyTheCellsInView)
{
    struct Case {
        const char* name;
        int count, fixed, size, line, first, extent;
        int fixedBoundary, lastVisible, lastFullVisible, gridBoundary, maxFirst;
    };
    const Case cases[] = {
        // 10 cells of 20 + 1 in 100: fixed 0..20, then 1.. : starts 21, 42, 63, 84 (partly).
        {"plain", 10, 1, 20, 1, 1, 100, 21, 4, 3, 100, 7},
        {"scrolled", 10, 1, 20, 1, 5, 100, 21, 8, 7, 100, 7},
        {"clamped first", 10, 1, 20, 1, 9, 100, 21, 9, 9, 84, 7},
        {"all fit", 3, 1, 20, 1, 1, 100, 21, 2, 2, 63, 1},
        {"no lines", 10, 0, 25, 0, 0, 100, 0, 3, 3, 100, 6},
        {"a million", 1000000, 1, 20, 1, 1, 100, 21, 4, 3, 100, 999997},
        {"cell larger than the view", 4, 0, 500, 1, 0, 100, 0, 0, -1, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGridAxis axis;
        axis.count = c.count;
        axis.fixed = c.fixed;
        axis.defaultSize = c.size;
        const TGridAxisLayout l = LayoutGridAxis(axis, c.line, c.first, c.extent);
        EXPECT_EQ(l.fixedBoundary, c.fixedBoundary);
        EXPECT_EQ(l.lastVisible, c.lastVisible);
        EXPECT_EQ(l.lastFullVisible, c.lastFullVisible);
        EXPECT_EQ(l.gridBoundary, c.gridBoundary);
        EXPECT_EQ(l.maxFirst, c.maxFirst);
        EXPECT_LE(l.starts.size(), size_t(c.fixed + 10)) << "only the cells in view are laid out";
        // Every cell in view is found again at its start and at its line.
        for (int i = 0; i <= l.lastVisible; ++i) {
            if (i >= l.fixed && i < l.first)
                continue;
            EXPECT_EQ(l.CellAt(l.Start(i)), i);
            const int lineEnd = l.Start(i) + l.Length(i) + l.lineWidth - 1;
            EXPECT_EQ(l.CellAt(lineEnd), lineEnd < l.gridBoundary ? i : -1);
        }
    }
}

TEST(GridLayoutTest, CustomSizesAndCellRects)
{
    TGridAxis cols, rows;
    cols.count = 4;
    cols.defaultSize = 30;
    cols.SetSize(2, 50);
    rows.count = 3;
    rows.defaultSize = 10;
    EXPECT_EQ(cols.sizes.size(), 4u);
    cols.SetCount(6);
    EXPECT_EQ(cols.Size(5), 30);
    EXPECT_EQ(cols.Size(2), 50);
    TGridLayout l {LayoutGridAxis(cols, 1, 1, 500), LayoutGridAxis(rows, 1, 1, 500)};
    EXPECT_EQ(l.CellRect(2, 1), TRect::FromSize(62, 11, 50, 10));
    EXPECT_EQ(l.CellAt({70, 15}), (TGridCoord {2, 1}));
    EXPECT_EQ(l.CellAt({499, 15}), (TGridCoord {})); // past the last column
    EXPECT_TRUE(l.CellRect(9, 1).IsEmpty());
}

// --- the grid controls --------------------------------------------------------------------------

class GridsTest : public FormFixture {
protected:
    TForm* form = nullptr;
    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(50, 50, 500, 400);
        form->Show();
    }
    // A 100 x 100 pixel client area of 20 x 20 cells (19 + a line), fixed col and row 0.
    template<class G = TStringGrid> G* Make(int cols = 20, int rows = 100)
    {
        auto* g = new G(form);
        g->SetParent(form);
        g->SetBorderStyle(bsNone);
        g->SetScrollBars(ssNone);
        g->SetDefaultColWidth(19);
        g->SetDefaultRowHeight(19);
        g->SetColCount(cols);
        g->SetRowCount(rows);
        g->SetBounds(10, 10, 100, 100);
        g->SetFocus();
        return g;
    }
    TPoint CellCentre(TCustomGrid* g, int col, int row)
    {
        const TRect r = g->CellRect(col, row);
        return g->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    SCROLLINFO Info(TCustomGrid* g, int bar)
    {
        SCROLLINFO si;
        si.fMask = SIF_ALL;
        GetScrollInfo(g->Handle(), bar, si);
        return si;
    }
    void WithKey(int modifier, int vk)
    {
        screen.KeyDown(modifier);
        screen.KeyPress(vk);
        screen.KeyUp(modifier);
    }
};

TEST_F(GridsTest, PropertiesClampAsTheSystemDoes)
{
    auto* g = Make();
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<int()> read;
        int expected;
    };
    const Case cases[] = {
        {"fixed cols at most count - 1", [&] { g->SetFixedCols(50); }, [&] { return g->FixedCols(); }, 19},
        {"fewer cols lower the fixed ones", [&] { g->SetColCount(3); }, [&] { return g->FixedCols(); }, 2},
        {"col count at least 1", [&] { g->SetColCount(-4); }, [&] { return g->ColCount(); }, 1},
        {"fixed cols back", [&] { g->SetColCount(20), g->SetFixedCols(1); }, [&] { return g->FixedCols(); },
            1},
        {"row past the end", [&] { g->SetRow(500); }, [&] { return g->Row(); }, 99},
        {"col into the fixed ones", [&] { g->SetCol(0); }, [&] { return g->Col(); }, 1},
        {"top row past the end shows the last page", [&] { g->SetTopRow(1000); }, [&] { return g->TopRow(); },
            100 - 4},
        {"negative width", [&] { g->SetColWidths(3, -5); }, [&] { return g->ColWidths(3); }, 0},
        {"width of a column outside", [&] { g->SetColWidths(99, 40); }, [&] { return g->ColWidths(99); }, 19},
        {"visible rows", [] {}, [&] { return g->VisibleRowCount(); }, 4},
        {"visible cols (column 3 is 0 wide now)", [] {}, [&] { return g->VisibleColCount(); }, 4},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(c.read(), c.expected) << c.name;
    }
    // Cells outside the grid read empty and take nothing.
    g->SetCells(50, 3, "x");
    g->SetCells(-1, 3, "x");
    EXPECT_EQ(g->Cells(50, 3), "");
    EXPECT_EQ(g->Cells(-1, -1), "");
    // A smaller grid drops the cells it lost; growing again does not bring them back.
    g->SetCells(4, 90, "gone");
    g->SetRowCount(50);
    g->SetRowCount(100);
    EXPECT_EQ(g->Cells(4, 90), "");
}

TEST_F(GridsTest, ScrollBarsFollowTheTopLeftCell)
{
    auto* g = Make();
    g->SetScrollBars(ssBoth);
    int changes = 0;
    g->OnTopLeftChanged = [&](TObject*) { ++changes; };
    EXPECT_TRUE(GetWindowLong(g->Handle(), GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(GetWindowLong(g->Handle(), GWL_STYLE) & WS_HSCROLL);
    const int page = g->VisibleRowCount();
    SCROLLINFO v = Info(g, SB_VERT);
    EXPECT_EQ(v.nPos, 0);
    EXPECT_EQ(int(v.nPage), page);
    EXPECT_EQ(v.nMax - int(v.nPage) + 1, 99 - page) << "the last position shows the last row";

    struct Case {
        int code, pos, top;
    };
    const int last = 100 - page;
    const Case cases[] = {
        {SB_LINEDOWN, 0, 2},
        {SB_PAGEDOWN, 0, 2 + page},
        {SB_LINEUP, 0, 1 + page},
        {SB_BOTTOM, 0, last},
        {SB_LINEDOWN, 0, last},
        {SB_THUMBTRACK, 10, last}, // without goThumbTracking only the release scrolls
        {SB_THUMBPOSITION, 10, 11},
        {SB_PAGEUP, 0, 11 - page},
        {SB_TOP, 0, 1},
    };
    for (const Case& c : cases) {
        SendMessage(g->Handle(), WM_VSCROLL, MAKEWPARAM(c.code, c.pos), 0);
        EXPECT_EQ(g->TopRow(), c.top) << "code " << c.code;
        EXPECT_EQ(GetScrollPos(g->Handle(), SB_VERT), c.top - 1);
    }
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(g->Row(), 1) << "scrolling leaves the current cell";

    // Moving the current cell out of view scrolls it in, and the bar follows.
    g->SetRow(60);
    EXPECT_EQ(g->TopRow() + g->VisibleRowCount() - 1, 60);
    EXPECT_EQ(GetScrollPos(g->Handle(), SB_VERT), g->TopRow() - 1);
    SendMessage(g->Handle(), WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(g->LeftCol(), 2);

    // A range past 16 bits: the thumb's position comes from the bar, not the message's word.
    g->SetOptions(g->Options() + TGridOptions {goThumbTracking});
    g->SetRowCount(1000000);
    SetScrollPos(g->Handle(), SB_VERT, 700000, false);
    SendMessage(g->Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 700000 & 0xFFFF), 0);
    EXPECT_EQ(g->TopRow(), 700001);
    // Fewer rows clamp the view; with everything in view the bar goes.
    g->SetRowCount(3);
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_FALSE(GetWindowLong(g->Handle(), GWL_STYLE) & WS_VSCROLL);
}

TEST_F(GridsTest, KeyboardMovesTheCurrentCell)
{
    auto* g = Make();
    struct Case {
        int modifier; // 0: none
        int vk;
        int col, row;
    };
    const int page = g->VisibleRowCount();
    const Case cases[] = {
        {0, VK_DOWN, 1, 2},
        {0, VK_RIGHT, 2, 2},
        {0, VK_UP, 2, 1},
        {0, VK_UP, 2, 1}, // stays on the first scrolled row
        {0, VK_NEXT, 2, 1 + page},
        {0, VK_PRIOR, 2, 1},
        {0, VK_END, 19, 1},
        {0, VK_HOME, 1, 1},
        {VK_CONTROL, VK_END, 19, 99},
        {VK_CONTROL, VK_HOME, 1, 1},
    };
    for (const Case& c : cases) {
        if (c.modifier)
            WithKey(c.modifier, c.vk);
        else
            screen.KeyPress(c.vk);
        EXPECT_EQ(g->Col(), c.col) << "key " << c.vk;
        EXPECT_EQ(g->Row(), c.row) << "key " << c.vk;
    }
    // Shift extends the selection from its anchor.
    WithKey(VK_SHIFT, VK_DOWN);
    WithKey(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(g->Selection(), (TGridRect {1, 1, 2, 2}));
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(g->Selection(), (TGridRect {2, 3, 2, 3}));

    // Tab leaves the grid without goTabs and moves along the row with it, wrapping.
    auto* other = new TEdit(form);
    other->SetParent(form);
    other->SetBounds(200, 10, 80, 21);
    screen.KeyPress(VK_TAB);
    EXPECT_TRUE(other->Focused());
    g->SetFocus();
    g->SetOptions(g->Options() + TGridOptions {goTabs});
    g->SetCol(19);
    screen.KeyPress(VK_TAB);
    EXPECT_TRUE(g->Focused());
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->Row(), 4);
    WithKey(VK_SHIFT, VK_TAB);
    EXPECT_EQ(g->Col(), 19);
    EXPECT_EQ(g->Row(), 3);

    // Row selection: the selection spans the row; Left / Right scroll instead.
    g->SetOptions(g->Options() + TGridOptions {goRowSelect});
    EXPECT_EQ(g->Selection(), (TGridRect {1, 3, 19, 3}));
    const int left = g->LeftCol();
    screen.KeyPress(VK_LEFT);
    EXPECT_EQ(g->LeftCol(), left - 1);
}

TEST_F(GridsTest, MouseSelectsAndSizes)
{
    auto* g = Make();
    g->SetOptions(g->Options() + TGridOptions {goColSizing, goRowSizing});
    int asked = 0;
    g->OnSelectCell = [&](TObject*, int col, int, bool& can) {
        ++asked;
        can = col != 3;
    };
    screen.Click(CellCentre(g, 2, 3));
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 3);
    screen.Click(CellCentre(g, 3, 1));
    EXPECT_EQ(g->Col(), 2) << "OnSelectCell refused the cell";
    EXPECT_GE(asked, 2);
    // A press on a fixed cell selects nothing.
    screen.Click(CellCentre(g, 0, 2));
    EXPECT_EQ(g->Row(), 3);

    // A drag selects a range from where it started.
    g->OnSelectCell = nullptr;
    screen.Drag(CellCentre(g, 1, 1), CellCentre(g, 2, 3));
    EXPECT_EQ(g->Selection(), (TGridRect {1, 1, 2, 3}));
    screen.Clock().Advance(GetDoubleClickTime() + 1);

    // The line after column 1 in the fixed row sizes column 1; after row 2 in the fixed column, row 2.
    const TRect c1 = g->CellRect(1, 0);
    screen.Drag(g->ClientToScreen({c1.right, c1.top + 5}), g->ClientToScreen({c1.right + 15, c1.top + 5}));
    EXPECT_EQ(g->ColWidths(1), 19 + 15);
    EXPECT_EQ(g->Selection(), (TGridRect {1, 1, 2, 3})) << "sizing leaves the selection";
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    const TRect r2 = g->CellRect(0, 2);
    screen.Drag(
        g->ClientToScreen({r2.left + 5, r2.bottom}), g->ClientToScreen({r2.left + 5, r2.bottom - 10}));
    EXPECT_EQ(g->RowHeights(2), 19 - 10);
    // Sizing off: the same press on the line does nothing to the width.
    g->SetOptions(g->Options() - TGridOptions {goColSizing});
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    const TRect c1b = g->CellRect(1, 0);
    screen.Drag(
        g->ClientToScreen({c1b.right, c1b.top + 5}), g->ClientToScreen({c1b.right + 15, c1b.top + 5}));
    EXPECT_EQ(g->ColWidths(1), 34);
}

TEST_F(GridsTest, EditingInPlace)
{
    auto* g = Make();
    g->SetCells(1, 1, "alpha");
    std::vector<std::string> sets;
    g->OnSetEditText = [&](TObject*, int, int, const std::string& v) { sets.push_back(v); };
    screen.KeyPress(VK_F2);
    EXPECT_FALSE(g->EditorMode()) << "not without goEditing";
    g->SetOptions(g->Options() + TGridOptions {goEditing});

    // F2 edits the text, Enter keeps it.
    screen.KeyPress(VK_F2);
    ASSERT_TRUE(g->EditorMode());
    EXPECT_TRUE(g->InplaceEditor()->Focused());
    EXPECT_EQ(g->InplaceEditor()->Text(), "alpha");
    EXPECT_EQ(g->InplaceEditor()->BoundsRect(), g->CellRect(1, 1));
    screen.KeyPress(VK_END);
    screen.TypeText("bet");
    EXPECT_EQ(g->Cells(1, 1), "alphabet") << "the cell follows the editor";
    screen.KeyPress(VK_RETURN);
    EXPECT_FALSE(g->EditorMode());
    EXPECT_TRUE(g->Focused());
    EXPECT_EQ(g->Cells(1, 1), "alphabet");
    EXPECT_FALSE(sets.empty());
    EXPECT_EQ(sets.back(), "alphabet");

    // Typing starts the editor and replaces the text; Escape gives the old text back.
    screen.TypeText("z");
    ASSERT_TRUE(g->EditorMode());
    EXPECT_EQ(g->InplaceEditor()->Text(), "z");
    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(g->EditorMode());
    EXPECT_EQ(g->Cells(1, 1), "alphabet");

    // Down while editing keeps the text and moves on; UTF-8 of any kind is kept.
    screen.KeyPress(VK_F2);
    SendMessage(g->InplaceEditor()->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Grün ☺"));
    screen.KeyPress(VK_DOWN);
    EXPECT_FALSE(g->EditorMode());
    EXPECT_EQ(g->Cells(1, 1), "Grün ☺");
    EXPECT_EQ(g->Row(), 2);
    // A click on the current cell edits it.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(CellCentre(g, 1, 2));
    EXPECT_TRUE(g->EditorMode());
    // Freed while editing (the editor is freed after the grid's own parts): nothing calls back.
    screen.TypeText("x");
    delete form;
    form = nullptr;
    ProcessMessages();
}

TEST_F(GridsTest, ColumnsAndRowsAsStringLists)
{
    auto* g = Make(4, 3);
    g->Rows(1)->SetCommaText("a,b,c,d");
    EXPECT_EQ(g->Cells(2, 1), "c");
    EXPECT_EQ(g->Cols(2)->Get(1), "c");
    g->Cols(0)->Put(2, "x");
    EXPECT_EQ(g->Cells(0, 2), "x");
    EXPECT_EQ(g->Cols(3)->Add("first empty"), 0);
    EXPECT_EQ(g->Cells(3, 0), "first empty");
    EXPECT_THROW(g->Rows(0)->Insert(0, "no"), EListError);
    EXPECT_THROW(g->Rows(0)->Delete(0), EListError);
    EXPECT_THROW(g->Rows(0)->Get(4), EListError);
    EXPECT_EQ(g->Rows(7), nullptr);
    int marker = 0;
    g->SetObjects(1, 2, &marker);
    EXPECT_EQ(g->Rows(2)->GetObject(1), &marker);
    g->Rows(1)->Clear();
    EXPECT_EQ(g->Cells(0, 1) + g->Cells(3, 1), "");
    TStringList list;
    list.SetCommaText("p,q");
    g->SetCols(1, list);
    EXPECT_EQ(g->Cells(1, 0) + g->Cells(1, 1) + g->Cells(1, 2), "pq");
}

TEST_F(GridsTest, DefaultDrawingPixels)
{
    auto* g = Make();
    g->SetOptions(g->Options() + TGridOptions {goRangeSelect});
    g->SetSelection({1, 1, 2, 1}); // current (2, 1), the anchor (1, 1) highlighted
    g->SetCells(3, 2, "WWW");
    auto at = [&](int x, int y) { return screen.PixelAt(g->ClientToScreen({x, y})); };
    // Cells are 19 wide with a line at 19, 39, ...; fixed col 0 / row 0.
    EXPECT_EQ(at(10, 10), ColorToRGB(clBtnFace)) << "fixed cell";
    EXPECT_EQ(at(19, 10), ColorToRGB(clBlack)) << "fixed line";
    EXPECT_EQ(at(30, 30), ColorToRGB(clHighlight)) << "selected, not focused";
    EXPECT_EQ(at(50, 50), ColorToRGB(clWindow)) << "plain cell";
    EXPECT_EQ(at(39, 50), ColorToRGB(clSilver)) << "plain line";
    // The text of (3, 2) leaves something other than the background in its cell.
    bool ink = false;
    for (int y = 42; y < 58; ++y)
        for (int x = 62; x < 78; ++x)
            ink = ink || at(x, y) != ColorToRGB(clWindow);
    EXPECT_TRUE(ink);

    // A draw grid draws what OnDrawCell draws; without DefaultDrawing nothing else.
    auto* d = Make<TDrawGrid>();
    d->SetLeft(200);
    d->OnDrawCell = [&](TObject*, int col, int row, TRect r, TGridDrawState state) {
        if (col == 2 && row == 2 && !state.Contains(gdFixed)) {
            d->Canvas()->Brush()->SetColor(clRed);
            d->Canvas()->FillRect(r);
        }
    };
    d->Invalidate();
    EXPECT_EQ(screen.PixelAt(d->ClientToScreen({45, 45})), ColorToRGB(clRed));
    EXPECT_EQ(screen.PixelAt(d->ClientToScreen({65, 45})), ColorToRGB(clWindow));
    // Scrolled one row: the red cell moves up by a row.
    d->SetTopRow(2);
    EXPECT_EQ(screen.PixelAt(d->ClientToScreen({45, 25})), ColorToRGB(clRed));
}

TEST_F(GridsTest, HookedWindowSeesTheBarAndGivesBack)
{
    // What a skinning hook relies on: the grid's own window procedure serves the standard bar,
    // and a thumb moved from outside (position set, then a request posted) is followed.
    auto* g = Make(5, 1000);
    g->SetScrollBars(ssVertical);
    HWND h = g->Handle();
    std::vector<UINT> seen;
    WNDPROC old = SetWindowProc(h, [&](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        seen.push_back(m);
        return CallWindowProc(old, w, m, wp, lp);
    });
    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(h, OBJID_VSCROLL, info));
    EXPECT_FALSE(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    SetScrollPos(h, SB_VERT, 500, false);
    PostMessage(h, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 500), 0);
    ProcessMessages();
    EXPECT_EQ(g->TopRow(), 501);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_VSCROLL)), seen.end());
    screen.KeyPress(VK_DOWN);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_KEYDOWN)), seen.end());
    SetWindowProc(h, old);
    seen.clear();
    const int row = g->Row();
    screen.KeyPress(VK_DOWN);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(g->Row(), row + 1);
}

constexpr const char* kForm = R"(object GridForm: TGridForm
  Left = 50
  Top = 50
  ClientHeight = 300
  ClientWidth = 400
  object Grid: TStringGrid
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    FixedRows = 2
    ColCount = 3
    RowCount = 1000
    DefaultRowHeight = 18
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs]
    ScrollBars = ssVertical
    OnSelectCell = GridSelectCell
  end
end
)";

class TGridForm : public TForm {
    ZP_CLASS(TGridForm, TForm)
public:
    explicit TGridForm(TComponent* owner)
        : TForm(owner)
    {
        Handlers().Add<TSelectCellEvent>(
            "GridSelectCell", [this](TObject*, int, int row, bool& can) { can = row != 5; });
        ReadResource(kForm, "GridForm");
    }
};

TEST_F(GridsTest, StreamedFromAFormResource)
{
    auto* f = Application->CreateForm<TGridForm>();
    auto* g = static_cast<TStringGrid*>(f->FindComponent("Grid"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->FixedRows(), 2) << "read before RowCount, kept once the count arrived";
    EXPECT_EQ(g->RowCount(), 1000);
    EXPECT_EQ(g->DefaultRowHeight(), 18);
    EXPECT_TRUE(g->Options().Contains(goTabs));
    EXPECT_EQ(g->ScrollBars(), ssVertical);
    f->Show();
    EXPECT_EQ(g->Row(), 2);
    g->SetRow(5);
    EXPECT_EQ(g->Row(), 2) << "the event from the resource refuses row 5";
    const std::string text = WriteComponentResource(*f);
    EXPECT_NE(text.find("RowCount = 1000"), std::string::npos);
    EXPECT_NE(text.find("goTabs"), std::string::npos);
}

} // namespace
} // namespace zp::test
