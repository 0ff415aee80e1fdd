// The main menu bar's layout and drawing: the background, the items by state (skinned, tool-bar
// mode or plain), the child buttons and the overflow arrow.

#include "form/menubar/SkinMainMenuBar.h"

#include "form/caption/CommandSigns.h"
#include "graphics/Arrow.h"
#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

namespace {

// Colours used when no skin description exists: this frame is drawn round pressed or hot items and
// buttons, and the two below are their fills.
constexpr TColor kPlainFrame = TColor(0xB76B3B); // RGB(59, 107, 183)
constexpr TColor kPlainDownFill = TColor(0xE4BCA2); // RGB(162, 188, 228)
constexpr TColor kPlainHotFill = TColor(0xF3D4C1); // RGB(193, 212, 243)

// Maps the skin's font-style set onto the flags of a FontSpec.
FontSpec SpecOf(const std::string& name, int height, TzpFontStyles style)
{
    FontSpec f;
    f.name = name;
    f.height = height;
    f.bold = style.Contains(zpfsBold);
    f.italic = style.Contains(zpfsItalic);
    f.underline = style.Contains(zpfsUnderline);
    f.strikeOut = style.Contains(zpfsStrikeOut);
    return f;
}

// Copies part of src (a bitmap) onto dc at r, stretched when the sizes differ.
void CopyPart(DC& dc, const TRect& r, const Bitmap& src, const TRect& part)
{
    DC s(const_cast<Bitmap*>(&src));
    // Equal sizes are copied straight across; otherwise part is scaled to fill r.
    if (part.Width() == r.Width() && part.Height() == r.Height())
        dc.BitBlt(r, s, part.TopLeft());
    else
        dc.StretchBlt(r, s, part);
}

// The middle of a nine-part description (relative to its picture rectangle).
TRect NinePartClient(const TzpDataSkinCustomControl& d)
{
    // The middle comes from the description's two corner points. When that rect is empty, the
    // inner half is used: a 40 x 20 skinrect gives (10, 5, 30, 15).
    const TRect c(d.lefttoppoint.x, d.lefttoppoint.y, d.rightbottompoint.x, d.rightbottompoint.y);
    if (!c.IsEmpty())
        return c;
    const int w = d.skinrect.Width(), h = d.skinrect.Height();
    return TRect(w / 4, h / 4, w - w / 4, h - h / 4);
}

} // namespace

// ---- fonts and sizes -------------------------------------------------------------------------------

FontSpec TzpSkinMainMenuBar::ItemFont(const TzpSkinMainMenuBarItem& item) const
{
    // Order of choice: in tool-bar mode, a skinned item takes the tool button's font when skin
    // fonts are allowed. Otherwise it takes its own skin font, and else the default item font.
    if (m_toolBarMode && item.Desc)
        if (const TzpDataSkinButtonControl* t = ToolButtonDescription(); t && m_useSkinFont)
            return SpecOf(t->fontname, t->fontheight, t->fontstyle);
    if (item.Desc && m_useSkinFont)
        return SpecOf(item.Desc->fontname, item.Desc->fontheight, item.Desc->fontstyle);
    return m_defItemFont->Spec();
}

TColor TzpSkinMainMenuBar::ItemFontColor(const TzpSkinMainMenuBarItem& item) const
{
    const bool enabled = item.MenuItem->Enabled();
    // In each branch, Down beats Active, and enabled or disabled decides only for an idle item. A
    // plain item uses the default colour, or clBtnShadow when disabled.
    if (m_toolBarMode && item.Desc)
        if (const TzpDataSkinButtonControl* t = ToolButtonDescription()) {
            if (item.Down)
                return t->downfontcolor;
            if (item.Active)
                return t->activefontcolor;
            return enabled ? t->fontcolor : t->disabledfontcolor;
        }
    if (!item.Desc)
        return enabled ? m_defItemFont->Color() : TColor(clBtnShadow);
    if (item.Down)
        return item.Desc->downfontcolor;
    if (item.Active)
        return item.Desc->activefontcolor;
    return enabled ? item.Desc->fontcolor : item.Desc->unenabledfontcolor;
}

