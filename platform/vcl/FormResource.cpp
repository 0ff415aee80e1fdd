// Form-resource reader and writer. Sections: lexer, reader (objects, properties, values, fixups),
// writer, entry points.

#include "platform/vcl/FormResource.h"

#include "platform/base/Stream.h"
#include "platform/base/StringList.h"
#include "platform/base/Strings.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/Component.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>

namespace zp {

namespace {

// --- lexer -------------------------------------------------------------------------------------------

enum class Tok { End, Ident, Integer, Float, String, Symbol };

// One lexed token. Only the fields that match kind carry meaning: text for Ident, String and
// Symbol, and integer and hexInteger for Integer, and real for Float. line is where the token
// starts and goes into every error message. hexInteger lets the colour reader tell a value written
// as $hex from the same value written in decimal.
struct Token {
    Tok kind = Tok::End;
    std::string text; // identifier, string value, or the symbol
    int64_t integer = 0;
    bool hexInteger = false;
    double real = 0;
    int line = 1;
};

// A lexer with one token of look-ahead over a view of the resource text. It does not copy the
// text, so the text must outlive it. Binary values in braces are not split into tokens: once the
// reader sees "{" it calls ReadHex, which reads the raw hex digits itself.
class Lexer {
public:
    Lexer(std::string_view text, std::string_view resourceName)
        : m_text(text)
        , m_resource(resourceName)
    {
        // The first token is lexed at once, so Peek is valid right after construction, and a bad
        // first character throws from the constructor.
        Advance();
    }

    const Token& Peek() const { return m_token; }
    // Moves the current token out, then Advance refills m_token. A reference taken from Peek
    // before Next names the following token afterwards, not the one that was handed out.
    Token Next()
    {
        Token t = std::move(m_token);
        Advance();
        return t;
    }
    // The line of the current (peeked) token, not of the scan position, which may already be past
    // later newlines.
    int Line() const { return m_token.line; }

    [[noreturn]] void Fail(int line, const std::string& problem) const
    {
        throw EParserError(std::string(m_resource) + ", line " + std::to_string(line) + ": " + problem);
    }

    // After a "{" token: hex digit pairs and white space up to "}"; the next token follows it.
    std::vector<uint8_t> ReadHex()
    {
        // The current token was lexed past the brace; rewind to just behind it.
        m_pos = m_afterBrace;
        // The line count restarts from the brace because lexing the token after "{" may already
        // have counted newlines inside the hex block.
        m_line = m_braceLine;
        std::vector<uint8_t> bytes;
        // pending holds the high nibble of a byte in progress, or -1 between bytes. White space
        // may fall between the two digits of a pair: "{0A FF}" and "{0 AF F}" both give the bytes
        // 0x0A and 0xFF.
        int pending = -1;
        for (;;) {
            if (m_pos >= m_text.size())
                Fail(m_line, "binary value not closed with '}'");
            char c = m_text[m_pos++];
            // The closing brace ends the value; a digit still pending is rejected just below.
            if (c == '}')
                break;
            if (c == '\n')
                ++m_line;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                continue;
            int v = HexValue(c);
            if (v < 0)
                Fail(m_line, std::string("bad character in binary value: ") + Describe(c));
            if (pending < 0) {
                pending = v;
            } else {
                // e.g. pending 0xA and v 0x1 give 0xA1 (161).
                bytes.push_back(uint8_t(pending * 16 + v));
                pending = -1;
            }
        }
        if (pending >= 0)
            Fail(m_line, "binary value has an odd number of hex digits");
        // Lexes the token after "}" so Peek is valid for the reader again.
        Advance();
        return bytes;
    }

private:
    // Accepts both letter cases. The -1 for any other character is used by callers both as a stop
    // signal and as an error signal.
    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    // Control bytes and bytes of 127 and above are shown as "#" and their value (a tab shows as
    // #9), so the message stays printable.
    static std::string Describe(char c)
    {
        if (uint8_t(c) < 32 || uint8_t(c) >= 127)
            return "#" + std::to_string(int(uint8_t(c)));
        return std::string("'") + c + "'";
    }
    static bool IdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
    // The dot counts as an identifier character, so a path such as Font.Style comes through as one
    // Ident token, which ReadProperty then splits.
    static bool IdentChar(char c) { return IdentStart(c) || (c >= '0' && c <= '9') || c == '.'; }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // Newlines are counted here so each token gets the right line. There is no comment syntax, so
    // any other character ends the blanks.
    void SkipBlanks()
    {
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                break;
            ++m_pos;
        }
    }

