// TzpSkinMainMenuBar: properties, skin changes, the object list, mouse and keyboard. Index:
//   1. Construction and properties
//   2. Skin change and size
//   3. Objects (items, merged menus, child buttons)
//   4. Paint and timers
//   5. Mouse
//   6. Keyboard menu mode (called by the form)

#include "form/menubar/SkinMainMenuBar.h"

#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Properties.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zp {

// Called from the constructor below.
void RegisterMenuBarDescriber();

// ---- 1. Construction and properties ---------------------------------------------------------------

void TzpSkinMainMenuBar::DefineClassProperties(TPropertyTable<TzpSkinMainMenuBar>& p)
{
    using T = TzpSkinMainMenuBar;
    // Each entry binds a published name to its getter and setter, and the last argument gives the
    // default. For example, the bar takes its look from the skin control named mainmenubar unless
    // SkinDataName is changed.
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "mainmenubar");
    p.Reference<TMainMenu>("MainMenu", &T::MainMenu, &T::SetMainMenu);
    p.Reference<TzpZephraForm>("ZephraForm", &T::ZephraForm, &T::SetZephraForm);
    p.Boolean("ToolBarMode", &T::ToolBarMode, &T::SetToolBarMode, false);
    p.Boolean("ToolBarModeItemTransparent", &T::ToolBarModeItemTransparent, &T::SetToolBarModeItemTransparent,
        false);
    p.Boolean("UseSkinSize", &T::UseSkinSize, &T::SetUseSkinSize, true);
    p.Boolean("UseSkinFont", &T::UseSkinFont, &T::SetUseSkinFont, true);
    p.Boolean("ScrollMenu", &T::ScrollMenu, &T::SetScrollMenu, true);
    p.Object("DefItemFont", &T::DefItemFont);
    p.Integer("DefaultWidth", &T::DefaultWidth, &T::SetDefaultWidth, 0);
    p.Integer("DefaultHeight", &T::DefaultHeight, &T::SetDefaultHeight, 22);
    p.Boolean("PopupToUp", &T::PopupToUp, &T::SetPopupToUp, false);
    ZP_EVENT_PROPERTY(p, T, "OnItemMouseEnter");
    ZP_EVENT_PROPERTY(p, T, "OnItemMouseLeave");
    ZP_EVENT_PROPERTY(p, T, "OnMouseEnter");
    ZP_EVENT_PROPERTY(p, T, "OnMouseLeave");
    ZP_EVENT_PROPERTY(p, T, "OnMouseDown");
    ZP_EVENT_PROPERTY(p, T, "OnMouseMove");
    ZP_EVENT_PROPERTY(p, T, "OnMouseUp");
}

TzpSkinMainMenuBar::TzpSkinMainMenuBar(TComponent* owner)
    : TCustomControl(owner)
    , m_background(0, 0, PixelFormat::Bgr24)
{
    // Paint covers the whole client area, so the control is opaque.
    m_controlStyle.Include(csOpaque);
    // The press behaviour holds the capture while an object is held (and knows its own release).
    m_controlStyle.Exclude(csCaptureMouse);
    // The default item font matters only when no skin draws the bar; SetDefItemFont repaints only
    // in that case.
    m_defItemFont = std::make_unique<TFont>();
    m_defItemFont->SetName("Tahoma");
    m_defItemFont->SetHeight(13);
    m_defItemFont->SetColor(clBtnText);
    SetAlign(alTop);
    // The bar starts 100 wide at the default height; alTop then stretches its width to the
    // parent's.
    SetBounds(Left(), Top(), 100, m_defaultHeight);
    // Both timers are owned by the bar and start disabled. Each one switches itself off on a tick
    // in which nothing moved.
    m_morphTimer = new TTimer(this);
    m_morphTimer->SetEnabled(false);
    m_morphTimer->SetInterval(kMorphInterval);
    m_morphTimer->OnTimer = [this](TObject*) { MorphTick(); };
    m_animateTimer = new TTimer(this);
    m_animateTimer->SetEnabled(false);
    // This interval is replaced by the description's interval in StartAnimateTimer.
    m_animateTimer->SetInterval(25);
    m_animateTimer->OnTimer = [this](TObject*) { AnimateTick(); };
    RegisterMenuBarDescriber();
}

TzpSkinMainMenuBar::~TzpSkinMainMenuBar()
{
    m_objects.clear();
    // The form drops its pointer to this bar if it still holds it. Then the free notification is
    // removed from each of the four referenced components, so none of them calls back into a
    // destroyed bar.
    if (m_zephraForm && m_zephraForm->MainMenuBar() == this)
        m_zephraForm->SetMainMenuBar(nullptr);
    for (TComponent* c : {static_cast<TComponent*>(m_skinData), static_cast<TComponent*>(m_mainMenu),
             static_cast<TComponent*>(m_mergedMenu), static_cast<TComponent*>(m_zephraForm)})
        if (c)
            c->RemoveFreeNotification(this);
}

bool TzpSkinMainMenuBar::IsLoadingOrDesigning() const
{
    return ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning);
}

