#pragma once
// The automation tree: a JSON description of the visible top-level windows and their controls,
// for tests and tools (docs/automation.md). Every program writes it when ZEPHRA_UI_DUMP names a
// file: TApplication::Run rewrites the file whenever the tree changed, once the display has
// settled (from a timer, which the loop serves only after input and paints), at most five times
// a second, and once more as the loop ends (unless by then no window shows: the file then keeps
// the last windows shown, which is what a run that closes its form after a screenshot wants).
// FlushUiDump writes at once (a program about to take a screenshot and close calls it).
//
// The framework gives each node its class, name, caption, bounds and states; the layers above add
// what their controls show (a list's items, a button's down state, a form's skin) through
// describers registered with AddUiDescriber.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp {

class TControl;
class TTimer;

// One object of the tree; keys keep the order they were set in, a key set twice keeps its place.
class TUiNode {
public:
    void Set(const std::string& key, const std::string& text);
    void Set(const std::string& key, const char* text) { Set(key, std::string(text)); }
    void Set(const std::string& key, int value);
    void Set(const std::string& key, bool value);
    void Set(const std::string& key, const std::vector<std::string>& texts);
    void Set(const std::string& key, const std::vector<int>& values);
    // A value written as it is (an object or an array the caller built).
    void SetJson(const std::string& key, std::string json);
    std::vector<TUiNode>& Children() { return m_children; }
    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, std::string>> m_values;
    std::vector<TUiNode> m_children;
};

using TUiDescriber = std::function<void(const TControl& control, TUiNode& node)>;
// Adds a describer run for every control after the framework's keys (a key it sets again
// replaces the framework's value). Registering the same tag twice keeps the first.
void AddUiDescriber(const std::string& tag, TUiDescriber describer);

// {"windows": [NODE, ...]}: the shown top-level windows of the framework, front to back.
std::string UiTreeJson();

// Writes the tree now when a writer runs (ZEPHRA_UI_DUMP is set and the loop runs).
void FlushUiDump();

// Writes the tree to a file as TApplication::Run does.
class TUiDumpWriter {
public:
    explicit TUiDumpWriter(std::string path);
    ~TUiDumpWriter();
    // Writes when the tree differs from the last one written (atomically: a temporary file
    // renamed over the old one). Returns whether it wrote.
    bool WriteIfChanged();
    // The last write as the program ends: skipped when no window shows any more.
    void WriteFinal();
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_last;
    std::unique_ptr<TTimer> m_timer;
};

} // namespace zp
