// zpskin preview: one labelled sheet that shows a skin at a glance. The active and inactive forms
// come first, then every control description in each state that has a rectangle (the engine's
// own controls drawing the descriptions they use), at its own size
// and at a larger one, then the skin objects of the caption, the popup and hint frames and the
// layer frame. Every picture sits over a checkerboard so transparent parts show.

#include "Commands.h"
#include "ControlStage.h"
#include "ImageFiles.h"
#include "SheetParts.h"

#include "platform/base/Exceptions.h"
#include "platform/gdi/DC.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zpskin {

using namespace zp;

namespace {

constexpr int32_t kSheetWidth = 1800; // the sheet stays under 2000 pixels wide
constexpr int32_t kMargin = 12;
constexpr int32_t kGap = 10;
// Two columns share the width inside the margins: (1800 - 2*12) / 2 = 888 pixels each.
constexpr int32_t kColumnWidth = (kSheetWidth - 2 * kMargin) / 2;
constexpr int32_t kNameColumn = 130;
constexpr int32_t kMaxCellSide = 440; // larger pictures are shown scaled down
// This is the side of one checkerboard square in pixels.
constexpr int32_t kCheckerSquare = 6;
constexpr TColor kBackground = 0x00F4F0EC;
constexpr TColor kLabelColor = 0x00303030;
constexpr TColor kHeadingColor = 0x00803010;

struct Placed {
    // This is the top-left corner of the picture itself, which sits kLabelHeight below its
    // caption.
    TPoint at;
    Bitmap picture;
    TSize shown; // the picture is scaled to this size when smaller than its own
};

struct Label {
    // This is the top-left corner of the text; "heading" selects both the larger bold font and the
    // heading colour.
    TPoint at;
    std::string text;
    bool heading = false;
};

FontSpec LabelFont(bool heading)
{
    FontSpec spec;
    spec.name = "Tahoma";
    spec.height = heading ? 17 : 13;
    spec.bold = heading;
    return spec;
}

// Collects pictures and labels in reading order, then paints them on one bitmap.
class Sheet {
public:
    // The 1x1 bitmap exists only so m_dc can measure text. m_measure is declared before m_dc, so
    // it is built first.
    Sheet()
        : m_measure(1, 1, PixelFormat::Bgra32)
        , m_dc(&m_measure)
    {
    }

    TSize TextSize(const std::string& text, bool heading)
    {
        // The font is set on each call because headings and captions are measured with different
        // fonts.
        m_dc.SetFont(LabelFont(heading));
        return m_dc.GetTextExtent(text);
    }

    // A heading on a line of its own.
    void Heading(const std::string& text)
    {
        // Ending the columns first puts the heading below the taller of the two columns.
        EndColumns();
        m_labels.push_back({{kMargin, m_y}, text, true});
        m_y += TextSize(text, true).cy + 6;
    }

    // Splits the sheet into two columns; each named row goes to the shorter one. Keeps a long
    // list of small pieces from leaving most of the sheet empty.
    void Columns()
    {
        // NewLine flushes the current row before both column bottoms are set to the same starting
        // y.
        NewLine();
        m_columns = true;
        m_columnY[0] = m_columnY[1] = m_y;
    }

    // Starts a row whose name sits in a column of its own; cells follow to its right.
    void RowName(const std::string& name)
    {
        NewLine();
        int32_t left = kMargin;
        if (m_columns) {
            // The shorter column wins, and ties go to the left. With column bottoms {300, 250},
            // the row goes to column 1 at y 250.
            m_column = m_columnY[1] < m_columnY[0] ? 1 : 0;
            // NewLine has already stored the previous row's bottom into its own column, so both
            // entries are current here.
            m_y = m_columnY[m_column];
            left = kMargin + m_column * kColumnWidth;
            // Cells wrap at the column's own right edge, which is left + 888 - 10.
            m_right = left + kColumnWidth - kGap;
        }
        // The name is placed level with the first line of pictures, not with their captions.
        m_labels.push_back({{left, m_y + kLabelHeight}, name, false});
        m_x = left + kNameColumn;
        m_rowLeft = m_x;
    }

