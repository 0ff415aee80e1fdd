// One level of a popup run (see SkinPopupWindow.h for the sections).

#include "menus/SkinPopupWindow.h"

#include "controls/looks/SkinPart.h"
#include "graphics/Arrow.h"
#include "graphics/SystemServices.h"
#include "graphics/zpUtils.h"
#include "menus/SkinMenu.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

namespace {

// Null for a negative, out-of-range or empty slot, so a skin index of -1 needs no separate check
// by the callers.
const Bitmap* PictureAt(const TzpSkinData& skin, int index)
{
    const auto& pictures = skin.ActivePictures();
    return index >= 0 && size_t(index) < pictures.size() && pictures[size_t(index)]
        ? pictures[size_t(index)].get()
        : nullptr;
}

std::string ItemText(const TMenuItem& item)
{
    // The measured text is the caption, or the caption followed by two spaces and the shortcut's
    // text.
    if (item.ShortCut() == scNone)
        return item.Caption();
    return item.Caption() + "  " + ShortCutToText(item.ShortCut());
}

} // namespace

TzpSkinPopupWindow::TzpSkinPopupWindow(TzpSkinMenu* menu)
    : TCustomControl(nullptr)
    , m_menu(menu)
{
    // Starts hidden; Open shows it. MouseTimer polls the cursor every 50 ms to catch moves that
    // send no mouse message to this window; MorphTimer steps animations, at 20 ms until
    // StartTransition changes it.
    StoreVisible(false);
    MouseTimer = new TTimer(this);
    MouseTimer->SetEnabled(false);
    MouseTimer->SetInterval(50);
    MouseTimer->OnTimer = [this](TObject*) { MouseTick(); };
    MorphTimer = new TTimer(this);
    MorphTimer->SetEnabled(false);
    MorphTimer->SetInterval(20);
    MorphTimer->OnTimer = [this](TObject*) { MorphTick(); };
}

TzpSkinPopupWindow::~TzpSkinPopupWindow()
{
    // Build registered for each shown item's freeing; items already freed were cleared to null by
    // Notification and are skipped.
    for (auto& item : Items)
        if (item->MenuItem)
            item->MenuItem->RemoveFreeNotification(this);
}

void TzpSkinPopupWindow::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    // A top-level popup with no owner window and no taskbar button; the drop shadow class style is
    // added only where IsXPOrLater says the system has it.
    params.style = WS_POPUP;
    params.exStyle = WS_EX_TOOLWINDOW;
    params.windowClassStyle |= CS_SAVEBITS;
    if (IsXPOrLater())
        params.windowClassStyle |= CS_DROPSHADOW;
    params.wndParent = nullptr;
}

void TzpSkinPopupWindow::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // A menu item freed while shown: its row stays, empty and out of reach.
    for (auto& item : Items)
        if (item->MenuItem == component)
            item->MenuItem = nullptr;
    // The parent menu item is forgotten too, so a freed parent is not reached later.
    if (component == m_parent)
        m_parent = nullptr;
}

int TzpSkinPopupWindow::IndexOf(const TzpSkinMenuItem* item) const
{
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].get() == item)
            return int(i);
    return -1;
}

// ---- geometry ---------------------------------------------------------------------------------