void TzpSkinMainMenuBar::Loaded()
{
    TCustomControl::Loaded();
    EventNames().Bind(this, "OnItemMouseEnter", OnItemMouseEnter);
    EventNames().Bind(this, "OnItemMouseLeave", OnItemMouseLeave);
    EventNames().Bind(this, "OnMouseEnter", OnMouseEnter);
    EventNames().Bind(this, "OnMouseLeave", OnMouseLeave);
    // A loaded bar claims its form only when the form has no bar yet, because SetZephraForm skips
    // this while loading.
    if (m_zephraForm && !m_zephraForm->MainMenuBar())
        m_zephraForm->SetMainMenuBar(this);
    // The setters defer ChangeSkinData while loading, so the skin is applied here once.
    ChangeSkinData();
}

void TzpSkinMainMenuBar::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // gone is true while this bar itself is not being destroyed; only then is rebuilding worth
    // doing.
    const bool gone = !ComponentState().Contains(csDestroying);
    if (component == static_cast<TComponent*>(m_skinData)) {
        // The objects point into the removed skin's descriptions, so they are freed and the index
        // cleared before any rebuild.
        m_skinData = nullptr;
        FreeObjects();
        m_index = -1;
        if (gone)
            ChangeSkinData();
    }
    if (component == static_cast<TComponent*>(m_zephraForm))
        m_zephraForm = nullptr;
    if (component == static_cast<TComponent*>(m_mergedMenu)) {
        m_mergedMenu = nullptr;
        if (gone)
            RefreshItems();
    }
    // With its menu gone, the bar rebuilds with no items.
    if (component == static_cast<TComponent*>(m_mainMenu)) {
        m_mainMenu = nullptr;
        if (gone) {
            RebuildItems();
            Invalidate();
        }
    }
}

void TzpSkinMainMenuBar::SetSkinData(TzpSkinData* value)
{
    if (m_skinData == value)
        return;
    // The free notification moves from the old skin data to the new one, so a freed skin clears
    // this pointer through Notification.
    if (m_skinData)
        m_skinData->RemoveFreeNotification(this);
    // The objects point into the old skin's descriptions, so they go before the pointer changes.
    FreeObjects();
    m_skinData = value;
    if (m_skinData)
        m_skinData->FreeNotification(this);
    if (!IsLoadingOrDesigning())
        ChangeSkinData();
}

void TzpSkinMainMenuBar::SetSkinDataName(const std::string& value)
{
    m_skinDataName = value;
    if (!IsLoadingOrDesigning())
        ChangeSkinData();
}

void TzpSkinMainMenuBar::SetMainMenu(TMainMenu* value)
{
    if (m_mainMenu == value)
        return;
    SetReference(this, m_mainMenu, value);
    if (IsLoadingOrDesigning())
        return;
    // A menu on the bar hides the form's plain menu bar, so the menus are not shown twice.
    if (m_zephraForm)
        m_zephraForm->HidePlainMenuBar();
    RebuildItems();
    Invalidate();
}

void TzpSkinMainMenuBar::SetZephraForm(TzpZephraForm* value)
{
    if (m_zephraForm == value)
        return;
    // The old form forgets this bar if the bar was its own, so the form stops routing its keyboard
    // mode and MDI changes here.
    if (m_zephraForm) {
        m_zephraForm->RemoveFreeNotification(this);
        if (m_zephraForm->MainMenuBar() == this)
            m_zephraForm->SetMainMenuBar(nullptr);
    }
    m_zephraForm = value;
    if (!m_zephraForm)
        return;
    m_zephraForm->FreeNotification(this);
    // A form without a bar of its own drives this one (its keyboard menu mode and MDI buttons).
    if (!IsLoadingOrDesigning() && !m_zephraForm->MainMenuBar())
        m_zephraForm->SetMainMenuBar(this);
    // A bar that has a menu hides the new form's plain menu bar.
    if (!IsLoadingOrDesigning() && m_mainMenu)
        m_zephraForm->HidePlainMenuBar();
}

void TzpSkinMainMenuBar::SetToolBarMode(bool value)
{
    m_toolBarMode = value;
    if (!IsLoadingOrDesigning())
        Invalidate();
}

void TzpSkinMainMenuBar::SetToolBarModeItemTransparent(bool value)
{
    m_toolBarModeItemTransparent = value;
    if (!IsLoadingOrDesigning())
        Invalidate();
}

void TzpSkinMainMenuBar::SetUseSkinSize(bool value)
{
    m_useSkinSize = value;
    if (!IsLoadingOrDesigning())
        ChangeSkinData();
}

void TzpSkinMainMenuBar::SetUseSkinFont(bool value)
{
    m_useSkinFont = value;
    if (!IsLoadingOrDesigning())
        Invalidate();
}

void TzpSkinMainMenuBar::SetScrollMenu(bool value)
{
    m_scrollMenu = value;
    // m_savedScrollMenu keeps the chosen value, so RebuildItems can restore it after a merged bar
    // forced scrolling off.
    m_savedScrollMenu = value;
    if (!IsLoadingOrDesigning())
        Invalidate();
}

void TzpSkinMainMenuBar::SetDefItemFont(TFont* value)
{
    if (value)
        m_defItemFont->Assign(*value);
    if (!Skinned() && !IsLoadingOrDesigning())
        Invalidate();
}

void TzpSkinMainMenuBar::SetDefaultWidth(int value)
{
    m_defaultWidth = value;
    // A skinned bar, a value of zero or less, and loading or design time all leave the bounds as
    // they are.
    if (!Skinned() && value > 0 && !IsLoadingOrDesigning())
        SetBounds(Left(), Top(), value, Height());
}

