// The skinned MDI tabs bar. Index:
//   1. Properties and options
//   2. Tabs: the skinned form's calls, order, showing a child
//   3. Skin change, height, client rectangle
//   4. Layout and the drop-down buttons
//   5. Painting: background, tabs, add button, close buttons, drop marker
//   6. Mouse

#include "controls/SkinMDITabsBar.h"

#include "controls/SkinMenuSpeedButton.h"
#include "controls/looks/ButtonLook.h"
#include "controls/looks/MdiChildIcon.h"
#include "controls/looks/SkinPart.h"
#include "form/ZephraForm.h"
#include "graphics/SkinText.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

// ---- 1. Properties and options ---------------------------------------------------------------

void TzpSkinMDITabsBar::DefineClassProperties(TPropertyTable<TzpSkinMDITabsBar>& p)
{
    using T = TzpSkinMDITabsBar;
    // Each entry names a stored property with its getter, its setter and a last argument that
    // serves as its default; "tab" is the skin control name the bar uses unless another is set.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "tab");
    p.Reference<TzpZephraForm>("ZephraForm", &T::ZephraForm, &T::SetZephraForm);
    p.Enumeration("TabKind", {"zptkTab", "zptkButton"}, &T::TabKind, &T::SetTabKind, zptkTab);
    p.Boolean("ShowCloseButtons", &T::ShowCloseButtons, &T::SetShowCloseButtons, false);
    p.Boolean("ShowChildIcon", &T::ShowChildIcon, &T::SetShowChildIcon, false);
    p.Boolean("ShowAddButton", &T::ShowAddButton, &T::SetShowAddButton, false);
    p.Boolean("MoveTabs", &T::MoveTabs, &T::SetMoveTabs, true);
    p.Boolean("DblClickChildMove", &T::DblClickChildMove, &T::SetDblClickChildMove, false);
    p.Boolean("SupportChildMenus", &T::SupportChildMenus, &T::SetSupportChildMenus, true);
    p.Boolean("UseSkinSize", &T::UseSkinSize, &T::SetUseSkinSize, true);
    p.Integer("DefaultHeight", &T::DefaultHeight, &T::SetDefaultHeight, 21);
    p.Integer("DefaultTabWidth", &T::DefaultTabWidth, &T::SetDefaultTabWidth, 100);
    p.Integer("MinTabWidth", &T::MinTabWidth, &T::SetMinTabWidth, 0);
    // The six event names are kept as text in EventNames(); Loaded binds each name to its handler
    // member.
    for (const char* e : {"OnAddButtonClick", "OnTabMouseEnter", "OnTabMouseLeave", "OnTabMouseDown",
             "OnTabMouseUp", "OnTabGetDrawParamsEvent"})
        p.Event(
            e, [e](const T& c) { return c.EventNames().Get(e); },
            [e](T& c, const std::string& v) { c.EventNames().Set(e, v); });
}

TzpSkinMDITabsBar::TzpSkinMDITabsBar(TComponent* owner)
    : TzpSkinCustomControl(owner)
{
    // Starts at 150×21 with a default height of 21, matching the defaults given in the property
    // table.
    SetSkinDataName("tab");
    StoreBounds(0, 0, 150, 21);
    SetDefaultHeight(21);
}

TzpSkinMDITabsBar::~TzpSkinMDITabsBar()
{
    // Releases the form reference and, for each child still held, the free notification that
    // AddTab registered.
    SetZephraForm(nullptr);
    for (auto& tab : m_tabs)
        if (tab->Child)
            tab->Child->RemoveFreeNotification(this);
}

void TzpSkinMDITabsBar::Loaded()
{
    // The base class finishes loading first; then each stored event name is bound to its handler
    // member.
    TzpSkinCustomControl::Loaded();
    EventNames().Bind(this, "OnAddButtonClick", OnAddButtonClick);
    EventNames().Bind(this, "OnTabMouseEnter", OnTabMouseEnter);
    EventNames().Bind(this, "OnTabMouseLeave", OnTabMouseLeave);
    EventNames().Bind(this, "OnTabMouseDown", OnTabMouseDown);
    EventNames().Bind(this, "OnTabMouseUp", OnTabMouseUp);
    EventNames().Bind(this, "OnTabGetDrawParamsEvent", OnTabGetDrawParamsEvent);
}

void TzpSkinMDITabsBar::SetZephraForm(TzpZephraForm* value)
{
    if (value == m_zephraForm)
        return;
    // SetReference swaps the reference. The drop-down buttons that exist now get the same form;
    // buttons made later take m_zephraForm when they are created.
    SetReference(this, m_zephraForm, value);
    for (auto* b : {m_allButton, m_hiddenButton})
        if (b)
            b->SetZephraForm(value);
}

void TzpSkinMDITabsBar::Notification(TComponent* component, TOperation operation)
{
    TzpSkinCustomControl::Notification(component, operation);
    // Only removals matter: each of the three component pointers is cleared if it is the one
    // going.
    if (operation != opRemove)
        return;
    if (component == m_zephraForm)
        m_zephraForm = nullptr;
    if (component == m_allButton)
        m_allButton = nullptr;
    if (component == m_hiddenButton)
        m_hiddenButton = nullptr;
    // A child freed without the form telling us takes its tab along: no tab outlives its child.
    // Compared by address: the child is past its own destructor here, no longer a form.
    // No event fires for it: a handler would meet a child that is no longer whole.
    for (auto& tab : m_tabs)
        if (static_cast<TComponent*>(tab->Child) == component) {
            // DropTab erases from m_tabs, so the loop stops here rather than go on over a changed
            // vector.
            DropTab(tab->Child, true);
            break;
        }
}

