/*
 * Keeps a page control's list of tab sheets in step with parenthood. A sheet joins when it is
 * parented to a TPageControl and leaves when it is reparented or freed. After each change,
 * UpdateTabs rebuilds the tab strings from the pages with visible tabs, in page order, storing
 * each page as its tab's object so a tab index maps back to its page. ShowActivePage then hides
 * every page but the active one. The active page moves on when it loses its tab or leaves; the
 * user's tab clicks arrive through Change and Ctrl+Tab through WndProc.
 */
#include "platform/comctrls/PageControl.h"

#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

// --- TTabSheet ------------------------------------------------------------------------------

void TTabSheet::DefineClassProperties(TPropertyTable<TTabSheet>& p)
{
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Boolean("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true);
}

TTabSheet::TTabSheet(TComponent* owner)
    : TWinControl(owner)
{
    StoreBounds(0, 0, 200, 150);
    SetAlign(alClient); // the page fills the page control's display area
    SetColor(clBtnFace);
    // Not opaque: the page's face is its erased background. An opaque page painted nothing and
    // kept whatever was drawn there last (a skin's fill after the adapter had gone).
    m_controlStyle = TControlStyle {csAcceptsControls, csSetCaption};
}

TTabSheet::~TTabSheet()
{
    // A page freed while inside leaves the list, so the control holds no pointer to it.
    if (m_pageControl)
        m_pageControl->RemovePage(this);
}

void TTabSheet::SetParent(TWinControl* parent)
{
    // The base call comes first. Reparenting to the same page control does nothing, and moving
    // between page controls removes the page from the old one, then appends it to the new one.
    TWinControl::SetParent(parent);
    auto* pc = dynamic_cast<TPageControl*>(parent);
    if (pc == m_pageControl)
        return;
    if (m_pageControl)
        m_pageControl->RemovePage(this);
    if (pc)
        pc->InsertPage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

void TTabSheet::SetText(const std::string& text)
{
    TWinControl::SetText(text);
    if (m_pageControl)
        m_pageControl->UpdateTabs();
}

void TTabSheet::SetTabVisible(bool value)
{
    if (value == m_tabVisible)
        return;
    m_tabVisible = value;
    if (!m_pageControl)
        return;
    TPageControl* pc = m_pageControl;
    // Hiding the active page's tab passes activity to the next page with a visible tab, wrapping
    // round, or to none. Showing a tab while no page is active makes this page active.
    if (!value && pc->m_activePage == this)
        pc->m_activePage = pc->FindNextPage(this, true, true);
    else if (value && !pc->m_activePage)
        pc->m_activePage = this;
    pc->UpdateTabs();
    pc->ShowActivePage();
}

int TTabSheet::PageIndex() const
{
    if (!m_pageControl)
        return -1;
    const auto& pages = m_pageControl->m_pages;
    auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : int(it - pages.begin());
}

int TTabSheet::TabIndex() const
{
    if (!m_pageControl || !m_tabVisible)
        return -1;
    // Counts the visible-tab pages before this one: for pages A (visible), B (hidden), C, page C
    // gets 1.
    int tab = 0;
    for (TTabSheet* p : m_pageControl->m_pages) {
        if (p == this)
            return tab;
        tab += p->m_tabVisible ? 1 : 0;
    }
    return -1;
}

// --- TPageControl ---------------------------------------------------------------------------

void TPageControl::DefineClassProperties(TPropertyTable<TPageControl>& p)
{
    p.Reference<TTabSheet>("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
}

TPageControl::TPageControl(TComponent* owner)
    : TCustomTabControl(owner)
{
}

TPageControl::~TPageControl()
{
    // The pages go with the control as its children, after this part of it.
    for (TTabSheet* p : m_pages)
        p->m_pageControl = nullptr;
    m_pages.clear();
    m_activePage = nullptr;
}

void TPageControl::InsertPage(TTabSheet* page)
{
    m_pages.push_back(page);
    page->m_pageControl = this;
    // The first page with a visible tab becomes active; a tabless page added to an empty control
    // leaves none active.
    if (!m_activePage && page->TabVisible())
        m_activePage = page;
    UpdateTabs();
    ShowActivePage();
}

void TPageControl::RemovePage(TTabSheet* page)
{
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it == m_pages.end())
        return;
    if (m_activePage == page)
        m_activePage = FindNextPage(page, true, true);
    // FindNextPage wraps round to the page itself when it is the only one with a visible tab, so
    // that case leaves no page active.
    if (m_activePage == page)
        m_activePage = nullptr;
    // The page is erased only after FindNextPage has used its position.
    m_pages.erase(std::find(m_pages.begin(), m_pages.end(), page));
    page->m_pageControl = nullptr;
    UpdateTabs();
    ShowActivePage();
}

void TPageControl::UpdateTabs()
{
    TTabStrings* tabs = TabStrings();
    tabs->Clear();
    for (TTabSheet* p : m_pages)
        if (p->TabVisible()) {
            tabs->Add(p->Caption());
            // The page is stored with its tab so PageOfTab can map a tab back to it.
            tabs->PutObject(tabs->Count() - 1, p);
        }
    SelectTab(m_activePage ? m_activePage->TabIndex() : -1);
}

void TPageControl::ShowActivePage()
{
    for (TTabSheet* p : m_pages)
        if (p != m_activePage)
            p->SetVisible(false);
    if (m_activePage) {
        m_activePage->SetVisible(true);
        m_activePage->BringToFront();
    }
}

TTabSheet* TPageControl::PageOfTab(int tab) const
{
    const TTabStrings& tabs = *const_cast<TPageControl*>(this)->TabStrings();
    // An out-of-range tab, including -1, yields nullptr.
    return tab >= 0 && tab < tabs.Count() ? static_cast<TTabSheet*>(tabs.GetObject(tab)) : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    // A page of another control is ignored; nullptr clears the active page. Neither OnChanging nor
    // OnChange is raised here.
    if (page && page->m_pageControl != this)
        return;
    m_activePage = page;
    SelectTab(page ? page->TabIndex() : -1);
    ShowActivePage();
}

int TPageControl::ActivePageIndex() const { return m_activePage ? m_activePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index)
{
    // An out-of-range index clears the active page.
    SetActivePage(index >= 0 && index < PageCount() ? m_pages[size_t(index)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const
{
    const int n = PageCount();
    if (n == 0)
        return nullptr;
    auto it = std::find(m_pages.begin(), m_pages.end(), current);
    // For a page not in the list, the start is set so the first step lands on an end: forward from
    // n - 1 reaches 0, backward from 0 reaches n - 1. With n = 3, forward visits 0, 1, 2.
    int start = it == m_pages.end() ? (goForward ? n - 1 : 0) : int(it - m_pages.begin());
    int i = start;
    for (int step = 0; step < n; ++step) {
        // After n steps the search is back at current, which is thus the last candidate.
        i = goForward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* p = m_pages[size_t(i)];
        if (!checkTabVisible || p->TabVisible())
            return p;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible)
{
    TTabSheet* next = FindNextPage(m_activePage, goForward, checkTabVisible);
    // CanChange is asked only when there is a different page to go to.
    if (!next || next == m_activePage || !CanChange())
        return;
    SetActivePage(next);
    // The base Change is called directly, because the override would reread the page from the
    // selected tab.
    TCustomTabControl::Change();
}

void TPageControl::Change()
{
    // The user chose a tab: its page comes up.
    m_activePage = PageOfTab(CurrentTab());
    ShowActivePage();
    TCustomTabControl::Change();
}

void TPageControl::Loaded()
{
    TCustomTabControl::Loaded();
    // Rebuilds once the pages and their properties have all been read.
    UpdateTabs();
    ShowActivePage();
}

void TPageControl::CreateWnd()
{
    TCustomTabControl::CreateWnd();
    // The new window is told which tab belongs to the active page.
    SelectTab(m_activePage ? m_activePage->TabIndex() : -1);
}

void TPageControl::WndProc(TMessage& m)
{
    // A negative GetKeyState means the key is down.
    if (m.Msg == CM_DIALOGKEY && m.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        // Ctrl+Tab and Ctrl+Shift+Tab while the focus is inside turn the pages.
        HWND h = WindowIfAny();
        HWND focus = GetFocus();
        // Pages turn only when the focus is the control itself or a window inside it.
        if (h && focus && (focus == h || IsChild(h, focus))) {
            // Shift up means forward. A Result of 1 marks the key as handled.
            SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
            m.Result = 1;
            return;
        }
    }
    TCustomTabControl::WndProc(m);
}

} // namespace zp