void TzpSkinMainMenuBar::SetDefaultHeight(int value)
{
    m_defaultHeight = value;
    if (!Skinned() && value > 0 && !IsLoadingOrDesigning())
        SetBounds(Left(), Top(), Width(), value);
}

// ---- 2. Skin change and size -------------------------------------------------------------------

bool TzpSkinMainMenuBar::HasSkin() const { return m_skinData && !m_skinData->Empty(); }

bool TzpSkinMainMenuBar::SkinEffects() const { return HasSkin() && m_skinData->EnableSkinEffects; }

const TzpDataSkinMainMenuBar* TzpSkinMainMenuBar::Description() const
{
    // Description returns null for index -1, for no skin, for an index past the skin's controls,
    // and for a control of another kind.
    if (m_index < 0 || !HasSkin() || size_t(m_index) >= m_skinData->SkinControls().size())
        return nullptr;
    return dynamic_cast<const TzpDataSkinMainMenuBar*>(m_skinData->SkinControls()[size_t(m_index)].get());
}

const Bitmap* TzpSkinMainMenuBar::PictureAt(int index) const
{
    if (!HasSkin())
        return nullptr;
    const auto& pictures = m_skinData->ActivePictures();
    // A negative or out-of-range picture index gives null, which the callers take as "no picture".
    return index >= 0 && size_t(index) < pictures.size() ? pictures[size_t(index)].get() : nullptr;
}

const TzpDataSkinButtonControl* TzpSkinMainMenuBar::ToolButtonDescription() const
{
    return HasSkin()
        ? dynamic_cast<const TzpDataSkinButtonControl*>(m_skinData->SkinControl("resizetoolbutton"))
        : nullptr;
}

bool TzpSkinMainMenuBar::ItemsTransparent() const
{
    const TzpDataSkinMainMenuBar* d = Description();
    // Items draw over the bar's background when the description asks for it, or in toolbar mode
    // with transparent items. Without a description they never do.
    return d && (d->itemtransparent || (m_toolBarMode && m_toolBarModeItemTransparent));
}

void TzpSkinMainMenuBar::LoadSkinDescription()
{
    m_index = -1;
    if (HasSkin()) {
        const int i = m_skinData->FindSkinControl(m_skinDataName);
        // Only a description of the bar's kind with a picture draws the bar.
        if (i >= 0
            && dynamic_cast<const TzpDataSkinMainMenuBar*>(m_skinData->SkinControls()[size_t(i)].get()))
            m_index = i;
        // A found description still needs a picture and a non-empty skin rect; otherwise the index
        // stays -1 and the bar draws unskinned.
        if (m_index >= 0 && (!PictureAt(Description()->pictureindex) || Description()->skinrect.IsEmpty()))
            m_index = -1;
    }
}

void TzpSkinMainMenuBar::BeforeChangeSkinData()
{
    // The objects point into the descriptions that go with the old skin.
    m_morphTimer->SetEnabled(false);
    m_animateTimer->SetEnabled(false);
    FreeObjects();
    m_index = -1;
    // The all-ones generation differs from the one just built, so CatchUpSkin sees a mismatch and
    // rebuilds at the next message or tick.
    m_builtGeneration = ~uint64_t(0);
}

void TzpSkinMainMenuBar::ChangeSkinData()
{
    // Nothing is rebuilt in the designer or while the bar is being destroyed.
    if (ComponentState().Contains(csDesigning) || ComponentState().Contains(csDestroying))
        return;
    LoadSkinDescription();
    RebuildItems();
    // With UseSkinSize, the skin rect's height sets the bar's height. An unskinned bar takes
    // DefaultHeight, and a skinned bar without UseSkinSize keeps its height.
    if (const TzpDataSkinMainMenuBar* d = Description(); d && m_useSkinSize)
        TCustomControl::SetBounds(Left(), Top(), Width(), d->skinrect.Height());
    else if (!Skinned() && m_defaultHeight > 0)
        TCustomControl::SetBounds(Left(), Top(), Width(), m_defaultHeight);
    Invalidate();
}

void TzpSkinMainMenuBar::SetBounds(int left, int top, int width, int height)
{
    // The skin's height overrides any height asked for: with a skin rect 24 high, the bar stays 24
    // high whatever the layout requests.
    if (const TzpDataSkinMainMenuBar* d = Description(); d && m_useSkinSize)
        height = d->skinrect.Height();
    TCustomControl::SetBounds(left, top, width, height);
    Invalidate();
}

// ---- 3. Objects ------------------------------------------------------------------------------------

TzpSkinMainMenuBarItem* TzpSkinMainMenuBar::Item(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    // Child buttons fill the first m_childButtons slots of m_objects and the items follow, so with
    // four buttons item 0 is object 4.
    return static_cast<TzpSkinMainMenuBarItem*>(m_objects[size_t(index + m_childButtons)].get());
}

TzpSkinMainMenuBarButton* TzpSkinMainMenuBar::ChildButton(TzpSkinMainMenuBarButton::Kind command) const
{
    // Only the button slots at the front are scanned.
    for (int i = 0; i < m_childButtons; ++i)
        if (auto* b = static_cast<TzpSkinMainMenuBarButton*>(m_objects[size_t(i)].get());
            b->Command == command)
            return b;
    return nullptr;
}

