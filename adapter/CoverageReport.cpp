/*
 * Finds the windowed controls of the adapter's form that have no subclass object and writes them
 * as a plain-text report. UncoveredControls walks the owner's components through Collect,
 * descending into frames. For each control without a subclass it asks the adapter which list would
 * take that kind, and whether that list already selects it (Selects). WriteCoverageReport only
 * formats the entries, and CoverageReportRequested only reads the environment switch.
 */
#include "adapter/CoverageReport.h"

#include "adapter/Mantler.h"
#include "adapter/SkinManager.h"
#include "platform/base/Strings.h"
#include "platform/vcl/WinControl.h"

#include <cstdlib>
#include <ostream>

namespace zp {

namespace {

bool IsFrame(const TComponent* c) { return c->InheritsFrom("TFrame"); }

// True when list's text selects component, as the adapter's category pass decides.
bool Selects(const TzpaMantler& adapter, TzpaList list, const TComponent& component)
{
    // In class mode the class name is looked for anywhere in the list's whole text, case ignored;
    // otherwise one line must equal the component's name, case ignored, and an unnamed component
    // never matches.
    const TStrings* entries = adapter.List(list);
    if (adapter.AdapterType() == zpaUseClasses)
        return LowerCase(entries->Text()).find(LowerCase(component.ClassName())) != std::string::npos;
    const std::string name = LowerCase(component.Name());
    for (int i = 0; i < entries->Count(); ++i)
        if (LowerCase(entries->Get(i)) == name && !name.empty())
            return true;
    return false;
}

void Collect(const TzpaMantler& adapter, const TComponent& owner, std::vector<TzpaUncoveredControl>& out)
{
    const TzpaSkinManager* manager = adapter.Manager();
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* c = owner.Components(i);
        // The frame itself is never reported.
        if (IsFrame(c)) {
            Collect(adapter, *c, out); // a frame is a container: what it owns counts
            continue;
        }
        auto* control = dynamic_cast<TWinControl*>(c);
        // Components without a window, and controls the manager already subclasses, are left out.
        if (!control || manager->FindSubclass(control))
            continue;
        TzpaUncoveredControl entry;
        entry.className = c->ClassName();
        entry.name = c->Name();
        // Without a list for its kind the entry keeps an empty list and listed stays false.
        if (const auto list = TzpaMantler::ListForComponent(*c)) {
            entry.list = TzpaMantler::ListName(*list);
            entry.listed = Selects(adapter, *list, *c);
        }
        out.push_back(std::move(entry));
    }
}

} // namespace

std::vector<TzpaUncoveredControl> UncoveredControls(const TzpaMantler& adapter)
{
    std::vector<TzpaUncoveredControl> out;
    // No manager or no owner gives an empty result.
    if (adapter.Manager() && adapter.Owner())
        Collect(adapter, *adapter.Owner(), out);
    return out;
}

void WriteCoverageReport(
    std::ostream& out, const std::string& formName, const std::vector<TzpaUncoveredControl>& controls)
{
    // Only a count of exactly one is singular, so an empty result reads "0 windows stay
    // unskinned".
    out << "zephra adapter: " << (formName.empty() ? "(unnamed form)" : formName) << ": " << controls.size()
        << (controls.size() == 1 ? " window stays" : " windows stay") << " unskinned\n";
    for (const TzpaUncoveredControl& c : controls) {
        out << "  " << c.className << ' ' << (c.name.empty() ? "(no name)" : c.name) << ": ";
        if (c.list.empty())
            out << "no list takes this kind";
        else if (c.listed)
            out << "listed in " << c.list << ", no member skins it yet";
        else
            out << "add it to " << c.list;
        out << '\n';
    }
}

bool CoverageReportRequested()
{
    const char* value = std::getenv("ZEPHRA_ADAPTER_REPORT");
    // Only the exact value "1" asks for the report; an unset variable or any other value does not.
    return value && std::string(value) == "1";
}

} // namespace zp
