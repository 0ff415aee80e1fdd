#pragma once
// TRichEdit: a memo whose character ranges can carry a colour and font styles. SelAttributes
// sets them on the selection (or reads those at its start); the ranges follow the text as it is
// edited and are painted over the memo's plain text at the places the memo lays its characters.
//
// The layout stays the memo's: a bold range is drawn in the width of its plain characters.

#include "platform/stdctrls/Memo.h"
#include "platform/vcl/GraphicsObjects.h"

#include <vector>

namespace zp {

class TRichEdit;

// The attributes of a range of characters.
struct TCharFormat {
    TColor color = clWindowText;
    TFontStyles style;
    bool operator==(const TCharFormat&) const = default;
};

// The selection's attributes: setting one applies it to every selected character.
class TTextAttributes {
public:
    explicit TTextAttributes(TRichEdit& owner)
        : m_owner(owner)
    {
    }
    TColor Color() const;
    void SetColor(TColor color);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);

private:
    TRichEdit& m_owner;
};

class TRichEdit : public TCustomMemo {
    ZP_CLASS(TRichEdit, TCustomMemo)
public:
    explicit TRichEdit(TComponent* owner);

    TTextAttributes* SelAttributes() { return &m_selAttributes; }
    // The format of one character (the plain format where no range says otherwise).
    TCharFormat FormatAt(int index) const;
    // Sets the format of [start, start + length).
    void SetFormat(int start, int length, const TCharFormat& format);

    struct Run {
        int start = 0;
        int end = 0;
        TCharFormat format;
    };
    const std::vector<Run>& Runs() const { return m_runs; }

protected:
    void WndProc(TMessage& message) override;

private:
    TCharFormat PlainFormat() const;
    // The text changed from m_lastText to Text(): ranges after the change move, ranges inside
    // it shrink.
    void FollowEdit();
    void PaintRuns(HDC dc);

    TTextAttributes m_selAttributes;
    std::vector<Run> m_runs; // sorted, not overlapping, never plain
    std::u32string m_lastText;
};

} // namespace zp
