// The skinned list box. Index:
//   1. TzpListBox: the list itself (selection, top row, keys, mouse, wheel, paint of its rows)
//   2. TzpSkinCustomListBox: properties, skin, layout, scroll-bar synchronisation, frame and rows

#include "controls/SkinListBox.h"

#include "controls/SkinScrollBar.h"
#include "graphics/SkinBlit.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/ImgList.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

// ---- 1. TzpListBox ---------------------------------------------------------------------------

TzpListBox::TzpListBox(TComponent* owner, TzpSkinCustomListBox* frame)
    : TCustomControl(owner)
    , m_frame(frame)
{
    // csOpaque together with WM_ERASEBKGND returning 1 means nothing clears the list before Paint,
    // so PaintRows must cover every pixel, both the rows and the area below them.
    m_controlStyle = TControlStyle {csOpaque};
    SetTabStop(true);
    // Every edit of the items goes through ItemsChanged, which keeps the selection and the top row
    // within the new count.
    m_items.OnChange = [this] { ItemsChanged(); };
}

// The handler is cleared so that no change notice reaches ItemsChanged once destruction has begun.
TzpListBox::~TzpListBox() { m_items.OnChange = nullptr; }

// Only whole rows count: a height of 95 with 20-pixel rows gives 4.
int TzpListBox::VisibleRows() const { return m_itemHeight > 0 ? std::max(0, Height() / m_itemHeight) : 0; }

TRect TzpListBox::ItemRect(int index) const
{
    // Rows above the top row get negative tops. Index 2 with top row 5 and 20-pixel rows gives y =
    // -60.
    return TRect::FromSize(0, (index - m_topIndex) * m_itemHeight, Width(), m_itemHeight);
}

int TzpListBox::ItemAt(TPoint p) const
{
    // A negative y must be rejected here because integer division truncates toward zero: -5 / 20
    // is 0, which would hit the top row. Points below the last item give -1 through the count
    // check.
    if (m_itemHeight <= 0 || p.y < 0 || p.x < 0 || p.x >= Width())
        return -1;
    const int i = m_topIndex + p.y / m_itemHeight;
    return i < m_items.Count() ? i : -1;
}

void TzpListBox::InvalidateRow(int index)
{
    // Index -1 means no selection, so nothing is redrawn.
    if (index < 0 || !HandleAllocated())
        return;
    const TRect r = ItemRect(index);
    InvalidateRect(Handle(), &r, false);
}

void TzpListBox::SetItemHeight(int value)
{
    // The height is at least 1, so VisibleRows, ItemAt and PaintRows never divide by zero.
    // SetTopIndex is called with the same top row only to clamp it to the new last possible top.
    // It returns early when the value does not change, so the full Invalidate that follows is
    // still needed.
    value = std::max(1, value);
    if (value == m_itemHeight)
        return;
    m_itemHeight = value;
    SetTopIndex(m_topIndex);
    Invalidate();
}

void TzpListBox::SetTopIndex(int value)
{
    // The last top row leaves the final item at the bottom. With 10 items and 4 visible rows it is
    // 6; with fewer items than rows it is 0.
    const int last = std::max(0, m_items.Count() - VisibleRows());
    value = std::clamp(value, 0, last);
    if (value == m_topIndex)
        return;
    m_topIndex = value;
    Invalidate();
    m_frame->SyncScrollBar();
}

void TzpListBox::SetItemIndex(int value)
{
    // With no items the range is -1 ... -1, so any value clears the selection.
    value = std::clamp(value, -1, m_items.Count() - 1);
    const int old = m_itemIndex;
    m_itemIndex = value;
    // Brought into view; a scroll repaints the rows, otherwise only the two rows change.
    const int top = m_topIndex;
    // The number of rows is at least 1, so a list shorter than one row still scrolls the selection
    // to the top. For example, with top row 0, 4 visible rows and value 6, the top row becomes 3
    // and row 6 sits last.
    if (value >= 0) {
        if (value < m_topIndex)
            SetTopIndex(value);
        else if (const int rows = std::max(1, VisibleRows()); value >= m_topIndex + rows)
            SetTopIndex(value - rows + 1);
    }
    if (top == m_topIndex && old != value) {
        InvalidateRow(old);
        InvalidateRow(value);
    }
}

