#pragma once
// TMemo: several lines of text over a multi-line EDIT window. Lines is a string list kept in
// step with the window: reading it parses the text once after each change, changing it puts the
// text back (once per BeginUpdate / EndUpdate).
//
// ScrollBars gives the window its standard bars; WordWrap leaves the lines unscrolled sideways
// (no ES_AUTOHSCROLL); WantReturns and WantTabs decide whether Enter and Tab go into the text or
// to the form (the default button, the next control).

#include "platform/base/StringList.h"
#include "platform/stdctrls/Edit.h"

#include <memory>

namespace zp {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo;

// The lines of a memo: the memo's text seen as a list.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TCustomMemo& memo)
        : m_memo(memo)
    {
    }
    int Count() const override;
    const std::string& Get(int index) const override;
    void Put(int index, const std::string& text) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    void SetText(std::string_view text) override;
    // The memo's text changed: parse it again when next read.
    void Invalidate() { m_valid = false; }

protected:
    void SetUpdateState(bool updating) override;

private:
    void Refresh() const;
    void Push();

    TCustomMemo& m_memo;
    mutable TStringList m_lines;
    mutable bool m_valid = false;
    bool m_pending = false; // changed during an update
};

class TCustomMemo : public TCustomEdit {
    ZP_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* owner);

    TStrings* Lines() const { return m_lines.get(); }
    void SetLines(const TStrings& lines) { m_lines->Assign(lines); }
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool value) { m_wantReturns = value; }
    bool WantTabs() const { return m_wantTabs; }
    void SetWantTabs(bool value) { m_wantTabs = value; }
    // The caret as (column, line), in characters.
    TPoint CaretPos() const;

    static void DefineClassProperties(TPropertyTable<TCustomMemo>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    std::unique_ptr<TMemoStrings> m_lines;
    TScrollStyle m_scrollBars = ssNone;
    bool m_wordWrap = true;
    bool m_wantReturns = true;
    bool m_wantTabs = false;
};

class TMemo : public TCustomMemo {
    ZP_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent* owner)
        : TCustomMemo(owner)
    {
    }
};

} // namespace zp
