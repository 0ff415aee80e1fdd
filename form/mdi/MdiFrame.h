#pragma once
// TzpMdiFrame: the MDI side of a skinned MDI main form, owned by its TzpZephraForm.
//
// - The client hook: the MDI client window's procedure is replaced (at the form's first show) and
//   given back (the component goes, SkinnableForm changes) in a matched pair. The hooked client has
//   no edge, paints the skin's MDI background and re-fits maximized children when it is sized.
// - ChildMaximizedMode: a child maximized into the main caption; the others follow it into the
//   maximized state and out of it.
// - The scroll bars over the client's bottom and right edges (form/mdi/MdiScrollBar.h).
// - The window-menu items ("<Child>_ZPFCHILDITEM") and the tabs bar's tabs of the shown children.

#include "platform/base/Geometry.h"
#include "platform/win/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace zp {

class TComponent;
class TCustomForm;
class TForm;
class TMenuItem;
class TzpMdiScrollBar;
class TzpMdiTabsBar;
class TzpZephraForm;

class TzpMdiFrame {
public:
    explicit TzpMdiFrame(TzpZephraForm& owner);
    ~TzpMdiFrame();
    TzpMdiFrame(const TzpMdiFrame&) = delete;
    TzpMdiFrame& operator=(const TzpMdiFrame&) = delete;

    // --- the client hook ------------------------------------------------------------------------
    // Hooks the form's present MDI client (nothing when it is hooked already); a client made anew
    // (the form's window was recreated) is hooked in place of the old one.
    void Hook();
    // Gives the client its own procedure back (nothing when not hooked, or the client is gone).
    void Unhook();
    HWND HookedClient() const { return m_hooked ? m_client : nullptr; }

    // --- the main form's MDI messages -----------------------------------------------------------
    void ChildMaximized();
    void ChildRestored();
    // Every child (but except) back to normal; tile afterwards when asked.
    void RestoreAll(HWND except, bool tile);
    // Every maximized child fits the client area again.
    void RefitChildren();
    // The skin changed: the background and the bars follow, maximized children fit again.
    void SkinApplied();

    // --- scroll bars ----------------------------------------------------------------------------
    // Bars shown where the visible children (but exclude) reach beyond the client area.
    void UpdateScrollBars(HWND exclude = nullptr);
    // ShowMDIScrollBars changed: the bars are made (when turned on after the hook) and shown or
    // hidden for the children as they lie.
    void ScrollBarsSwitched();
    TzpMdiScrollBar* HorzScrollBar() const { return m_hbar.get(); }
    TzpMdiScrollBar* VertScrollBar() const { return m_vbar.get(); }

    // --- window menu and tabs -------------------------------------------------------------------
    void ChildShown(TCustomForm* child, bool acceptTab);
    void ChildHidden(TCustomForm* child);
    void ChildActivated();
    void ChildRetitled(TCustomForm* child);
    // The window-menu item of child, or null.
    TMenuItem* WindowMenuItem(const TCustomForm* child) const;
    // The tabs bar changed: the old one loses its tabs.
    void TabsBarChanged(TzpMdiTabsBar* previous);
    // A component we hold went (a window-menu item freed with its menu).
    void Forget(TComponent* component);

    // The MDI client area in the client window's coordinates: (0, 0) and its size.
    TRect ClientArea() const;

private:
    LRESULT ClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void PaintBackground(HDC dc);
    void MakeScrollBars();
    void ScrollChildren(int dx, int dy);
    std::vector<TCustomForm*> Children() const;
    TzpMdiTabsBar* TabsBar() const;
    void RemoveItem(TCustomForm* child);

    struct ChildItem {
        TCustomForm* child = nullptr;
        TMenuItem* item = nullptr; // ours, under the form's WindowMenu
    };

    TzpZephraForm& m_owner;
    HWND m_client = nullptr;
    bool m_hooked = false;
    std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> m_previousProc;
    std::unique_ptr<TzpMdiScrollBar> m_hbar, m_vbar;
    int m_hpos = 0, m_vpos = 0; // the bars' positions as last set
    bool m_scrolling = false;
    bool m_maximizingAll = false;
    bool m_restoringAll = false;
    std::vector<ChildItem> m_items;
    std::vector<TForm*> m_tabbed; // children with a tab on the bar
};

} // namespace zp