    // Starts a row of cells at the left margin.
    void Row()
    {
        // Ending the columns also restores m_right to the full sheet width.
        EndColumns();
        m_x = kMargin;
        m_rowLeft = m_x;
    }

    // A captioned picture, wrapped onto the next line when the row is full.
    void Cell(const std::string& caption, Bitmap picture)
    {
        TSize shown {picture.Width(), picture.Height()};
        const int32_t side = std::max(shown.cx, shown.cy);
        // A picture is scaled down keeping its aspect ratio: 880x220 gives side 880 and becomes
        // 440x110.
        if (side > kMaxCellSide) {
            // The max with 1 keeps a very thin picture visible: 1000x1 would otherwise shrink to
            // 440x0.
            shown.cx = std::max(1, shown.cx * kMaxCellSide / side);
            shown.cy = std::max(1, shown.cy * kMaxCellSide / side);
        }
        // A cell is as wide as its picture or its caption, whichever is wider.
        const int32_t w = std::max(shown.cx, TextSize(caption, false).cx);
        // This wraps only when something is already on the line, so a cell wider than the row
        // still goes on its own line instead of wrapping forever. Wrapped lines start at
        // m_rowLeft, to the right of any row name.
        if (m_x > m_rowLeft && m_x + w > m_right) {
            m_y += m_rowHeight + kGap;
            m_rowHeight = 0;
            m_x = m_rowLeft;
        }
        m_labels.push_back({{m_x, m_y}, caption, false});
        m_placed.push_back({{m_x, m_y + kLabelHeight}, std::move(picture), shown});
        m_x += w + kGap;
        // The row height counts the caption above the picture.
        m_rowHeight = std::max(m_rowHeight, kLabelHeight + shown.cy);
    }

    // A caption with no picture, for a piece that cannot be drawn.
    void Note(const std::string& text)
    {
        // A note never wraps, so a long message can run past m_right.
        m_labels.push_back({{m_x, m_y}, text, false});
        m_x += TextSize(text, false).cx + kGap;
        m_rowHeight = std::max(m_rowHeight, kLabelHeight);
    }

    Bitmap Paint()
    {
        EndColumns();
        // EndColumns has flushed the last row, so m_y is the bottom of the content; one margin is
        // added below it.
        Bitmap out(kSheetWidth, m_y + kMargin, PixelFormat::Bgra32);
        DC dc(&out);
        dc.FillRect(TRect(0, 0, out.Width(), out.Height()), kBackground);
        for (const Placed& p : m_placed) {
            // The checkerboard covers only the shown area, and the picture is blended over it.
            Checkerboard(out, TRect(p.at.x, p.at.y, p.at.x + p.shown.cx, p.at.y + p.shown.cy));
            Blend(out, p);
        }
        // Labels are drawn after every picture so text stays on top, and transparent background
        // mode leaves the sheet colour around each glyph.
        dc.SetBkMode(TRANSPARENT);
        for (const Label& l : m_labels) {
            dc.SetFont(LabelFont(l.heading));
            dc.SetTextColor(l.heading ? kHeadingColor : kLabelColor);
            dc.TextOut(l.at, l.text);
        }
        return out;
    }

private:
    static constexpr int32_t kLabelHeight = 16;

    void NewLine()
    {
        // Height is added only for a row that holds something, so repeated calls do not pile up
        // gaps.
        if (m_rowHeight > 0)
            m_y += m_rowHeight + kGap;
        m_rowHeight = 0;
        m_x = kMargin;
        // This records where the active column now ends, so RowName and EndColumns can compare the
        // two columns.
        if (m_columns)
            m_columnY[m_column] = m_y;
    }

    void EndColumns()
    {
        NewLine();
        // The sheet resumes below the taller column.
        if (m_columns)
            m_y = std::max(m_columnY[0], m_columnY[1]);
        m_columns = false;
        m_right = kSheetWidth - kMargin;
    }

