#pragma once
// TEdit: one line of text typed by the user. The caret (SelStart, in characters) moves with the
// arrows, Home and End and with a click; typing inserts at the caret, Backspace and Delete remove
// the character before or after it. ReadOnly refuses changes, MaxLength (characters, 0 = no
// limit) bounds them, PasswordChar shows every character as that one. Every change fires
// OnChange. Selections are not kept.

#include "platform/vcl/WinControl.h"

namespace zp {

class TCustomEdit : public TWinControl {
    ZP_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner);

    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int value) { m_maxLength = std::max(0, value); }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    const std::string& PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(const std::string& value);
    // Caret position in characters (code points) from the start.
    int SelStart() const { return m_caret; }
    void SetSelStart(int position);
    int SelLength() const { return 0; }
    // Characters (code points) in the text.
    int TextLength() const;
    void Clear() { SetText(std::string()); }

    TNotifyEvent OnChange;
    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomEdit>& p);

protected:
    void WndProc(TMessage& message) override;
    void PaintWindow(HDC dc) override;
    virtual void Change();

private:
    std::string DisplayText() const;
    int CaretAt(int x) const;
    void Insert(uint32_t codePoint);

    int m_maxLength = 0;
    bool m_readOnly = false;
    std::string m_passwordChar;
    int m_caret = 0;
};

class TEdit : public TCustomEdit {
    ZP_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* owner)
        : TCustomEdit(owner)
    {
    }
};

} // namespace zp