void TzpSkinMDITabsBar::SetTabKind(TzpSkinMDITabKind value)
{
    // There is no equality check. The height is applied again because BottomBand counts a band
    // only for zptkTab.
    m_tabKind = value;
    if (HasSkin()) {
        ApplyHeight();
        Invalidate();
    }
}

void TzpSkinMDITabsBar::SetShowCloseButtons(bool value)
{
    if (value == m_showCloseButtons)
        return;
    // Only a repaint is needed: DrawBar calls UpdateLayout, which sets the close rectangles again
    // from this flag.
    m_showCloseButtons = value;
    Invalidate();
}

void TzpSkinMDITabsBar::SetShowChildIcon(bool value)
{
    if (value == m_showChildIcon)
        return;
    // Only a repaint is needed: the icon width is taken out of each tab's text area while it is
    // drawn.
    m_showChildIcon = value;
    Invalidate();
}

void TzpSkinMDITabsBar::SetShowAddButton(bool value)
{
    if (value == m_showAddButton)
        return;
    // DrawBar calls UpdateLayout, which hands this flag to LayoutMdiTabs, so the add button's room
    // is worked out again on the next paint.
    m_showAddButton = value;
    Invalidate();
}

void TzpSkinMDITabsBar::SetUseSkinSize(bool value)
{
    if (value == m_useSkinSize)
        return;
    m_useSkinSize = value;
    // While the control is loading, the height and skin are not applied again here.
    if (!ComponentState().Contains(csLoading))
        ChangeSkinData();
}

void TzpSkinMDITabsBar::SetDefaultTabWidth(int value)
{
    // A tab narrower than a pixel would show nothing and could not be hit.
    m_defaultTabWidth = std::max(1, value);
    Invalidate();
}

void TzpSkinMDITabsBar::SetMinTabWidth(int value)
{
    // A negative minimum becomes 0; for example, -5 is stored as 0.
    m_minTabWidth = std::max(0, value);
    Invalidate();
}

// ---- 2. Tabs ---------------------------------------------------------------------------------

TzpMDITab* TzpSkinMDITabsBar::Tabs(int index) const
{
    // Out-of-range indexes, -1 among them, give null, so callers can pass m_hotTab or m_oldHotTab
    // when no tab is meant.
    return index >= 0 && index < TabCount() ? m_tabs[size_t(index)].get() : nullptr;
}

int TzpSkinMDITabsBar::IndexOfChild(const TForm* child) const
{
    // This is a linear search by pointer that returns the position in display order, or -1 when no
    // tab holds the child.
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i]->Child == child)
            return int(i);
    return -1;
}

void TzpSkinMDITabsBar::AddTab(TForm* child)
{
    // Null children and children that already have a tab are ignored, so each child has at most
    // one tab.
    if (!child || IndexOfChild(child) >= 0)
        return;
    auto tab = std::make_unique<TzpMDITab>();
    tab->TabsBar = this;
    tab->Child = child;
    // With this registration, Notification can drop the tab if the child is freed without a
    // RemoveTab call.
    child->FreeNotification(this);
    m_tabs.push_back(std::move(tab));
    // On the first tab this creates the all-children button; if the new tab does not fit, it also
    // creates the hidden-tabs button.
    UpdateDropDownButtons();
    Invalidate();
}

// This is the path for a child that is still whole, so the leave event may fire and the child's
// free notification is removed.
void TzpSkinMDITabsBar::RemoveTab(TForm* child) { DropTab(child, false); }

void TzpSkinMDITabsBar::DropTab(TForm* child, bool childFreed)
{
    const int i = IndexOfChild(child);
    if (i < 0)
        return;
    auto alive = AliveToken();
    // The hover and drag indexes are shifted before the erase so they keep naming the same tabs.
    // For example, with tab 3 hot and tab 1 removed, the hot index becomes 2.
    if (m_hotTab == i) {
        if (!childFreed)
            FireTabEvent(OnTabMouseLeave, i);
        // A false token after the handler stops the method before any member is touched.
        if (!*alive)
            return;
        m_hotTab = m_oldHotTab = -1;
    } else if (m_hotTab > i) {
        --m_hotTab;
    }
    const int at = IndexOfChild(child); // the event may have changed the list
    if (at < 0)
        return;
    // Removing the dragged tab ends both the drag and the press. A dragged tab after the removed
    // one moves down by one.
    if (m_dragged == at) {
        m_dragged = -1;
        m_dragging = m_pressed = false;
    } else if (m_dragged > at) {
        --m_dragged;
    }
    if (!childFreed)
        child->RemoveFreeNotification(this);
    // The erase frees the TzpMDITab itself, so any pointer to it that a handler was given becomes
    // invalid.
    m_tabs.erase(m_tabs.begin() + at);
    UpdateDropDownButtons();
    Invalidate();
}

void TzpSkinMDITabsBar::UpdateActiveTab()
{
    // If there is no parent form or no active MDI child, the method returns early and each tab
    // keeps its Active flag from before.
    TCustomForm* main = GetParentForm(this);
    TCustomForm* active = main ? main->ActiveMDIChild() : nullptr;
    if (!active)
        return;
    for (auto& tab : m_tabs)
        tab->Active = tab->Child == active;
    Invalidate();
}

void TzpSkinMDITabsBar::ClearTabs()
{
    for (auto& tab : m_tabs)
        if (tab->Child)
            tab->Child->RemoveFreeNotification(this);
    // Each index and flag is reset because it pointed into the list that was just emptied.
    m_tabs.clear();
    m_hotTab = m_oldHotTab = m_dragged = -1;
    m_pressed = m_dragging = false;
    // With no tabs left, this drops the all-children button.
    UpdateDropDownButtons();
    Invalidate();
}