void TzpSkinMainMenuBar::FreeObjects()
{
    m_objects.clear();
    m_childButtons = 0;
    // The press tracker holds object indexes, so it is reset whenever the list changes.
    m_press.Reset();
}

TCustomForm* TzpSkinMainMenuBar::MaximizedChild() const
{
    // Only an MDI main form has a maximized child to show buttons for.
    if (!m_zephraForm || m_zephraForm->Form()->FormStyle() != fsMDIForm)
        return nullptr;
    TCustomForm* child = m_zephraForm->Form()->ActiveMDIChild();
    if (!child || !child->Visible())
        return nullptr;
    const TzpZephraForm* zf = FindSkinFormComponent(child);
    // For a Skinnable skin form, its ActualWindowState decides over the platform form's
    // WindowState.
    const TWindowState state = zf && zf->Skinnable ? zf->ActualWindowState() : child->WindowState();
    return state == wsMaximized ? child : nullptr;
}

std::vector<TMenuItem*> TzpSkinMainMenuBar::BarMenuItems(bool& merged) const
{
    merged = false;
    std::vector<TMenuItem*> out;
    if (!m_mainMenu)
        return out;
    TMainMenu* child = nullptr;
    // The child menu is the first TMainMenu among the active MDI child's components.
    if (m_zephraForm && m_zephraForm->Form()->FormStyle() == fsMDIForm)
        if (TCustomForm* active = m_zephraForm->Form()->ActiveMDIChild())
            for (int i = 0; i < active->ComponentCount() && !child; ++i)
                child = dynamic_cast<TMainMenu*>(active->Components(i));
    TMenuItem* root = m_mainMenu->Items();
    if (!child) {
        for (int i = 0; i < root->Count(); ++i)
            if (root->Items(i)->Visible())
                out.push_back(root->Items(i));
        return out;
    }
    // A child item takes the place of the bar's items of its group.
    TMenuItem* childRoot = child->Items();
    // inChild tells whether the child's menu has any item with this group index.
    auto inChild = [&](int group) {
        for (int i = 0; i < childRoot->Count(); ++i)
            if (childRoot->Items(i)->GroupIndex() == group)
                return true;
        return false;
    };
    // Example: the bar's groups are 0, 1 and 5, and the child's are 1 and 3. The bar's group-1
    // items drop out, the child's items of groups 1 and 3 join, and the stable sort gives 0, 1, 3,
    // 5, keeping the order within a group.
    for (int i = 0; i < root->Count(); ++i)
        if (root->Items(i)->Visible() && !inChild(root->Items(i)->GroupIndex()))
            out.push_back(root->Items(i));
    for (int i = 0; i < childRoot->Count(); ++i)
        if (childRoot->Items(i)->Visible())
            out.push_back(childRoot->Items(i));
    std::stable_sort(out.begin(), out.end(),
        [](const TMenuItem* a, const TMenuItem* b) { return a->GroupIndex() < b->GroupIndex(); });
    merged = true;
    // Recording the child menu here lets RebuildItems move its free notification. m_mergedMenu is
    // set only when a merge happens.
    const_cast<TzpSkinMainMenuBar*>(this)->m_mergedMenu = child;
    return out;
}

void TzpSkinMainMenuBar::CatchUpSkin()
{
    // A generation of 0 stands for "no skin". The rebuild runs only when the generation differs
    // from the one the last RebuildItems recorded.
    const uint64_t generation = HasSkin() ? m_skinData->SkinGeneration() : 0;
    if (generation == m_builtGeneration || ComponentState().Contains(csDestroying))
        return;
    LoadSkinDescription();
    RebuildItems();
    Invalidate();
}

void TzpSkinMainMenuBar::RebuildItems()
{
    m_builtGeneration = HasSkin() ? m_skinData->SkinGeneration() : 0;
    // Whether child buttons existed is read before FreeObjects clears them, so they can be
    // recreated after the items.
    const bool buttons = m_childButtons > 0;
    FreeObjects();
    m_hiddenItems = false;
    TMainMenu* oldMerged = m_mergedMenu;
    m_mergedMenu = nullptr;
    bool merged = false;
    const std::vector<TMenuItem*> items = BarMenuItems(merged);
    // The free notification follows the merged menu, so a freed child menu clears m_mergedMenu
    // through Notification.
    if (oldMerged != m_mergedMenu) {
        if (oldMerged)
            oldMerged->RemoveFreeNotification(this);
        if (m_mergedMenu)
            m_mergedMenu->FreeNotification(this);
    }
    if (merged != m_merged) {
        m_merged = merged;
        // The overflow popup lists one menu's items: a merged bar does not fold.
        m_scrollMenu = merged ? false : m_savedScrollMenu;
    }
    const TzpDataSkinMainMenuItem* desc = nullptr;
    // All items share the one item description that the bar's menubaritem names.
    if (const TzpDataSkinMainMenuBar* d = Description())
        desc = dynamic_cast<const TzpDataSkinMainMenuItem*>(m_skinData->SkinObject(d->menubaritem));
    for (TMenuItem* m : items) {
        auto item = std::make_unique<TzpSkinMainMenuBarItem>(this, m, desc);
        item->IDName = m->Name();
        item->Enabled = m->Enabled();
        item->SavedEnabled = item->Enabled;
        m_objects.push_back(std::move(item));
    }
    if (buttons)
        CreateChildButtons();
}

