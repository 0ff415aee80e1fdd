#pragma once
// TEdit: one line of text over the EDIT window class, which keeps the text, the selection, the
// caret, undo and the clipboard; the control keeps the properties, pushes them to the window
// when it is made and while it exists, and reads the text back when the window reports a change
// (OnChange).
//
// MaxLength (characters, 0 = no limit), ReadOnly, PasswordChar (one character, empty = none),
// CharCase, HideSelection (the selection shows only while focused) and AutoSelect (entering the
// control by keyboard selects all of it). SelStart / SelLength / SelText count characters (code
// points).

#include "platform/vcl/WinControl.h"

namespace zp {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TWinControl {
    ZP_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner);

    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value);
    const std::string& PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(const std::string& value);
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase value);
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool value) { m_autoSelect = value; }
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool value);

    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;
    void SetSelText(const std::string& text);
    void SelectAll();
    bool Modified() const;
    void SetModified(bool value);
    bool CanUndo() const;
    void Undo();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // Characters (code points) in the text.
    int TextLength() const;
    void Clear() { SetText(std::string()); }

    TNotifyEvent OnChange;
    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomEdit>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    void DoEnter() override;
    virtual void Change();
    // Sends a message to the window when it exists (const: reading state through messages).
    LRESULT EditMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    int m_maxLength = 0;
    bool m_readOnly = false;
    std::string m_passwordChar;
    TEditCharCase m_charCase = ecNormal;
    bool m_autoSelect = true;
    bool m_hideSelection = true;
    // The selection and the modified flag while there is no window (kept when it is made again).
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_modified = false;
};

class TEdit : public TCustomEdit {
    ZP_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* owner)
        : TCustomEdit(owner)
    {
    }
    static void DefineClassProperties(TPropertyTable<TEdit>& p);
};

} // namespace zp