    // Encodes one code point as 1 to 4 UTF-8 bytes. The caller has already rejected values above
    // 0x10FFFF and surrogates. Example: 0xE9 is below 0x800 and becomes 0xC3 0xA9.
    static void AppendUtf8(std::string& out, uint32_t cp)
    {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // A string token is a run of quoted parts and #code parts with nothing between them, e.g.
    // 'a'#13#10'b' gives "a\r\nb". The loop stops at the first character that starts neither kind
    // of part and leaves it for the next token, so 'a' 'b' with a blank between them lexes as two
    // strings.
    void LexString(Token& t)
    {
        t.kind = Tok::String;
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            if (c == '\'') {
                ++m_pos;
                for (;;) {
                    // A quoted part must close on its own line. Longer values are split across
                    // lines and joined with "+" by ReadStringValue.
                    if (m_pos >= m_text.size() || m_text[m_pos] == '\n' || m_text[m_pos] == '\r')
                        Fail(m_line, "string not closed at the end of the line");
                    char d = m_text[m_pos++];
                    if (d == '\'') {
                        // A doubled quote inside a quoted part stands for one quote: 'it''s' gives
                        // it's.
                        if (m_pos < m_text.size() && m_text[m_pos] == '\'') {
                            t.text += '\'';
                            ++m_pos;
                            continue;
                        }
                        break;
                    }
                    t.text += d;
                }
            } else if (c == '#') {
                ++m_pos;
                // #$ reads the code in hex and a plain # reads it in decimal, so #65 and #$41 give
                // the same character.
                bool hex = m_pos < m_text.size() && m_text[m_pos] == '$';
                if (hex)
                    ++m_pos;
                uint32_t cp = 0;
                size_t digits = 0;
                while (m_pos < m_text.size()) {
                    int v = hex ? HexValue(m_text[m_pos]) : (Digit(m_text[m_pos]) ? m_text[m_pos] - '0' : -1);
                    if (v < 0)
                        break;
                    cp = cp * (hex ? 16 : 10) + uint32_t(v);
                    ++m_pos;
                    // Both limits are checked after every digit, so cp never goes past 0x10FFFF
                    // times 16 plus 15 and the uint32 cannot overflow.
                    if (++digits > 7 || cp > 0x10FFFF)
                        Fail(m_line, "character code out of range");
                }
                if (digits == 0)
                    Fail(m_line, "'#' without a character code");
                // Surrogate halves are not code points and cannot be encoded in UTF-8 on their
                // own.
                if (cp >= 0xD800 && cp <= 0xDFFF)
                    Fail(m_line, "character code out of range");
                AppendUtf8(t.text, cp);
            } else {
                break;
            }
        }
    }

    // Reads an optional sign, then either a $hex integer or a decimal number. A decimal becomes a
    // Float only when it has a fraction or an exponent. Decimal integers go through from_chars,
    // which reports overflow as an error.
    void LexNumber(Token& t)
    {
        size_t start = m_pos;
        bool negative = false;
        // Advance only comes here for a sign when a digit or $ follows it.
        if (m_text[m_pos] == '-' || m_text[m_pos] == '+') {
            negative = m_text[m_pos] == '-';
            ++m_pos;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == '$') {
            ++m_pos;
            uint64_t v = 0;
            size_t digits = 0;
            while (m_pos < m_text.size() && HexValue(m_text[m_pos]) >= 0) {
                v = v * 16 + uint64_t(HexValue(m_text[m_pos++]));
                // Sixteen hex digits fill 64 bits. The check below still rejects values above
                // INT64_MAX, such as $8000000000000000.
                if (++digits > 16)
                    Fail(m_line, "number too large");
            }
            if (digits == 0)
                Fail(m_line, "'$' without hex digits");
            if (v > uint64_t(std::numeric_limits<int64_t>::max()))
                Fail(m_line, "number too large");
            t.kind = Tok::Integer;
            t.hexInteger = true;
            // The sign is applied only after the magnitude check, so -$7FFFFFFFFFFFFFFF is the
            // lowest hex value accepted.
            t.integer = negative ? -int64_t(v) : int64_t(v);
            return;
        }
        bool real = false;
        while (m_pos < m_text.size() && Digit(m_text[m_pos]))
            ++m_pos;
        // A dot counts as a fraction only when a digit follows it. "1." lexes as the integer 1 and
        // leaves the dot behind, and Advance then rejects it as an unexpected character.
        if (m_pos + 1 < m_text.size() && m_text[m_pos] == '.' && Digit(m_text[m_pos + 1])) {
            real = true;
            ++m_pos;
            while (m_pos < m_text.size() && Digit(m_text[m_pos]))
                ++m_pos;
        }
        // The exponent is taken only when a digit follows the e and its optional sign. "2e" stays
        // the integer 2, and "e" is lexed next as an identifier.
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            size_t p = m_pos + 1;
            if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-'))
                ++p;
            if (p < m_text.size() && Digit(m_text[p])) {
                real = true;
                m_pos = p;
                while (m_pos < m_text.size() && Digit(m_text[m_pos]))
                    ++m_pos;
            }
        }
        std::string_view digits = m_text.substr(start, m_pos - start);
        // from_chars accepts a leading minus but not a plus, so the plus is dropped first: "+3"
        // parses as 3.
        if (!digits.empty() && digits[0] == '+')
            digits.remove_prefix(1);
        if (real) {
            t.kind = Tok::Float;
            // The whole span must be used up; e.g. "1.5e3" gives 1500.0.
            auto r = std::from_chars(digits.data(), digits.data() + digits.size(), t.real);
            if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
                Fail(m_line, "bad number '" + std::string(digits) + "'");
        } else {
            t.kind = Tok::Integer;
            auto r = std::from_chars(digits.data(), digits.data() + digits.size(), t.integer);
            if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
                Fail(m_line, "number too large");
        }
    }

    // Lexes one token into m_token after skipping blanks. At the end of the text it yields End
    // instead of failing, so the reader can Peek at End as often as it needs.
    void Advance()
    {
        SkipBlanks();
        Token t;
        t.line = m_line;
        if (m_pos >= m_text.size()) {
            t.kind = Tok::End;
            m_token = std::move(t);
            return;
        }
        char c = m_text[m_pos];
        if (IdentStart(c)) {
            size_t start = m_pos;
            while (m_pos < m_text.size() && IdentChar(m_text[m_pos]))
                ++m_pos;
            t.kind = Tok::Ident;
            t.text = std::string(m_text.substr(start, m_pos - start));
        } else if (Digit(c) || c == '$'
            || ((c == '-' || c == '+') && m_pos + 1 < m_text.size()
                && (Digit(m_text[m_pos + 1]) || m_text[m_pos + 1] == '$'))) {
            // A sign starts a number only when a digit or $ follows it, so a lone "+" between
            // string pieces stays a Symbol.
            LexNumber(t);
        } else if (c == '\'' || c == '#') {
            LexString(t);
        } else if (std::strchr("=:,[]()<>{}+", c) && c != '\0') {
            // The c != '\0' test is needed because strchr also matches the string's terminating
            // null, which would let a NUL byte pass as a symbol.
            t.kind = Tok::Symbol;
            t.text = std::string(1, c);
            ++m_pos;
            // Advance will lex past "{" before the reader sees it, so the position and line just
            // after the brace are kept. ReadHex rewinds there to read digit pairs that would not
            // lex as tokens (e.g. "0A" would lex as 0 followed by A).
            if (c == '{') {
                m_afterBrace = m_pos;
                m_braceLine = m_line;
            }
        } else {
            Fail(m_line, "unexpected character " + Describe(c));
        }
        m_token = std::move(t);
    }