void TzpSkinMainMenuBar::CreateChildButtons()
{
    using B = TzpSkinMainMenuBarButton;
    const TzpDataSkinMainMenuBar* d = Description();
    // A button gets the plain name and a null description when there is no bar description, no
    // name, or no skin object of the button's kind.
    auto make = [&](B::Kind kind, const std::string& descName, const char* plainName) {
        const TzpDataSkinMainMenuBarButton* bd = nullptr;
        if (d && !descName.empty())
            bd = dynamic_cast<const TzpDataSkinMainMenuBarButton*>(m_skinData->SkinObject(descName));
        auto b = std::make_unique<B>(this, kind, bd);
        b->IDName = bd ? descName : plainName;
        return b;
    };
    std::vector<std::unique_ptr<TzpMenuBarObject>> buttons;
    buttons.push_back(make(B::SystemMenu, d ? d->sysmenubutton : "", "SysMenuButton"));
    buttons.push_back(make(B::Close, d ? d->closebutton : "", "CloseButton"));
    buttons.push_back(make(B::Restore, d ? d->maxbutton : "", "MaxButton"));
    buttons.push_back(make(B::Minimize, d ? d->minbutton : "", "MinButton"));
    // The buttons go in front of the items in the order system menu, close, restore, minimize,
    // matching the count of four that Item skips. The system-menu button ends up at index 0.
    m_objects.insert(
        m_objects.begin(), std::make_move_iterator(buttons.begin()), std::make_move_iterator(buttons.end()));
    m_childButtons = 4;
    m_childButtonsShown = true;
    m_press.Reset();
    ApplyChildBorderIcons();
}

void TzpSkinMainMenuBar::FreeChildButtons()
{
    m_objects.erase(m_objects.begin(), m_objects.begin() + m_childButtons);
    m_childButtons = 0;
    m_childButtonsShown = false;
    m_press.Reset();
}

void TzpSkinMainMenuBar::ApplyChildBorderIcons()
{
    TCustomForm* child = MaximizedChild();
    if (!child || m_childButtons == 0)
        return;
    // A skin form component's border icons decide over the platform form's, for both the minimize
    // button and the system-menu button.
    bool minimize = child->BorderIcons().Contains(biMinimize);
    bool sysMenu = child->BorderIcons().Contains(biSystemMenu);
    if (const TzpZephraForm* zf = FindSkinFormComponent(child)) {
        minimize = zf->BorderIcons().Contains(TzpBorderIcon::biMinimize);
        sysMenu = zf->BorderIcons().Contains(TzpBorderIcon::biSystemMenu);
    }
    if (auto* b = ChildButton(TzpSkinMainMenuBarButton::Minimize))
        b->Enabled = minimize;
    if (auto* b = ChildButton(TzpSkinMainMenuBarButton::SystemMenu))
        b->Enabled = sysMenu;
}

void TzpSkinMainMenuBar::ShowChildButtons()
{
    // Calling this again while the buttons are shown does nothing.
    if (m_childButtonsShown)
        return;
    CreateChildButtons();
    Invalidate();
}

void TzpSkinMainMenuBar::UpdateChildButtons()
{
    // The buttons leave once no child is maximized; while one is, only their enabled state is
    // refreshed.
    if (!MaximizedChild()) {
        if (m_childButtonsShown) {
            FreeChildButtons();
            Invalidate();
        }
        return;
    }
    ApplyChildBorderIcons();
    Invalidate();
}

void TzpSkinMainMenuBar::RefreshItems()
{
    RebuildItems();
    Invalidate();
    // After the rebuild, the hover is set again from where the pointer actually is.
    m_press.Reset();
    // The item under the pointer turns hot again without a move.
    if (HandleAllocated()) {
        const TPoint p = ScreenToClient(GetCursorPos());
        if (ClientRect().Contains(p))
            PointerAt(p);
    }
}

int TzpSkinMainMenuBar::VisibleItemCount() const
{
    int n = 0;
    for (int i = 0; i < ItemCount(); ++i)
        if (!Item(i)->Hidden)
            ++n;
    return n;
}

TzpSkinMainMenuBarItem* TzpSkinMainMenuBar::DownItem(const TzpMenuBarObject* except) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i) != except && Item(i)->Down)
            return Item(i);
    return nullptr;
}

TzpSkinMainMenuBarItem* TzpSkinMainMenuBar::ActiveItem(const TzpMenuBarObject* except) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i) != except && Item(i)->Active)
            return Item(i);
    return nullptr;
}

void TzpSkinMainMenuBar::ItemEntered(TzpSkinMainMenuBarItem& item)
{
    if (OnItemMouseEnter)
        OnItemMouseEnter(this, item.MenuItem);
    SetHint(item.MenuItem->Hint());
}

void TzpSkinMainMenuBar::ItemLeft(TzpSkinMainMenuBarItem& item)
{
    if (OnItemMouseLeave)
        OnItemMouseLeave(this, item.MenuItem);
}

