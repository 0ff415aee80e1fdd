#pragma once
// TControlItems: the items of a list box or combo box control. They are kept here, so they
// outlive the window (RecreateWnd, a control not yet shown), and every change is sent to the
// window while it exists; objects travel as the items' data. A sorted list places added lines
// in the order the window class keeps (CompareListText), so both always agree.

#include "platform/base/StringList.h"
#include "platform/win/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace zp {

class TControlItems : public TStrings {
public:
    // The class's messages for the changes (LB_* or CB_*).
    struct Messages {
        UINT insert, remove, reset, setData;
    };
    static const Messages kListBox;
    static const Messages kComboBox;

    // window: the control's window while it exists, else null.
    TControlItems(std::function<HWND()> window, Messages messages);

    int Count() const override { return int(m_items.size()); }
    const std::string& Get(int index) const override;
    void Put(int index, const std::string& text) override;
    void* GetObject(int index) const override;
    void PutObject(int index, void* object) override;
    void Insert(int index, const std::string& text) override;
    void InsertObject(int index, const std::string& text, void* object) override;
    int Add(const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;

    // A value the control keeps with each item (not sent to the window), following the item
    // as others are inserted and deleted: a check list box keeps its check states here.
    int Tag(int index) const;
    void SetTag(int index, int value);

    bool Sorted() const { return m_sorted; }
    // Sorting a list puts its lines in order now.
    void SetSorted(bool value);
    // Sends every item to a new window.
    void SendAll(HWND window) const;
    // Called after any change.
    std::function<void()> OnChange;

protected:
    void SetUpdateState(bool updating) override;

private:
    struct Item {
        std::string text;
        void* object = nullptr;
        int tag = 0;
    };
    void Check(int index) const;
    void SendInsert(HWND window, int index) const;
    void Changed();

    std::function<HWND()> m_window;
    Messages m_messages;
    std::vector<Item> m_items;
    bool m_sorted = false;
};

} // namespace zp