void TzpListBox::MoveSelection(int index)
{
    // An empty list fires no click event.
    if (m_items.Count() == 0)
        return;
    index = std::clamp(index, 0, m_items.Count() - 1);
    // Only a real move fires OnListBoxClick, so holding Up on row 0 raises nothing.
    if (index == m_itemIndex)
        return;
    SetItemIndex(index);
    if (m_frame->OnListBoxClick)
        m_frame->OnListBoxClick(m_frame);
}

void TzpListBox::ItemsChanged()
{
    // When items are removed past the selection, it drops to the last item, or to -1 once the list
    // is empty. No click event is fired here.
    if (m_itemIndex >= m_items.Count())
        m_itemIndex = m_items.Count() - 1;
    const int last = std::max(0, m_items.Count() - VisibleRows());
    if (m_topIndex > last)
        m_topIndex = last;
    Invalidate();
    m_frame->SyncScrollBar();
}

void TzpListBox::Paint()
{
    if (HDC dc = Canvas()->Handle())
        m_frame->PaintRows(*dc);
}

void TzpListBox::WndProc(TMessage& m)
{
    // Focus changes and user events can destroy this control. The token then reads false, and the
    // handler returns before touching any member.
    auto alive = AliveToken();
    switch (m.Msg) {
    case WM_ERASEBKGND:
        m.Result = 1;
        return;
    case WM_LBUTTONDOWN: {
        // Focus comes first, since the focus messages it sends can run user code that ends the
        // control.
        if (CanFocus() && !Focused())
            SetFocus();
        if (!*alive)
            return;
        const int i = ItemAt(LParamToPoint(m.LParam));
        if (i >= 0 && i != m_itemIndex) {
            SetItemIndex(i);
        }
        // A click on a row fires even when that row is already selected, unlike keyboard moves,
        // which fire only on change.
        if (i >= 0 && m_frame->OnListBoxClick)
            m_frame->OnListBoxClick(m_frame);
        if (!*alive)
            return;
        break;
    }
    case WM_LBUTTONDBLCLK:
        if (m_frame->OnListBoxDblClick)
            m_frame->OnListBoxDblClick(m_frame);
        return;
    // Claiming the arrows keeps the form's focus navigation from taking them, so they arrive here
    // as WM_KEYDOWN.
    case CM_WANTSPECIALKEY:
        if (m.WParam == VK_UP || m.WParam == VK_DOWN || m.WParam == VK_LEFT || m.WParam == VK_RIGHT) {
            m.Result = 1;
            return;
        }
        break;
    case WM_KEYDOWN: {
        WORD key = WORD(m.WParam);
        // The handler gets the key by reference. Setting it to 0 swallows the key before the
        // list's own handling.
        if (m_frame->OnListBoxKeyDown) {
            m_frame->OnListBoxKeyDown(m_frame, key, KeyboardStateToShiftState());
            if (!*alive || key == 0)
                return;
        }
        const int page = std::max(1, VisibleRows());
        // With no selection the start is one above the top row. With top row 3, Down selects 3 and
        // Up selects 1. PageDown from row 2 with 5 visible rows goes to 6, and MoveSelection
        // clamps to the items.
        const int at = m_itemIndex < 0 ? m_topIndex - 1 : m_itemIndex;
        switch (key) {
        case VK_UP:
        case VK_LEFT:
            MoveSelection(at - 1);
            return;
        case VK_DOWN:
        case VK_RIGHT:
            MoveSelection(at + 1);
            return;
        case VK_PRIOR:
            MoveSelection(at - page + 1);
            return;
        case VK_NEXT:
            MoveSelection(at + page - 1);
            return;
        case VK_HOME:
            MoveSelection(0);
            return;
        case VK_END:
            MoveSelection(m_items.Count() - 1);
            return;
        default:
            break;
        }
        break;
    }
    // A standard notch is WHEEL_DELTA. A delta of 120 moves up 3 rows and -240 moves down 6, while
    // a partial delta such as 60 divides to 0 and does nothing. SetTopIndex clamps the result.
    case WM_MOUSEWHEEL:
        // Three rows a notch; the selection stays.
        SetTopIndex(m_topIndex - GET_WHEEL_DELTA_WPARAM(m.WParam) / WHEEL_DELTA * 3);
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The selected row is drawn differently with and without focus (TzpListRowState::focused).
        InvalidateRow(m_itemIndex);
        break;
    case WM_SIZE:
        // Default handling runs first so that Height already holds the new size when the visible
        // rows are recounted for the scroll bar.
        TCustomControl::WndProc(m);
        if (*alive)
            m_frame->SyncScrollBar();
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

// ---- 2. TzpSkinCustomListBox -----------------------------------------------------------------

void TzpSkinCustomListBox::DefineClassProperties(TPropertyTable<TzpSkinCustomListBox>& p)
{
    using T = TzpSkinCustomListBox;
    // Each entry gives the stored name, the getter, the setter and the default, which matches the
    // member's initial value.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "listbox");
    p.Strings("Items", &T::Items);
    p.Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1);
    p.Boolean("UseSkinItemHeight", &T::UseSkinItemHeight, &T::SetUseSkinItemHeight, true);
    p.Integer("DefaultItemHeight", &T::DefaultItemHeight, &T::SetDefaultItemHeight, 20);
    p.Integer("RowCount", &T::RowCount, &T::SetRowCount, 0);
    p.Reference<TCustomImageList>("Images", &T::Images, &T::SetImages);
    p.Integer("ImageIndex", &T::ImageIndex, &T::SetImageIndex, -1);
    // The events are kept as names in EventNames and bound to the handler members in Loaded.
    for (const char* e : {"OnListBoxClick", "OnListBoxDblClick", "OnListBoxKeyDown", "OnDrawItem"})
        p.Event(
            e, [e](const T& c) { return c.EventNames().Get(e); },
            [e](T& c, const std::string& v) { c.EventNames().Set(e, v); });
}

TzpSkinCustomListBox::TzpSkinCustomListBox(TComponent* owner)
    : TzpSkinCustomControl(owner)
{
    SetSkinDataName("listbox");
    m_controlStyle = TControlStyle {csOpaque, csAcceptsControls};
    DefaultFont()->SetColor(clWindowText);
    StoreBounds(0, 0, 120, 120);
    // The list is owned as a component of this control. The skin is applied later, because
    // ApplySkin does nothing while loading.
    m_list = new TzpListBox(this, this);
    m_list->SetParent(this);
    m_list->SetItemHeight(m_defaultItemHeight);
    LayoutParts();
}

TzpSkinCustomListBox::~TzpSkinCustomListBox()
{
    // Without this call the image list would keep notifying a destroyed control.
    if (m_images)
        m_images->RemoveFreeNotification(this);
}

void TzpSkinCustomListBox::Loaded()
{
    TzpSkinCustomControl::Loaded();
    EventNames().Bind(this, "OnListBoxClick", OnListBoxClick);
    EventNames().Bind(this, "OnListBoxDblClick", OnListBoxDblClick);
    EventNames().Bind(this, "OnListBoxKeyDown", OnListBoxKeyDown);
    EventNames().Bind(this, "OnDrawItem", OnDrawItem);
    ApplySkin();
    // An ItemIndex read from the resource is applied only here, after the items are in place.
    if (m_loadedItemIndex >= 0)
        m_list->SetItemIndex(m_loadedItemIndex);
}

void TzpSkinCustomListBox::Notification(TComponent* component, TOperation operation)
{
    TzpSkinCustomControl::Notification(component, operation);
    // The pointers are cleared so that later calls, which all test them, never reach a freed
    // component.
    if (operation != opRemove)
        return;
    if (component == m_images)
        m_images = nullptr;
    if (component == m_vScroll)
        m_vScroll = nullptr;
    if (component == m_list)
        m_list = nullptr;
}

const TzpDataSkinListBox* TzpSkinCustomListBox::ListDescription() const
{
    // The result is nullptr when there is no description or it is not a list box description.
    // Callers then use the built-in look.
    return dynamic_cast<const TzpDataSkinListBox*>(Description());
}

void TzpSkinCustomListBox::SetItemIndex(int value)
{
    if (ComponentState().Contains(csLoading))
        m_loadedItemIndex = value; // the items may come later in the resource
    else
        m_list->SetItemIndex(value);
}

void TzpSkinCustomListBox::SetUseSkinItemHeight(bool value)
{
    m_useSkinItemHeight = value;
    ApplySkin();
}

void TzpSkinCustomListBox::SetDefaultItemHeight(int value)
{
    m_defaultItemHeight = std::max(1, value);
    ApplySkin();
}

void TzpSkinCustomListBox::SetRowCount(int value)
{
    m_rowCount = std::max(0, value);
    ApplySkin();
}

void TzpSkinCustomListBox::SetImages(TCustomImageList* value)
{
    SetReference(this, m_images, value);
    // When the image list changes, the list is repainted, which picks up images added later.
    FollowImageList(m_imagesLink, value, [this] {
        if (m_list)
            m_list->Invalidate();
    });
}

void TzpSkinCustomListBox::SetImageIndex(int value)
{
    m_imageIndex = value;
    if (m_list)
        m_list->Invalidate();
}

void TzpSkinCustomListBox::ChangeSkinData()
{
    TzpSkinCustomControl::ChangeSkinData();
    ApplySkin();
}

void TzpSkinCustomListBox::ApplySkin()
{
    // ApplySkin is deferred while loading; Loaded calls it afterwards.
    if (!m_list || ComponentState().Contains(csLoading))
        return;
    LoadSkinDescription();
    const auto* d = ListDescription();
    // The skin's item height is used only with a description, UseSkinItemHeight set and a positive
    // height. Otherwise DefaultItemHeight applies.
    m_list->SetItemHeight(
        d && m_useSkinItemHeight && d->itemrect.Height() > 0 ? d->itemrect.Height() : m_defaultItemHeight);
    if (m_vScroll) {
        // Without a description the bar gets an empty skin name.
        m_vScroll->SetSkinDataName(d ? d->vscrollbarname : std::string());
        m_vScroll->SetSkinData(SkinData());
        m_vScroll->ChangeSkinData();
    }
    // A nonzero RowCount resizes the control before layout, so the list area is the one that fits
    // those rows.
    if (m_rowCount != 0)
        HeightForRows();
    LayoutParts();
    SyncScrollBar();
    m_list->Invalidate();
    Invalidate();
}

void TzpSkinCustomListBox::HeightForRows()
{
    const auto* d = ListDescription();
    const int rows = m_rowCount * m_list->ItemHeight();
    // skinrect height minus the client part's height is the frame margin. With a skin 100 high, a
    // client part from 5 to 95 and 5 rows of 20, the height is 100 + 100 + 5 - 95 = 110. The
    // built-in look adds 4 for its 2-pixel border.
    const int h = d ? d->skinrect.Height() + rows + d->clientrect.top - d->clientrect.bottom : rows + 4;
    if (h != Height())
        SetBounds(Left(), Top(), Width(), h);
}

TRect TzpSkinCustomListBox::ListArea() const
{
    const auto* d = ListDescription();
    if (!d)
        return TRect(2, 2, Width() - 2, Height() - 2);
    TRect L = d->clientrect;
    // The client part stretches by the amount the control exceeds the skin. With client right 95,
    // a skin 100 wide and a control 150 wide, right becomes 145.
    L.right += Width() - d->skinrect.Width();
    L.bottom += Height() - d->skinrect.Height();
    return L;
}

void TzpSkinCustomListBox::LayoutParts()
{
    if (!m_list)
        return;
    const TRect L = ListArea();
    TRect list = L;
    if (m_vScroll) {
        if (ListDescription()) {
            const int w = m_vScroll->Width();
            // With a description the bar sits at the right edge of the list area, and the list
            // narrows by the bar's width. The built-in look uses a fixed 19-pixel bar at Width -
            // 20.
            m_vScroll->SetBounds(L.right - w, L.top, w, L.Height());
            list.right -= w;
        } else {
            m_vScroll->SetBounds(Width() - 20, L.top, 19, L.Height());
            list.right = Width() - 20;
        }
    }
    // These lines keep the list's size from going negative when the control is smaller than its
    // margins.
    list.right = std::max(list.left, list.right);
    list.bottom = std::max(list.top, list.bottom);
    m_list->SetBounds(list.left, list.top, list.Width(), list.Height());
}

void TzpSkinCustomListBox::SetBounds(int left, int top, int width, int height)
{
    // The visible rows can change with the height, so the bar's need and range are checked again.
    TzpSkinCustomControl::SetBounds(left, top, width, height);
    LayoutParts();
    SyncScrollBar();
}

void TzpSkinCustomListBox::SyncScrollBar()
{
    // m_syncing stops reentry. Creating the bar lays the list out again, which sends WM_SIZE, and
    // moving the bar can call SetTopIndex, and both lead back here.
    if (!m_list || m_syncing || ComponentState().Contains(csLoading))
        return;
    m_syncing = true;
    const int count = m_list->Items()->Count();
    const int visible = m_list->VisibleRows();
    // No bar appears when RowCount equals the item count, since the height was fitted to exactly
    // those rows.
    if (count > visible && (m_rowCount == 0 || m_rowCount != count)) {
        if (!m_vScroll) {
            m_vScroll = new TzpSkinScrollBar(this);
            m_vScroll->SetKind(sbVertical);
            const auto* d = ListDescription();
            m_vScroll->SetSkinDataName(d ? d->vscrollbarname : "vscrollbar");
            m_vScroll->SetBounds(0, 0, 19, 100);
            m_vScroll->SetParent(this);
            m_vScroll->OnChange = [this](TObject*) {
                if (m_list && m_vScroll)
                    m_list->SetTopIndex(m_vScroll->Position());
            };
            if (SkinData())
                m_vScroll->SetSkinData(SkinData());
            LayoutParts();
        }
        // The range is 0 ... Count - 1 with a page of the visible rows. With 10 items, 4 rows and
        // top row 6, the position is 6 and the page reaches row 9.
        m_vScroll->SetParams(0, count - 1, m_list->VisibleRows(), m_list->TopIndex());
        m_vScroll->SetLargeChange(std::max(1, m_list->VisibleRows()));
    } else if (m_vScroll) {
        // The member is cleared before Release so that the notification and LayoutParts already
        // see no bar, and the list takes back the full width.
        TzpSkinScrollBar* bar = m_vScroll;
        m_vScroll = nullptr;
        bar->Release();
        LayoutParts();
    }
    m_syncing = false;
}

FontSpec TzpSkinCustomListBox::RowFont() const
{
    const auto* d = ListDescription();
    // The skin's font is used only when there is a description and UseSkinFont is set.
    if (d && UseSkinFont())
        return SkinFontSpec(d->fontname, d->fontheight, d->fontstyle);
    return DefaultFont()->Spec();
}

void TzpSkinCustomListBox::DrawDefaultImage(Bitmap& bitmap)
{
    DC dc(&bitmap);
    const TRect all(0, 0, bitmap.Width(), bitmap.Height());
    dc.FillRect(all, clWindow);
    dc.FrameRect(all, clBtnShadow);
}

void TzpSkinCustomListBox::DrawSkinImage(Bitmap& bitmap)
{
    const auto* d = ListDescription();
    if (!d) {
        DrawDefaultImage(bitmap);
        return;
    }
    TzpSkinCustomControl::DrawSkinImage(bitmap);
    // The caption rect stretches with the width in the same way as the client part.
    if (!d->captionrect.IsEmpty() && !Caption().empty()) {
        DC dc(&bitmap);
        dc.SetFont(SkinFontSpec(d->captionfontname, d->captionfontheight, d->captionfontstyle));
        dc.SetTextColor(d->captionfontcolor);
        dc.SetBkMode(TRANSPARENT);
        TRect r = d->captionrect;
        r.right += Width() - d->skinrect.Width();
        dc.DrawText(Caption(), r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
}

void TzpSkinCustomListBox::PaintRows(DC& dc)
{
    LoadSkinDescription();
    const auto* d = ListDescription();
    const TzpListBox& list = *m_list;
    const int rowH = list.ItemHeight();
    const int count = list.Items()->Count();
    const int first = list.TopIndex();
    // This count includes one partly visible row below the whole rows. With height 95, rows of 20
    // and top row 3, the last row is 7, and it is clipped by count - 1.
    const int last = std::min(count - 1, first + list.Height() / rowH);
    const bool listFocused = const_cast<TzpListBox&>(list).Focused();
    dc.SetFont(RowFont());
    const TRect clip = dc.GetClipBox();
    for (int i = first; i <= last; ++i) {
        const TRect r = list.ItemRect(i);
        // Rows outside the update region are skipped, so an InvalidateRow repaint costs only the
        // two rows.
        if (!clip.Intersects(r))
            continue;
        TzpListRowState s;
        s.selected = i == list.ItemIndex();
        s.focused = s.selected && listFocused;
        std::function<void(DC&, const TRect&)> content;
        if (OnDrawItem) {
            // OnDrawItem takes precedence over the images. The temporary canvas is detached after
            // the call so that it does not keep the DC.
            content = [this, i, s](DC& to, const TRect& t) {
                TCanvas canvas;
                canvas.SetHandle(&to);
                OnDrawItem(this, &canvas, i, s, t);
                canvas.SetHandle(nullptr);
            };
        } else if (m_images) {
            // An ImageIndex of 0 or more puts the same image on every row. Otherwise row i shows
            // image i, and rows past the list's count get no content function.
            const int image = m_imageIndex >= 0 ? m_imageIndex : i;
            if (image < m_images->Count())
                content = [this, image, i](DC& to, const TRect& t) {
                    TCanvas canvas;
                    canvas.SetHandle(&to);
                    // The image is centred vertically, and the text starts 2 pixels after it.
                    m_images->Draw(
                        canvas, t.left, t.top + t.Height() / 2 - m_images->Height() / 2, image, true);
                    canvas.SetHandle(nullptr);
                    TRect text(t.left + m_images->Width() + 2, t.top, t.right, t.bottom);
                    to.DrawText(m_list->Items()->Get(i), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
                };
        }
        // The picture is passed only together with a description.
        DrawListRow(
            dc, r, d, d ? m_picture : nullptr, s, list.Items()->Get(i), DefaultFont()->Color(), content);
    }
    // Below the last row: the window colour, or the description's client part in tiles.
    const int below = (std::max(0, last - first + 1)) * rowH;
    // Rows drawn includes the partial row. With no items, last is -1, so the rest covers the whole
    // list.
    const TRect rest(0, below, list.Width(), list.Height());
    if (rest.IsEmpty() || !clip.Intersects(rest))
        return;
    if (!d || !m_picture || d->clientrect.IsEmpty()) {
        dc.FillRect(rest, clWindow);
        return;
    }
    Bitmap tiles(list.Width(), list.Height(), PixelFormat::Bgr24);
    // The client part is tiled over a list-sized bitmap from its place in the picture, which is
    // offset by skinrect. Only the rest is copied at the same coordinates, so the tiles line up
    // with the list's origin.
    skinblit::Tile(tiles, {0, 0, tiles.Width(), tiles.Height()}, *m_picture,
        d->clientrect.TopLeft() + d->skinrect.TopLeft(), d->clientrect.Width(), d->clientrect.Height());
    DC src(&tiles);
    dc.BitBlt(rest, src, rest.TopLeft());
}

} // namespace zp