void TzpSkinMDITabsBar::ShowChild(TForm* child)
{
    if (!child)
        return;
    // The skinned form keeps the state of a skinned child; a plain child keeps its own.
    if (TzpZephraForm* zf = FindSkinFormComponent(child); zf && zf->WindowState() == wsMinimized)
        zf->SetWindowState(wsNormal);
    else if (!zf && child->WindowState() == wsMinimized)
        child->SetWindowState(wsNormal);
    // A minimized child is restored first, so Show brings up a usable window.
    child->Show();
}

// ---- 3. Skin change, height, client rectangle ------------------------------------------------

const TzpDataSkinTabControl* TzpSkinMDITabsBar::TabDescription() const
{
    // The cast gives null when the skin control is not a tab control, and callers then draw the
    // plain look.
    return dynamic_cast<const TzpDataSkinTabControl*>(Description());
}

int TzpSkinMDITabsBar::BottomBand() const
{
    const auto* d = TabDescription();
    // In tab kind, the skin's clientrect.top is the height of the band under the tabs; a negative
    // value counts as 0. For example, top 3 gives a 3-pixel band, and button kind gives 0.
    return d && m_tabKind == zptkTab ? std::max(0, d->clientrect.top) : 0;
}

void TzpSkinMDITabsBar::UpdateCloseSize()
{
    const auto* d = TabDescription();
    // The skin's close rectangle sets the width, and kMdiTabCloseSize is used when there is no
    // skin or the rectangle is empty.
    m_closeSize = d && !d->closebuttonrect.IsEmpty() ? d->closebuttonrect.Width() : kMdiTabCloseSize;
}

void TzpSkinMDITabsBar::ApplyHeight()
{
    // The description is loaded before it is read, so a skin change made just before is seen here.
    LoadSkinDescription();
    const auto* d = TabDescription();
    int h = Height();
    // With a skin tab height of 20 and a band of 3, the bar becomes 23 high. Otherwise
    // DefaultHeight, for example 21, is used, and a DefaultHeight of 0 or less keeps the current
    // height.
    if (d && m_useSkinSize && !d->tabrect.IsEmpty())
        h = d->tabrect.Height() + BottomBand();
    else if (DefaultHeight() > 0)
        h = DefaultHeight();
    // SetBounds runs only on a real change, which avoids a WM_SIZE that would recreate the layout
    // and the buttons for nothing.
    if (h != Height())
        SetBounds(Left(), Top(), Width(), h);
}

void TzpSkinMDITabsBar::SetSkinData(TzpSkinData* value)
{
    TzpSkinCustomControl::SetSkinData(value);
    // The drop-down buttons follow the bar's skin data so they are drawn from the same skin.
    for (auto* b : {m_allButton, m_hiddenButton})
        if (b)
            b->SetSkinData(value);
}

void TzpSkinMDITabsBar::ChangeSkinData()
{
    // The order matters: the description is loaded first, because the close size and the height
    // both read it.
    LoadSkinDescription();
    UpdateCloseSize();
    ApplyHeight();
    for (auto* b : {m_allButton, m_hiddenButton})
        if (b && b->SkinData() != SkinData())
            b->SetSkinData(SkinData());
    if (!ComponentState().Contains(csLoading))
        Realign();
    Invalidate();
}

void TzpSkinMDITabsBar::AdjustClientRect(TRect& rect)
{
    TzpSkinCustomControl::AdjustClientRect(rect);
    // The drop-down buttons stand over the tabs, not over the band under them.
    LoadSkinDescription();
    // The band is cut off the bottom so the aligned buttons stand only beside the tabs. std::max
    // keeps the rectangle from turning over; for example, a height of 10 with a band of 15 gives
    // an empty rectangle at the top.
    rect.bottom = std::max(rect.top, rect.bottom - BottomBand());
}

// ---- 4. Layout and the drop-down buttons -----------------------------------------------------

const TzpMdiTabsLayout& TzpSkinMDITabsBar::UpdateLayout()
{
    // Recomputes the geometry from the current state on each call and keeps it in m_layout, which
    // painting and hit tests then read.
    LoadSkinDescription();
    TzpMdiTabsLayoutInput in;
    in.width = Width();
    in.height = Height();
    // The tabs are laid out in the height above the band.
    in.tabHeight = Height() - BottomBand();
    in.tabCount = TabCount();
    in.addButton = m_showAddButton;
    in.defaultTabWidth = m_defaultTabWidth;
    in.minTabWidth = m_minTabWidth;
    // The drag offset shifts a tab only during a real drag, not during a press that has not moved
    // yet.
    in.dragged = m_dragging ? m_dragged : -1;
    in.dragOffset = m_dragOffset;
    m_layout = LayoutMdiTabs(in);
    const auto* d = HasSkin() ? TabDescription() : nullptr;
    // A skin close rectangle gives the close button its height; otherwise the button is a square
    // of m_closeSize.
    const int closeHeight = d && !d->closebuttonrect.IsEmpty() ? d->closebuttonrect.Height() : m_closeSize;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        TzpMDITab& tab = *m_tabs[i];
        tab.ObjectRect = m_layout.tabs[i];
        // A tab that was given an empty rectangle did not fit. It counts as hidden and appears in
        // the hidden-tabs menu.
        tab.Visible = !tab.ObjectRect.IsEmpty();
        // CloseRect is relative to the tab, and hit tests move it by ObjectRect's top-left corner.
        tab.CloseRect = m_showCloseButtons && tab.Visible
            ? MdiTabCloseRect(tab.ObjectRect.Width(), tab.ObjectRect.Height(), m_closeSize, closeHeight)
            : TRect();
    }
    return m_layout;
}

int TzpSkinMDITabsBar::DropIndex()
{
    // Gives -1 when no drag is under way; otherwise it gives the target index for the current
    // offset, taken from a fresh layout.
    if (!m_dragging)
        return -1;
    return MdiTabDropIndex(UpdateLayout(), m_dragged, m_dragOffset);
}