void TzpSkinMainMenuBar::OpenHiddenItems()
{
    if (!m_zephraForm || !m_mainMenu)
        return;
    TzpPopupEngine* engine = m_zephraForm->SkinMenu();
    if (!engine)
        return;
    // The hidden items are the menu's visible items after the ones the bar shows.
    TMenuItem* root = m_mainMenu->Items();
    // Example: the root has 7 visible items and the bar shows 4. start becomes the root index of
    // the 5th visible item, so invisible items in between are skipped.
    int shown = VisibleItemCount(), start = root->Count();
    for (int i = 0, seen = 0; i < root->Count(); ++i) {
        if (!root->Items(i)->Visible())
            continue;
        if (seen++ == shown) {
            start = i;
            break;
        }
    }
    // When every visible item is shown, there is nothing to open.
    if (start >= root->Count())
        return;
    const TPoint tl = ClientToScreen(m_arrowRect.TopLeft());
    const TRect r(tl.x, tl.y, tl.x + m_arrowRect.Width(), tl.y + m_arrowRect.Height());
    m_zephraForm->EnterMenuMode();
    // The root menu pops up from the arrow's screen rect, and start tells the popup where the
    // hidden items begin.
    engine->Popup(this, m_skinData, m_popupToUp, root, r, start);
}

// ---- 4. Paint and timers ---------------------------------------------------------------------------

void TzpSkinMainMenuBar::Paint()
{
    // PaintBar composes the bar into an off-screen bitmap, which is then copied in one draw.
    Bitmap out(0, 0, PixelFormat::Bgr24);
    PaintBar(out);
    if (HDC dc = Canvas()->Handle())
        dc->DrawBitmap({0, 0}, out);
}

void TzpSkinMainMenuBar::DrawObject(TzpMenuBarObject& object)
{
    if (!HandleAllocated() || !object.Visible)
        return;
    // A transparent item shows the bar's background under it, so the whole bar repaints instead of
    // the item alone.
    if (ItemsTransparent() && dynamic_cast<TzpSkinMainMenuBarItem*>(&object)) {
        Repaint();
        return;
    }
    // Other objects are drawn straight onto a window DC, outside Paint.
    auto dc = GetDC(Handle());
    if (!dc)
        return;
    object.Draw(*dc);
    ReleaseDC(Handle(), std::move(dc));
}

void TzpSkinMainMenuBar::StartMorphTimer()
{
    if (!m_morphTimer->Enabled())
        m_morphTimer->SetEnabled(true);
}

void TzpSkinMainMenuBar::StartAnimateTimer(int interval)
{
    // An interval below 1 is raised to 1; for example, a description interval of 0 gives 1.
    m_animateTimer->SetInterval(UINT(std::max(interval, 1)));
    if (!m_animateTimer->Enabled())
        m_animateTimer->SetEnabled(true);
}

void TzpSkinMainMenuBar::MorphTick()
{
    // A skin changed since the last build is picked up first, so no step runs on objects built for
    // the old skin.
    CatchUpSkin();
    bool moved = false;
    // Every object steps, buttons included; the timer stops on the first tick in which none moved.
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i]->MorphStep())
            moved = true;
    if (!moved)
        m_morphTimer->SetEnabled(false);
}

void TzpSkinMainMenuBar::AnimateTick()
{
    CatchUpSkin();
    bool moved = false;
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i)->AnimateStep())
            moved = true;
    if (!moved)
        m_animateTimer->SetEnabled(false);
}

int TzpSkinMainMenuBar::ObjectAt(TPoint p) const
{
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const TzpMenuBarObject& o = *m_objects[i];
        // The first enabled, visible object that contains the point wins, and the buttons come
        // before the items in the list.
        if (o.Enabled && o.Visible && o.ObjectRect.Contains(p))
            return int(i);
    }
    return TPressBehavior::kNoItem;
}

void TzpSkinMainMenuBar::ApplyHover(const TPressBehavior::Changes& c)
{
    auto object = [this](int i) -> TzpMenuBarObject* {
        // Indexes outside the list and disabled objects are skipped.
        if (i < 0 || size_t(i) >= m_objects.size() || !m_objects[size_t(i)]->Enabled)
            return nullptr;
        return m_objects[size_t(i)].get();
    };
    // The old object leaves before the new one enters, so only one is hot at a time.
    if (TzpMenuBarObject* o = object(c.left))
        o->MouseLeave();
    if (TzpMenuBarObject* o = object(c.entered))
        o->MouseEnter();
}

void TzpSkinMainMenuBar::PointerAt(TPoint p)
{
    int hot = ObjectAt(p);
    // The keyboard's highlight stays where the mouse points at nothing.
    if (m_acceleratorsShown && hot < 0 && m_press.Hovered() >= m_childButtons)
        hot = m_press.Hovered();
    ApplyHover(m_press.PointerMove(hot));
    SetArrowHot(m_arrowRect.Contains(p));
}

void TzpSkinMainMenuBar::SetArrowHot(bool hot)
{
    // The arrow can be hot only while items are folded away and ScrollMenu is on, and the bar
    // repaints only when this changes.
    hot = hot && m_hiddenItems && m_scrollMenu;
    if (hot == m_arrowHot)
        return;
    m_arrowHot = hot;
    Invalidate();
}

void TzpSkinMainMenuBar::MouseMove(TShiftState shift, int x, int y)
{
    TCustomControl::MouseMove(shift, x, y);
    PointerAt(TPoint(x, y));
}

void TzpSkinMainMenuBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    // The flag set at WM_MOUSEACTIVATE belongs to this press only, so it is cleared whichever
    // branch runs.
    const bool closedByPress = std::exchange(m_pressClosesItem, false);
    const int at = ObjectAt(TPoint(x, y));
    // A press on the item whose popup is open only closes it (the form may have closed it
    // already at the press).
    if (at >= m_childButtons && (closedByPress || m_objects[size_t(at)]->Down)) {
        // If the form already closed the popup at the press, Down is false here and nothing more
        // is done.
        if (m_objects[size_t(at)]->Down && m_zephraForm) {
            if (m_zephraForm->InMainMenuMode())
                m_zephraForm->LeaveMainMenuMode();
            else
                m_zephraForm->CloseSkinMenus();
        }
        return;
    }
    if (at >= 0) {
        const TPressBehavior::Changes c = m_press.PointerDown(at);
        ApplyHover(c);
        // The press behaviour may report no pressed object.
        if (c.pressed < 0 || size_t(c.pressed) >= m_objects.size())
            return;
        m_objects[size_t(c.pressed)]->MouseDown(x, y, button);
        // A double-click reaches the object only if it is still the held one after its MouseDown.
        if (shift.Contains(ssDouble) && m_press.Held() == c.pressed)
            m_objects[size_t(c.pressed)]->DblClick();
        return;
    }
    // A press on no object opens the hidden items only when it lands on the overflow arrow.
    if (m_hiddenItems && m_scrollMenu && button == mbLeft && m_arrowRect.Contains(TPoint(x, y)))
        OpenHiddenItems();
}

void TzpSkinMainMenuBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // The release goes to the object the press behaviour reports as held, not necessarily the one
    // under the pointer; the hover is applied afterwards.
    const TPressBehavior::Changes c = m_press.PointerUp(ObjectAt(TPoint(x, y)));
    if (c.released >= 0 && size_t(c.released) < m_objects.size())
        m_objects[size_t(c.released)]->MouseUp(x, y, button);
    ApplyHover(c);
    TCustomControl::MouseUp(button, shift, x, y);
}

void TzpSkinMainMenuBar::WndProc(TMessage& m)
{
    // The press behaviour attaches once the window exists, and attaches again if the handle was
    // recreated.
    if (HandleAllocated() && m_press.AttachedWindow() != Handle())
        m_press.Attach(Handle(), false);
    // Every message first catches up with a changed skin.
    CatchUpSkin();
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // Paint covers every pixel: nothing to erase.
        m.Result = 1;
        return;
    case WM_MOUSEACTIVATE: {
        // The form closes its popups at a press before the bar sees it: note a press on the item
        // whose popup is open, so that the press closes it instead of opening it again.
        const TPoint p = ScreenToClient(GetCursorPos());
        for (int i = 0; i < ItemCount(); ++i)
            if (Item(i)->Down && Item(i)->ObjectRect.Contains(p))
                m_pressClosesItem = true;
        break;
    }
    case WM_MOUSELEAVE:
        // In the keyboard mode the highlighted item stays highlighted.
        if (!(m_acceleratorsShown && m_press.Hovered() >= m_childButtons))
            ApplyHover(m_press.PointerLeave());
        SetArrowHot(false);
        break;
    case WM_CAPTURECHANGED: {
        // A held child button lets go without acting.
        const TPressBehavior::Changes c = m_press.CaptureLost();
        // Only child buttons (the first m_childButtons objects) are released here. The system-menu
        // button stays down while its menu is open.
        if (c.released >= 0 && c.released < m_childButtons) {
            auto& b = static_cast<TzpSkinMainMenuBarButton&>(*m_objects[size_t(c.released)]);
            if (b.Command != TzpSkinMainMenuBarButton::SystemMenu && b.Down) {
                b.Down = false;
                DrawObject(b);
            }
        }
        break;
    }
    case WM_DESTROY:
        m_press.Detach();
        break;
    case WM_CLOSESKINMENUS:
        // WM_CLOSESKINMENUS releases the system-menu button held since its press, and the message
        // goes no further.
        ReleaseSysMenuButton();
        return;
    case WM_PARENT_BG_CHANGED:
    case WM_MOVE:
        // A transparent skinned bar shows its parent's background, so it repaints when that
        // background changes, or when it moves while not aligned.
        if (Description() && m_skinData->FormInfo().mainmenubartransparent
            && (m.Msg == WM_PARENT_BG_CHANGED || Align() == alNone))
            Invalidate();
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

void TzpSkinMainMenuBar::ReleaseSysMenuButton()
{
    auto* b = ChildButton(TzpSkinMainMenuBarButton::SystemMenu);
    if (!b || !b->Down)
        return;
    b->Down = false;
    // Hovered index 0 is the system-menu button, the first object. When the pointer is elsewhere,
    // its hover is dropped too.
    if (m_press.Hovered() != 0) {
        b->Active = false;
        b->MouseIn = false;
    }
    DrawObject(*b);
}

// ---- 6. Keyboard menu mode -------------------------------------------------------------------------

void TzpSkinMainMenuBar::StartKeyboardMode()
{
    m_acceleratorsShown = true;
    Invalidate();
    // The item already hot is highlighted; otherwise the first enabled, visible item is.
    TzpSkinMainMenuBarItem* item = ActiveItem();
    for (int i = 0; i < ItemCount() && !item; ++i)
        if (Item(i)->Enabled && Item(i)->Visible)
            item = Item(i);
    if (item) {
        item->MouseEnter();
        // The mouse's hover follows the keyboard's (what it reports is done already).
        for (int i = 0; i < ItemCount(); ++i)
            if (Item(i) == item)
                m_press.PointerMove(m_childButtons + i);
    }
    if (m_zephraForm) {
        // The form enters both modes so that MenuBarKey takes the following keys.
        m_zephraForm->EnterMenuMode();
        m_zephraForm->EnterMainMenuMode();
    }
}

void TzpSkinMainMenuBar::ShowAccelerators()
{
    if (m_acceleratorsShown)
        return;
    m_acceleratorsShown = true;
    Invalidate();
}

void TzpSkinMainMenuBar::EndKeyboardMode()
{
    m_acceleratorsShown = false;
    Invalidate();
    // Only the first highlighted or pressed item is reset, and then the loop stops.
    for (int i = 0; i < ItemCount(); ++i) {
        TzpSkinMainMenuBarItem* item = Item(i);
        if (!item->Down && !item->Active)
            continue;
        item->Active = item->MouseIn = item->Down = false;
        // MorphKf at 0 drops the item to its inactive look with no fade.
        item->MorphKf = 0;
        if (item->Animates() && !item->Desc->inactiveanimation)
            item->CurrentFrame = 0;
        DrawObject(*item);
        break;
    }
    m_press.Reset();
}

void TzpSkinMainMenuBar::NextItem()
{
    std::vector<TzpSkinMainMenuBarItem*> items;
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i)->Enabled && Item(i)->Visible)
            items.push_back(Item(i));
    if (items.empty())
        return;
    // The first Active or Down item in bar order is current, and the move wraps around: with items
    // A, B, C and C current, A is next. With nothing highlighted, the first item is entered.
    auto current = std::find_if(items.begin(), items.end(), [](auto* i) { return i->Active || i->Down; });
    if (current == items.end()) {
        items.front()->MouseEnter();
        return;
    }
    TzpSkinMainMenuBarItem* from = *current;
    TzpSkinMainMenuBarItem* to = std::next(current) == items.end() ? items.front() : *std::next(current);
    from->MouseLeave();
    to->MouseEnter();
}

