/*
 * A memo with per-character colour and font style drawn over a plain edit window. Formats are kept
 * as sorted, non-overlapping runs over code-point positions of the text; characters outside every
 * run use the control's font. SetFormat cuts the existing runs around the target range. FollowEdit
 * moves the runs after each text change by comparing the old and new text. On WM_PAINT, the edit
 * paints its plain text first and PaintRuns redraws the formatted, unselected pieces over it.
 */
#include "platform/stdctrls/RichEdit.h"

#include "platform/comctl/Edit.h"
#include "platform/comctl/EditText.h"
#include "platform/gdi/DC.h"
#include "platform/win/Painting.h"

namespace zp {

// --- TTextAttributes --------------------------------------------------------------------------

TColor TTextAttributes::Color() const { return m_owner.FormatAt(m_owner.SelStart()).color; }
// Both Color and Style report only the format of the character at the selection start.
TFontStyles TTextAttributes::Style() const { return m_owner.FormatAt(m_owner.SelStart()).style; }

void TTextAttributes::SetColor(TColor color)
{
    // Each character keeps its style; only the colour changes.
    const int start = m_owner.SelStart(), end = start + m_owner.SelLength();
    // The selection is walked in stretches of equal format. If characters 0–1 are bold red and 2–4
    // plain, setting blue over 0–5 makes two SetFormat calls: the first keeps bold and the second
    // keeps the plain style.
    for (int i = start; i < end;) {
        TCharFormat f = m_owner.FormatAt(i);
        int j = i + 1;
        while (j < end && m_owner.FormatAt(j) == f)
            ++j;
        f.color = color;
        m_owner.SetFormat(i, j - i, f);
        i = j;
    }
}

void TTextAttributes::SetStyle(TFontStyles style)
{
    const int start = m_owner.SelStart(), end = start + m_owner.SelLength();
    for (int i = start; i < end;) {
        TCharFormat f = m_owner.FormatAt(i);
        int j = i + 1;
        while (j < end && m_owner.FormatAt(j) == f)
            ++j;
        // This loop keeps each stretch's colour and replaces only its style.
        f.style = style;
        m_owner.SetFormat(i, j - i, f);
        i = j;
    }
}

// --- TRichEdit --------------------------------------------------------------------------------

TRichEdit::TRichEdit(TComponent* owner)
    : TCustomMemo(owner)
    , m_selAttributes(*this)
{
}

// The control's font colour and style make the plain format; runs equal to it are never stored.
TCharFormat TRichEdit::PlainFormat() const { return TCharFormat {Font()->Color(), Font()->Style()}; }

TCharFormat TRichEdit::FormatAt(int index) const
{
    // Runs do not overlap, so the first run that contains the index is the only one.
    for (const Run& r : m_runs)
        if (index >= r.start && index < r.end)
            return r.format;
    return PlainFormat();
}

void TRichEdit::SetFormat(int start, int length, const TCharFormat& format)
{
    const int end = start + std::max(0, length);
    if (end <= start)
        return;
    // Each old run keeps at most its part before start and its part after end. For example, run
    // [0,10) with SetFormat(3, 4) leaves [0,3) and [7,10), and the new [3,7) is added.
    std::vector<Run> out;
    for (const Run& r : m_runs) {
        if (r.start < start)
            out.push_back({r.start, std::min(r.end, start), r.format});
        if (r.end > end)
            out.push_back({std::max(r.start, end), r.end, r.format});
    }
    // A range set back to plain gets no run, so FormatAt falls back to the font.
    if (!(format == PlainFormat()))
        out.push_back({start, end, format});
    std::sort(out.begin(), out.end(), [](const Run& a, const Run& b) { return a.start < b.start; });
    m_runs = std::move(out);
    Invalidate();
}

void TRichEdit::FollowEdit()
{
    const std::u32string now = DecodeUtf8(Text());
    const std::u32string& was = m_lastText;
    // For example, "abcd" becoming "abXd" gives prefix 2 and suffix 1: from 2, removedEnd 3, delta
    // 0.
    size_t prefix = 0;
    while (prefix < was.size() && prefix < now.size() && was[prefix] == now[prefix])
        ++prefix;
    size_t suffix = 0;
    // The suffix is bounded by what the prefix left on both sides, so the two never overlap.
    while (suffix < was.size() - prefix && suffix < now.size() - prefix
        && was[was.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const int from = int(prefix), removedEnd = int(was.size() - suffix);
    const int delta = int(now.size()) - int(was.size());
    std::vector<Run> out;
    for (Run r : m_runs) {
        // Positions up to from stay put, positions at or after removedEnd shift by delta, and
        // positions inside the replaced span collapse to from; runs left empty are dropped.
        auto map = [&](int p) { return p <= from ? p : p >= removedEnd ? p + delta : from; };
        r.start = map(r.start);
        r.end = map(r.end);
        if (r.end > r.start)
            out.push_back(r);
    }
    m_runs = std::move(out);
    // The new text becomes the baseline for the next edit.
    m_lastText = now;
}

void TRichEdit::PaintRuns(HDC dc)
{
    if (m_runs.empty() || !HandleAllocated())
        return;
    HWND h = Handle();
    const std::u32string text = DecodeUtf8(Text());
    auto plain = Font()->Handle();
    const int lineHeight = plain->Metrics().height;
    // Selected characters are left to the edit's own highlight painting and are only drawn here
    // when no selection is shown.
    const bool selectionShown = Focused() || !HideSelection();
    const int selFrom = SelStart(), selTo = selFrom + SelLength();
    TRect format;
    SendMessage(h, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(format);
    dc->SetBkMode(TRANSPARENT);
    for (const Run& r : m_runs) {
        // Each piece ends at a line break or a selection boundary, because EM_POSFROMCHAR gives
        // one position for the piece's start.
        for (int i = r.start; i < r.end && i < int(text.size());) {
            // One piece: on one line, all selected or all not.
            const bool selected = selectionShown && i >= selFrom && i < selTo;
            int j = i;
            while (j < r.end && j < int(text.size()) && text[size_t(j)] != U'\r' && text[size_t(j)] != U'\n'
                && (selectionShown && j >= selFrom && j < selTo) == selected)
                ++j;
            // j stays at i only on a line-break character, which is skipped.
            if (j == i) {
                ++i;
                continue;
            }
            if (!selected) {
                const LRESULT p = SendMessage(h, EM_POSFROMCHAR, WPARAM(i), 0);
                std::string piece;
                for (int k = i; k < j; ++k)
                    AppendUtf8(piece, text[size_t(k)]);
                const TPoint at {GET_X_LPARAM(p), GET_Y_LPARAM(p)};
                // The cell uses the plain font's width and line height; it is cleared to the
                // background and clipped before the styled text is drawn.
                const TRect cell(at.x, at.y, at.x + plain->TextWidth(piece), at.y + lineHeight);
                FontSpec spec = plain->Spec();
                spec.bold = r.format.style.Contains(fsBold);
                spec.italic = r.format.style.Contains(fsItalic);
                spec.underline = r.format.style.Contains(fsUnderline);
                spec.strikeOut = r.format.style.Contains(fsStrikeOut);
                // Each piece's clip and font are undone with RestoreDC(-1); the outer saved state
                // undoes the format-rect clip and transparent mode.
                dc->SaveDC();
                dc->IntersectClipRect(cell);
                dc->FillRect(cell, Color());
                dc->SetFont(Font::Get(spec));
                dc->SetTextColor(r.format.color);
                dc->TextOut(at, piece);
                dc->RestoreDC(-1);
            }
            i = j;
        }
    }
    dc->RestoreDC(saved);
}

void TRichEdit::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_TEXTCHANGED:
        FollowEdit();
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // A DC passed in WParam is painted on directly; otherwise BeginPaint and EndPaint bracket
        // the painting.
        HDC dc = m.WParam ? reinterpret_cast<HDC>(m.WParam) : BeginPaint(Handle(), ps);
        TMessage inner {WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
        // The default handler paints the plain text first, so the runs go on top of it.
        DefaultHandler(inner);
        PaintRuns(dc);
        if (!m.WParam)
            EndPaint(Handle(), ps);
        return;
    }
    default:
        break;
    }
    TCustomMemo::WndProc(m);
}

} // namespace zp