void TzpSkinMDITabsBar::UpdateDropDownButtons()
{
    // No buttons are created or dropped while the bar is being destroyed or shown in the designer.
    if (ComponentState().Contains(csDestroying) || ComponentState().Contains(csDesigning))
        return;
    auto make = [this](int arrow, TAlign align, bool hiddenOnly) {
        // The bar owns each button, and each is aligned to one side of the client rectangle that
        // AdjustClientRect limits.
        auto* b = new TzpSkinMenuSpeedButton(this);
        b->SetArrowDirection(arrow);
        b->SetWidth(kMdiTabsDropDownWidth);
        b->SetAlign(align);
        b->SetZephraForm(m_zephraForm);
        b->SetParent(this);
        if (SkinData())
            b->SetSkinData(SkinData());
        // The menu is filled at popup time, so it lists the tabs as they are when it opens.
        b->OnBeforePopup = [this, hiddenOnly, b](TObject*) { FillChildrenMenu(b, hiddenOnly); };
        // This lets Notification clear the member if the button is freed some other way.
        b->FreeNotification(this);
        return b;
    };
    auto drop = [](TzpSkinMenuSpeedButton*& b) {
        if (!b)
            return;
        TzpSkinMenuSpeedButton* gone = b;
        // The member is cleared before the button is hidden, so a call that comes back in sees no
        // button to drop again.
        b = nullptr;
        gone->SetVisible(false);
        // It may be the one whose popup chose the child that went: freed once dispatch unwinds.
        FreeDeferred(gone);
    };
    // The all-children button exists exactly while there is at least one tab.
    if (!m_tabs.empty() && !m_allButton)
        m_allButton = make(zpadDown, alLeft, false);
    else if (m_tabs.empty())
        drop(m_allButton);
    // The hidden-tabs button exists exactly while the layout reports tabs that did not fit.
    const bool hidden = UpdateLayout().hidden > 0;
    if (hidden && !m_hiddenButton)
        m_hiddenButton = make(zpadRight, alRight, true);
    else if (!hidden)
        drop(m_hiddenButton);
}

void TzpSkinMDITabsBar::FillChildrenMenu(TzpSkinMenuSpeedButton* button, bool hiddenOnly)
{
    TPopupMenu* menu = button->SkinPopupMenu();
    if (!menu)
        return;
    // The old items are cleared and the layout is recomputed, so the Visible flags match the
    // current width.
    menu->Items()->Clear();
    UpdateLayout();
    const char* suffix = hiddenOnly ? "_ZPFCHILDITEMBARHIDE" : "_ZPFCHILDITEMBAR";
    for (auto& tab : m_tabs) {
        if (hiddenOnly && tab->Visible)
            continue;
        TForm* child = tab->Child;
        auto* item = new TMenuItem(menu);
        try {
            // The suffix differs between the two menus.
            item->SetName(child->Name() + suffix);
        } catch (const std::exception&) {
            // A child without a usable name still gets its line; the item finds it by the tab.
        }
        item->SetCaption(child->Caption());
        item->SetRadioItem(true);
        // The active child's item shows as checked.
        item->SetChecked(tab->Active);
        // The closure keeps the child pointer rather than a tab index, because the tabs may be
        // reordered while the menu is open.
        item->OnClick = [this, child, alive = AliveToken()](TObject*) {
            // The child is looked up again: it may have gone while the popup was open.
            if (*alive && IndexOfChild(child) >= 0)
                ShowChild(child);
        };
        menu->Items()->Add(item);
    }
}

// ---- 5. Painting -----------------------------------------------------------------------------

namespace {

const TzpDataSkinButtonControl* FindButtonDescription(
    const TzpSkinData& skin, const std::string& name, const Bitmap** picture)
{
    *picture = nullptr;
    // Returns null when no skin control has that name or when it is not a button control. The
    // picture stays null if its index falls outside the active pictures.
    const int i = skin.FindSkinControl(name);
    if (i < 0)
        return nullptr;
    const auto* d = dynamic_cast<const TzpDataSkinButtonControl*>(skin.SkinControls()[size_t(i)].get());
    if (d) {
        const auto& pictures = skin.ActivePictures();
        const int pi = d->pictureindex;
        if (pi >= 0 && size_t(pi) < pictures.size())
            *picture = pictures[size_t(pi)].get();
    }
    return d;
}

const Bitmap* PictureOf(const TzpSkinData& skin, int index)
{
    const auto& pictures = skin.ActivePictures();
    // Any index outside the active pictures, -1 among them, gives null.
    return index >= 0 && size_t(index) < pictures.size() ? pictures[size_t(index)].get() : nullptr;
}

TzpMdiPartState PartState(bool hot, bool pressed)
{
    // A press counts only while the pointer is over the part, so a press dragged off it is drawn
    // as Normal.
    if (pressed && hot)
        return TzpMdiPartState::Pressed;
    return hot ? TzpMdiPartState::Hot : TzpMdiPartState::Normal;
}

} // namespace

void TzpSkinMDITabsBar::DrawDefaultImage(Bitmap& bitmap) { DrawBar(bitmap, false); }

// The skinned look is used only when the skin control is a tab control; otherwise DrawBar paints
// the plain one.
void TzpSkinMDITabsBar::DrawSkinImage(Bitmap& bitmap) { DrawBar(bitmap, TabDescription() != nullptr); }