    static void Checkerboard(Bitmap& out, const TRect& r)
    {
        // Drawing is clipped to the bitmap on every side.
        for (int32_t y = std::max(0, r.top); y < std::min(out.Height(), r.bottom); ++y)
            for (int32_t x = std::max(0, r.left); x < std::min(out.Width(), r.right); ++x) {
                // Squares count from the rectangle's own corner, so every cell starts with a light
                // square at its top-left. Offsets 0..5 fall in square 0 and 6..11 in square 1.
                const bool light = ((x - r.left) / kCheckerSquare + (y - r.top) / kCheckerSquare) % 2 == 0;
                out.SetPixel32(x, y, light ? 0xFFFFFFFFu : 0xFFCCCCCCu);
            }
    }

    // Source-over with the picture's own alpha when it has one (nearest pixels when scaled down).
    static void Blend(Bitmap& out, const Placed& p)
    {
        // Only Bgra32 pictures are blended by their alpha; any other format is drawn opaque.
        const bool alpha = p.picture.Format() == PixelFormat::Bgra32;
        for (int32_t y = 0; y < p.shown.cy; ++y) {
            const int32_t ty = p.at.y + y;
            if (ty < 0 || ty >= out.Height())
                continue;
            // This picks the nearest source row, computed in 64 bits. A picture 880 high shown 440
            // high maps y 10 to source row 20.
            const int32_t sy = int32_t(int64_t(y) * p.picture.Height() / p.shown.cy);
            for (int32_t x = 0; x < p.shown.cx; ++x) {
                const int32_t tx = p.at.x + x;
                if (tx < 0 || tx >= out.Width())
                    continue;
                const int32_t sx = int32_t(int64_t(x) * p.picture.Width() / p.shown.cx);
                const uint32_t s = p.picture.GetPixel32(sx, sy);
                const uint32_t a = alpha ? s >> 24 : 255;
                if (a == 255) {
                    // An opaque pixel is copied with its top byte forced to 255.
                    out.SetPixel32(tx, ty, s | 0xFF000000u);
                    continue;
                }
                const uint32_t d = out.GetPixel32(tx, ty);
                // Every blended pixel comes out fully opaque.
                uint32_t mixed = 0xFF000000u;
                for (int shift = 0; shift < 24; shift += 8) {
                    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                    // Each channel is blended with rounding: sc 255, dc 0 and a 128 give (32640 +
                    // 127) / 255 = 128.
                    mixed |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
                }
                out.SetPixel32(tx, ty, mixed);
            }
        }
    }

    Bitmap m_measure;
    DC m_dc;
    std::vector<Placed> m_placed;
    std::vector<Label> m_labels;
    // These hold the cursor, the left edge that wrapped lines return to, and the height of the
    // current line.
    int32_t m_x = kMargin, m_y = kMargin, m_rowLeft = kMargin, m_rowHeight = 0;
    int32_t m_right = kSheetWidth - kMargin;
    bool m_columns = false;
    int m_column = 0;
    // These hold the bottom of each column while columns are on.
    int32_t m_columnY[2] = {0, 0};
};

std::string SizeText(const Bitmap& b) { return std::to_string(b.Width()) + "x" + std::to_string(b.Height()); }

// Straight alpha as it is stored; the sheet blends straight colours.
Bitmap Straight(const TzpSkinAlphaBitmap& layer)
{
    // The copy is returned unchanged when the layer is already straight.
    Bitmap out = layer.bitmap;
    if (!layer.premultiplied)
        return out;
    for (int32_t y = 0; y < out.Height(); ++y)
        for (int32_t x = 0; x < out.Width(); ++x) {
            const uint32_t s = out.GetPixel32(x, y), a = s >> 24;
            uint32_t v = s & 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8)
                v |= (a ? std::min(255u, (((s >> shift) & 0xFF) * 255 + a / 2) / a) : 0) << shift;
            out.SetPixel32(x, y, v);
        }
    return out;
}

void AddForms(Sheet& sheet, const std::string& package)
{
    sheet.Heading("Form, active and inactive");
    sheet.Row();
    // The same 360x240 form is rendered once active and once inactive, side by side in one row.
    for (bool inactive : {false, true}) {
        RenderOptions o;
        o.package = package;
        o.width = 360;
        o.height = 240;
        o.inactive = inactive;
        o.caption = inactive ? "Inactive form" : "Active form";
        TRect form;
        Bitmap picture = RenderFormPicture(o, form);
        sheet.Cell(inactive ? "inactive" : "active", std::move(picture));
    }
}

