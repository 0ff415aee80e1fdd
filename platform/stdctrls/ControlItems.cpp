/*
 * Keeps the strings of list and combo boxes as a vector of text, object pointer and tag, and
 * mirrors changes into the control's window whenever the m_window callback returns one. The
 * Messages table holds either the LB_* or the CB_* message numbers, so one code path serves both
 * controls. The vector is the master copy: SendAll can rebuild a window from it, and tags are
 * never sent to the window. Inserts, deletes and clears change the vector first, then the window,
 * then call Changed.
 */
#include "platform/stdctrls/ControlItems.h"

#include "platform/comctl/ComboBox.h"
#include "platform/comctl/ListBox.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"

#include <algorithm>

namespace zp {

const TControlItems::Messages TControlItems::kListBox {
    LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_SETITEMDATA};
const TControlItems::Messages TControlItems::kComboBox {
    CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_SETITEMDATA};

TControlItems::TControlItems(std::function<HWND()> window, Messages messages)
    : m_window(std::move(window))
    , m_messages(messages)
{
}

void TControlItems::Check(int index) const
{
    // Valid indexes run from 0 to Count() - 1; InsertObject makes its own test that also allows
    // Count().
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
}

const std::string& TControlItems::Get(int index) const
{
    Check(index);
    return m_items[size_t(index)].text;
}

void* TControlItems::GetObject(int index) const
{
    Check(index);
    return m_items[size_t(index)].object;
}

void TControlItems::PutObject(int index, void* object)
{
    Check(index);
    m_items[size_t(index)].object = object;
    // The pointer is also sent as the window's item data, so both copies agree.
    if (HWND w = m_window())
        SendMessage(w, m_messages.setData, WPARAM(index), reinterpret_cast<LPARAM>(object));
}

int TControlItems::Tag(int index) const
{
    Check(index);
    return m_items[size_t(index)].tag;
}

void TControlItems::SetTag(int index, int value)
{
    Check(index);
    m_items[size_t(index)].tag = value;
}

void TControlItems::Put(int index, const std::string& text)
{
    Check(index);
    // The line is replaced by a delete and an insert, with its object and tag copied out first
    // because Delete erases them; Delete and InsertObject each call Changed, so one Put can notify
    // twice.
    const Item keep = m_items[size_t(index)];
    Delete(index);
    InsertObject(index, text, keep.object);
    // InsertObject starts the tag at 0, so the old tag is put back here.
    m_items[size_t(index)].tag = keep.tag;
}

void TControlItems::SendInsert(HWND window, int index) const
{
    const Item& item = m_items[size_t(index)];
    // Sent with the same index as in the vector, so the window's line order follows the vector's.
    SendMessage(window, m_messages.insert, WPARAM(index), reinterpret_cast<LPARAM>(item.text.c_str()));
    if (item.object)
        SendMessage(window, m_messages.setData, WPARAM(index), reinterpret_cast<LPARAM>(item.object));
}

void TControlItems::Insert(int index, const std::string& text) { InsertObject(index, text, nullptr); }

void TControlItems::InsertObject(int index, const std::string& text, void* object)
{
    // Index Count() appends after the last line.
    if (index < 0 || index > Count())
        RaiseIndexError(index);
    m_items.insert(m_items.begin() + index, Item {text, object, 0});
    if (HWND w = m_window())
        SendInsert(w, index);
    Changed();
}

int TControlItems::Add(const std::string& text)
{
    int index = Count();
    if (m_sorted) {
        // upper_bound places a new text after equal ones: adding "b" to "a", "b", "c" gives index
        // 2.
        auto it = std::upper_bound(m_items.begin(), m_items.end(), text,
            [](const std::string& t, const Item& item) { return CompareListText(t, item.text) < 0; });
        index = int(it - m_items.begin());
    }
    InsertObject(index, text, nullptr);
    return index;
}

void TControlItems::Delete(int index)
{
    Check(index);
    m_items.erase(m_items.begin() + index);
    if (HWND w = m_window())
        SendMessage(w, m_messages.remove, WPARAM(index), 0);
    Changed();
}

void TControlItems::Clear()
{
    m_items.clear();
    if (HWND w = m_window())
        SendMessage(w, m_messages.reset, 0, 0);
    Changed();
}

void TControlItems::SetSorted(bool value)
{
    if (value == m_sorted)
        return;
    m_sorted = value;
    // Turning sorting off keeps the current order and sends nothing to the window.
    if (!value)
        return;
    // A stable sort, so lines with equal text keep their relative order.
    std::stable_sort(m_items.begin(), m_items.end(),
        [](const Item& a, const Item& b) { return CompareListText(a.text, b.text) < 0; });
    if (HWND w = m_window()) {
        // The window is emptied and refilled rather than moving lines one by one.
        SendMessage(w, m_messages.reset, 0, 0);
        SendAll(w);
    }
    Changed();
}

void TControlItems::SendAll(HWND window) const
{
    // Redraw is off during the bulk insert and turned back on after it.
    SendMessage(window, WM_SETREDRAW, 0, 0);
    for (int i = 0; i < Count(); ++i)
        SendInsert(window, i);
    SendMessage(window, WM_SETREDRAW, 1, 0);
}

void TControlItems::SetUpdateState(bool updating)
{
    // Updating turns the window's redraw off; the end of an update turns it back on.
    if (HWND w = m_window())
        SendMessage(w, WM_SETREDRAW, updating ? 0 : 1, 0);
}

void TControlItems::Changed()
{
    // OnChange is held back while the update count is not 0.
    if (OnChange && UpdateCount() == 0)
        OnChange();
}

} // namespace zp