void TzpSkinPopupWindow::Build(TMenuItem* parent, int start)
{
    // Rebuilds every row from the parent's visible sub-items from start on, chooses the frame and
    // item description from the skin, measures text and sets the size, scroll state and target
    // layout; the position is left to Open.
    m_parent = parent;
    parent->FreeNotification(this);
    const TzpSkinData* skin = m_menu->SkinData;
    const bool usable = skin && !skin->Empty();
    Frame = nullptr;
    WindowPicture = MaskPicture = nullptr;
    ItemDesc = nullptr;
    // A window picture index of -1 means the skin has no popup frame, and the level draws plain.
    if (usable && skin->PopupWindow().windowpictureindex != -1) {
        WindowPicture = PictureAt(*skin, skin->PopupWindow().windowpictureindex);
        MaskPicture = PictureAt(*skin, skin->PopupWindow().maskpictureindex);
        // A frame needs its picture: without it the level draws plain.
        if (WindowPicture)
            Frame = &skin->PopupWindow();
    }
    // The first menu-item description among the skin objects serves every row of the level.
    if (usable)
        for (const auto& object : skin->SkinObjects())
            if (const auto* d = dynamic_cast<const TzpDataSkinMenuItem*>(object.get())) {
                ItemDesc = d;
                break;
            }
    const Bitmap* itemPicture = ItemDesc ? PictureAt(*skin, ItemDesc->activepictureindex) : nullptr;

    TMenu* menu = parent->GetParentMenu();
    ImageList = menu ? menu->Images() : nullptr;
    // Glyph column: the image width plus 5, or 19 pixels without an image list.
    GlyphWidth = ImageList ? ImageList->Width() + 5 : 19;

    Items.clear();
    m_heights.clear();
    // Skin heights need both a frame and an item description; otherwise commands use
    // DefaultMenuItemHeight and separators 4 pixels.
    const bool skinSizes = Frame && ItemDesc;
    const int commandHeight
        = skinSizes && m_menu->UseSkinSize ? ItemDesc->skinrect.Height() : m_menu->DefaultMenuItemHeight;
    for (int i = std::max(start, 0); i < parent->Count(); ++i) {
        TMenuItem* sub = parent->Items(i);
        if (!sub->Visible())
            continue;
        sub->FreeNotification(this);
        Items.push_back(std::make_unique<TzpSkinMenuItem>(this, sub, ItemDesc, itemPicture));
        const bool separator = MenuItemKindOf(*sub) == TzpMenuItemKind::Separator;
        int h = separator ? (skinSizes ? ItemDesc->dividerrect.Height() : 4) : commandHeight;
        // Heights are at least 1, so a skin divider rect of height 0 still gives a 1-pixel row to
        // layout and scrolling.
        m_heights.push_back(std::max(h, 1));
    }

    // Text is measured on a 1x1 scratch bitmap with the same font the rows are painted with, and
    // the widest row sets the text width.
    const TzpMenuLookContext ctx = LookContext();
    Bitmap scratch(1, 1, PixelFormat::Bgr24);
    DC measure(&scratch);
    measure.SetFont(ctx.font);
    int textWidth = 0;
    for (const auto& item : Items) {
        TRect r(0, 0, 0, 0);
        measure.DrawText(ItemText(*item->MenuItem), r, DT_CALCRECT | DT_SINGLELINE);
        textWidth = std::max(textWidth, r.Width());
    }

    TzpPopupSizeInput in;
    in.framed = Frame != nullptr;
    if (Frame) {
        in.picture = TSize(WindowPicture->Width(), WindowPicture->Height());
        in.itemsRect = Frame->itemsrect;
        if (ItemDesc)
            in.itemMargins = ItemDesc->skinrect.Width() - ItemDesc->textrect.Width();
    }
    in.textWidth = textWidth + 2;
    in.glyphWidth = GlyphWidth;
    in.heights = m_heights;
    in.commandHeight = std::max(commandHeight, 1);
    in.maxItems = m_menu->MaxMenuItemsInWindow;
    // The item limit and the work-area height let ComputePopupSize decide to scroll; scrollByLimit
    // records whether the limit caused it.
    in.workAreaHeight = m_menu->WorkArea.Height();
    const TzpPopupSize size = ComputePopupSize(in);
    Scroll = size.scroll;
    ScrollByLimit = size.scrollByLimit;
    // Only the size changes here; Left and Top stay until Open places the level.
    SetBounds(Left(), Top(), size.size.cx, size.size.cy);
    Target = PopupTargetFor(Frame, in.picture, size.size);
    // Every build starts at the top row.
    VisibleStart = 0;
    Layout();
}

void TzpSkinPopupWindow::Layout()
{
    // Each row's rect and shown flag come from the current VisibleStart; this must run after every
    // change to VisibleStart, since hit-testing and painting read those two fields.
    const TzpPopupRows rows = LayoutPopupRows(Target.itemsRect, m_heights, VisibleStart, Scroll);
    for (size_t i = 0; i < Items.size(); ++i) {
        Items[i]->ObjectRect = rows.rects[i];
        Items[i]->Shown = rows.shown[i];
    }
    VisibleCount = rows.visibleCount;
}

void TzpSkinPopupWindow::UpdateRegion()
{
    // The window is shaped only when the frame has a mask picture and a handle exists; otherwise
    // it stays rectangular.
    if (!Frame || !MaskPicture || !HandleAllocated())
        return;
    // The mask is stretched with the same corner points as the painted frame, so the window
    // outline matches the frame drawn into it.
    std::optional<Region> region = CreateBandedMaskRegion(Frame->lefttoppoint, Frame->righttoppoint,
        Frame->leftbottompoint, Frame->rightbottompoint, Frame->itemsrect, Target.LT, Target.RT, Target.LB,
        Target.RB, Target.itemsRect, *MaskPicture, Width(), Height());
    SetWindowRgn(Handle(), std::move(region), false);
}

TRect TzpSkinPopupWindow::TopZone() const
{
    // Plain levels put the scroll zones 3 pixels inside the border; framed ones put them at the
    // top and bottom of the items area, kScrollZone high each.
    if (!Frame)
        return TRect(3, 3, Width() - 3, 3 + kScrollZone);
    const TRect& r = Target.itemsRect;
    return TRect(r.left, r.top, r.right, r.top + kScrollZone);
}

