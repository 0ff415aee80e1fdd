#pragma once
// Internal: the window menu of an MDI main form. The MDI client tells it the children's lines;
// it keeps one menu item per line (after a separator when the menu has items of its own) under
// the form's WindowMenu, and a click on one sends the child's id to the form as WM_COMMAND.

#include "platform/comctl/MdiClient.h"

#include <vector>

namespace zp {

class TComponent;
class TCustomForm;
class TMenuItem;

class TMdiWindowMenu final : public MdiWindowMenu {
public:
    explicit TMdiWindowMenu(TCustomForm& form);
    ~TMdiWindowMenu();
    TMdiWindowMenu(const TMdiWindowMenu&) = delete;
    TMdiWindowMenu& operator=(const TMdiWindowMenu&) = delete;

    void SetMdiChildEntries(const std::vector<MdiMenuEntry>& entries) override;
    // The form's WindowMenu changed: the lines move there.
    void Rebuild();
    // An item of ours was freed by someone else (its menu was cleared).
    void Forget(TComponent* item);

private:
    void RemoveItems();

    TCustomForm& m_form;
    std::vector<MdiMenuEntry> m_entries;
    std::vector<TMenuItem*> m_items; // ours, freed here
};

} // namespace zp
