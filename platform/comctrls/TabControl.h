#pragma once
// TTabControl: a row of tabs over the system's tab control class, with the area below them
// (DisplayRect) where the children are laid out. The tabs (TTabStrings) are kept here and sent to
// the window while it exists; the selected tab lives in the window and is read back from it.
// The user's choice of a tab asks OnChanging (which may refuse) and tells OnChange; setting
// TabIndex from code does neither. TCustomTabControl is shared with TPageControl.

#include "platform/base/StringList.h"
#include "platform/vcl/WinControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp {

enum TTabPosition { tpTop, tpBottom };
using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

// The tabs' captions (objects travel with them but not to the window).
class TTabStrings : public TStrings {
public:
    explicit TTabStrings(std::function<HWND()> window);
    int Count() const override { return int(m_items.size()); }
    const std::string& Get(int index) const override;
    void Put(int index, const std::string& text) override;
    void* GetObject(int index) const override;
    void PutObject(int index, void* object) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    // Sends every tab to a new window.
    void SendAll(HWND window) const;

private:
    struct Item {
        std::string text;
        void* object = nullptr;
    };
    void Check(int index) const;
    std::function<HWND()> m_window;
    std::vector<Item> m_items;
};

class TCustomTabControl : public TWinControl {
    ZP_CLASS(TCustomTabControl, TWinControl)
public:
    explicit TCustomTabControl(TComponent* owner);
    ~TCustomTabControl() override;

    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool value);
    TTabPosition TabPosition() const { return m_tabPosition; }
    void SetTabPosition(TTabPosition value);
    // Where a page or the children go: the client area less the tabs and the frame.
    TRect DisplayRect();
    // The tab at a client point, -1 for none.
    int IndexOfTabAt(int x, int y);

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomTabControl>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    void AdjustClientRect(TRect& rect) override;
    virtual bool CanChange();
    // The user chose another tab.
    virtual void Change();
    TTabStrings* TabStrings() { return m_tabs.get(); }
    HWND WindowIfAny() const;
    // The selected tab, from the window while it exists.
    int CurrentTab() const;
    void SelectTab(int index); // quietly
    int m_tabIndex = -1; // while there is no window

private:
    std::unique_ptr<TTabStrings> m_tabs;
    bool m_multiLine = false;
    TTabPosition m_tabPosition = tpTop;
};

class TTabControl : public TCustomTabControl {
    ZP_CLASS(TTabControl, TCustomTabControl)
public:
    explicit TTabControl(TComponent* owner)
        : TCustomTabControl(owner)
    {
    }
    TStrings* Tabs() { return TabStrings(); }
    int TabIndex() const { return CurrentTab(); }
    void SetTabIndex(int value) { SelectTab(value); }
    static void DefineClassProperties(TPropertyTable<TTabControl>& p);
};

} // namespace zp
