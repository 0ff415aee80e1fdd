#pragma once
// TPageControl with TTabSheet: pages are windowed child controls of the page control, one tab
// each (a page with TabVisible false has none), shown one at a time in the display area. A page
// joins the page control by being made its child (SetParent, or by being read inside it from a
// form resource) and leaves by being given another parent or freed; pages and their children
// stream as the page control's children. The first page to arrive becomes the active one.
//
// The user changes pages by the tabs or by Ctrl+Tab / Ctrl+Shift+Tab while the focus is inside
// the page control (SelectNextPage): OnChanging may refuse, OnChange tells. Setting ActivePage
// from code does neither.

#include "platform/comctrls/TabControl.h"

#include <vector>

namespace zp {

class TPageControl;

class TTabSheet : public TWinControl {
    ZP_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return m_pageControl; }
    void SetPageControl(TPageControl* pageControl);
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool value);
    // The page's place among its page control's pages (-1 without one).
    int PageIndex() const;
    // The page's tab among the visible tabs (-1 without one).
    int TabIndex() const;

    void SetParent(TWinControl* parent) override;
    void SetText(const std::string& text) override;

    static void DefineClassProperties(TPropertyTable<TTabSheet>& p);

private:
    friend class TPageControl;
    TPageControl* m_pageControl = nullptr;
    bool m_tabVisible = true;
};

class TPageControl : public TCustomTabControl {
    ZP_CLASS(TPageControl, TCustomTabControl)
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const { return int(m_pages.size()); }
    TTabSheet* Pages(int index) const { return m_pages.at(size_t(index)); }
    TTabSheet* ActivePage() const { return m_activePage; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // The next (or previous) page with a visible tab, round the ends; nullptr when none.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    // Moves to the next page as the user would (OnChanging, OnChange).
    void SelectNextPage(bool goForward, bool checkTabVisible = true);

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TPageControl>& p);

protected:
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void Change() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    // The tabs follow the pages (captions, visibility, order) and the active page's tab is
    // selected; the active page alone is shown.
    void UpdateTabs();
    void ShowActivePage();
    TTabSheet* PageOfTab(int tab) const;

    std::vector<TTabSheet*> m_pages; // children, not owned here
    TTabSheet* m_activePage = nullptr;
};

} // namespace zp