TRect TzpSkinPopupWindow::BottomZone() const
{
    if (!Frame)
        return TRect(3, Height() - kScrollZone, Width() - 3, Height() - 3);
    const TRect& r = Target.itemsRect;
    return TRect(r.left, r.bottom - kScrollZone, r.right, r.bottom);
}

int TzpSkinPopupWindow::ItemAt(TPoint p) const
{
    // Only shown rows are hit-tested, so rows scrolled out keep stale rects without being picked;
    // the first hit wins.
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->Shown && Items[i]->ObjectRect.Contains(p))
            return int(i);
    return -1;
}

// ---- opening and closing ----------------------------------------------------------------------

void TzpSkinPopupWindow::Open(TMenuItem* parent, int start, const TRect& anchor, bool upward, bool subMenu)
{
    Build(parent, start);
    // A level with no visible item is never shown, so the engine can end up not visible.
    if (Items.empty())
        return;
    TzpPopupPlacement p;
    p.size = TSize(Width(), Height());
    p.itemsRect = Target.itemsRect;
    p.scroll = Scroll;
    p.scrollByLimit = ScrollByLimit;
    p.subMenu = subMenu;
    p.upward = upward;
    // PlacePopup gives the top-left from the anchor and the work area, steered by subMenu and
    // upward.
    const TPoint at = PlacePopup(p, anchor, m_menu->WorkArea);
    ShowX = at.x;
    ShowY = at.y;
    SetBounds(ShowX, ShowY, Width(), Height());
    // Handle() makes the window if needed, which UpdateRegion and the layered style below require.
    HWND h = Handle();
    UpdateRegion();

    const bool layered = LayeredWindowsAvailable() && m_menu->AlphaBlend;
    // Only the first level of a run fades in; the target alpha is clamped to 0..255, so 300
    // becomes 255.
    const bool fade = layered && m_menu->AlphaBlendAnimation && m_menu->FirstPopup;
    const BYTE target = BYTE(std::clamp(m_menu->AlphaBlendValue, 0, 255));
    if (layered) {
        SetWindowLong(h, GWL_EXSTYLE, GetWindowLong(h, GWL_EXSTYLE) | WS_EX_LAYERED);
        SetWindowAlpha(h, fade ? 0 : target);
    }
    // Shown topmost without being activated, so the form keeps the focus and the keys.
    SetWindowPos(h, HWND_TOPMOST, ShowX, ShowY, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    StoreVisible(true);
    if (fade) {
        // The first level fades in where it stands (about 15 steps of just over 5 ms).
        UpdateWindow(h);
        // Target 150 gives steps of 10 (15 steps); target 10 gives steps of 1 (10 steps). The loop
        // spins on the tick count without handling messages until the target is reached.
        const int step = std::max(int(target) / 15, 1);
        int alpha = 0;
        DWORD last = GetTickCount();
        while (alpha < target) {
            const DWORD now = GetTickCount();
            if (now - last > 5) {
                alpha = std::min(alpha + step, int(target));
                SetWindowAlpha(h, BYTE(alpha));
                last = now;
            }
        }
    }
    MouseTimer->SetEnabled(true);
    // Taken now so the first MouseTick does not treat the unmoved pointer as a hover.
    m_lastMouse = GetCursorPos();
    ActiveItem = -1;
    // The first selectable row is highlighted as if by key; with byKey true its ItemAction runs,
    // and a sub-menu row then waits for Enter or Right.
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->Selectable()) {
            Items[i]->KeySelected = true;
            ActiveItem = int(i);
            ActivateItem(int(i), true);
            break;
        }
}