    // Only a view of the text; token text is copied out of it, but the lexer reads from the view
    // for its whole life.
    std::string_view m_text;
    std::string_view m_resource;
    size_t m_pos = 0;
    int m_line = 1;
    // Set only when "{" is lexed; only meaningful to the ReadHex call that follows that token.
    size_t m_afterBrace = 0;
    int m_braceLine = 1;
    Token m_token;
};

// Finds a value an object defines in DefineProperties.
class DefinitionFinder : public TFiler {
public:
    // Used when a name is not a published property: asks the object for the binary values it
    // defines and keeps the read callback of the first one whose name matches, ignoring case.
    explicit DefinitionFinder(std::string_view name)
        : m_name(name)
    {
    }
    void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readData,
        const std::function<void(TStream&)>&, bool) override
    {
        // Later definitions with the same name are ignored once one is found.
        if (!found && SameText(name, m_name)) {
            found = true;
            read = readData;
        }
    }
    bool found = false;
    std::function<void(TStream&)> read;

private:
    std::string_view m_name;
};

// Collects the values an object defines, for the writer.
class DefinitionCollector : public TFiler {
public:
    struct Entry {
        std::string name;
        std::function<void(TStream&)> write;
    };
    void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>&,
        const std::function<void(TStream&)>& writeData, bool hasData) override
    {
        // Only definitions that report data are kept, so a defined value with nothing to store
        // leaves no line in the text.
        if (hasData)
            entries.push_back({name, writeData});
    }
    std::vector<Entry> entries;
};

} // namespace

// --- reader --------------------------------------------------------------------------------------------

struct TReader::Impl {
    // A component reference that waits until the whole resource is read, because its target may be
    // declared later in the text.
    struct Fixup {
        TPersistent* instance;
        const TPropertyInfo* property;
        std::string targetName;
        int line;
        // A copy of itemStack taken when the reference was read, so DropFixupsIn can find every
        // fixup inside an item, at any depth.
        std::vector<TCollectionItem*> items; // the collection items the instance lives in
    };

    Impl(TComponent& root, std::string_view text, std::string_view resourceName)
        : root(root)
        , lex(text, resourceName)
    {
    }

    // The component read into; this reader never creates or frees it.
    TComponent& root;
    Lexer lex;
    // After a successful read, Loaded is called on each entry in this order.
    std::vector<TComponent*> loaded; // root first, then in resource order
    // On failure these are deleted newest first. Components that existed before the read are only
    // taken out of the loading and reading states.
    std::vector<TComponent*> created; // by this read, freed again on failure
    std::vector<Fixup> fixups;
    // The collection items being read, innermost last, since items may hold collections of their
    // own.
    std::vector<TCollectionItem*> itemStack;

    [[noreturn]] void Fail(int line, const std::string& problem) { lex.Fail(line, problem); }

    // Consumes and returns the token only when its kind matches; otherwise it reports what was
    // wanted and what was found.
    Token Expect(Tok kind, std::string_view what)
    {
        if (lex.Peek().kind != kind)
            Unexpected(what);
        return lex.Next();
    }
    void ExpectSymbol(char symbol)
    {
        const Token& t = lex.Peek();
        // Symbols are single characters, so the first character is the whole symbol.
        if (t.kind != Tok::Symbol || t.text[0] != symbol)
            Unexpected(std::string("'") + symbol + "'");
        lex.Next();
    }
    // Builds messages such as "'=' expected but a string found", or "unexpected end of text, 'end'
    // expected".
    [[noreturn]] void Unexpected(std::string_view what)
    {
        const Token& t = lex.Peek();
        if (t.kind == Tok::End)
            Fail(t.line, "unexpected end of text, " + std::string(what) + " expected");
        Fail(t.line, std::string(what) + " expected but " + Describe(t) + " found");
    }
    static std::string Describe(const Token& t)
    {
        switch (t.kind) {
        case Tok::Ident:
            return "'" + t.text + "'";
        case Tok::Integer:
        case Tok::Float:
            return "a number";
        case Tok::String:
            return "a string";
        case Tok::Symbol:
            return "'" + t.text + "'";
        default:
            return "the end of the text";
        }
    }
    // Keywords such as object, end and item are matched ignoring case and are not consumed.
    bool AtIdent(std::string_view word) const
    {
        return lex.Peek().kind == Tok::Ident && SameText(lex.Peek().text, word);
    }
    bool AtSymbol(char symbol) const
    {
        return lex.Peek().kind == Tok::Symbol && lex.Peek().text[0] == symbol;
    }

    // Runs a setter; the platform's exceptions from it become parser errors at line.
    template<class F> void Guard(int line, const std::string& what, F&& f)
    {
        try {
            f();
        } catch (const EParserError&) {
            // A parser error already carries its line and passes through unchanged.
            throw;
        } catch (const Exception& e) {
            // Other platform exceptions from a setter get the line and what was being set, e.g.
            // "error setting Width: ...". Exceptions not derived from Exception are not caught
            // here.
            Fail(line, "error setting " + what + ": " + e.what());
        }
    }

