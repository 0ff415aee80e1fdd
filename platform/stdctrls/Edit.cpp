/*
 * Implements a one-line edit over the system EDIT class. Each property lives in a field: it
 * becomes a style in CreateParams or a message in CreateWnd, and each setter sends it at once
 * through EditMessage, which does nothing while there is no window. Selection and the modified
 * flag are read from the window while it exists and from fields otherwise. DestroyWnd copies them
 * into the fields, so a window made again is restored. A change reported by the window is taken
 * into the control's text, and CM_TEXTCHANGED then calls Change and OnChange.
 */
#include "platform/stdctrls/Edit.h"

#include "platform/comctl/ComCtl.h"
#include "platform/comctl/Edit.h"
#include "platform/comctl/EditText.h"

namespace zp {

namespace {

// Every byte that is not a UTF-8 continuation byte (10xxxxxx) starts a code point: the bytes 61 C3
// A9 ("a" then "é") count as 2.
int CodePoints(std::string_view text)
{
    int n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// An empty string gives 0. Only the first code point of a longer string is used.
char32_t FirstCodePoint(const std::string& s)
{
    const std::u32string cps = DecodeUtf8(s);
    return cps.empty() ? 0 : cps.front();
}

} // namespace

void TCustomEdit::DefineClassProperties(TPropertyTable<TCustomEdit>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Boolean("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect, true);
    p.Enumeration("CharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"}, &TCustomEdit::CharCase,
        &TCustomEdit::SetCharCase, ecNormal);
    p.Boolean("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection, true);
    p.Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0, 0, 1 << 30);
    p.String("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar);
    p.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false);
    ZP_EVENT_PROPERTY(p, TCustomEdit, "OnChange");
}

void TEdit::DefineClassProperties(TPropertyTable<TEdit>& p)
{
    // A memo streams its Lines and a spin edit its Value instead.
    p.String("Text", &TControl::Text, &TControl::SetText);
}

TCustomEdit::TCustomEdit(TComponent* owner)
    : TWinControl(owner)
{
    // The default bounds are 121 by 21 pixels.
    StoreBounds(0, 0, 121, 21);
    SetTabStop(true);
    // No csCaptureMouse: the window class captures the mouse itself while a button is held.
    m_controlStyle = TControlStyle {csClickEvents, csSetCaption, csDoubleClicks, csOpaque};
    SetColor(clWindow);
}

void TCustomEdit::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnChange", OnChange);
}

void TCustomEdit::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_EDIT);
    params.exStyle |= WS_EX_CLIENTEDGE;
    params.style |= ES_AUTOHSCROLL;
    if (m_readOnly)
        params.style |= ES_READONLY;
    // Only the style is chosen here; the character itself is sent in CreateWnd.
    if (!m_passwordChar.empty())
        params.style |= ES_PASSWORD;
    if (!m_hideSelection)
        params.style |= ES_NOHIDESEL;
    // These case styles are fixed when the window is made, which is why SetCharCase recreates it.
    if (m_charCase == ecUpperCase)
        params.style |= ES_UPPERCASE;
    else if (m_charCase == ecLowerCase)
        params.style |= ES_LOWERCASE;
}

void TCustomEdit::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    // These run after the window exists: font, length limit, password character, the saved
    // selection and the modified flag.
    SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 0);
    SendMessage(h, EM_LIMITTEXT, WPARAM(m_maxLength), 0);
    if (!m_passwordChar.empty())
        SendMessage(h, EM_SETPASSWORDCHAR, WPARAM(FirstCodePoint(m_passwordChar)), 0);
    SendMessage(h, EM_SETSEL, WPARAM(m_selStart), LPARAM(m_selStart + m_selLength));
    SendMessage(h, EM_SETMODIFY, m_modified, 0);
}

void TCustomEdit::DestroyWnd()
{
    // A window made again (a style that needs a new one) comes back as the user left it.
    if (HandleAllocated()) {
        // These values are read while the window is still there, before the base class destroys
        // it.
        m_selStart = SelStart();
        m_selLength = SelLength();
        m_modified = Modified();
    }
    TWinControl::DestroyWnd();
}

LRESULT TCustomEdit::EditMessage(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    if (!HandleAllocated())
        return 0;
    // Handle() is not const, hence the cast; it is reached only after HandleAllocated.
    return SendMessage(const_cast<TCustomEdit*>(this)->Handle(), msg, wParam, lParam);
}

void TCustomEdit::SetMaxLength(int value)
{
    // A negative length is stored as 0, which is what EM_LIMITTEXT receives for no limit.
    m_maxLength = std::max(0, value);
    EditMessage(EM_LIMITTEXT, WPARAM(m_maxLength));
}

void TCustomEdit::SetReadOnly(bool value)
{
    m_readOnly = value;
    EditMessage(EM_SETREADONLY, value);
}

void TCustomEdit::SetPasswordChar(const std::string& value)
{
    m_passwordChar = value;
    // An empty value sends 0. A zero result, which is always the case without a window,
    // invalidates the control.
    if (EditMessage(EM_SETPASSWORDCHAR, WPARAM(FirstCodePoint(value))) == 0)
        Invalidate();
}

void TCustomEdit::SetCharCase(TEditCharCase value)
{
    if (value == m_charCase)
        return;
    m_charCase = value;
    // Only ASCII bytes change, so multibyte UTF-8 stays valid: "äb" with ecUpperCase becomes "äB".
    if (value != ecNormal) {
        // The text already there follows too, as it does when the user types.
        std::string text = Text();
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x80)
                c = char(value == ecUpperCase ? std::toupper(c) : std::tolower(c));
        SetText(text);
    }
    // The case style needs a new window to take effect.
    if (HandleAllocated())
        RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool value)
{
    if (value == m_hideSelection)
        return;
    m_hideSelection = value;
    if (HandleAllocated())
        RecreateWnd();
}