void TzpSkinPopupWindow::Close()
{
    // After this HoverAt, PaintItem, KeyDown and MouseUp do nothing, even if timer or mouse
    // messages still arrive.
    m_closed = true;
    MouseTimer->SetEnabled(false);
    MorphTimer->SetEnabled(false);
    if (HandleAllocated()) {
        KillTimer(Handle(), kScrollTimer);
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
            SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    StoreVisible(false);
}

// ---- painting ---------------------------------------------------------------------------------

TzpMenuLookContext TzpSkinPopupWindow::LookContext() const
{
    TzpMenuLookContext ctx;
    // Skinned drawing needs both a frame and an item description; the same context serves text
    // measuring, whole-window painting and single rows.
    const bool skinned = Frame && ItemDesc;
    ctx.desc = skinned ? ItemDesc : nullptr;
    ctx.picture = skinned && !Items.empty() ? Items.front()->ActivePicture : nullptr;
    if (skinned && !ctx.picture)
        ctx.picture = PictureAt(*m_menu->SkinData, ItemDesc->activepictureindex);
    ctx.skin = m_menu->SkinData;
    ctx.defaultFont = m_menu->DefaultMenuItemFont()->Spec();
    // The skin's font is used only when skinned and UseSkinFont is on; otherwise the engine's
    // default font.
    ctx.font = skinned && m_menu->UseSkinFont
        ? SkinFontSpec(ItemDesc->fontname, ItemDesc->fontheight, ItemDesc->fontstyle)
        : ctx.defaultFont;
    ctx.useSkinSize = m_menu->UseSkinSize;
    ctx.images = ImageList;
    ctx.glyphWidth = GlyphWidth;
    ctx.paintBuffer = m_paintBuffer.get();
    return ctx;
}

TzpMenuItemLook TzpSkinPopupWindow::LookOf(const TzpSkinMenuItem& item) const
{
    TzpMenuItemLook look;
    look.kind = item.Kind();
    // A row stays highlighted while its sub-menu is open (Down), not only while hovered.
    look.selected = item.Active || item.Down;
    look.enabled = item.Enabled();
    look.hasSubItems = item.HasSubItems();
    look.morphing = Morphs(item);
    look.morphProgress = item.MorphProgress;
    look.animating = Animates(item);
    look.currentFrame = item.CurrentFrame;
    if (const TMenuItem* m = item.MenuItem) {
        look.checked = m->Checked();
        look.radio = m->RadioItem();
        look.caption = m->Caption();
        if (m->ShortCut() != scNone)
            look.shortcut = ShortCutToText(m->ShortCut());
        look.name = m->Name();
        look.imageIndex = m->ImageIndex();
    }
    return look;
}

void TzpSkinPopupWindow::PaintWindow(Bitmap& out)
{
    const int W = Width(), H = Height();
    // The whole face is recomposed on each call; a zero-sized window gives an empty bitmap.
    out = Bitmap(W, H, PixelFormat::Bgra32);
    if (W <= 0 || H <= 0)
        return;
    DC dc(&out);
    if (Frame) {
        const TRect R(0, 0, WindowPicture->Width(), WindowPicture->Height());
        auto compose = [&](Bitmap& target, bool centre) {
            ComposeSkinImage(target, *WindowPicture, R, Frame->lefttoppoint, Frame->righttoppoint,
                Frame->leftbottompoint, Frame->rightbottompoint, Frame->itemsrect, Target.LT, Target.RT,
                Target.LB, Target.RB, Target.itemsRect, W, H, centre, Frame->leftstretch, Frame->topstretch,
                Frame->rightstretch, Frame->bottomstretch, Frame->stretcheffect, int(Frame->stretchtype));
        };
        compose(out, Scroll);
        // With an inactive-transparent item description a second copy of the frame is kept in
        // m_paintBuffer, which rows and zones copy their background from; otherwise the buffer is
        // dropped.
        if (ItemDesc && ItemDesc->inactivetransparent) {
            m_paintBuffer = std::make_unique<Bitmap>(W, H, PixelFormat::Bgra32);
            compose(*m_paintBuffer, true);
        } else {
            m_paintBuffer.reset();
        }
    } else {
        // Plain look: a glyph column in button face (GlyphWidth + 2, or 21 without images), the
        // rest in window colour, a shadow border and a window-coloured inner frame.
        const int column = ImageList ? GlyphWidth + 2 : 21;
        dc.FillRect(TRect(0, 0, column, H), clBtnFace);
        dc.FillRect(TRect(column, 0, W, H), clWindow);
        dc.FrameRect(TRect(0, 0, W, H), clBtnShadow);
        dc.FrameRect(TRect(1, 1, W - 1, H - 1), clWindow);
    }
    // One picture cache serves all rows of a paint; each row gets its own bufferOrigin so it
    // copies the matching part of the paint buffer.
    TzpMenuPictureCache pictures;
    TzpMenuLookContext ctx = LookContext();
    ctx.pictures = &pictures;
    for (const auto& item : Items) {
        if (!item->Shown)
            continue;
        TzpMenuLookContext c = ctx;
        c.bufferOrigin = item->ObjectRect.TopLeft();
        DrawMenuItem(dc, item->ObjectRect, c, LookOf(*item));
    }
    if (Scroll) {
        Bitmap zone(0, 0, PixelFormat::Bgra32);
        PaintZones(dc, zone);
    }
}

void TzpSkinPopupWindow::PaintZones(DC& dc, const Bitmap&)
{
    const TRect zones[2] = {TopZone(), BottomZone()};
    if (Frame) {
        // The zones (and the rows below the last shown item) take the item's normal background.
        const TzpSkinData* skin = m_menu->SkinData;
        const TzpDataSkinMenuItem* d = nullptr;
        // The item description is looked up by name in two spellings, first match wins; it may
        // differ from the one Build found by type.
        for (const char* name : {"menuitem", "MENUITEM"})
            if (!d)
                d = dynamic_cast<const TzpDataSkinMenuItem*>(skin->SkinObject(name));
        const Bitmap* picture = d ? PictureAt(*skin, d->activepictureindex) : nullptr;
        std::vector<TRect> areas(std::begin(zones), std::end(zones));
        // The gap between the last shown row and the bottom zone is filled too: zones 0..12 and
        // 188..200 with rows ending at 170 add 170..188.
        int lastBottom = zones[0].bottom;
        for (const auto& item : Items)
            if (item->Shown)
                lastBottom = std::max(lastBottom, item->ObjectRect.bottom);
        if (lastBottom < zones[1].top)
            areas.push_back(TRect(zones[1].left, lastBottom, zones[1].right, zones[1].top));
        for (const TRect& z : areas) {
            if (z.IsEmpty())
                continue;
            // The background comes from the paint buffer when transparent, else from the item
            // picture stretched to the zone's width and tiled downward.
            if (d && d->inactivetransparent && m_paintBuffer) {
                DC src(m_paintBuffer.get());
                dc.BitBlt(z, src, z.TopLeft());
            } else if (d && picture && !d->skinrect.IsEmpty()) {
                Bitmap piece(0, 0, PixelFormat::Bgra32);
                ComposeHorzSkinImage(d->itemleftoffset, d->itemrightoffset, piece, d->inactivestretcheffect,
                    z.Width(), *picture, d->skinrect);
                // Cut to the zone's height.
                for (int y = z.top; y < z.bottom; y += std::max(piece.Height(), 1)) {
                    // Each tile is cut off at the zone's bottom edge.
                    DC src(&piece);
                    dc.BitBlt(TRect(z.left, y, z.right, std::min(y + piece.Height(), z.bottom)), src, {0, 0});
                }
            }
        }
    } else {
        for (const TRect& z : zones)
            dc.FillRect(z, clWindow);
    }
    for (int i = 0; i < 2; ++i) {
        // ScrollCode 1 is the top zone and 2 the bottom one, so zone i draws its arrow in the
        // active colour while ScrollCode is i + 1.
        const bool scrolling = ScrollCode == i + 1;
        const TColor color = Frame ? (scrolling ? Frame->scrollmarkeractivecolor : Frame->scrollmarkercolor)
                                   : (scrolling ? TColor(clBtnText) : TColor(clBtnShadow));
        DrawArrow(dc, zones[i], color, i == 0 ? zpadUp : zpadDown);
    }
}

void TzpSkinPopupWindow::PaintZonesOnWindow()
{
    // WM_ERASEBKGND repaints the whole face, so the zones are redrawn by invalidating the whole
    // window.
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr, true);
}

