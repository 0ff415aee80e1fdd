/*
 * Keeps a cached line list in step with a multi-line edit window's text and sets up that window's
 * styles and keys. TMemoStrings parses the window text into m_lines only when the cache is not
 * valid. Each change to the list is made on m_lines and then the whole text is written back
 * through Push. Inside an update, that write is held until the update ends. TCustomMemo drops the
 * cache on every CM_TEXTCHANGED, builds the edit styles from its properties, and decides in
 * WndProc whether Enter and Tab reach the text.
 */
#include "platform/stdctrls/Memo.h"

#include "platform/comctl/Edit.h"

namespace zp {

// --- TMemoStrings -----------------------------------------------------------------------------

void TMemoStrings::Refresh() const
{
    // Parsing is lazy, so any number of Count or Get calls between two text changes costs a single
    // SetText parse.
    if (m_valid)
        return;
    m_lines.SetText(m_memo.Text());
    m_valid = true;
}

void TMemoStrings::Push()
{
    // Inside BeginUpdate / EndUpdate each change only marks the list dirty, and SetUpdateState
    // writes the text once when the update ends.
    if (UpdateCount() > 0) {
        m_pending = true;
        return;
    }
    const std::string text = m_lines.Text();
    m_memo.SetText(text);
    // This is set after SetText, so an invalidation raised while the window text was being
    // replaced does not force a re-parse of the lines just written.
    m_valid = true; // the list is what the memo now holds
}

void TMemoStrings::SetUpdateState(bool updating)
{
    // Leaving the update state writes a change held during it; with no change pending, nothing is
    // written.
    if (!updating && m_pending) {
        m_pending = false;
        Push();
    }
}

int TMemoStrings::Count() const
{
    Refresh();
    return m_lines.Count();
}

const std::string& TMemoStrings::Get(int index) const
{
    Refresh();
    // The bounds are checked after Refresh, so they use the current line count.
    if (index < 0 || index >= m_lines.Count())
        RaiseIndexError(index);
    return m_lines.Get(index);
}

void TMemoStrings::Put(int index, const std::string& text)
{
    Refresh();
    if (index < 0 || index >= m_lines.Count())
        RaiseIndexError(index);
    m_lines.Put(index, text);
    Push();
}

void TMemoStrings::Insert(int index, const std::string& text)
{
    Refresh();
    // Insert also accepts index == Count, which appends. With 3 lines, Insert(3, s) adds a fourth
    // line, while Put(3, s) raises.
    if (index < 0 || index > m_lines.Count())
        RaiseIndexError(index);
    m_lines.Insert(index, text);
    Push();
}

void TMemoStrings::Delete(int index)
{
    Refresh();
    if (index < 0 || index >= m_lines.Count())
        RaiseIndexError(index);
    m_lines.Delete(index);
    Push();
}

void TMemoStrings::Clear()
{
    // Clear and SetText replace the whole list, so the old text is not parsed first.
    m_lines.Clear();
    Push();
}

void TMemoStrings::SetText(std::string_view text)
{
    m_lines.SetText(text);
    Push();
}

// --- TCustomMemo ------------------------------------------------------------------------------

void TCustomMemo::DefineClassProperties(TPropertyTable<TCustomMemo>& p)
{
    p.Strings("Lines", &TCustomMemo::Lines);
    p.Enumeration("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, &TCustomMemo::ScrollBars,
        &TCustomMemo::SetScrollBars, ssNone);
    p.Boolean("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns, true);
    p.Boolean("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs, false);
    p.Boolean("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap, true);
}

TCustomMemo::TCustomMemo(TComponent* owner)
    : TCustomEdit(owner)
    , m_lines(std::make_unique<TMemoStrings>(*this))
{
    StoreBounds(0, 0, 185, 89);
}

void TCustomMemo::SetScrollBars(TScrollStyle value)
{
    if (value == m_scrollBars)
        return;
    m_scrollBars = value;
    if (HandleAllocated())
        RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    if (HandleAllocated())
        RecreateWnd();
}

TPoint TCustomMemo::CaretPos() const
{
    const int start = SelStart() + SelLength();
    const int line = int(EditMessage(EM_LINEFROMCHAR, WPARAM(start)));
    const int column = start - int(EditMessage(EM_LINEINDEX, WPARAM(line)));
    return {column, line};
}

void TCustomMemo::CreateParams(TCreateParams& params)
{
    TCustomEdit::CreateParams(params);
    params.style |= ES_MULTILINE | ES_AUTOVSCROLL;
    // Wrapping needs the edit not to scroll sideways, so ES_AUTOHSCROLL is removed even if the
    // base set it.
    if (m_wordWrap)
        params.style &= ~DWORD(ES_AUTOHSCROLL);
    if (m_wantReturns)
        params.style |= ES_WANTRETURN;
    if (m_scrollBars == ssVertical || m_scrollBars == ssBoth)
        params.style |= WS_VSCROLL;
    if (m_scrollBars == ssHorizontal || m_scrollBars == ssBoth)
        params.style |= WS_HSCROLL;
}

void TCustomMemo::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_TEXTCHANGED:
        // Typed and assigned text both drop the cached lines.
        m_lines->Invalidate();
        break;
    case CM_WANTSPECIALKEY:
        // The arrow keys are always claimed. Enter and Tab are claimed only when wanted; otherwise
        // the form handles them.
        m.Result = m.WParam == VK_LEFT || m.WParam == VK_RIGHT || m.WParam == VK_UP || m.WParam == VK_DOWN
            || (m.WParam == VK_RETURN && m_wantReturns) || (m.WParam == VK_TAB && m_wantTabs);
        return;
    case WM_GETDLGCODE:
        // The edit's own answer is taken first and only the unwanted bits are cleared, so the
        // other codes it reports survive.
        TCustomEdit::WndProc(m);
        if (!m_wantTabs)
            m.Result &= ~LRESULT(DLGC_WANTTAB);
        if (!m_wantReturns)
            m.Result &= ~LRESULT(DLGC_WANTALLKEYS);
        return;
    case WM_CHAR:
        // Enter and Tab that the memo does not want never reach the text.
        if ((m.WParam == '\r' && !m_wantReturns) || (m.WParam == '\t' && !m_wantTabs))
            return;
        break;
    default:
        break;
    }
    TCustomEdit::WndProc(m);
}

} // namespace zp
