#pragma once
// The adapter's coverage report: the windowed controls of a form that no member skins, so a
// developer sees at once what stays plain. Each entry names the control's class and component
// name, and the adapter's list that would take a control of that kind ("ScrollSubclass"...;
// empty when none does). A control that a list selects but whose member does not exist yet is
// reported too, marked as listed.
//
// With ZEPHRA_ADAPTER_REPORT=1 in the environment the adapter writes the report to standard
// error at each collection of its form.

#include <iosfwd>
#include <string>
#include <vector>

namespace zp {

class TzpaMantler;

struct TzpaUncoveredControl {
    std::string className;
    std::string name;
    std::string list; // the list that would take it, empty when no list does
    bool listed = false; // a list selects it already; its member is missing
    bool operator==(const TzpaUncoveredControl&) const = default;
};

// The windowed controls of the adapter's form (those on frames too) that have no subclass object.
std::vector<TzpaUncoveredControl> UncoveredControls(const TzpaMantler& adapter);

// The report as text: one heading line, then one line per control.
void WriteCoverageReport(
    std::ostream& out, const std::string& formName, const std::vector<TzpaUncoveredControl>& controls);

// True when ZEPHRA_ADAPTER_REPORT asks for the report on standard error.
bool CoverageReportRequested();

} // namespace zp