void TzpSkinPopupWindow::PaintItem(int index)
{
    TzpSkinMenuItem* item = Item(index);
    // Rows not shown, a closed level or a hidden window are skipped; the next full paint draws
    // them.
    if (!item || !item->Shown || m_closed || !HandleAllocated() || !IsWindowVisible(Handle()))
        return;
    const TRect& r = item->ObjectRect;
    // A paint already on its way over the whole item draws its new look: drawing it now as well
    // (the first item highlighted as a level opens) would be paid twice.
    Region pending;
    if (GetUpdateRgn(Handle(), pending, false) != NULLREGION && Region(r).Subtracted(pending).IsEmpty())
        return;
    // Composed off the window, then shown at once.
    Bitmap face(r.Width(), r.Height(), PixelFormat::Bgra32);
    TzpMenuLookContext ctx = LookContext();
    ctx.bufferOrigin = r.TopLeft();
    DC faceDC(&face);
    DrawMenuItem(faceDC, TRect(0, 0, r.Width(), r.Height()), ctx, LookOf(*item));
    auto dc = GetDC(Handle());
    // Without a DC the row keeps its old look until the next full paint.
    if (!dc)
        return;
    dc->DrawBitmap(r.TopLeft(), face);
    ReleaseDC(Handle(), std::move(dc));
}

// ---- items ------------------------------------------------------------------------------------

bool TzpSkinPopupWindow::SkinEffects() const
{
    const TzpSkinData* skin = m_menu->SkinData;
    // Effects need a loaded, non-empty skin that enables them.
    return skin && !skin->Empty() && skin->EnableSkinEffects;
}

bool TzpSkinPopupWindow::Animates(const TzpSkinMenuItem& item) const
{
    // Frame animation needs a frame, a skinned row, a non-empty animation rect and at least one
    // frame.
    return Frame && item.HasSkin() && !item.Desc->animateskinrect.IsEmpty() && item.Desc->framecount > 0
        && SkinEffects();
}

