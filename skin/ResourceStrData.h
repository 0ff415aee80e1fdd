#pragma once
// TzpResourceStrData: the table of user-interface texts of the pack (menu captions, hints,
// message-box buttons, dialog labels), one "KEY=text" line each, editable in the form resource.

#include "platform/base/StringList.h"
#include "platform/vcl/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

class TzpResourceStrData : public TComponent {
    ZP_CLASS(TzpResourceStrData, TComponent)
public:
    // Starts with the pack's built-in texts.
    explicit TzpResourceStrData(TComponent* owner);

    const TStringList& ResStrings() const { return m_resStrings; }
    // Copies the lines.
    void SetResStrings(const TStrings& lines);
    uint8_t CharSet() const { return m_charSet; }
    void SetCharSet(uint8_t value) { m_charSet = value; }

    // The text after the first "=" of the first line whose name equals key without regard to
    // letter case; empty when there is none.
    std::string GetResStr(std::string_view key) const;

    static int DefaultResStringCount();
    static void DefineClassProperties(TPropertyTable<TzpResourceStrData>& p);

private:
    TStringList m_resStrings;
    uint8_t m_charSet = 1; // the default character set
};

} // namespace zp