// The descriptions the engine's own controls draw, with the states worth showing; the sheet
// shows the controls themselves for them.
const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>& ControlRows()
{
    // Each inner list is one combination of states shown as one cell. {"disabled", "checked"} is
    // captioned "disabled+checked".
    static const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> rows {
        {"button", {{"normal"}, {"hot"}, {"pressed"}, {"focused"}, {"disabled"}}},
        {"checkbox", {{"normal"}, {"hot"}, {"checked"}, {"grayed"}, {"disabled", "checked"}}},
        {"radiobox", {{"normal"}, {"hot"}, {"checked"}, {"disabled", "checked"}}},
        {"listbox", {{"normal"}, {"checked"}, {"focused", "checked"}}},
        {"hscrollbar", {{"normal"}, {"hot"}, {"pressed"}, {"disabled"}}},
        {"vscrollbar", {{"normal"}, {"hot"}, {"pressed"}, {"disabled"}}},
        {"stdlabel", {{"normal"}, {"disabled"}}},
    };
    return rows;
}

std::string StatesText(const std::vector<std::string>& states)
{
    std::string out;
    for (const std::string& s : states)
        out += (out.empty() ? "" : "+") + s;
    return out;
}

void AddControls(Sheet& sheet, TzpSkinData& data, const std::string& package)
{
    sheet.Heading("Control descriptions: each state at its own size and larger");
    sheet.Columns();
    // The stage is created on first need, so a skin with none of these controls never builds one.
    std::unique_ptr<ControlStage> stage;
    for (const auto& control : data.SkinControls()) {
        const std::string& name = control->SectionName;
        sheet.RowName(name);
        const TRect r = control->skinrect;
        const auto row = std::find_if(ControlRows().begin(), ControlRows().end(),
            [&](const auto& entry) { return entry.first == name; });
        if (row != ControlRows().end()) {
            if (!stage)
                stage = std::make_unique<ControlStage>(package);
            ControlShot shot;
            // "stdlabel" is shot with the class "label"; every other name is used as it is.
            shot.cls = name == "stdlabel" ? "label" : name;
            shot.caption = name == "button" ? "Button" : name == "stdlabel" ? "Label text" : "Option";
            // Without a skinrect the stage gets a single 0x0 size. Otherwise it gets the own size
            // and a larger one: 75x23 also gives 150x34.
            const std::vector<TSize> sizes = r.IsEmpty()
                ? std::vector<TSize> {{0, 0}}
                : std::vector<TSize> {{r.Width(), r.Height()}, {r.Width() * 2, r.Height() * 3 / 2}};
            for (const auto& states : row->second)
                for (const TSize size : sizes) {
                    shot.states = states;
                    shot.width = size.cx;
                    shot.height = size.cy;
                    try {
                        Bitmap picture = stage->Shoot(shot);
                        sheet.Cell(StatesText(states) + " " + SizeText(picture), std::move(picture));
                    } catch (const zp::Exception& e) {
                        sheet.Note(StatesText(states) + ": " + e.what());
                        // A failure skips the remaining sizes for that combination but goes on
                        // with the next one.
                        break;
                    }
                }
            // Controls in the list never fall through to the generic composition below.
            continue;
        }
        if (r.IsEmpty()) {
            sheet.Note("(no \"skinrect\")");
            continue;
        }
        const TSize sizes[] = {{r.Width(), r.Height()}, {r.Width() * 2, r.Height() * 3 / 2}};
        // Every other control is composed straight from the skin data, for each of its states at
        // both sizes.
        for (const std::string& state : ControlStates(*control))
            for (const TSize size : sizes) {
                try {
                    Bitmap picture = ComposeControl(data, name, state, size.cx, size.cy, false);
                    sheet.Cell(state + " " + SizeText(picture), std::move(picture));
                } catch (const zp::Exception& e) {
                    sheet.Note(state + ": " + e.what());
                    break;
                }
            }
    }
}