bool TzpSkinPopupWindow::Morphs(const TzpSkinMenuItem& item) const
{
    return Frame && item.HasSkin() && item.Desc->morphing && SkinEffects();
}

void TzpSkinPopupWindow::StartTransition(int index)
{
    TzpSkinMenuItem* item = Item(index);
    if (!item)
        return;
    // Animated rows run the timer when activating, or when the description animates inactive rows
    // too; otherwise they jump to frame 0. Morphing rows run at 20 ms, and other rows are painted
    // at once.
    if (Animates(*item)) {
        // One timer serves the whole level, so the interval last set applies to every row it
        // steps; it is at least 1 ms.
        MorphTimer->SetInterval(UINT(std::max(item->Desc->animateinterval, 1)));
        if (item->Active || item->Desc->inactiveanimation)
            MorphTimer->SetEnabled(true);
        else {
            item->CurrentFrame = 0;
            PaintItem(index);
        }
    } else if (Morphs(*item)) {
        MorphTimer->SetInterval(20);
        MorphTimer->SetEnabled(true);
    } else {
        PaintItem(index);
    }
}

void TzpSkinPopupWindow::MorphTick()
{
    bool changed = false;
    for (size_t i = 0; i < Items.size(); ++i) {
        TzpSkinMenuItem& item = *Items[i];
        const bool on = item.Active || item.Down;
        if (Morphs(item) && ((on && item.MorphProgress < 1) || (!on && item.MorphProgress > 0))) {
            // Steps of 0.2 take a row from 0 to 1 in five ticks, about 100 ms at 20 ms.
            item.MorphProgress = std::clamp(item.MorphProgress + (on ? 0.2 : -0.2), 0.0, 1.0);
            PaintItem(int(i));
            changed = true;
        }
        if (Animates(item)) {
            // An active row counts up to framecount + 1 (framecount 4 ends at 5); an inactive one
            // counts down to 0, from the framecount + 1 that DeactivateItem set.
            if (item.Active && item.CurrentFrame <= item.Desc->framecount) {
                ++item.CurrentFrame;
                PaintItem(int(i));
                changed = true;
            } else if (!item.Active && item.CurrentFrame > 0) {
                --item.CurrentFrame;
                PaintItem(int(i));
                changed = true;
            }
        }
    }
    // The timer stops on the first tick on which no row changed.
    if (!changed)
        MorphTimer->SetEnabled(false);
}

void TzpSkinPopupWindow::ActivateItem(int index, bool byKey)
{
    TzpSkinMenuItem* item = Item(index);
    if (!item)
        return;
    item->Active = true;
    if (Animates(*item))
        item->CurrentFrame = 0;
    // Only the Down flag of the other rows is cleared and repainted here.
    for (size_t i = 0; i < Items.size(); ++i)
        if (int(i) != index && Items[i]->Down) {
            Items[i]->Down = false;
            StartTransition(int(i));
        }
    const int level = m_menu->LevelOf(this);
    // A key-selected row reached by the mouse is only repainted, with no ItemAction.
    if (item->KeySelected && !byKey) {
        StartTransition(index);
    } else if (item->Down) {
        // Back on the item whose sub-menu is open: only the levels below that one close.
        if (m_menu->Levels() > level + 2)
            m_menu->CloseFrom(level + 2);
        if (TzpSkinPopupWindow* sub = m_menu->Level(level + 1))
            for (size_t i = 0; i < sub->Items.size(); ++i)
                if (sub->Items[i]->Down) {
                    sub->Items[i]->Down = false;
                    sub->StartTransition(int(i));
                }
    } else {
        // Otherwise the row repaints and the engine runs its hover action (execute false).
        StartTransition(index);
        m_menu->ItemAction(this, item, byKey, false);
    }
    // The window's hint follows the active row.
    if (item->MenuItem)
        Hint = item->MenuItem->Hint();
}

void TzpSkinPopupWindow::DeactivateItem(int index)
{
    TzpSkinMenuItem* item = Item(index);
    if (!item)
        return;
    item->Active = false;
    // Setting the frame past the last lets the animation count down from the top.
    if (Animates(*item))
        item->CurrentFrame = item->Desc->framecount + 1;
    item->KeySelected = false;
    // A Down row keeps its highlight, so it is not repainted.
    if (!item->Down)
        StartTransition(index);
    m_menu->ForgetItem(item);
}

void TzpSkinPopupWindow::ClickItem(int index)
{
    TzpSkinMenuItem* item = Item(index);
    if (!item)
        return;
    item->KeySelected = false;
    // A Down row (its sub-menu already open) and an unselectable row do nothing when clicked.
    if (!item->Down && item->Selectable())
        m_menu->ItemAction(this, item, false, true);
}

// ---- mouse ------------------------------------------------------------------------------------