void TzpSkinMDITabsBar::DrawBar(Bitmap& bitmap, bool skinned)
{
    // The close size and the drop-down buttons are brought up to date at each paint, so they
    // follow skin and width changes.
    UpdateCloseSize();
    UpdateDropDownButtons();
    DC dc(&bitmap);
    const int w = bitmap.Width(), h = bitmap.Height();
    const auto* d = skinned ? TabDescription() : nullptr;
    const Bitmap* picture = d ? PictureOf(*SkinData(), d->pictureindex) : nullptr;
    // The background is chosen in order: with no description, a face-color fill; with transparent
    // MDI tabs, the parent's background over that fill; with a skin picture, the skin background;
    // otherwise the face color.
    if (!d) {
        dc.FillRect({0, 0, w, h}, clBtnFace);
    } else if (SkinData()->FormInfo().mditabstransparent) {
        dc.FillRect({0, 0, w, h}, clBtnFace);
        PaintParentBackground(this, dc);
    } else if (picture) {
        DrawSkinMdiTabsBackground(dc, *picture, *d, w, h, h - BottomBand(), m_tabKind == zptkTab);
    } else {
        dc.FillRect({0, 0, w, h}, clBtnFace);
    }

    // The layout is recomputed so the add button and the tabs are drawn where hit tests will find
    // them.
    UpdateLayout();
    DrawAddButton(dc, skinned);
    const int dragged = m_dragging ? m_dragged : -1;
    for (int i = 0; i < TabCount(); ++i)
        if (i != dragged && m_tabs[size_t(i)]->Visible)
            DrawTab(dc, *m_tabs[size_t(i)], skinned);
    // The dragged tab is drawn last, so it lies over the tabs it passes.
    if (dragged >= 0 && m_tabs[size_t(dragged)]->Visible) {
        DrawTab(dc, *m_tabs[size_t(dragged)], skinned);
        const int drop = MdiTabDropIndex(m_layout, dragged, m_dragOffset);
        if (drop >= 0) {
            const TRect& target = m_layout.tabs[size_t(drop)];
            // The marker goes on the side the tab will move to. For example, dragging tab 3 to
            // index 1 marks tabs[1].left, and dragging tab 1 to index 3 marks tabs[3].right.
            DrawMdiDropMarker(bitmap, drop < dragged ? target.left : target.right, h);
        }
    }
}