// This counts code points, not bytes: "aé" has length 2 though it is three bytes.
int TCustomEdit::TextLength() const { return CodePoints(Text()); }

int TCustomEdit::SelStart() const
{
    if (!HandleAllocated())
        return m_selStart;
    DWORD start = 0, end = 0;
    EditMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return int(start);
}

int TCustomEdit::SelLength() const
{
    if (!HandleAllocated())
        return m_selLength;
    DWORD start = 0, end = 0;
    EditMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return int(end - start);
}

void TCustomEdit::SetSelStart(int position)
{
    // The value is clamped to [0, TextLength] and the selection collapses to a caret there.
    position = std::clamp(position, 0, TextLength());
    m_selStart = position;
    m_selLength = 0;
    EditMessage(EM_SETSEL, WPARAM(position), LPARAM(position));
}

void TCustomEdit::SetSelLength(int length)
{
    // The start is kept and the length is clamped to what follows it: with text length 10, start 7
    // and a request of 5, the length becomes 3.
    const int start = SelStart();
    m_selStart = start;
    m_selLength = std::clamp(length, 0, TextLength() - start);
    EditMessage(EM_SETSEL, WPARAM(start), LPARAM(start + m_selLength));
}

std::string TCustomEdit::SelText() const
{
    // Both ends are clamped to the decoded text, so a stale selection past the end gives an empty
    // or shorter result.
    const std::u32string all = DecodeUtf8(Text());
    const size_t start = std::min(all.size(), size_t(SelStart()));
    const size_t end = std::min(all.size(), start + size_t(SelLength()));
    std::string out;
    for (size_t i = start; i < end; ++i)
        AppendUtf8(out, all[i]);
    return out;
}

void TCustomEdit::SetSelText(const std::string& text)
{
    // With a window, the window replaces the selection, and its change notification brings the new
    // text back through WndProc.
    if (HandleAllocated()) {
        EditMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str()));
        return;
    }
    // Without a window, the text is spliced in code points: "hello" with start 1 and length 3 and
    // the text "X" becomes "hXo".
    std::u32string all = DecodeUtf8(Text());
    const size_t start = std::min(all.size(), size_t(m_selStart));
    const size_t end = std::min(all.size(), start + size_t(m_selLength));
    const std::u32string ins = DecodeUtf8(text);
    all.replace(start, end - start, ins);
    std::string out;
    for (char32_t c : all)
        AppendUtf8(out, c);
    // The caret goes after the inserted text (2 in that example), set before SetText stores the
    // result.
    m_selStart = int(start + ins.size());
    m_selLength = 0;
    SetText(out);
}

void TCustomEdit::SelectAll()
{
    // The fields mirror the whole-text selection; EM_SETSEL with -1 as the end selects to the end.
    m_selStart = 0;
    m_selLength = TextLength();
    EditMessage(EM_SETSEL, 0, -1);
}

bool TCustomEdit::Modified() const { return HandleAllocated() ? EditMessage(EM_GETMODIFY) != 0 : m_modified; }
void TCustomEdit::SetModified(bool value)
{
    m_modified = value;
    EditMessage(EM_SETMODIFY, value);
}
// These act only on a window: without one CanUndo is false and the others do nothing.
bool TCustomEdit::CanUndo() const { return EditMessage(EM_CANUNDO) != 0; }
void TCustomEdit::Undo() { EditMessage(WM_UNDO); }
void TCustomEdit::ClearSelection() { EditMessage(WM_CLEAR); }
void TCustomEdit::CopyToClipboard() { EditMessage(WM_COPY); }
void TCustomEdit::CutToClipboard() { EditMessage(WM_CUT); }
void TCustomEdit::PasteFromClipboard() { EditMessage(WM_PASTE); }

void TCustomEdit::DoEnter()
{
    // Entered by keyboard (not by a click, which places the caret itself): all of it selected.
    if (m_autoSelect && GetKeyState(VK_LBUTTON) >= 0 && !(GetWindowLong(Handle(), GWL_STYLE) & ES_MULTILINE))
        SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomEdit::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CN_COMMAND:
        // The text is taken from the window and stored through TControl::SetText, not this class's
        // setters, so nothing is sent back to the window.
        if (HIWORD(m.WParam) == EN_CHANGE && HandleAllocated()) {
            // The window changed its text: take it over (CM_TEXTCHANGED reports the change).
            TControl::SetText(GetWindowText(Handle()));
            return;
        }
        break;
    case CM_TEXTCHANGED:
        Change();
        return;
    case CM_FONTCHANGED:
        if (HandleAllocated())
            SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 1);
        break;
    case CM_WANTSPECIALKEY:
        // The four arrow keys report nonzero, so they stay with the edit for caret movement.
        m.Result = m.WParam == VK_LEFT || m.WParam == VK_RIGHT || m.WParam == VK_UP || m.WParam == VK_DOWN;
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: {
        // The framework fires its mouse events; the window class then places the caret and
        // selects, unless the mouse is over a graphic child of ours (a spin edit's buttons).
        auto alive = AliveToken();
        const bool overChild = ControlAtPos(LParamToPoint(m.LParam), false) != nullptr;
        TWinControl::WndProc(m);
        if (*alive && HandleAllocated() && !overChild)
            DefaultHandler(m);
        return;
    }
    default:
        break;
    }
    TWinControl::WndProc(m);
}

} // namespace zp