namespace {

// The width of the item's image (image list or bitmap), 0 without one.
int ImageWidth(const TzpSkinMainMenuBarItem& item)
{
    const TMenu* menu = item.MenuItem->GetParentMenu();
    const TCustomImageList* images = menu ? menu->Images() : nullptr;
    const int index = item.MenuItem->ImageIndex();
    // The image counts only when its index falls inside the parent menu's image list; the width is
    // the list's common width.
    return images && index >= 0 && index < images->Count() ? images->Width() : 0;
}

int CaptionWidth(DC& dc, const FontSpec& font, const std::string& caption)
{
    dc.SetFont(font);
    TRect r(0, 0, 0, 0);
    // DT_CALCRECT only measures: r grows to the caption's extent and nothing is drawn.
    dc.DrawText(caption, r, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    return r.Width();
}

} // namespace

int TzpSkinMainMenuBar::ItemWidth(DC& measure, const TzpSkinMainMenuBarItem& item) const
{
    const int text = CaptionWidth(measure, ItemFont(item), item.MenuItem->Caption());
    const int image = ImageWidth(item);
    // The skin's fixed margins (skin width minus text width) plus the text plus 2. A 60-wide skin
    // with a 40-wide textrect and 30 px of text gives 52, or 73 with a 16 px image. Plain items
    // give 42 and 63.
    if (item.Desc && Description()) {
        const int w = item.Desc->skinrect.Width() - item.Desc->textrect.Width() + text + 2;
        return image > 0 ? w + image + 5 : w;
    }
    return image > 0 ? text + image + 17 : text + 12;
}

// ---- layout ----------------------------------------------------------------------------------------

void TzpSkinMainMenuBar::LayoutObjects(DC& measure)
{
    const int W = Width(), H = Height();
    // Without a description, the items lie 2 px inside every edge.
    TRect I(2, 2, W - 2, H - 2);
    const TzpDataSkinMainMenuBar* d = Description();
    if (d) {
        I = d->itemsrect;
        // The items rect stretches by what the bar is wider than its skin: skin 300, bar 500,
        // right 280 becomes 480. The height stretches only when the skin size is not kept.
        I.right += W - d->skinrect.Width();
        if (!m_useSkinSize)
            I.bottom += H - d->skinrect.Height();
    }
    // The child buttons: the system menu at the left end, close, restore and minimize from the
    // right end inwards.
    for (int i = 0; i < m_childButtons; ++i) {
        // The first m_childButtons objects are the child buttons, which makes this cast hold.
        auto& b = static_cast<TzpSkinMainMenuBarButton&>(*m_objects[size_t(i)]);
        // Each button is a square of the items' height unless the skin gives its own rect; it is
        // centred vertically below.
        TSize size(I.Height(), I.Height());
        if (b.Desc && !b.SkinRect.IsEmpty())
            size = TSize(b.SkinRect.Width(), b.SkinRect.Height());
        const int top = I.top + I.Height() / 2 - size.cy / 2;
        // The system menu takes room from the left, the others from the right, each with a 2 px
        // gap, so the items rect shrinks by every button.
        if (b.Command == TzpSkinMainMenuBarButton::SystemMenu) {
            b.ObjectRect = TRect(I.left, top, I.left + size.cx, top + size.cy);
            I.left += size.cx + 2;
        } else {
            b.ObjectRect = TRect(I.right - size.cx, top, I.right, top + size.cy);
            I.right -= size.cx + 2;
        }
    }
    m_itemsRect = I;
    m_hiddenItems = false;
    // With a scrolling menu, room for the overflow arrow is kept at the right.
    const int limit = m_scrollMenu ? I.right - kArrowWidth : I.right;
    int x = I.left;
    for (int i = 0; i < ItemCount(); ++i) {
        TzpSkinMainMenuBarItem& item = *Item(i);
        const int w = ItemWidth(measure, item);
        const int h = item.Desc && d && m_useSkinSize ? item.Desc->skinrect.Height() : I.Height();
        item.ObjectRect = TRect(x, I.top, x + w, I.top + h);
        x += w;
        // An item past the limit is hidden, and its Enabled is saved only on first hiding so later
        // layouts do not overwrite it with false. It gets Enabled back once it fits again. As x
        // only grows, later items lie further out.
        if (item.ObjectRect.right > limit) {
            if (!item.Hidden) {
                item.SavedEnabled = item.Enabled;
                item.Enabled = false;
                item.Hidden = true;
            }
            item.Visible = false;
            m_hiddenItems = true;
        } else if (item.Hidden) {
            item.Hidden = false;
            item.Visible = true;
            item.Enabled = item.SavedEnabled;
        }
    }
    // Empty unless items are hidden and the menu scrolls.
    m_arrowRect
        = m_hiddenItems && m_scrollMenu ? TRect(I.right - kArrowWidth, I.top, I.right, I.bottom) : TRect();
}

// ---- the bar ---------------------------------------------------------------------------------------

void TzpSkinMainMenuBar::PaintBar(Bitmap& out)
{
    // Negative sizes are clamped to 0.
    const int W = std::max(Width(), 0), H = std::max(Height(), 0);
    out = Bitmap(W, H, PixelFormat::Bgr24);
    DC dc(&out);
    const TzpDataSkinMainMenuBar* d = Description();
    const Bitmap* picture = d ? PictureAt(d->pictureindex) : nullptr;
    if (!d || !picture) {
        dc.FillRect(TRect(0, 0, W, H), clBtnFace);
    } else if (m_skinData->FormInfo().mainmenubartransparent) {
        // What lies behind a see-through bar: its parent's colour.
        dc.FillRect(TRect(0, 0, W, H), Parent() ? Parent()->Color() : TColor(clBtnFace));
    } else if (m_useSkinSize) {
        // At skin size, the ends left of itemsrect.left and right of itemsrect.right keep their
        // width and the middle is composed to W.
        Bitmap piece(0, 0, PixelFormat::Bgr24);
        ComposeHorzSkinImage(d->itemsrect.left, d->skinrect.Width() - d->itemsrect.right, piece,
            d->stretcheffect, W, *picture, d->skinrect);
        dc.DrawBitmap({0, 0}, piece);
    } else {
        const TzpDataSkinCustomControl* panel = nullptr;
        // Tool-bar mode borrows the "resizetoolpanel" skin, or else "panel"; without either
        // picture it falls back to the bar's own picture.
        if (m_toolBarMode) {
            panel = dynamic_cast<const TzpDataSkinCustomControl*>(m_skinData->SkinControl("resizetoolpanel"));
            if (!panel)
                panel = dynamic_cast<const TzpDataSkinCustomControl*>(m_skinData->SkinControl("panel"));
        }
        const Bitmap* panelPicture = panel ? PictureAt(panel->pictureindex) : nullptr;
        if (panelPicture && !panel->skinrect.IsEmpty())
            ComposeStretchedSkinImage(out, *panelPicture, panel->skinrect, NinePartClient(*panel), true);
        else {
            // The fallback middle runs between the items rect's ends across and over the middle
            // half down.
            const int h = d->skinrect.Height();
            ComposeStretchedSkinImage(out, *picture, d->skinrect,
                TRect(d->itemsrect.left, h / 4, d->itemsrect.right, h - h / 4), true);
        }
    }
    // The bare background is kept before any item is drawn, because idle or transparent items copy
    // the part of it behind them.
    m_background = out;
    // Layout is redone on every paint, measuring with this DC.
    LayoutObjects(dc);
    for (auto& o : m_objects)
        if (o->Visible)
            o->Draw(dc);
    if (m_hiddenItems && m_scrollMenu) {
        // System colours are used unless a description gives the track-mark colours.
        TColor color = m_arrowHot ? TColor(clBtnText) : TColor(clBtnShadow);
        if (d)
            color = m_arrowHot ? d->trackmarkactivecolor : d->trackmarkcolor;
        DrawArrow(dc, m_arrowRect, color, 2);
    }
}

// ---- items -----------------------------------------------------------------------------------------

namespace {

// The picture of one state of a skinned item at the item's size.
Bitmap ItemStatePicture(const TzpSkinMainMenuBar& bar, const TzpSkinMainMenuBarItem& item,
    const TRect& source, bool highlighted, TSize size)
{
    Bitmap face(size.cx, size.cy, PixelFormat::Bgr24);
    const TzpDataSkinMainMenuItem& d = *item.Desc;
    // The bar's background is copied instead of a skin picture for an idle item on a transparent
    // bar, for an idle item on a bar not at skin size, or when there is no source or picture.
    const bool copyBar = (bar.Description()->itemtransparent && !highlighted)
        || (!bar.UseSkinSize() && !highlighted && !item.Down);
    if (copyBar || source.IsEmpty() || !item.Picture) {
        DC dc(&face);
        DC src(const_cast<Bitmap*>(&bar.Background()));
        // The copy starts at the item's place on the bar, so the item blends into the bar behind
        // it.
        dc.BitBlt(TRect(0, 0, size.cx, size.cy), src, item.ObjectRect.TopLeft());
        return face;
    }
    if (bar.UseSkinSize()) {
        Bitmap piece(0, 0, PixelFormat::Bgr24);
        // The stretch effect is used only for a highlighted state.
        ComposeHorzSkinImage(d.itemleftoffset, d.itemrightoffset, piece, highlighted && d.stretcheffect,
            size.cx, *item.Picture, source);
        DC dc(&face);
        dc.DrawBitmap({0, 0}, piece);
    } else {
        // Nine-part composition that keeps the item's left and right offsets and stretches the
        // middle half of its height.
        const int w = source.Width(), h = source.Height();
        ComposeStretchedSkinImage(face, *item.Picture, source,
            TRect(d.itemleftoffset, h / 4, w - d.itemrightoffset, h - h / 4), true);
    }
    return face;
}

// The frame of the strip for the current frame.
TRect AnimationFrame(const TzpDataSkinMainMenuItem& d, int frame)
{
    const TRect& a = d.animateskinrect;
    const int k = frame - 1;
    // Frames are counted from 1. A strip taller than the skinrect is stacked vertically, otherwise
    // horizontally: with 4 frames in an 80-high strip, frame 2 covers rows 20 to 40.
    if (a.Height() > d.skinrect.Height()) {
        const int fh = a.Height() / d.framecount;
        return TRect(a.left, a.top + k * fh, a.right, a.top + (k + 1) * fh);
    }
    const int fw = a.Width() / d.framecount;
    return TRect(a.left + k * fw, a.top, a.left + (k + 1) * fw, a.bottom);
}

} // namespace

void TzpSkinMainMenuBarItem::Draw(DC& canvas)
{
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    // An item without area draws nothing.
    if (w <= 0 || h <= 0)
        return;
    const TzpSkinMainMenuBar& bar = *Parent;
    const TzpDataSkinMainMenuBar* barDesc = bar.Description();
    Bitmap face(w, h, PixelFormat::Bgr24);
    DC dc(&face);
    const bool highlighted = Active || Down;
    TRect textRect(0, 0, w, h);
    if (barDesc && Desc && bar.ToolBarMode()) {
        const TzpDataSkinButtonControl* t = bar.ToolButtonDescription();
        const Bitmap* tp = t ? bar.PictureAt(t->pictureindex) : nullptr;
        // In tool-bar mode, an item that has no tool-button picture is left undrawn.
        if (!t || !tp || t->skinrect.IsEmpty())
            return; // no tool button to draw the item with
        TRect source = t->skinrect;
        if (Active && !t->activeskinrect.IsEmpty())
            source = t->activeskinrect;
        // The down rect is checked last, so Down overrides Active.
        if (Down && !t->downskinrect.IsEmpty())
            source = t->downskinrect;
        if (!highlighted && bar.ToolBarModeItemTransparent()) {
            DC src(const_cast<Bitmap*>(&bar.Background()));
            dc.BitBlt(TRect(0, 0, w, h), src, ObjectRect.TopLeft());
        } else {
            Bitmap piece(w, h, PixelFormat::Bgr24);
            // The copy carries the state's rect, so NinePartClient falls back to that rect's size.
            TzpDataSkinCustomControl c = *t;
            c.skinrect = source;
            ComposeStretchedSkinImage(piece, *tp, source, NinePartClient(c), true);
            dc.DrawBitmap({0, 0}, piece);
        }
    } else if (barDesc && Desc) {
        // A skinned item without a skin rect or text rect draws nothing.
        if (SkinRect.IsEmpty() || Desc->textrect.IsEmpty())
            return;
        const TRect activeRect = ActiveSkinRect.IsEmpty() ? SkinRect : ActiveSkinRect;
        // An animation frame counts only inside 1 to framecount; a morph counts only strictly
        // between 0 and 1, when not Down and not animating.
        const bool animFrame = Animates() && CurrentFrame > 0 && CurrentFrame <= Desc->framecount;
        const bool morphNow = Morphs() && !Down && !animFrame && MorphKf > 0 && MorphKf < 1;
        // Priority: Down, then the animation frame, then the morph, then the active picture (once
        // no morph is running), then the normal picture.
        if (Down)
            face = ItemStatePicture(bar, *this, DownRect, true, {w, h});
        else if (animFrame)
            face = ItemStatePicture(bar, *this, AnimationFrame(*Desc, CurrentFrame), true, {w, h});
        else if (morphNow) {
            // from is blended toward to by MorphKf and then drawn as the face.
            TzpEffectBmp from(ItemStatePicture(bar, *this, SkinRect, false, {w, h}));
            const TzpEffectBmp to(ItemStatePicture(bar, *this, activeRect, true, {w, h}));
            ApplyMorph(from, to, MorphKind, MorphKf);
            DC fd(&face);
            from.Draw(fd, 0, 0);
        } else if (Active && (!Morphs() || MorphKf >= 1))
            face = ItemStatePicture(bar, *this, activeRect, true, {w, h});
        else
            face = ItemStatePicture(bar, *this, SkinRect, false, {w, h});
        const TRect& t = Desc->textrect;
        // Keeps the skin's left and top margins and its right margin at width w: a 60-wide skin
        // with textrect (10, 3, 50, 17) at w = 80 gives (10, 3, 70, 17).
        textRect = TRect(t.left, t.top, w - (Desc->skinrect.Width() - t.right), t.bottom);
        // Without skin size, the text is centred over the item's full height.
        if (!bar.UseSkinSize())
            textRect = TRect(textRect.left, 0, textRect.right, h);
    } else {
        dc.FillRect(TRect(0, 0, w, h), Down ? kPlainDownFill : (MouseIn ? kPlainHotFill : TColor(clBtnFace)));
        if (Down || MouseIn)
            dc.FrameRect(TRect(0, 0, w, h), kPlainFrame);
    }
    // This DC is made after face has taken its final picture, so the image and text land on that
    // bitmap.
    DC fd(&face);
    // An image at the left moves the text.
    const TMenu* menu = MenuItem->GetParentMenu();
    const TCustomImageList* images = menu ? menu->Images() : nullptr;
    // The image sits 2 px into the text rect, centred vertically. The text then moves right by the
    // image width plus 5, the same 5 that ItemWidth adds.
    if (images && MenuItem->ImageIndex() >= 0 && MenuItem->ImageIndex() < images->Count()) {
        const Bitmap& image = images->Image(MenuItem->ImageIndex());
        const int x = textRect.left + 2;
        fd.DrawBitmap({x, h / 2 - image.Height() / 2}, image);
        textRect.left += image.Width() + 5;
    }
    fd.SetBkMode(TRANSPARENT);
    fd.SetFont(bar.ItemFont(*this));
    fd.SetTextColor(bar.ItemFontColor(*this));
    uint32_t flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // Accelerator underlines stay hidden until the keyboard menu mode shows them.
    if (!bar.AcceleratorsShown())
        flags |= DT_HIDEPREFIX;
    fd.DrawText(MenuItem->Caption(), textRect, flags);
    // The item is composed off screen and copied to its place in one step.
    canvas.DrawBitmap(ObjectRect.TopLeft(), face);
}

// ---- child buttons ---------------------------------------------------------------------------------

void TzpSkinMainMenuBarButton::Draw(DC& canvas)
{
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    if (w <= 0 || h <= 0)
        return;
    if (Desc && Picture && !SkinRect.IsEmpty()) {
        // The down picture shows only while the pointer is still over the pressed button.
        if (Down && !DownRect.IsEmpty() && MouseIn)
            CopyPart(canvas, ObjectRect, *Picture, DownRect);
        else if (Morphs() && MorphKf > 0 && MorphKf < 1) {
            Bitmap a(w, h, PixelFormat::Bgr24), b(w, h, PixelFormat::Bgr24);
            DC da(&a), db(&b);
            CopyPart(da, TRect(0, 0, w, h), *Picture, SkinRect);
            CopyPart(db, TRect(0, 0, w, h), *Picture, ActiveSkinRect);
            TzpEffectBmp from(a);
            ApplyMorph(from, TzpEffectBmp(b), MorphKind, MorphKf);
            from.Draw(canvas, ObjectRect.left, ObjectRect.top);
        } else if (Active && !ActiveSkinRect.IsEmpty())
            CopyPart(canvas, ObjectRect, *Picture, ActiveSkinRect);
        else
            CopyPart(canvas, ObjectRect, *Picture, SkinRect);
        return;
    }
    // Plain drawing, used when there is no skin picture.
    Bitmap face(w, h, PixelFormat::Bgr24);
    DC dc(&face);
    const bool pressed = Down && MouseIn;
    dc.FillRect(TRect(0, 0, w, h), pressed ? kPlainDownFill : (MouseIn ? kPlainHotFill : TColor(clBtnFace)));
    if (MouseIn)
        dc.FrameRect(TRect(0, 0, w, h), kPlainFrame);
    // A pressed button moves its sign 1 px right and down.
    const int shift = pressed ? 1 : 0;
    // In the order of Kind.
    static constexpr CommandSign kSigns[]
        = {CommandSign::Close, CommandSign::Restore, CommandSign::Minimize, CommandSign::SystemMenu};
    // kSigns is indexed by Command, so its order has to match Kind; the sign is placed relative to
    // the button's centre.
    DrawCommandSign(
        dc, kSigns[Command], TPoint(w / 2 - 5 + shift, h / 2 - 4 + shift), Enabled ? clBtnText : clBtnShadow);
    canvas.DrawBitmap(ObjectRect.TopLeft(), face);
}

} // namespace zp