void TzpSkinMDITabsBar::DrawTab(DC& barDC, TzpMDITab& tab, bool skinned)
{
    // The tab is composed in its own bitmap of the tab's size and then copied into the bar. A
    // zero-sized tab is skipped.
    const int w = tab.ObjectRect.Width(), h = tab.ObjectRect.Height();
    if (w <= 0 || h <= 0)
        return;
    const TzpDataSkinTabControl* d = skinned ? TabDescription() : nullptr;
    const Bitmap* picture = d ? PictureOf(*SkinData(), d->pictureindex) : nullptr;
    const int closeRoom = m_showCloseButtons ? m_closeSize : 0;
    Bitmap image(w, h, PixelFormat::Bgr24);
    TRect text;
    TColor color = DefaultFont()->Color();

    const Bitmap* buttonPicture = nullptr;
    // A skinned bar in button kind draws each tab as the skin's "resizebutton"; if that control is
    // missing, it falls through to the tab picture or the plain fill.
    const TzpDataSkinButtonControl* button = d && m_tabKind == zptkButton
        ? FindButtonDescription(*SkinData(), "resizebutton", &buttonPicture)
        : nullptr;
    if (button) {
        // A button per child: pressed for the active child, hot under the pointer.
        DC dc(&image);
        dc.FillRect(image.Bounds(), clBtnFace);
        const TzpMdiPartState state = tab.Active ? TzpMdiPartState::Pressed
            : tab.MouseIn                        ? TzpMdiPartState::Hot
                                                 : TzpMdiPartState::Normal;
        DrawSkinMdiButtonFace(dc, buttonPicture, *button, image.Bounds(), state);
        color = MdiButtonFontColor(*button, state);
        const TRect R = button->skinrect, C = button->clientrect;
        // The text keeps the skin button's client insets at the new size. For example, with a skin
        // width of 40, C.right at 34 and a tab 100 wide, text.right is 94.
        text = {C.left, C.top, w - (R.Width() - C.right), h - (R.Height() - C.bottom)};
        if (m_showCloseButtons)
            text.right -= closeRoom + 3;
    } else if (d && picture) {
        const TRect normal = d->tabrect;
        // An empty active or mouse-in rectangle falls back to the normal tab picture.
        const TRect S = tab.Active ? (d->activetabrect.IsEmpty() ? normal : d->activetabrect)
            : tab.MouseIn          ? (d->mouseintabrect.IsEmpty() ? normal : d->mouseintabrect)
                                   : normal;
        color = tab.Active ? d->focusfontcolor : tab.MouseIn ? d->mouseinfontcolor : d->fontcolor;
        if (S.IsEmpty()) {
            DC(&image).FillRect(image.Bounds(), clBtnFace);
        } else if (m_useSkinSize) {
            // Three parts: the ends fixed, the middle to the tab's width; as high as the picture
            // (the active tab may be taller and reach into the band).
            ComposeHorzSkinImage(
                d->tableftoffset, d->tabrightoffset, image, d->tabstretcheffect, w, *picture, S);
        } else {
            // Only the inner rectangle stretches: the tab offsets at the sides and a quarter of
            // the normal height at the top and bottom, so a height of 20 keeps 5-pixel edges.
            const int H = normal.Height();
            ComposeStretchedSkinImage(image, *picture, S,
                TRect(d->tableftoffset, H / 4, S.Width() - d->tabrightoffset, S.Height() - H / 4), true);
        }
        // The close button takes closeRoom plus a small gap from the right of the text area.
        if (m_showCloseButtons)
            text = {2, 1, w - closeRoom - 5, h};
        else if (m_useSkinSize)
            text = {d->tableftoffset, 1, w - d->tabrightoffset, h};
        else
            text = {2, 1, w - 2, h};
    } else {
        DC(&image).FillRect(image.Bounds(), PlainMdiTabFill(tab.MouseIn, tab.Active));
        text = m_showCloseButtons ? TRect(2, 0, w - closeRoom - 5, h) : TRect(2, 0, w - 2, h);
    }

    DC dc(&image);
    if (m_showChildIcon) {
        // The icon takes kMdiTabIconWidth from the left of the text area, and the caption starts
        // after it.
        const TRect iconArea(text.left, 0, text.left + kMdiTabIconWidth, h);
        DrawMdiChildIcon(dc, iconArea, tab.Child);
        text.left = iconArea.right;
    }
    const FontSpec font
        = d && UseSkinFont() ? SkinFontSpec(d->fontname, d->fontheight, d->fontstyle) : DefaultFont()->Spec();
    dc.SetFont(font);
    dc.SetTextColor(color);
    dc.SetBkMode(TRANSPARENT);
    std::string caption = tab.Child ? tab.Child->Caption() : std::string();
    // The caption is fitted to the text width before drawing; a negative width counts as 0.
    FitTextToWidth(dc, caption, std::max(0, text.Width()));
    if (OnTabGetDrawParamsEvent) {
        // The handler changes the canvas's font; the caption is drawn with what it leaves.
        TCanvasBinding binding(&dc);
        TCanvas* canvas = binding.Canvas();
        canvas->Font()->SetSpec(font);
        canvas->Font()->SetColor(color);
        OnTabGetDrawParamsEvent(&tab, canvas);
        dc.SetFont(canvas->Font()->Spec());
        dc.SetTextColor(canvas->Font()->Color());
    }
    TRect r = text;
    DrawSkinText(dc, caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (m_showCloseButtons)
        DrawCloseButton(dc, tab, d != nullptr);

    DC from(&image);
    barDC.BitBlt(TRect::FromSize(tab.ObjectRect.left, tab.ObjectRect.top, image.Width(), image.Height()),
        from, {0, 0});
}

void TzpSkinMDITabsBar::DrawCloseButton(DC& dc, const TzpMDITab& tab, bool skinned)
{
    const TRect r = tab.CloseRect;
    if (r.IsEmpty())
        return;
    // The state comes from the hot and pressed flags that the mouse handlers set on the tab.
    const TzpMdiPartState state = PartState(tab.CloseHot, tab.ClosePressed);
    const TzpDataSkinTabControl* d = skinned ? TabDescription() : nullptr;
    if (!d) {
        // Unskinned, the close button is a plain square of kMdiTabCloseSize at CloseRect's corner.
        DrawPlainMdiCloseButton(
            dc, TRect::FromSize(r.left, r.top, kMdiTabCloseSize, kMdiTabCloseSize), tab.CloseHot);
        return;
    }
    // When the tab skin has no close picture, it borrows the "resizetoolbutton" face and draws a
    // cross in text color over it.
    if (d->closebuttonrect.IsEmpty()) {
        const Bitmap* picture = nullptr;
        const auto* button = FindButtonDescription(*SkinData(), "resizetoolbutton", &picture);
        TColor color = clBtnText;
        if (button) {
            DrawSkinMdiButtonFace(dc, picture, *button, r, state);
            color = MdiButtonFontColor(*button, state);
        }
        // The cross is centered on the rectangle: for a 16×16 rectangle at (80,3), it starts at
        // (83,7).
        DrawMdiCloseCross(dc, {r.left + r.Width() / 2 - 5, r.top + r.Height() / 2 - 4}, color);
        return;
    }
    const Bitmap* picture = PictureOf(*SkinData(), d->pictureindex);
    // The close picture for the state is taken from the tab picture and copied at its own size; if
    // either is missing, nothing is drawn.
    const TRect S = MdiTabClosePicture(*d, state);
    if (!picture || S.IsEmpty())
        return;
    DC from(const_cast<Bitmap*>(picture));
    const TRect to = TRect::FromSize(r.left, r.top, S.Width(), S.Height());
    // In transparent mode, pixels of buttontransparentcolor are left out.
    if (d->buttontransparent)
        dc.TransparentBlt(to, from, S, d->buttontransparentcolor);
    else
        dc.BitBlt(to, from, S.TopLeft());
}

void TzpSkinMDITabsBar::DrawAddButton(DC& dc, bool skinned)
{
    const TRect r = m_layout.addButton;
    // Nothing is drawn when the add button is off or the layout gave it no room.
    if (!m_showAddButton || r.IsEmpty())
        return;
    const Bitmap* picture = nullptr;
    const auto* button = skinned ? FindButtonDescription(*SkinData(), "resizetoolbutton", &picture) : nullptr;
    if (!button) {
        DrawPlainMdiAddButton(dc, r, m_addHot);
        return;
    }
    DrawSkinMdiButtonFace(dc, picture, *button, r, PartState(m_addHot, m_addPressed));
    // While hot, the plus sign uses the button's down font color.
    DrawMdiPlusSign(dc, r, m_addHot ? button->downfontcolor : button->fontcolor);
}

// ---- 6. Mouse --------------------------------------------------------------------------------

void TzpSkinMDITabsBar::FireTabEvent(const TzpMDITabEvent& event, int index)
{
    // An unset handler or an index outside the tabs fires nothing.
    if (event && index >= 0 && index < TabCount())
        event(this, m_tabs[size_t(index)].get());
}

void TzpSkinMDITabsBar::SetHotTab(int index)
{
    if (index == m_hotTab)
        return;
    auto alive = AliveToken();
    // m_hotTab is set before the events fire, so the handlers already see the new hot tab.
    const int old = m_hotTab;
    m_oldHotTab = old;
    m_hotTab = index;
    // The old tab gets its leave event before the new tab gets its enter event.
    if (TzpMDITab* t = Tabs(old)) {
        t->MouseIn = false;
        FireTabEvent(OnTabMouseLeave, old);
        if (!*alive)
            return;
    }
    if (TzpMDITab* t = Tabs(m_hotTab)) {
        t->MouseIn = true;
        FireTabEvent(OnTabMouseEnter, m_hotTab);
        if (!*alive)
            return;
    }
    // Only the hot tab's close button can be hot.
    for (int i = 0; i < TabCount(); ++i)
        if (i != m_hotTab)
            m_tabs[size_t(i)]->CloseHot = false;
    Invalidate();
}

void TzpSkinMDITabsBar::PointerMoved(TPoint p)
{
    UpdateLayout();
    // A drag starts at the first move whose x differs from the press, and only when a tab was
    // pressed with MoveTabs on.
    if (m_pressed && m_dragged >= 0 && !m_dragging && p.x != m_dragStartX)
        m_dragging = true;
    if (m_dragging) {
        // While dragging, only the offset changes and hover is not tracked. For example, a press
        // at x 40 and a move to 55 give an offset of 15.
        m_dragOffset = p.x - m_dragStartX;
        Invalidate();
        return;
    }
    auto alive = AliveToken();
    SetHotTab(MdiTabAt(m_layout, p));
    if (!*alive)
        return;
    if (TzpMDITab* t = Tabs(m_hotTab); t && m_showCloseButtons) {
        // CloseRect is relative to the tab, so it is moved into bar coordinates before the test.
        const bool in = t->CloseRect.Translated(t->ObjectRect.TopLeft()).Contains(p);
        if (in != t->CloseHot) {
            t->CloseHot = in;
            // Leaving the close button cancels its press, so a later release does not close the
            // child.
            if (!in)
                t->ClosePressed = false;
            Invalidate();
        }
    }
    const bool addHot = m_showAddButton && m_layout.addButton.Contains(p);
    if (addHot != m_addHot) {
        m_addHot = addHot;
        Invalidate();
    }
}

void TzpSkinMDITabsBar::PointerLeft()
{
    // During a drag the mouse is captured, and a leave event does not end the hover state.
    if (m_dragging)
        return;
    auto alive = AliveToken();
    SetHotTab(-1);
    if (!*alive)
        return;
    // Once the pointer is outside, no close button or add button stays hot or pressed.
    for (auto& tab : m_tabs)
        tab->CloseHot = tab->ClosePressed = false;
    m_addHot = false;
    Invalidate();
}

void TzpSkinMDITabsBar::LeftPressed(TPoint p, bool doubleClick, TShiftState shift)
{
    UpdateLayout();
    // The add button is checked first, then a tab's close button, then the tab itself.
    m_addHot = m_showAddButton && m_layout.addButton.Contains(p);
    if (m_addHot) {
        m_addPressed = true;
        // The mouse is captured so the release arrives here even off the bar; the add-button click
        // fires on that release.
        SetCapture(Handle());
        Invalidate();
        return;
    }
    const int i = MdiTabAt(m_layout, p);
    TzpMDITab* tab = Tabs(i);
    if (!tab)
        return;
    if (m_showCloseButtons && tab->CloseRect.Translated(tab->ObjectRect.TopLeft()).Contains(p)) {
        // The close button holds the press: no drag, the child closes only at a release over it.
        tab->CloseHot = tab->ClosePressed = true;
        SetCapture(Handle());
        Invalidate();
        return;
    }
    auto alive = AliveToken();
    TForm* child = tab->Child;
    // Showing the child may run other code, so the tab is looked up again afterwards by its child.
    ShowChild(child);
    if (!*alive)
        return;
    const int at = IndexOfChild(child);
    if (at < 0)
        return;
    m_pressed = true;
    // m_dragged stays -1 without MoveTabs, so PointerMoved never starts a drag, though m_pressed
    // is still set.
    m_dragged = m_moveTabs ? at : -1;
    m_dragStartX = p.x;
    m_dragOffset = 0;
    SetCapture(Handle());
    // On a double click, a skinned child in the normal state is moved to (0,0) and keeps its size.
    if (doubleClick && m_dblClickChildMove)
        if (TzpZephraForm* zf = FindSkinFormComponent(child); zf && zf->WindowState() == wsNormal)
            child->SetBounds(0, 0, child->Width(), child->Height());
    // The index is looked up again at the call, in case the tabs changed.
    if (OnTabMouseDown && IndexOfChild(child) >= 0)
        OnTabMouseDown(this, mbLeft, shift, m_tabs[size_t(IndexOfChild(child))].get());
}

void TzpSkinMDITabsBar::RightPressed(TPoint p, TShiftState shift)
{
    UpdateLayout();
    TzpMDITab* tab = Tabs(MdiTabAt(m_layout, p));
    if (!tab)
        return;
    auto alive = AliveToken();
    TForm* child = tab->Child;
    // The child's system menu opens only with SupportChildMenus, a form set on the bar, and a
    // skinned child; the point is converted to screen coordinates.
    if (m_supportChildMenus && m_zephraForm)
        if (TzpZephraForm* zf = FindSkinFormComponent(child)) {
            // The child's menu opens through the main form's popups (the child's component sends
            // it there).
            const TPoint at = ClientToScreen(p);
            zf->PopupSystemMenu(at.x, at.y);
        }
    if (!*alive)
        return;
    // The mouse-down event fires whether or not a menu opened, as long as the child still has a
    // tab.
    if (OnTabMouseDown && IndexOfChild(child) >= 0)
        OnTabMouseDown(this, mbRight, shift, m_tabs[size_t(IndexOfChild(child))].get());
}

void TzpSkinMDITabsBar::LeftReleased(TPoint p, TShiftState shift)
{
    auto alive = AliveToken();
    // The release is taken from the capture before anything else, and the flag makes
    // WM_CAPTURECHANGED ignore it.
    if (GetCapture() == Handle()) {
        // Our own release of the capture is no loss of it (WM_CAPTURECHANGED below).
        m_releasingCapture = true;
        ReleaseCapture();
        if (!*alive)
            return;
        m_releasingCapture = false;
    }
    m_pressed = false;
    UpdateLayout();
    if (m_dragging) {
        const int from = m_dragged;
        // The drop target comes from the same layout and offset that the marker was drawn with.
        const int to = MdiTabDropIndex(m_layout, from, m_dragOffset);
        m_dragging = false;
        m_dragged = -1;
        m_dragOffset = 0;
        // A target of -1 or equal to from leaves the order as it was. For example, moving from 1
        // to 3 in A,B,C,D,E gives A,C,D,B,E.
        if (to >= 0 && to != from) {
            auto moved = std::move(m_tabs[size_t(from)]);
            m_tabs.erase(m_tabs.begin() + from);
            m_tabs.insert(m_tabs.begin() + to, std::move(moved));
            // The hover starts afresh at the next move.
            for (auto& tab : m_tabs)
                tab->MouseIn = false;
            m_hotTab = m_oldHotTab = -1;
        }
        Invalidate();
    } else {
        m_dragged = -1;
        const int i = MdiTabAt(m_layout, p);
        // Without a drag, the mouse-up event goes to the tab under the release point, if there is
        // one.
        if (OnTabMouseUp && Tabs(i))
            OnTabMouseUp(this, mbLeft, shift, Tabs(i));
        if (!*alive)
            return;
    }
    if (m_addPressed) {
        m_addPressed = false;
        Invalidate();
        // The add-button click fires only when the release is over the button. Update paints the
        // released look before the handler runs.
        if (m_showAddButton && m_layout.addButton.Contains(p)) {
            Update();
            if (!*alive)
                return;
            if (OnAddButtonClick)
                OnAddButtonClick(this);
            if (!*alive)
                return;
        }
    }
    if (!m_showCloseButtons)
        return;
    UpdateLayout();
    // Only a close button still pressed is acted on, and the child closes only if the release is
    // over that button while it is hot.
    for (auto& tab : m_tabs) {
        if (!tab->ClosePressed)
            continue;
        const bool over = tab->CloseHot && tab->CloseRect.Translated(tab->ObjectRect.TopLeft()).Contains(p);
        tab->CloseHot = tab->ClosePressed = false;
        Invalidate();
        if (over && tab->Child) {
            // Closing may free the child and take the tab along: nothing of it is read afterwards.
            tab->Child->Close();
            return;
        }
    }
}

void TzpSkinMDITabsBar::WndProc(TMessage& m)
{
    // In the designer, every message goes to the base class, so the bar never tracks or reacts to
    // the mouse there.
    if (ComponentState().Contains(csDesigning)) {
        TzpSkinCustomControl::WndProc(m);
        return;
    }
    switch (m.Msg) {
    case WM_MOUSEMOVE: {
        TRACKMOUSEEVENT t;
        // A leave notice is requested on each move, so WM_MOUSELEAVE arrives when the pointer
        // goes.
        t.dwFlags = TME_LEAVE;
        t.hwndTrack = Handle();
        TrackMouseEvent(&t);
        auto alive = AliveToken();
        PointerMoved(LParamToPoint(m.LParam));
        // The message goes to the base class only if the bar is still alive after the handler.
        if (!*alive)
            return;
        break;
    }
    case WM_MOUSELEAVE: {
        auto alive = AliveToken();
        PointerLeft();
        if (!*alive)
            return;
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        auto alive = AliveToken();
        LeftPressed(LParamToPoint(m.LParam), m.Msg == WM_LBUTTONDBLCLK, KeysToShiftState(m.WParam));
        if (!*alive)
            return;
        break;
    }
    case WM_RBUTTONDOWN: {
        auto alive = AliveToken();
        RightPressed(LParamToPoint(m.LParam), KeysToShiftState(m.WParam));
        if (!*alive)
            return;
        break;
    }
    case WM_LBUTTONUP: {
        auto alive = AliveToken();
        LeftReleased(LParamToPoint(m.LParam), KeysToShiftState(m.WParam));
        if (!*alive)
            return;
        break;
    }
    // The message's LParam is the window that gains the capture.
    case WM_CAPTURECHANGED:
        // The capture went elsewhere: the drag and the held buttons end without a drop or click.
        if (!m_releasingCapture && reinterpret_cast<HWND>(m.LParam) != Handle()
            && (m_pressed || m_addPressed || m_dragging)) {
            m_pressed = m_dragging = m_addPressed = false;
            m_dragged = -1;
            m_dragOffset = 0;
            Invalidate();
        }
        break;
    case WM_SIZE:
        // The base class handles the size first, so the buttons and the layout see the new width.
        TzpSkinCustomControl::WndProc(m);
        UpdateDropDownButtons();
        Invalidate();
        return;
    case WM_PARENT_BG_CHANGED:
        // A change in the parent's background shows through only when the MDI tabs are
        // transparent.
        if (HasSkin() && SkinData()->FormInfo().mditabstransparent)
            Invalidate();
        return;
    case WM_MOVE:
        TzpSkinCustomControl::WndProc(m);
        // A bar that is not aligned may move over a different part of the parent, so a transparent
        // bar repaints.
        if (Align() == alNone && HasSkin() && SkinData()->FormInfo().mditabstransparent)
            Invalidate();
        return;
    default:
        break;
    }
    TzpSkinCustomControl::WndProc(m);
}

} // namespace zp