void TzpSkinPopupWindow::StartScroll(int code)
{
    // Deeper levels close because the rows beside them will move; the 100 ms timer then scrolls in
    // WM_TIMER.
    ScrollCode = code;
    PaintZonesOnWindow();
    m_menu->CloseFrom(m_menu->LevelOf(this) + 1);
    SetTimer(Handle(), kScrollTimer, 100);
}

void TzpSkinPopupWindow::StopScroll()
{
    ScrollCode = 0;
    if (HandleAllocated())
        KillTimer(Handle(), kScrollTimer);
    PaintZonesOnWindow();
}

void TzpSkinPopupWindow::ScrollBy(int delta)
{
    // The start stays in 0..Count() - 1: with 10 rows, start 9 and delta +1 it stays 9 and nothing
    // repaints.
    const int start = std::clamp(VisibleStart + delta, 0, std::max(Count() - 1, 0));
    if (start == VisibleStart)
        return;
    VisibleStart = start;
    Layout();
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr, true);
}

void TzpSkinPopupWindow::HoverAt(TPoint p)
{
    if (m_closed)
        return;
    if (Scroll) {
        const bool inTop = TopZone().Contains(p), inBottom = BottomZone().Contains(p);
        // Scrolling starts only when more rows lie that way; leaving both zones stops it.
        if (inTop && ScrollCode == 0 && VisibleStart > 0)
            StartScroll(1);
        else if (inBottom && ScrollCode == 0 && VisibleStart + VisibleCount < Count())
            StartScroll(2);
        else if (ScrollCode != 0 && !inTop && !inBottom)
            StopScroll();
    }
    const int index = ItemAt(p);
    if (index < 0)
        return;
    TzpSkinMenuItem& item = *Items[size_t(index)];
    // Hovering the key-selected active row hands it to the mouse; a sub-menu row then runs its
    // hover action, since KeySelected is already cleared.
    if (index == ActiveItem) {
        if (item.KeySelected) {
            item.KeySelected = false;
            if (item.HasSubItems())
                ActivateItem(index, false);
        }
        return;
    }
    // Separators and disabled items are never highlighted: the highlight stays where it was.
    if (!item.Selectable())
        return;
    const int old = ActiveItem;
    ActiveItem = index;
    // The old row is deactivated only if it exists and is selectable (ActiveItem may be -1).
    if (TzpSkinMenuItem* previous = Item(old); previous && previous->Selectable())
        DeactivateItem(old);
    ActivateItem(index, false);
}

void TzpSkinPopupWindow::MouseTick()
{
    const TPoint p = GetCursorPos();
    // Only a moved pointer counts; outside the window a running scroll stops.
    if (p == m_lastMouse)
        return;
    m_lastMouse = p;
    if (HandleAllocated() && WindowFromPoint(p) == Handle())
        HoverAt(ScreenToClient(p));
    else if (Scroll && ScrollCode != 0)
        StopScroll();
}

void TzpSkinPopupWindow::MouseUp(TPoint p, bool left)
{
    // Hovering first keeps the active row under the pointer; the right button only hovers.
    HoverAt(p);
    if (m_closed || !left)
        return;
    // Only the item under the pointer is chosen (not one left highlighted beside a separator).
    const int index = ItemAt(p);
    if (index >= 0 && index == ActiveItem && !Items[size_t(index)]->IsSeparator())
        ClickItem(index);
}

void TzpSkinPopupWindow::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_ERASEBKGND: {
        // The whole face is painted during erase into a bitmap and drawn on the given DC; Result 1
        // marks the background as handled.
        Bitmap out(0, 0, PixelFormat::Bgra32);
        PaintWindow(out);
        if (HDC dc = reinterpret_cast<HDC>(m.WParam))
            dc->DrawBitmap({0, 0}, out);
        m.Result = 1;
        return;
    }
    case WM_MOUSEACTIVATE:
        // Never activated: the form keeps the focus and passes the keys on.
        m.Result = MA_NOACTIVATE;
        return;
    case WM_WINDOWPOSCHANGED:
        // Keeps the stored visibility in step with shows and hides from any source.
        StoreVisibleFrom(reinterpret_cast<const WINDOWPOS*>(m.LParam));
        break;
    case WM_MOUSEMOVE: {
        const TPoint p = LParamToPoint(m.LParam);
        // The stored position stops the next MouseTick from hovering the same point again.
        m_lastMouse = ClientToScreen(p);
        HoverAt(p);
        m.Result = 0;
        return;
    }
    // Button presses are swallowed; a choice happens only on button release.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        m.Result = 0;
        return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        m.Result = 0;
        MouseUp(LParamToPoint(m.LParam), m.Msg == WM_LBUTTONUP);
        return;
    }
    case WM_TIMER:
        if (m.WParam == kScrollTimer) {
            // Each tick moves one row in the direction of ScrollCode and stops the scroll once
            // that end is reached.
            if (ScrollCode == 1 && VisibleStart > 0)
                ScrollBy(-1);
            else if (ScrollCode == 2 && VisibleStart + VisibleCount < Count())
                ScrollBy(1);
            else
                StopScroll();
            m.Result = 0;
            return;
        }
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

