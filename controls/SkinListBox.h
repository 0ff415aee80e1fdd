#pragma once
// TzpSkinListBox: the engine's list box. A skinned frame (a "listbox" description) holding the
// list itself (TzpListBox: items, selection, keyboard, mouse, wheel and the top row) and, while
// the rows do not all fit, a skinned vertical scroll bar kept in step with the list. Every row is
// drawn by looks/ListRowLook from the description; only the visible rows are ever drawn, so the
// cost of a step follows the rows shown, not the number of items.

#include "controls/SkinControl.h"
#include "controls/looks/ListRowLook.h"
#include "platform/base/StringList.h"

#include <functional>
#include <memory>

namespace zp {

class TCustomImageList;
class TChangeLink;
class TzpSkinScrollBar;
class TzpSkinCustomListBox;
class TzpDataSkinListBox;

// The list inside the frame. Its scroll range is rows 0 ... Count - 1 with a page of the visible
// rows and the top row as position, as the window system's list keeps it.
class TzpListBox : public TCustomControl {
    ZP_CLASS(TzpListBox, TCustomControl)
public:
    TzpListBox(TComponent* owner, TzpSkinCustomListBox* frame);
    ~TzpListBox() override;

    TStringList* Items() { return &m_items; }
    const TStringList* Items() const { return &m_items; }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value);
    int TopIndex() const { return m_topIndex; }
    void SetTopIndex(int value);
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int value);
    // Whole rows that fit.
    int VisibleRows() const;
    // The row under a client point, or -1.
    int ItemAt(TPoint p) const;
    TRect ItemRect(int index) const;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;

private:
    void ItemsChanged();
    void MoveSelection(int index);
    void InvalidateRow(int index);

    TzpSkinCustomListBox* m_frame;
    TStringList m_items;
    int m_itemIndex = -1;
    int m_topIndex = 0;
    int m_itemHeight = 20;
};

using TzpDrawItemEvent
    = std::function<void(TObject* sender, TCanvas* canvas, int index, TzpListRowState state, TRect r)>;

class TzpSkinCustomListBox : public TzpSkinCustomControl {
    ZP_CLASS(TzpSkinCustomListBox, TzpSkinCustomControl)
public:
    explicit TzpSkinCustomListBox(TComponent* owner);
    ~TzpSkinCustomListBox() override;

    TStrings* Items() { return m_list->Items(); }
    int ItemIndex() const { return m_list->ItemIndex(); }
    void SetItemIndex(int value);
    int TopIndex() const { return m_list->TopIndex(); }
    int ItemHeight() const { return m_list->ItemHeight(); }
    bool UseSkinItemHeight() const { return m_useSkinItemHeight; }
    void SetUseSkinItemHeight(bool value);
    int DefaultItemHeight() const { return m_defaultItemHeight; }
    void SetDefaultItemHeight(int value);
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int value);
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);

    TzpListBox* ListBox() const { return m_list; }
    TzpSkinScrollBar* VScrollBar() const { return m_vScroll; }

    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;
    void Loaded() override;

    TNotifyEvent OnListBoxClick;
    TNotifyEvent OnListBoxDblClick;
    TKeyEvent OnListBoxKeyDown;
    TzpDrawItemEvent OnDrawItem;

    static void DefineClassProperties(TPropertyTable<TzpSkinCustomListBox>& p);

protected:
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TzpListBox;
    const TzpDataSkinListBox* ListDescription() const;
    void ApplySkin();
    void LayoutParts();
    TRect ListArea() const;
    void SyncScrollBar();
    void HeightForRows();
    void PaintRows(DC& dc);
    FontSpec RowFont() const;

    TzpListBox* m_list = nullptr; // owned as a component of this control
    TzpSkinScrollBar* m_vScroll = nullptr; // likewise, only while needed
    bool m_useSkinItemHeight = true;
    int m_defaultItemHeight = 20;
    int m_rowCount = 0;
    TCustomImageList* m_images = nullptr;
    std::unique_ptr<TChangeLink> m_imagesLink; // the rows follow images added later
    int m_imageIndex = -1;
    bool m_syncing = false;
    int m_loadedItemIndex = -1; // ItemIndex read before the items
};

class TzpSkinListBox : public TzpSkinCustomListBox {
    ZP_CLASS(TzpSkinListBox, TzpSkinCustomListBox)
public:
    using TzpSkinCustomListBox::TzpSkinCustomListBox;
};

} // namespace zp
