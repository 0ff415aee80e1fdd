/*
 * Builds the automation tree and writes it to a file. Describe turns a control into a TUiNode: the
 * framework's keys, then every registered describer, then the visible children, with an MDI main
 * form's children after its controls. UiTreeJson joins the nodes of the visible top-level
 * framework windows, front to back. TUiDumpWriter compares each new tree with the last one it
 * wrote and writes only a change, through a temporary file. Its writes come from its own timer,
 * from FlushUiDump through s_writer, or from WriteFinal.
 */
#include "platform/vcl/UiTree.h"

#include "platform/base/Strings.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Backend.h"
#include "platform/win/Windows.h"

#include <cstdio>
#include <map>

namespace zp {

namespace {

// How often the file may change at most, and how often the tree is looked at.
constexpr UINT kDumpInterval = 200;

// Set by the writer's constructor and cleared by its destructor only while it still points at that
// writer, so a second writer takes over the pointer.
TUiDumpWriter* s_writer = nullptr; // the one TApplication::Run keeps

// A function-local static, so describers registered from other files' static initialisers find the
// list already built. They run in registration order.
std::vector<std::pair<std::string, TUiDescriber>>& Describers()
{
    static std::vector<std::pair<std::string, TUiDescriber>> list;
    return list;
}

TUiNode Describe(const TControl& c)
{
    TUiNode node;
    node.Set("class", c.ClassName());
    node.Set("name", c.Name());
    node.Set("caption", c.Caption());
    const auto* w = dynamic_cast<const TWinControl*>(&c);
    // Bounds are in screen coordinates: a child's top-left goes through its parent's
    // ClientToScreen, and a parentless control starts from its own Left/Top.
    TPoint origin
        = c.Parent() ? c.Parent()->ClientToScreen(c.BoundsRect().TopLeft()) : c.BoundsRect().TopLeft();
    // An MDI child's window lies in its main form's client window, which is no control.
    if (!c.Parent() && w && w->HandleAllocated()) {
        const HWND handle = const_cast<TWinControl*>(w)->Handle();
        // A parentless control whose window still has a parent window is an MDI child. Its screen
        // position comes from the window itself.
        if (TRect r; GetParent(handle) && GetWindowRect(handle, r))
            origin = r.TopLeft();
    }
    node.Set("bounds", std::vector<int> {origin.x, origin.y, c.Width(), c.Height()});
    node.Set("visible", c.IsVisibleInTree());
    node.Set("enabled", c.IsEnabledInTree());
    node.Set("focused", w && const_cast<TWinControl*>(w)->Focused());
    // The describers run after the framework's keys, so a describer that sets a key again replaces
    // the framework's value in place.
    for (const auto& [tag, describe] : Describers())
        describe(c, node);
    if (w)
        for (int i = 0; i < w->ControlCount(); ++i)
            if (const TControl* child = w->Controls(i); child->Visible())
                node.Children().push_back(Describe(*child));
    // An MDI main form's children come after its controls, bottom first like them.
    if (const auto* form = dynamic_cast<const TCustomForm*>(&c))
        for (int i = form->MDIChildCount() - 1; i >= 0; --i)
            if (const TCustomForm* child = form->MDIChildren(i); child && child->Visible())
                node.Children().push_back(Describe(*child));
    return node;
}

} // namespace

// A linear search is enough for the few keys a node has. Replacing in place keeps the key's first
// position in the JSON.
void TUiNode::SetJson(const std::string& key, std::string json)
{
    for (auto& [k, v] : m_values)
        if (k == key) {
            v = std::move(json);
            return;
        }
    m_values.emplace_back(key, std::move(json));
}

void TUiNode::Set(const std::string& key, const std::string& text) { SetJson(key, JsonQuote(text)); }
void TUiNode::Set(const std::string& key, int value) { SetJson(key, std::to_string(value)); }
void TUiNode::Set(const std::string& key, bool value) { SetJson(key, value ? "true" : "false"); }

void TUiNode::Set(const std::string& key, const std::vector<std::string>& texts)
{
    std::string json = "[";
    for (size_t i = 0; i < texts.size(); ++i)
        json += (i ? ", " : "") + JsonQuote(texts[i]);
    SetJson(key, json + "]");
}

void TUiNode::Set(const std::string& key, const std::vector<int>& values)
{
    std::string json = "[";
    for (size_t i = 0; i < values.size(); ++i)
        json += (i ? ", " : "") + std::to_string(values[i]);
    SetJson(key, json + "]");
}

std::string TUiNode::ToJson() const
{
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : m_values) {
        // Values are stored as JSON text already, so only the key is quoted here.
        out += (first ? "" : ", ") + JsonQuote(k) + ": " + v;
        first = false;
    }
    if (!m_children.empty()) {
        // "children" comes after all other keys and is left out when there are none, so a leaf
        // prints as {"class": ..., ...} with no empty array.
        out += std::string(first ? "" : ", ") + "\"children\": [";
        for (size_t i = 0; i < m_children.size(); ++i)
            out += (i ? ", " : "") + m_children[i].ToJson();
        out += "]";
    }
    return out + "}";
}

void AddUiDescriber(const std::string& tag, TUiDescriber describer)
{
    // A tag registered twice keeps its first describer, so registering from code that runs more
    // than once adds no duplicate work.
    for (const auto& [t, d] : Describers())
        if (t == tag)
            return;
    Describers().emplace_back(tag, std::move(describer));
}

std::string UiTreeJson()
{
    std::string out = "{\"windows\": [";
    bool first = true;
    const std::vector<HWND> windows = GetTopLevelWindowsBottomToTop();
    // The window list runs bottom to top, so walking it backwards gives the front-to-back order
    // the format promises.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!IsWindowVisible(*it))
            continue;
        const TWinControl* control = TWinControl::FindControl(*it);
        if (!control)
            continue; // the window system's own windows (layers, shadows) are no controls
        out += (first ? "" : ", ") + Describe(*control).ToJson();
        first = false;
    }
    return out + "]}\n";
}

TUiDumpWriter::TUiDumpWriter(std::string path)
    : m_path(std::move(path))
    , m_timer(std::make_unique<TTimer>(nullptr))
{
    m_timer->SetInterval(kDumpInterval);
    m_timer->OnTimer = [this](TObject*) { WriteIfChanged(); };
    m_timer->SetEnabled(true);
    s_writer = this;
}

TUiDumpWriter::~TUiDumpWriter()
{
    if (s_writer == this)
        s_writer = nullptr;
}

void FlushUiDump()
{
    if (s_writer)
        s_writer->WriteIfChanged();
}

void TUiDumpWriter::WriteFinal()
{
    // An empty window list after an earlier write keeps the file as it was, with the last windows
    // shown. A run that never wrote still writes its empty tree.
    if (UiTreeJson() == "{\"windows\": []}\n" && !m_last.empty())
        return;
    WriteIfChanged();
}

bool TUiDumpWriter::WriteIfChanged()
{
    std::string tree = UiTreeJson();
    if (tree == m_last)
        return false;
    // The tree goes to path.tmp first and is renamed over the file only when it was written and
    // closed without error. A reader then sees either the old tree or the new one, never a partial
    // file.
    const std::string temporary = m_path + ".tmp";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        return false; // a folder that cannot be written: no tree, the program goes on
    const bool written = std::fwrite(tree.data(), 1, tree.size(), f) == tree.size();
    // On any failure the temporary file is removed and m_last stays as it was, so the next timer
    // tick tries the same tree again.
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), m_path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    m_last = std::move(tree);
    return true;
}

} // namespace zp