// ---- keys -------------------------------------------------------------------------------------

void TzpSkinPopupWindow::MoveSelection(int direction)
{
    const int count = Count();
    if (count == 0)
        return;
    OldActiveItem = ActiveItem;
    // Downward from the last row or with no active row starts at row 0; upward from row 0 or none
    // starts at the last row.
    const bool wrap = direction > 0 ? (ActiveItem < 0 || ActiveItem == count - 1) : (ActiveItem <= 0);
    int i = direction > 0 ? (wrap ? 0 : ActiveItem + 1) : (wrap ? count - 1 : ActiveItem - 1);
    const int oldStart = VisibleStart;
    if (Scroll && wrap) {
        // Round to the other end: its page shows.
        if (direction > 0)
            VisibleStart = 0;
        else {
            // Upward wrap looks for the smallest start that still shows the last row: with 20 rows
            // of equal height and 8 fitting it stops at 12.
            VisibleStart = count - 1;
            Layout();
            while (VisibleStart > 0) {
                --VisibleStart;
                Layout();
                if (!Items[size_t(count - 1)]->Shown) {
                    ++VisibleStart;
                    break;
                }
            }
        }
        Layout();
    }
    int found = -1;
    // Walks in the given direction over unselectable rows, scrolling so the candidate is shown; if
    // none is found the highlight stays, though the view may have moved.
    for (; i >= 0 && i < count; i += direction) {
        if (Scroll) {
            // The start never passes the last row, so this loop ends.
            while (direction > 0 && i >= VisibleStart + VisibleCount && VisibleStart < count - 1) {
                ++VisibleStart;
                Layout();
            }
            while (direction < 0 && i < VisibleStart) {
                --VisibleStart;
                Layout();
            }
        }
        if (Items[size_t(i)]->Selectable()) {
            found = i;
            break;
        }
    }
    if (VisibleStart != oldStart && HandleAllocated())
        InvalidateRect(Handle(), nullptr, true);
    if (found < 0 || found == ActiveItem)
        return;
    ActiveItem = found;
    // The new row is activated before the old one is deactivated.
    Items[size_t(found)]->KeySelected = true;
    ActivateItem(found, true);
    if (TzpSkinMenuItem* previous = Item(OldActiveItem); previous && previous != Items[size_t(found)].get())
        DeactivateItem(OldActiveItem);
}

void TzpSkinPopupWindow::KeyDown(WORD key)
{
    if (m_closed || !HandleAllocated() || !IsWindowVisible(Handle()))
        return;
    const int levels = m_menu->Levels();
    // An accelerator match wins over the keys below: the first selectable matching row is
    // activated and clicked; m_closed is rechecked because those calls can close this level.
    for (size_t i = 0; i < Items.size(); ++i) {
        TzpSkinMenuItem& item = *Items[i];
        if (!item.MenuItem || !item.Selectable() || !IsAccel(key, item.MenuItem->Caption()))
            continue;
        const int old = ActiveItem;
        ActiveItem = int(i);
        ActivateItem(int(i), false);
        if (old != int(i) && !m_closed)
            DeactivateItem(old);
        if (!m_closed)
            ClickItem(int(i));
        return;
    }
    switch (key) {
    case VK_RETURN:
        if (ActiveItem >= 0)
            ClickItem(ActiveItem);
        break;
    case VK_LEFT:
        // Left on the only level does nothing; deeper levels treat it as Escape.
        if (levels <= 1)
            break;
        [[fallthrough]];
    case VK_ESCAPE:
        // The parent row on the level above loses Down and repaints, then the last level closes;
        // with one level this closes level 0 and ends the run.
        if (levels > 1)
            if (TzpSkinPopupWindow* previous = m_menu->Level(levels - 2))
                if (TzpSkinMenuItem* parent = previous->Item(previous->ActiveItem)) {
                    parent->Down = false;
                    previous->StartTransition(previous->ActiveItem);
                }
        m_menu->CloseFrom(levels - 1);
        break;
    case VK_RIGHT:
        // Right only opens a sub-menu row; on other rows it does nothing.
        if (TzpSkinMenuItem* item = Item(ActiveItem); item && item->HasSubItems())
            ClickItem(ActiveItem);
        break;
    case VK_DOWN:
        MoveSelection(1);
        break;
    case VK_UP:
        MoveSelection(-1);
        break;
    default:
        break;
    }
}

} // namespace zp