    // Marks the root as loading and reading, reads exactly one root object, and then resolves
    // references once every component in the text exists. Loaded is called on the components only
    // when all of this succeeded, root first.
    void Run()
    {
        root.IncludeState(csLoading);
        root.IncludeState(csReading);
        loaded.push_back(&root);
        try {
            ReadObject(nullptr, 1);
            // Text after the root's "end" is an error, so a resource holds exactly one root.
            if (lex.Peek().kind != Tok::End)
                Fail(lex.Line(), "text after the end of the root object");
            // Children leave csReading at their own "end" in ReadObject; the root leaves it here,
            // before the fixups run. csLoading is not removed here.
            root.ExcludeState(csReading);
            ResolveFixups();
        } catch (...) {
            // On any failure, components that existed before the read lose their states, and the
            // ones this read created are deleted in reverse order of creation, so each child goes
            // before its parent. The exception is then rethrown.
            for (TComponent* c : loaded)
                if (std::find(created.begin(), created.end(), c) == created.end()) {
                    c->ExcludeState(csReading);
                    c->ExcludeState(csLoading);
                }
            for (auto it = created.rbegin(); it != created.rend(); ++it)
                delete *it;
            throw;
        }
        // Loaded runs only after every reference has been set, so each component sees its final
        // values.
        for (TComponent* c : loaded)
            c->Loaded();
    }

    // "object [Name:] Class" ... "end". parent is null for the root.
    void ReadObject(TComponent* parent, int depth)
    {
        // The root is at depth 1. The cap turns very deep nesting into an error instead of
        // unbounded recursion.
        if (depth > kMaxResourceDepth)
            Fail(lex.Line(), "objects nested too deep");
        if (!AtIdent("object"))
            Unexpected("'object'");
        int line = lex.Next().line;
        Token first = Expect(Tok::Ident, "a class name");
        std::string name, className = first.text;
        // With a colon the first identifier is the name: "object Button1: TButton" gives the name
        // Button1 and the class TButton, while "object TButton" leaves the name empty.
        if (AtSymbol(':')) {
            lex.Next();
            name = first.text;
            className = Expect(Tok::Ident, "a class name").text;
        }
        // The root is not created: it is the component passed in, and its class must be the
        // resource's class or derive from it.
        TComponent* component = parent ? CreateChild(parent, name, className, line) : &root;
        if (!parent) {
            if (!root.InheritsFrom(className))
                Fail(line, "the resource is for a " + className + ", not a " + root.ClassName());
            // The root takes the resource's name, even an empty one.
            Guard(line, "the name of " + root.ClassName(), [&] { root.SetName(name); });
        }
        // The body is properties and nested objects in any order, ending at "end". A property set
        // after a nested object still applies to this component.
        for (;;) {
            const Token& t = lex.Peek();
            if (t.kind == Tok::Ident && SameText(t.text, "end")) {
                lex.Next();
                break;
            }
            if (t.kind == Tok::Ident && SameText(t.text, "object")) {
                ReadObject(component, depth + 1);
                continue;
            }
            if (t.kind != Tok::Ident)
                Unexpected("a property name, 'object' or 'end'");
            ReadProperty(*component, depth);
        }
        // The root's csReading is cleared in Run instead, after the whole text is read.
        if (parent)
            component->ExcludeState(csReading);
    }

    // A component the root already has under that name (one made by the form's constructor, say)
    // is reused when its class name matches, ignoring case. Otherwise the class is looked up among
    // the registered ones and a new instance is created with the root as owner. Either way it is
    // marked loading and reading, recorded in loaded and given parent.
    TComponent* CreateChild(
        TComponent* parent, const std::string& name, const std::string& className, int line)
    {
        TComponent* existing = root.FindComponent(name);
        TComponent* component = nullptr;
        if (existing) {
            if (!SameText(existing->ClassName(), className))
                Fail(line, "a component named " + name + " already exists");
            // A component already read in this resource cannot be declared again: a second "object
            // Label1: TLabel" block fails.
            if (std::find(loaded.begin(), loaded.end(), existing) != loaded.end())
                Fail(line, "a component named " + name + " already exists");
            component = existing;
        } else {
            const TRegisteredClass* cls = FindClass(className);
            if (!cls)
                Fail(line, "class " + className + " not found");
            Guard(line, "a new " + className, [&] { component = cls->create(&root); });
            if (!component)
                Fail(line, "class " + className + " could not be created");
            // Recorded before it is named and parented, so a failure in either step still deletes
            // it.
            created.push_back(component);
        }
        component->IncludeState(csLoading);
        component->IncludeState(csReading);
        loaded.push_back(component);
        // A reused component keeps its name; only a new one is named here.
        if (!existing)
            Guard(line, "the name of " + className, [&] { component->SetName(name); });
        Guard(line, "the parent of " + (name.empty() ? className : name),
            [&] { component->SetParentComponent(parent); });
        return component;
    }

    // "Name.Sub = value" on instance.
    void ReadProperty(TPersistent& instance, int depth)
    {
        Token nameToken = lex.Next();
        int line = nameToken.line;
        const std::string& path = nameToken.text;
        TPersistent* target = &instance;
        size_t start = 0;
        // Each dotted part except the last must be an Object property with a non-null value, and
        // the walk steps into that value: "Font.Style = [fsBold]" sets Style on the Font object.
        for (;;) {
            size_t dot = path.find('.', start);
            std::string_view part
                = std::string_view(path).substr(start, dot == std::string::npos ? dot : dot - start);
            // Catches names like "Font..Size" or a trailing dot, whose empty part would otherwise
            // be looked up.
            if (part.empty())
                Fail(line, "bad property name '" + path + "'");
            if (dot == std::string::npos) {
                ExpectSymbol('=');
                ReadValue(*target, part, path, line, depth);
                return;
            }
            const TPropertyInfo* p = target->ClassType().FindProperty(part);
            if (!p)
                Fail(line, "unknown property " + path + " of " + target->ClassName());
            if (p->kind != TPropertyKind::Object || !p->getObject(*target))
                Fail(line,
                    "property " + std::string(part) + " of " + target->ClassName() + " has no properties");
            target = p->getObject(*target);
            start = dot + 1;
        }
    }