// The skin objects (caption buttons, caption text areas and the like): their rectangles as the
// picture holds them.
void AddObjects(Sheet& sheet, TzpSkinData& data)
{
    sheet.Heading("Caption objects: normal, active and inactive rectangles");
    sheet.Columns();
    const auto& pictures = data.ActivePictures();
    for (const auto& object : data.SkinObjects()) {
        sheet.RowName(object->SectionName);
        const int32_t index = object->activepictureindex;
        // A negative, out-of-range or empty picture index gets a note instead of cells.
        if (index < 0 || size_t(index) >= pictures.size() || !pictures[size_t(index)]) {
            sheet.Note("(no picture)");
            continue;
        }
        const Bitmap& picture = *pictures[size_t(index)];
        const std::pair<const char*, TRect> looks[] = {{"normal", object->skinrect},
            {"active", object->activeskinrect}, {"inactive", object->inactiveskinrect}};
        for (const auto& [state, r] : looks) {
            // A rectangle that is empty or reaches outside the picture is skipped silently.
            if (r.IsEmpty() || r.left < 0 || r.top < 0 || r.right > picture.Width()
                || r.bottom > picture.Height())
                continue;
            // The piece keeps the picture's format, so Blend still honours its alpha.
            Bitmap piece(r.Width(), r.Height(), picture.Format());
            for (int32_t y = 0; y < r.Height(); ++y)
                for (int32_t x = 0; x < r.Width(); ++x)
                    piece.SetPixel32(x, y, picture.GetPixel32(r.left + x, r.top + y));
            sheet.Cell(state, std::move(piece));
        }
    }
}

void AddFrames(Sheet& sheet, TzpSkinData& data)
{
    sheet.Heading("Popup and hint frames, layer frame");
    sheet.Row();
    // These frames are composed at fixed sample sizes.
    const std::pair<const char*, TSize> frames[] = {{"popupwindow", {200, 140}}, {"hintwindow", {180, 48}}};
    for (const auto& [which, size] : frames) {
        try {
            Bitmap picture = ComposeWindowFrame(data, which, size.cx, size.cy);
            sheet.Cell(std::string(which) + " " + SizeText(picture), std::move(picture));
        } catch (const zp::Exception& e) {
            // Any failure is shown as "none"; the exception's message is not shown.
            sheet.Note(std::string(which) + ": none");
        }
    }
    const TzpDataSkinLayerFrame& layer = data.LayerFrame();
    if (layer.ActiveLayer)
        sheet.Cell("layerframe active", Straight(*layer.ActiveLayer));
    if (layer.InactiveLayer)
        sheet.Cell("layerframe inactive", Straight(*layer.InactiveLayer));
    if (!layer.ActiveLayer && !layer.InactiveLayer)
        sheet.Note("layerframe: none");
}

} // namespace

int Preview(const std::vector<std::string>& argv)
{
    try {
        const Arguments args = Arguments::Parse(argv, {}, {});
        if (args.positional.size() != 1 || !args.output)
            return Fail("usage: zpskin preview PACKAGE.skn -o OUT.png");
        const std::string& path = args.positional[0];

        // The package is loaded from the compressed file. An empty result covers both an empty
        // package and one of a newer format.
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromCompressedFile(path);
        if (stored.IsEmpty())
            return Fail(path + ": the package is empty or of a newer format");
        stored.SetCompressedFileName(path);
        TzpSkinData data(nullptr);
        // Controls, objects and frames use this loaded data, while the forms are rendered again
        // from the path.
        data.LoadFromStoredSkin(stored);
        if (data.Empty())
            return Fail(path + ": the package holds no skin");

        Sheet sheet;
        // The heading shows only the file name, not its folders.
        sheet.Heading("zpskin preview: " + std::filesystem::path(path).filename().string());
        AddForms(sheet, path);
        AddControls(sheet, data, path);
        AddObjects(sheet, data);
        AddFrames(sheet, data);
        // All sections are collected first; the sheet's height is known only once Paint runs.
        const Bitmap out = sheet.Paint();
        WriteImageFile(out, *args.output);
        // On success the output name and the sheet size are printed.
        std::printf("%s: %d x %d\n", args.output->c_str(), out.Width(), out.Height());
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
