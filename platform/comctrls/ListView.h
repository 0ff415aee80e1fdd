#pragma once
// TListView (over TCustomListView): items with sub items in columns over the system's LISTVIEW class. The
// columns (TListColumns: Caption, Width, Alignment) and the items (TListItems: Caption, SubItems, ImageIndex,
// Data) are kept by the control and pushed to the window while it exists; the selection and the focus live in
// the window and are read back from it (kept in the items while there is no window), and so are column widths
// the user drags.
//
// Events come from the window's notifications: OnClick / OnDblClick (a click or double click),
// OnSelectItem (an item selected or deselected), OnChange (an item's state or text changed),
// OnColumnClick (a column header clicked).

#include "platform/base/StringList.h"
#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/WinControl.h"

#include <functional>
#include <memory>
#include <string>

namespace zp {

class TCustomListView;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange { ctText, ctImage, ctState };

class TListColumn : public TCollectionItem {
    ZP_CLASS(TListColumn, TCollectionItem)
public:
    explicit TListColumn(TCollection* collection);
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value);
    // The width in the window while it exists (the user may drag it).
    int Width() const;
    void SetWidth(int value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    std::string DisplayName() const override { return m_caption; }
    static void DefineClassProperties(TPropertyTable<TListColumn>& p);

private:
    friend class TCustomListView;
    TCustomListView* View() const;
    std::string m_caption;
    int m_width = 50;
    TAlignment m_alignment = taLeftJustify;
};

class TListColumns : public TCollection {
    ZP_CLASS(TListColumns, TCollection)
public:
    explicit TListColumns(TCustomListView* view);
    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
    TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }
    TCustomListView* View() const { return m_view; }

protected:
    void Update(TCollectionItem* item) override;
    void Notify(TCollectionItem* item, TCollectionNotification action) override;

private:
    friend class TListColumn;
    TCustomListView* m_view;
    TCollectionItem* m_making = nullptr; // a column being made
};

class TListItem : public TCollectionItem {
    ZP_CLASS(TListItem, TCollectionItem)
public:
    explicit TListItem(TCollection* collection);
    ~TListItem() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value);
    // The texts of the columns after the first.
    TStrings* SubItems() { return m_subItems.get(); }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    void* Data() const { return m_data; }
    void SetData(void* value) { m_data = value; }
    bool Selected() const;
    void SetSelected(bool value);
    bool Focused() const;
    void SetFocused(bool value);
    TCustomListView* ListView() const;
    std::string DisplayName() const override { return m_caption; }
    static void DefineClassProperties(TPropertyTable<TListItem>& p);

private:
    friend class TCustomListView;
    std::string m_caption;
    std::unique_ptr<TStringList> m_subItems;
    int m_imageIndex = -1;
    void* m_data = nullptr;
    // The states while there is no window.
    bool m_selected = false;
    bool m_focused = false;
};

class TListItems : public TCollection {
    ZP_CLASS(TListItems, TCollection)
public:
    explicit TListItems(TCustomListView* view);
    TListItem* Add() { return static_cast<TListItem*>(TCollection::Add()); }
    TListItem* Insert(int index) { return static_cast<TListItem*>(TCollection::Insert(index)); }
    TListItem* Items(int index) const { return static_cast<TListItem*>(TCollection::Items(index)); }
    TCustomListView* View() const { return m_view; }

protected:
    void Update(TCollectionItem* item) override;
    void Notify(TCollectionItem* item, TCollectionNotification action) override;

private:
    TCustomListView* m_view;
};

using TLVSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;
using TLVColumnClickEvent = std::function<void(TObject* sender, TListColumn* column)>;
using TLVChangeEvent = std::function<void(TObject* sender, TListItem* item, TItemChange change)>;

class TCustomListView : public TWinControl {
    ZP_CLASS(TCustomListView, TWinControl)
public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;

    TListColumns* Columns() { return m_columns.get(); }
    TListItems* Items() { return m_items.get(); }
    TViewStyle ViewStyle() const { return m_viewStyle; }
    void SetViewStyle(TViewStyle value);
    bool RowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool value);
    bool GridLines() const { return m_gridLines; }
    void SetGridLines(bool value);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool value);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value);
    bool ShowColumnHeaders() const { return m_showColumnHeaders; }
    void SetShowColumnHeaders(bool value);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool value);
    // The first selected item (nullptr when none); setting it selects that item alone.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int SelCount() const;
    // The index of the first selected item, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int value);
    TListItem* ItemFocused() const;

    TLVSelectItemEvent OnSelectItem;
    TLVColumnClickEvent OnColumnClick;
    TLVChangeEvent OnChange;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomListView>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;

private:
    friend class TListColumn;
    friend class TListColumns;
    friend class TListItem;
    friend class TListItems;
    HWND WindowIfAny() const;
    void UpdateColumn(int index); // -1: all
    void UpdateItem(int index); // -1: the list changed
    void ItemAdded(TListItem* item);
    void ItemConstructed(TListItem* item);
    void ItemRemoving(TListItem* item);
    void InsertWindowItem(HWND h, int index);
    void SetWindowItemTexts(HWND h, int index);
    void SetExtendedStyle();
    void OnNotify(TMessage& message);

    std::unique_ptr<TListColumns> m_columns;
    std::unique_ptr<TListItems> m_items;
    TViewStyle m_viewStyle = vsIcon;
    bool m_rowSelect = false;
    bool m_gridLines = false;
    bool m_multiSelect = false;
    bool m_readOnly = false;
    bool m_showColumnHeaders = true;
    bool m_hideSelection = true;
    TListItem* m_added = nullptr; // an item being made (its collection knows it already)
    bool m_windowInStep = false; // the window already took the removal being reported
    bool m_syncing = false; // the window is being told of a change made here
};

class TListView : public TCustomListView {
    ZP_CLASS(TListView, TCustomListView)
public:
    explicit TListView(TComponent* owner)
        : TCustomListView(owner)
    {
    }
};

} // namespace zp