    // Looks the name up among the published properties and falls back to binary values the object
    // defines itself. It checks the token against the property's kind before calling the setter,
    // so a mistyped value fails with its line before anything is set.
    void ReadValue(TPersistent& instance, std::string_view name, const std::string& path, int line, int depth)
    {
        const TPropertyInfo* p = instance.ClassType().FindProperty(name);
        // A defined value can only be written as {hex}, so ReadBinary fails unless "{" follows.
        if (!p) {
            DefinitionFinder finder(name);
            instance.DefineProperties(finder);
            if (!finder.found)
                Fail(line, "unknown property " + path + " of " + instance.ClassName());
            std::vector<uint8_t> bytes = ReadBinary();
            Guard(line, path, [&] {
                TMemoryStream stream(std::move(bytes));
                finder.read(stream);
            });
            return;
        }
        if (p->IsReadOnly())
            Fail(line, "property " + path + " is read-only");
        const Token& t = lex.Peek();
        auto bad = [&](const std::string& why) { Fail(t.line, "bad value for " + path + ": " + why); };
        switch (p->kind) {
        case TPropertyKind::Integer: {
            if (t.kind != Tok::Integer)
                bad("an integer expected");
            int64_t v = t.integer;
            // The range comes from the property table: a property with range 0 to 255 rejects 300,
            // and the message gives both limits.
            if (v < p->minValue || v > p->maxValue)
                Fail(t.line,
                    "value " + std::to_string(v) + " out of range for " + path + " ("
                        + std::to_string(p->minValue) + " to " + std::to_string(p->maxValue) + ")");
            lex.Next();
            Guard(line, path, [&] { p->setOrdinal(instance, v); });
            break;
        }
        case TPropertyKind::Float: {
            double v = 0;
            // An integer is accepted for a float property, so "Scale = 2" sets 2.0.
            if (t.kind == Tok::Float)
                v = t.real;
            else if (t.kind == Tok::Integer)
                v = double(t.integer);
            else
                bad("a number expected");
            lex.Next();
            Guard(line, path, [&] { p->setFloat(instance, v); });
            break;
        }
        case TPropertyKind::Boolean: {
            int64_t v = 0;
            // True and False are matched ignoring case and stored as ordinal 1 or 0.
            if (t.kind == Tok::Ident && SameText(t.text, "True"))
                v = 1;
            else if (!(t.kind == Tok::Ident && SameText(t.text, "False")))
                bad("True or False expected");
            lex.Next();
            Guard(line, path, [&] { p->setOrdinal(instance, v); });
            break;
        }
        case TPropertyKind::String: {
            if (t.kind != Tok::String)
                bad("a string expected");
            std::string v = ReadStringValue();
            Guard(line, path, [&] { p->setString(instance, v); });
            break;
        }
        case TPropertyKind::Event: {
            // The handler name must be a valid identifier. It is only handed to the setter as a
            // string; the setter decides what it binds to.
            if (t.kind != Tok::Ident || !IsValidIdent(t.text))
                bad("a handler name expected");
            std::string v = lex.Next().text;
            Guard(line, path, [&] { p->setString(instance, v); });
            break;
        }
        case TPropertyKind::Enumeration: {
            if (t.kind != Tok::Ident)
                bad("an identifier expected");
            // Enumeration values are matched by name, ignoring case, and stored as their index in
            // enumNames.
            int64_t v = EnumIndex(*p, t.text);
            if (v < 0)
                bad("'" + t.text + "' is not one of its values");
            lex.Next();
            Guard(line, path, [&] { p->setOrdinal(instance, v); });
            break;
        }
        // A set is written "[a, b]", and each element sets the bit of its index. With names
        // biSystemMenu, biMinimize, biMaximize, biHelp, "[biMinimize, biHelp]" gives bits 1 and 3,
        // which is 10. Only the first 32 names fit in the mask.
        case TPropertyKind::Set: {
            if (!AtSymbol('['))
                bad("'[' expected");
            lex.Next();
            uint32_t bits = 0;
            // "[]" is allowed and gives an empty set.
            if (!AtSymbol(']'))
                for (;;) {
                    const Token& e = lex.Peek();
                    if (e.kind != Tok::Ident)
                        Unexpected("a set element");
                    int64_t v = EnumIndex(*p, e.text);
                    if (v < 0 || v >= 32)
                        Fail(e.line,
                            "bad value for " + path + ": '" + e.text + "' is not one of its elements");
                    bits |= uint32_t(1) << v;
                    lex.Next();
                    if (AtSymbol(']'))
                        break;
                    // Elements are separated by commas. After a trailing comma the next token is
                    // "]", not an identifier, so it fails.
                    ExpectSymbol(',');
                }
            lex.Next();
            Guard(line, path, [&] { p->setOrdinal(instance, bits); });
            break;
        }
        case TPropertyKind::Color: {
            // A colour is either a name IdentToColor knows or a number. $80000005 written in hex
            // is 2147483653, which lies in 0..0xFFFFFFFF, so it wraps to -2147483643. The same
            // value written in decimal is above the int32 range and fails.
            TColor v = 0;
            if (t.kind == Tok::Ident) {
                if (!IdentToColor(t.text, v))
                    bad("'" + t.text + "' is not a colour");
            } else if (t.kind == Tok::Integer) {
                // $80000000 and above are system colours written in hex: wrap into the signed range.
                if (t.hexInteger && t.integer >= 0 && t.integer <= 0xFFFFFFFFLL)
                    v = TColor(uint32_t(t.integer));
                else if (t.integer >= std::numeric_limits<int32_t>::min()
                    && t.integer <= std::numeric_limits<int32_t>::max())
                    v = TColor(t.integer);
                else
                    Fail(t.line, "value " + std::to_string(t.integer) + " out of range for " + path);
            } else {
                bad("a colour expected");
            }
            lex.Next();
            Guard(line, path, [&] { p->setOrdinal(instance, v); });
            break;
        }
        case TPropertyKind::Component: {
            if (t.kind != Tok::Ident)
                bad("a component name expected");
            // A name other than nil is not resolved now: it becomes a fixup, set after the whole
            // text is read, together with a snapshot of the enclosing collection items.
            std::string target = lex.Next().text;
            if (SameText(target, "nil"))
                Guard(line, path, [&] { p->setComponent(instance, nullptr); });
            else
                fixups.push_back({&instance, p, target, line, itemStack});
            break;
        }
        case TPropertyKind::Binary: {
            std::vector<uint8_t> bytes = ReadBinary();
            Guard(line, path, [&] {
                TMemoryStream stream(std::move(bytes));
                p->readBinary(instance, stream);
            });
            break;
        }
        case TPropertyKind::Strings: {
            // The lines are parsed even when the property gives no list, so the reader stays in
            // step with the text; the list is then left alone.
            TStrings* list = p->getStrings(instance);
            if (!AtSymbol('('))
                bad("'(' expected");
            lex.Next();
            std::vector<std::string> lines;
            // Each entry is a full string value and may itself be joined with "+". "Lines = ('a'
            // 'b')" gives two lines.
            while (!AtSymbol(')')) {
                if (lex.Peek().kind != Tok::String)
                    Unexpected("a string or ')'");
                lines.push_back(ReadStringValue());
            }
            lex.Next();
            if (list)
                Guard(line, path, [&] {
                    list->BeginUpdate();
                    // The list is cleared first, so the text replaces whatever the list held
                    // before, not adds to it.
                    list->Clear();
                    for (const std::string& s : lines)
                        list->Add(s);
                    list->EndUpdate();
                });
            break;
        }
        // The getter's object is cast to a collection; if it is null or not a collection,
        // ReadCollection reports that after consuming "<".
        case TPropertyKind::Collection:
            ReadCollection(dynamic_cast<TCollection*>(p->getObject(instance)), path, depth);
            break;
        // An Object property can only be reached through a dotted path, which ReadProperty walks;
        // naming it on its own is an error.
        case TPropertyKind::Object:
            bad("an object's properties are set one by one (" + path + ".Name = ...)");
        }
    }