void TzpSkinMainMenuBar::PrevItem()
{
    std::vector<TzpSkinMainMenuBarItem*> items;
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (Item(i)->Enabled && Item(i)->Visible)
            items.push_back(Item(i));
    if (items.empty())
        return;
    // The list runs backwards: its "first" highlighted item is the bar's last one.
    auto current = std::find_if(items.begin(), items.end(), [](auto* i) { return i->Active || i->Down; });
    if (current == items.end()) {
        items.front()->MouseEnter();
        return;
    }
    TzpSkinMainMenuBarItem* from = *current;
    // Example: with the bar's items A, B, C the list is C, B, A. When A is current, the move wraps
    // to C.
    TzpSkinMainMenuBarItem* to = std::next(current) == items.end() ? items.front() : *std::next(current);
    from->MouseLeave();
    to->MouseEnter();
}

bool TzpSkinMainMenuBar::PressActiveItem()
{
    const bool popupOpen
        = m_zephraForm && m_zephraForm->SkinMenuIfMade() && m_zephraForm->SkinMenuIfMade()->Visible();
    for (int i = 0; i < ItemCount(); ++i) {
        TzpSkinMainMenuBarItem* item = Item(i);
        // A pressed item without a sub-menu, or a highlighted item while no popup is open, is
        // pressed as if clicked. A pressed item whose sub-menu is open is left to the popup, and
        // false goes back to MenuBarKey.
        if ((item->Down && !item->HasSubItems()) || (item->Active && !popupOpen)) {
            item->MouseDown(0, 0, mbLeft);
            return true;
        }
    }
    return false;
}

void TzpSkinMainMenuBar::ReleaseDownItem()
{
    if (TzpSkinMainMenuBarItem* item = DownItem()) {
        // The item stays highlighted (Active) but not pressed, so the keyboard can move on from it
        // after Escape closed the last popup.
        item->Down = false;
        item->Active = true;
        DrawObject(*item);
    }
}

bool TzpSkinMainMenuBar::FindAccelerator(WORD key)
{
    if (!m_zephraForm || !m_zephraForm->Form()->Visible())
        return false;
    // toupper folds the case of both the key and the character after the first ampersand; for
    // example, a caption "&File" matches the key 'F' or 'f'.
    const int upper = std::toupper(key);
    for (int i = 0; i < ItemCount(); ++i) {
        TzpSkinMainMenuBarItem* item = Item(i);
        if (!item->Enabled || !item->Visible)
            continue;
        const std::string& c = item->MenuItem->Caption();
        const size_t amp = c.find('&');
        if (amp == std::string::npos || amp + 1 >= c.size() || std::toupper(uint8_t(c[amp + 1])) != upper)
            continue;
        item->MouseEnter();
        TzpPopupEngine* engine = m_zephraForm ? m_zephraForm->SkinMenuIfMade() : nullptr;
        // While a popup is open, MouseEnter above has already switched it to this item's sub-menu,
        // so no press follows.
        if (engine && engine->Visible() && item->HasSubItems())
            return true;
        if (!item->Down)
            item->MouseDown(0, 0, mbLeft);
        // An item without a sub-menu ran its command in MouseDown, so its highlight is cleared
        // afterwards.
        if (!item->HasSubItems()) {
            item->Active = item->Down = false;
            Invalidate();
        }
        return true;
    }
    return false;
}

} // namespace zp
