#include "platform/stdctrls/Edit.h"

#include "platform/vcl/PlainLook.h"

namespace zp {

namespace {

// Byte offset of code point `index` in UTF-8 text (the end when past it).
size_t OffsetOf(const std::string& text, int index)
{
    size_t i = 0;
    for (int n = 0; n < index && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

int CodePoints(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string Utf8(uint32_t cp)
{
    std::string s;
    if (cp < 0x80)
        s += char(cp);
    else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

constexpr int kTextMargin = 3; // from the client's left edge to the text

} // namespace

void TCustomEdit::DefineClassProperties(TPropertyTable<TCustomEdit>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0, 0, 1 << 30);
    p.String("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar);
    p.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false);
    p.String("Text", &TControl::Text, &TControl::SetText);
    ZP_EVENT_PROPERTY(p, TCustomEdit, "OnChange");
}

TCustomEdit::TCustomEdit(TComponent* owner)
    : TWinControl(owner)
{
    StoreBounds(0, 0, 121, 21);
    SetTabStop(true);
    m_controlStyle = TControlStyle {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csOpaque};
}

void TCustomEdit::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnChange", OnChange);
    m_caret = TextLength();
}

void TCustomEdit::SetPasswordChar(const std::string& value)
{
    m_passwordChar = value;
    Invalidate();
}

int TCustomEdit::TextLength() const { return CodePoints(Text()); }

void TCustomEdit::SetSelStart(int position)
{
    position = std::clamp(position, 0, TextLength());
    if (position != m_caret) {
        m_caret = position;
        Invalidate();
    }
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

std::string TCustomEdit::DisplayText() const
{
    if (m_passwordChar.empty())
        return Text();
    std::string s;
    for (int i = TextLength(); i > 0; --i)
        s += m_passwordChar;
    return s;
}

int TCustomEdit::CaretAt(int x) const
{
    auto font = Font()->Handle();
    const std::string shown = DisplayText();
    const int n = CodePoints(shown);
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i <= n; ++i) {
        const int w = kTextMargin + font->TextWidth(std::string_view(shown).substr(0, OffsetOf(shown, i)));
        if (std::abs(w - x) < bestDistance) {
            bestDistance = std::abs(w - x);
            best = i;
        }
    }
    return best;
}

void TCustomEdit::Insert(uint32_t codePoint)
{
    if (m_readOnly || (m_maxLength > 0 && TextLength() >= m_maxLength))
        return;
    std::string text = Text();
    text.insert(OffsetOf(text, m_caret), Utf8(codePoint));
    ++m_caret;
    SetText(text);
}

void TCustomEdit::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        auto alive = AliveToken();
        if (CanFocus() && !Focused())
            SetFocus();
        if (!*alive)
            return;
        SetSelStart(CaretAt(GET_X_LPARAM(m.LParam)));
        break;
    }
    case WM_CHAR: {
        uint32_t key = uint32_t(m.WParam);
        if (DoKeyPress(key))
            return;
        if (key == 8) {
            if (!m_readOnly && m_caret > 0) {
                std::string text = Text();
                const size_t from = OffsetOf(text, m_caret - 1), to = OffsetOf(text, m_caret);
                text.erase(from, to - from);
                --m_caret;
                SetText(text);
            }
        } else if (key >= 32 && key != 127)
            Insert(key);
        return;
    }
    case WM_KEYDOWN: {
        const WORD key = WORD(m.WParam);
        if (key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END || key == VK_DELETE) {
            WORD k = key;
            if (DoKeyDown(k, KeyboardStateToShiftState()))
                return;
            switch (key) {
            case VK_LEFT:
                SetSelStart(m_caret - 1);
                break;
            case VK_RIGHT:
                SetSelStart(m_caret + 1);
                break;
            case VK_HOME:
                SetSelStart(0);
                break;
            case VK_END:
                SetSelStart(TextLength());
                break;
            default:
                if (!m_readOnly && m_caret < TextLength()) {
                    std::string text = Text();
                    const size_t from = OffsetOf(text, m_caret), to = OffsetOf(text, m_caret + 1);
                    text.erase(from, to - from);
                    SetText(text);
                }
                break;
            }
            return;
        }
        break;
    }
    case CM_WANTSPECIALKEY:
        m.Result = m.WParam == VK_LEFT || m.WParam == VK_RIGHT || m.WParam == VK_UP || m.WParam == VK_DOWN;
        return;
    case CM_TEXTCHANGED:
        m_caret = std::min(m_caret, TextLength());
        Invalidate();
        Change();
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        break;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TCustomEdit::PaintWindow(HDC dc)
{
    TCanvas canvas;
    canvas.SetHandle(dc);
    TRect r = ClientRect();
    DrawSunkenEdge(canvas, r);
    dc->FillRect(r, Enabled() ? Color() : clBtnFace);
    canvas.SetFont(*Font());
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    canvas.Brush()->SetStyle(bsClear);
    const std::string shown = DisplayText();
    const int textHeight = canvas.TextHeight("Wg");
    const int y = r.top + (r.Height() - textHeight) / 2;
    canvas.TextRect(r, kTextMargin, y, shown);
    if (Focused()) {
        const int x
            = kTextMargin + canvas.TextWidth(std::string_view(shown).substr(0, OffsetOf(shown, m_caret)));
        dc->SaveDC();
        dc->IntersectClipRect(r);
        dc->FillRect({x, y, x + 1, y + textHeight}, ColorToRGB(Font()->Color()));
        dc->RestoreDC(-1);
    }
    canvas.SetHandle(nullptr);
}

} // namespace zp