    static int64_t EnumIndex(const TPropertyInfo& p, std::string_view name)
    {
        for (size_t i = 0; i < p.enumNames.size(); ++i)
            if (SameText(p.enumNames[i], name))
                return int64_t(i);
        return -1;
    }

    // A string, possibly in pieces joined by "+" (long strings over several lines).
    std::string ReadStringValue()
    {
        // The caller has already checked that a String token is next. "'abc' + 'def'" gives
        // "abcdef".
        std::string value = lex.Next().text;
        while (AtSymbol('+')) {
            lex.Next();
            if (lex.Peek().kind != Tok::String)
                Unexpected("a string after '+'");
            value += lex.Next().text;
        }
        return value;
    }

    // "{" is the current token, already lexed; ReadHex rewinds to just behind it and reads up to
    // "}".
    std::vector<uint8_t> ReadBinary()
    {
        if (!AtSymbol('{'))
            Unexpected("'{'");
        return lex.ReadHex();
    }

    // Reads "< item ... end item ... end >". The collection is cleared first and one item is added
    // per block; each item's properties are read the way an object's are, one level deeper.
    void ReadCollection(TCollection* collection, const std::string& path, int depth)
    {
        int line = lex.Line();
        // The items count as one level below the owning object for the depth limit.
        if (depth + 1 > kMaxResourceDepth)
            Fail(line, "objects nested too deep");
        ExpectSymbol('<');
        if (!collection)
            Fail(line, "property " + path + " has no collection");
        // Items read before (the property given twice) go away: so do references waiting in them.
        for (int i = 0; i < collection->Count(); ++i)
            DropFixupsIn(collection->Items(i));
        // Any fixups inside the old items are dropped before Clear, so no fixup is left pointing
        // into an item that Clear removes.
        Guard(line, path, [&] { collection->Clear(); });
        collection->BeginUpdate();
        try {
            while (!AtSymbol('>')) {
                if (!AtIdent("item"))
                    Unexpected("'item' or '>'");
                int itemLine = lex.Next().line;
                TCollectionItem* item = nullptr;
                Guard(itemLine, "a new item of " + path, [&] { item = collection->Add(); });
                // The item is pushed before its properties are read, so any reference inside it
                // records the item in its fixup.
                itemStack.push_back(item);
                while (!AtIdent("end")) {
                    if (lex.Peek().kind != Tok::Ident)
                        Unexpected("a property name or 'end'");
                    ReadProperty(*item, depth + 1);
                }
                itemStack.pop_back();
                lex.Next();
            }
            lex.Next();
        } catch (...) {
            // The update begun above is ended on the error path too, before rethrowing.
            collection->EndUpdate();
            throw;
        }
        collection->EndUpdate();
    }

    // Removes every pending reference that was read while item was on the stack, including ones
    // inside nested items.
    void DropFixupsIn(TCollectionItem* item)
    {
        fixups.erase(std::remove_if(fixups.begin(), fixups.end(),
                         [&](const Fixup& f) {
                             return std::find(f.items.begin(), f.items.end(), item) != f.items.end();
                         }),
            fixups.end());
    }

    // The root is matched by its own name first, then FindComponent is tried. The target must
    // inherit the property's reference class: a Label1 given to a property that wants a TMenuItem
    // fails, naming both classes. Fixups are applied in text order and then cleared.
    void ResolveFixups()
    {
        for (const Fixup& f : fixups) {
            TComponent* target = nullptr;
            // An unnamed root never matches, so it cannot be referenced by name.
            if (!root.Name().empty() && SameText(root.Name(), f.targetName))
                target = &root;
            else
                target = root.FindComponent(f.targetName);
            if (!target)
                Fail(f.line, "unresolved reference to '" + f.targetName + "' in " + f.property->name);
            if (!target->InheritsFrom(f.property->referenceClass()))
                Fail(f.line,
                    "bad value for " + f.property->name + ": " + f.targetName + " is a " + target->ClassName()
                        + ", not a " + f.property->referenceClass().name);
            Guard(f.line, f.property->name, [&] { f.property->setComponent(*f.instance, target); });
        }
        fixups.clear();
    }
};

void TReader::Read(TComponent& root, std::string_view text, std::string_view resourceName)
{
    Impl impl(root, text, resourceName);
    impl.Run();
}

// --- writer ---------------------------------------------------------------------------------------------

struct TWriter::Impl {
    std::string out;

    // Binary values wrap at 64 hex digits, that is 32 bytes per line.
    static constexpr size_t kHexPerLine = 64;

    // Each line is indented with spaces and ends with a newline, two spaces per level as the
    // callers pass it.
    void Line(int indent, std::string_view text)
    {
        out.append(size_t(indent), ' ');
        out += text;
        out += '\n';
    }

    // Produces text that LexString reads back. Printable runs go in quotes with inner quotes
    // doubled, and control characters become #codes outside the quotes: "a\tb" gives 'a'#9'b', and
    // "it's" gives 'it''s'. Bytes of 128 and above stay inside the quotes as they are.
    static std::string Quote(std::string_view s)
    {
        // Needed because an empty string would never open a quoted run and would write nothing.
        if (s.empty())
            return "''";
        std::string r;
        bool open = false;
        for (char c : s) {
            uint8_t u = uint8_t(c);
            if (u < 32 || u == 127) {
                if (open) {
                    r += '\'';
                    open = false;
                }
                r += '#';
                r += std::to_string(int(u));
            } else {
                if (!open) {
                    r += '\'';
                    open = true;
                }
                if (c == '\'')
                    r += '\'';
                r += c;
            }
        }
        if (open)
            r += '\'';
        return r;
    }

    // to_chars gives the shortest text that reads back to the same double. 2.0 prints as "2" and
    // becomes "2.0"; 1e+20 already has an "e" and is left as it is.
    static std::string FloatText(double v)
    {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        std::string text(buf, r.ptr);
        // "2" would read back as an integer, and "-0" as +0: keep a float looking like one.
        if (text.find_first_of(".e") == std::string::npos)
            text += ".0";
        return text;
    }

    // Writes "object Name: Class", the properties two spaces deeper, then each child that
    // GetChildren gives (with root passed along) written recursively, and finally "end". csWriting
    // is set while the component's properties and children are written.
    void WriteComponent(TComponent& component, TComponent& root, int indent)
    {
        const std::string& name = component.Name();
        Line(indent, "object " + (name.empty() ? "" : name + ": ") + component.ClassName());
        component.IncludeState(csWriting);
        WriteProperties(component, "", indent + 2);
        std::vector<TComponent*> children;
        // Children are gathered into a vector first and written afterwards, so nothing is written
        // while GetChildren is running.
        component.GetChildren([&](TComponent* c) { children.push_back(c); }, &root);
        for (TComponent* child : children)
            WriteComponent(*child, root, indent + 2);
        component.ExcludeState(csWriting);
        Line(indent, "end");
    }

    // Bytes 0x0A 0xFF under prefix X give "X = {" and then "0AFF}"; an empty stream gives "X =
    // {}". The closing brace goes on the last chunk line, which ReadHex accepts.
    void WriteBinary(const std::string& prefix, int indent, const std::function<void(TStream&)>& write)
    {
        TMemoryStream bytes;
        write(bytes);
        if (bytes.Size() == 0) {
            Line(indent, prefix + " = {}");
            return;
        }
        Line(indent, prefix + " = {");
        static const char kHex[] = "0123456789ABCDEF";
        std::string hex;
        for (uint8_t b : bytes.Bytes()) {
            hex += kHex[b >> 4];
            hex += kHex[b & 15];
        }
        for (size_t i = 0; i < hex.size(); i += kHexPerLine) {
            std::string chunk = hex.substr(i, kHexPerLine);
            if (i + kHexPerLine >= hex.size())
                chunk += '}';
            Line(indent + 2, chunk);
        }
    }

    // Walks the published properties in table order and skips read-only and default values. Object
    // properties are written through a dotted prefix ("Font." then "Font.Size"), giving the paths
    // ReadProperty accepts. The object's own defined binary values are written last.
    void WriteProperties(TPersistent& instance, const std::string& prefix, int indent)
    {
        for (const TPropertyInfo& p : instance.ClassType().properties) {
            std::string name = prefix + p.name;
            if (p.kind == TPropertyKind::Object) {
                if (TPersistent* sub = p.getObject(instance))
                    WriteProperties(*sub, name + ".", indent);
                continue;
            }
            // Read-only properties are skipped since the reader rejects them, and default values
            // are left out.
            if (p.IsReadOnly() || p.IsDefault(instance))
                continue;
            switch (p.kind) {
            case TPropertyKind::Integer:
                Line(indent, name + " = " + std::to_string(p.getOrdinal(instance)));
                break;
            case TPropertyKind::Boolean:
                Line(indent, name + " = " + (p.getOrdinal(instance) ? "True" : "False"));
                break;
            case TPropertyKind::Float:
                Line(indent, name + " = " + FloatText(p.getFloat(instance)));
                break;
            case TPropertyKind::String:
                Line(indent, name + " = " + Quote(p.getString(instance)));
                break;
            case TPropertyKind::Event:
                // Handler names are written without quotes, since the reader expects an
                // identifier.
                Line(indent, name + " = " + p.getString(instance));
                break;
            case TPropertyKind::Enumeration: {
                int64_t v = p.getOrdinal(instance);
                // A value without a name cannot be read back; a class that stores one is wrong.
                if (v >= 0 && size_t(v) < p.enumNames.size())
                    Line(indent, name + " = " + p.enumNames[size_t(v)]);
                break;
            }
            case TPropertyKind::Set: {
                // Only bits that have a name are written: bits 10 with names a, b, c, d give "[b,
                // d]".
                uint32_t bits = uint32_t(p.getOrdinal(instance));
                std::string s;
                for (size_t i = 0; i < p.enumNames.size() && i < 32; ++i)
                    if (bits & (uint32_t(1) << i))
                        s += (s.empty() ? "" : ", ") + p.enumNames[i];
                Line(indent, name + " = [" + s + "]");
                break;
            }
            case TPropertyKind::Color: {
                // Named colours are written by name; others go out as signed decimal, which the
                // reader accepts within the int32 range.
                TColor c = TColor(p.getOrdinal(instance));
                std::string ident = ColorToIdent(c);
                Line(indent, name + " = " + (ident.empty() ? std::to_string(c) : ident));
                break;
            }
            case TPropertyKind::Component: {
                // References are written by name only, and the reader resolves them through
                // fixups. An unnamed target writes nothing.
                TComponent* c = p.getComponent(instance);
                if (!c->Name().empty())
                    Line(indent, name + " = " + c->Name());
                break;
            }
            case TPropertyKind::Binary:
                WriteBinary(name, indent, [&](TStream& s) { p.writeBinary(instance, s); });
                break;
            case TPropertyKind::Strings: {
                TStrings* list = p.getStrings(instance);
                Line(indent, name + " = (");
                for (int i = 0; i < list->Count(); ++i)
                    Line(indent + 2, Quote(list->Get(i)) + (i + 1 == list->Count() ? ")" : ""));
                break;
            }
            case TPropertyKind::Collection: {
                auto* c = dynamic_cast<TCollection*>(p.getObject(instance));
                Line(indent, name + " = <");
                for (int i = 0; i < c->Count(); ++i) {
                    Line(indent + 2, "item");
                    WriteProperties(*c->Items(i), "", indent + 4);
                    // The last item's "end" carries the closing ">".
                    Line(indent + 2, i + 1 == c->Count() ? "end>" : "end");
                }
                break;
            }
            case TPropertyKind::Object:
                break;
            }
        }
        // Defined values come after the published properties and are always written as binary.
        // Only those that reported data were collected.
        DefinitionCollector defined;
        instance.DefineProperties(defined);
        for (const auto& d : defined.entries)
            WriteBinary(prefix + d.name, indent, d.write);
    }
};

std::string TWriter::Write(TComponent& root)
{
    Impl impl;
    impl.WriteComponent(root, root, 0);
    return impl.out;
}

// --- entry points ------------------------------------------------------------------------------------------

void ReadComponentResource(TComponent& root, std::string_view text, std::string_view resourceName)
{
    TReader::Read(root, text, resourceName);
}

// The name used in error messages is the part of path after the last '/'. A path without one keeps
// its whole text.
void LoadComponentResourceFile(TComponent& root, const std::string& path)
{
    // The file's bytes are handed over as text as they are, without decoding.
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    ReadComponentResource(
        root, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

// Reads only the header "object [Name:] Class" with a separate lexer to find the class, creates an
// instance with no owner, and then reads the whole text into it. The caller owns the result. If
// the full read throws, the unique_ptr frees the root as the exception leaves.
std::unique_ptr<TComponent> CreateComponentFromResource(std::string_view text, std::string_view resourceName)
{
    // Only the header is needed to know the class: "object [Name:] Class".
    Lexer lex(text, resourceName);
    if (!(lex.Peek().kind == Tok::Ident && SameText(lex.Peek().text, "object")))
        lex.Fail(lex.Line(), "'object' expected");
    lex.Next();
    if (lex.Peek().kind != Tok::Ident)
        lex.Fail(lex.Line(), "a class name expected");
    Token first = lex.Next();
    std::string className = first.text;
    // As in ReadObject, a colon means the first identifier was the name and the class follows it.
    if (lex.Peek().kind == Tok::Symbol && lex.Peek().text == ":") {
        lex.Next();
        if (lex.Peek().kind != Tok::Ident)
            lex.Fail(lex.Line(), "a class name expected");
        className = lex.Next().text;
    }
    const TRegisteredClass* cls = FindClass(className);
    if (!cls)
        lex.Fail(first.line, "class " + className + " not found");
    std::unique_ptr<TComponent> root(cls->create(nullptr));
    if (!root)
        lex.Fail(first.line, "class " + className + " could not be created");
    ReadComponentResource(*root, text, resourceName);
    return root;
}

std::string WriteComponentResource(TComponent& root) { return TWriter::Write(root); }

} // namespace zp
