// Frame geometry of the skinned form: one computation used by painting, hit testing, the
// non-client size and the window region, so they cannot disagree.
//
//   1. Predicates and plain measures
//   2. ComputeFrameGeometry, MapSkinRect, ArrangeObjects
//   3. Size limits
//   4. Hit testing, non-client size
//   5. Window region, RefreshFrame
//   6. Placement: monitor area, centring, fade-in (magnetic snapping: MagneticSnap.cpp)

#include "form/ZephraForm.h"

#include "form/caption/CaptionObjects.h"
#include "form/frame/FrameLayout.h"
#include "form/frame/FrameRegion.h"
#include "graphics/SystemServices.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <cstdlib>

namespace zp {

namespace {

// Adapts a bitmap's size to the TSize the layout helpers take.
TSize PictureSize(const Bitmap& b) { return {b.Width(), b.Height()}; }

// Tool-window styles get the smaller plain caption (15) and plain buttons (13).
bool IsToolWindow(TFormBorderStyle s) { return s == bsToolWindow || s == bsSizeToolWin; }

// Black (RGB 0, 0, 0) pixels are inside the shape; a pixel outside the band is not.
bool BandBlack(const Bitmap& band, int x, int y)
{
    // An empty band, or a point outside it, counts as outside the shape. Probes that fall past a
    // band's edges therefore read as off the form.
    if (band.IsEmpty() || x < 0 || y < 0 || x >= band.Width() || y >= band.Height())
        return false;
    // Only the low 24 bits are compared, so the top byte has no effect on the result.
    return (band.GetPixel(x, y) & 0xFFFFFF) == 0;
}

} // namespace

// ---- 1. Predicates and plain measures --------------------------------------------------------

bool TzpZephraForm::HasSkin() const { return m_skinData && !m_skinData->Empty(); }

bool TzpZephraForm::IsMaximizedMDIChild() const
{
    // This reads the tracked m_actualWindowState, not the form's own WindowState.
    return m_form->FormStyle() == fsMDIChild && m_actualWindowState == wsMaximized;
}

bool TzpZephraForm::IsLoadingOrDesigning() const
{
    return ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning);
}

bool TzpZephraForm::LayerFrameFullBorder() const
{
    return HasSkin() && m_skinData->LayerFrame().HasPicture() && m_skinData->LayerFrame().fullborder;
}

bool TzpZephraForm::UseLayeredBorder() const
{
    // All of these must hold: a skin with layered borders shown and a layer-frame picture, system
    // support including the UpdateLayeredWindow entry, a skinnable form outside preview mode, a
    // border style other than bsNone, a form that is not an MDI child, and a border that is not
    // suspended.
    return HasSkin() && m_skinData->ShowLayeredBorders() && m_skinData->LayerFrame().HasPicture()
        && LayeredWindowsAvailable() && SystemEntries().UpdateLayeredWindow && Skinnable && !PreviewMode
        && m_form->BorderStyle() != bsNone && m_form->FormStyle() != fsMDIChild && !BorderSuspended;
}

bool TzpZephraForm::LayeredFullBorderShown() const
{
    return UseLayeredBorder() && LayerFrameFullBorder() && BorderShown();
}

bool TzpZephraForm::IsResizable() const
{
    // AlwaysResize makes any border style resizable.
    return AlwaysResize || m_form->BorderStyle() == bsSizeable || m_form->BorderStyle() == bsSizeToolWin;
}

int TzpZephraForm::PlainCaptionHeight() const { return IsToolWindow(m_form->BorderStyle()) ? 15 : 19; }

int TzpZephraForm::PlainButtonSize() const { return IsToolWindow(m_form->BorderStyle()) ? 13 : 17; }

void TzpZephraForm::NudgeWidth()
{
    const int w = m_form->Width();
    // Narrow and back when the form sits at its minimum width, so the nudge is not clamped away.
    const int delta = w - 1 < GetMinWidth() ? 1 : -1;
    m_form->SetWidth(w + delta);
    m_form->SetWidth(w);
}

TSize TzpZephraForm::FrameSize() const
{
    // A FrameWidth or FrameHeight of 0 means unset, and the form's own size is used.
    return {FrameWidth ? FrameWidth : m_form->Width(), FrameHeight ? FrameHeight : m_form->Height()};
}

TRect TzpZephraForm::FrameClientRect() const
{
    if (HasSkin())
        return m_layout.client;
    const TSize s = FrameSize();
    // Without a skin, the client rect is inset kPlainBorder on every side, plus the plain caption
    // height at the top.
    return {kPlainBorder, PlainCaptionHeight() + kPlainBorder, s.cx - kPlainBorder, s.cy - kPlainBorder};
}

// ---- 2. Geometry -----------------------------------------------------------------------------

void TzpZephraForm::ComputeFrameGeometry()
{
    if (!HasSkin())
        return;
    // Unset frame sizes are filled from the form first, so m_layout is computed for a real size.
    if (FrameWidth == 0)
        FrameWidth = m_form->Width();
    if (FrameHeight == 0)
        FrameHeight = m_form->Height();
    // m_layout holds the client, caption, button-area, mask and hit-point rectangles that painting
    // and hit testing read.
    m_layout = ComputeFrameLayout(
        m_skinData->FormInfo(), PictureSize(m_skinData->Picture()), FrameWidth, FrameHeight);
}

TRect TzpZephraForm::MapSkinRect(const TRect& r) const
{
    if (!HasSkin())
        return r;
    // Maps a rectangle given in skin-picture coordinates onto the current frame size.
    return zp::MapSkinRect(
        m_skinData->FormInfo(), PictureSize(m_skinData->Picture()), FrameSize().cx, FrameSize().cy, r);
}

std::vector<TzpRowButton> TzpZephraForm::RowButtons(
    const std::function<bool(const TzpObjectLayoutInfo&)>& qualifies, bool withUserButtons,
    const std::function<TSize(const TzpObjectLayoutInfo&)>& sizeOf)
{
    // The info vector runs parallel to ActiveObjects, so index i names the same object in both.
    std::vector<TzpObjectLayoutInfo> info;
    info.reserve(ActiveObjects.size());
    for (auto& o : ActiveObjects)
        info.push_back(ObjectLayoutInfo(*o));
    std::vector<TzpRowButton> row;
    auto add = [&](size_t i) {
        // Each entry carries a pointer to the object's ObjectRect, next to its command and its
        // size from sizeOf.
        row.push_back({info[i].command, sizeOf(info[i]), &ActiveObjects[i]->ObjectRect});
    };
    // Standard commands are taken in this fixed order, and for each one only the first qualifying
    // object is used. When withUserButtons is set, every qualifying zpcmDefault button follows in
    // object order.
    for (TzpStdCommand c : {zpcmClose, zpcmMaximize, zpcmMinimize, zpcmRollUp, zpcmMinimizeToTray})
        for (size_t i = 0; i < info.size(); ++i)
            if (info[i].rowButton && info[i].command == c && qualifies(info[i])) {
                add(i);
                break;
            }
    if (withUserButtons)
        for (size_t i = 0; i < info.size(); ++i)
            if (info[i].rowButton && info[i].command == zpcmDefault && qualifies(info[i]))
                add(i);
    return row;
}

void TzpZephraForm::UpdateLayout()
{
    // A skinned form computes geometry from the skin picture. A plain form uses the fixed plain
    // measures.
    if (HasSkin()) {
        ComputeFrameGeometry();
        ArrangeObjects();
    } else {
        ArrangePlainObjects();
    }
}

void TzpZephraForm::ArrangeObjects()
{
    if (!HasSkin() || ActiveObjects.empty())
        return;
    // The layered full border lays out its own buttons.
    if (UseLayeredBorder() && LayerFrameFullBorder()) {
        ArrangeQuickButtons();
        return;
    }
    const TzpSkinFormInfo& fi = m_skinData->FormInfo();
    const int offset = fi.buttonsoffset;
    const TRect& buttons = m_layout.buttons;
    const TRect& caption = m_layout.caption;

    int captionIndex = -1, sysMenu = -1;
    for (size_t i = 0; i < ActiveObjects.size(); ++i) {
        const TzpObjectLayoutInfo info = ObjectLayoutInfo(*ActiveObjects[i]);
        // Objects whose skin rect is not taken from a picture are mapped from skin coordinates
        // into the frame. The others are placed by the button row below.
        if (!info.skinRectInAPicture)
            ActiveObjects[i]->ObjectRect = MapSkinRect(info.skinRect);
        // Only the first caption object and the first visible system-menu row button are recorded.
        if (info.captionObject && captionIndex < 0)
            captionIndex = int(i);
        if (info.rowButton && info.visible && info.skinRectInAPicture && info.command == zpcmSysMenu
            && sysMenu < 0)
            sysMenu = int(i);
    }
    // When the skin defines no button area, the buttons are laid along the caption rect instead.
    const TRect row = !buttons.IsEmpty() ? buttons : caption;
    if (row.IsEmpty())
        return;
    auto sizeOf = [&](const TzpObjectLayoutInfo& info) {
        // The system-menu button takes the small icon size while the icon is shown; every other
        // button takes its skin rect's size.
        if (info.command == zpcmSysMenu && m_showIcon)
            return SmallIconSize();
        return info.skinRect.Size();
    };
    const auto order
        = RowButtons([](const TzpObjectLayoutInfo& info) { return info.visible && info.skinRectInAPicture; },
            true, sizeOf);
    TRect* captionRect = captionIndex >= 0 ? &ActiveObjects[size_t(captionIndex)]->ObjectRect : nullptr;

    if (!fi.buttonsinleft) {
        // Buttons on the right are laid from row.right, and the returned x is where the row stops.
        // When there is no separate button area, the caption ends offset pixels past that point.
        int x = LayOutButtonRow(order, row.right, row.top, offset, false);
        if (buttons.IsEmpty() && captionRect)
            captionRect->right = x + offset;
        x = caption.left;
        // The system-menu icon sits at caption.left, centred on the caption's height, and the
        // caption text starts right after it. With caption.left 10, an icon 16 wide and offset 2,
        // the icon spans 10..26, x becomes 28 and the caption's left is 26.
        if (sysMenu >= 0) {
            const TSize s = sizeOf(ObjectLayoutInfo(*ActiveObjects[size_t(sysMenu)]));
            const int t = caption.top + caption.Height() / 2 - s.cy / 2;
            ActiveObjects[size_t(sysMenu)]->ObjectRect = {x, t, x + s.cx, t + s.cy};
            x += offset + s.cx;
        }
        if (captionRect)
            captionRect->left = x - offset;
    } else {
        int x = LayOutButtonRow(order, row.left, row.top, offset, true);
        // When the skin has its own button area, the caption rect keeps its mapped left edge.
        if (buttons.IsEmpty()) {
            if (sysMenu >= 0) {
                TzpRowButton b {zpcmSysMenu, sizeOf(ObjectLayoutInfo(*ActiveObjects[size_t(sysMenu)])),
                    &ActiveObjects[size_t(sysMenu)]->ObjectRect};
                x = LayOutButtonRow({b}, x, row.top, offset, true);
            }
            if (captionRect)
                captionRect->left = x + offset;
        }
    }
    // Quick buttons come last because their layout depends on the caption rect's final edges.
    ArrangeQuickButtons();
}

void TzpZephraForm::ArrangeQuickButtons()
{
    for (auto& o : ActiveObjects)
        if (auto* caption = dynamic_cast<TzpSkinCaptionObject*>(o.get()))
            caption->UpdateQuickLayout();
}

void TzpZephraForm::ArrangePlainObjects()
{
    const int W = FrameSize().cx;
    const int s = PlainButtonSize();
    // The plain caption runs from the border to PlainCaptionHeight, and its right end is then
    // moved to where the button row stops.
    PlainCaptionRect = {kPlainBorder, kPlainBorder, W - kPlainBorder, PlainCaptionHeight()};
    const auto order = RowButtons([](const TzpObjectLayoutInfo& info) { return info.visible; }, false,
        [s](const TzpObjectLayoutInfo&) {
            return TSize {s, s};
        });
    // Plain buttons are s x s, placed at y = 4 with no spacing, from the right border leftwards.
    PlainCaptionRect.right = LayOutButtonRow(order, W - kPlainBorder, 4, 0, false);
    int x = kPlainBorder;
    for (auto& o : ActiveObjects) {
        const TzpObjectLayoutInfo info = ObjectLayoutInfo(*o);
        // Only the first visible system-menu row button is placed, at the left border. The caption
        // then starts after it.
        if (info.command == zpcmSysMenu && info.visible && info.rowButton) {
            const TSize sz = m_showIcon ? SmallIconSize() : TSize {s, s};
            o->ObjectRect = {x, 4, x + sz.cx, 4 + sz.cy};
            x += sz.cx;
            break;
        }
    }
    PlainCaptionRect.left = x;
}

// ---- 3. Size limits --------------------------------------------------------------------------

int TzpZephraForm::GetMinWidth() const
{
    if (!HasSkin())
        return MinWidth > 0 ? MinWidth : kPlainMinWidth;
    const int PW = m_skinData->Picture().Width();
    const int formMin = m_skinData->FormInfo().formminwidth;
    const bool minimized = m_actualWindowState == wsMinimized;
    // With picture width 200 and MinWidth 250, not minimized, the result is 250. With picture
    // width 400 and formminwidth 300 it is 300, and with formminwidth 100 it is 250, or 100 when
    // minimized. With no formminwidth, the result is the picture width.
    if (PW < MinWidth && !minimized)
        return MinWidth;
    if (formMin > 0)
        return formMin >= MinWidth || minimized ? formMin : MinWidth;
    return PW;
}

int TzpZephraForm::GetMinHeight() const
{
    // A rolled-up or minimized form ignores MinHeight and gets the caption's own height.
    const bool small = m_rollUpState || m_actualWindowState == wsMinimized;
    if (!HasSkin()) {
        const int h = PlainCaptionHeight() + 6;
        return h >= MinHeight || small ? h : MinHeight;
    }
    const TzpSkinFormInfo& fi = m_skinData->FormInfo();
    // Caption height here is the picture height less the client rect's height, so it covers the
    // top and bottom frame together.
    const int captionHeight = m_skinData->Picture().Height() - fi.clientrect.Height();
    if (LayeredFullBorderShown())
        return captionHeight >= MinHeight || small ? 10 : MinHeight;
    const int h = fi.formminheight != 0 ? fi.formminheight : captionHeight;
    return h >= MinHeight || small ? h : MinHeight;
}

int TzpZephraForm::GetMaxWidth() const
{
    // A limit of 0 means none was set. The work area is used, or the whole monitor when
    // MaximizeOnFullScreen is set.
    return MaxWidth != 0 ? MaxWidth : MonitorArea(!MaximizeOnFullScreen).Width();
}

int TzpZephraForm::GetMaxHeight() const
{
    return MaxHeight != 0 ? MaxHeight : MonitorArea(!MaximizeOnFullScreen).Height();
}

// ---- 4. Hit testing, non-client size ------------------------------------------------------------

TPoint TzpZephraForm::ScreenToFrame(TPoint screen) const
{
    if (m_form->FormStyle() == fsMDIChild) {
        // For an MDI child, the point goes into client coordinates and is then shifted by the
        // client rect's top-left into frame coordinates.
        return m_form->ScreenToClient(screen) + FrameClientRect().TopLeft();
    }
    // Otherwise frame coordinates are measured from the window's top-left.
    return {screen.x - m_form->Left(), screen.y - m_form->Top()};
}

bool TzpZephraForm::PointInCaption(TPoint p) const
{
    // The caption band: the rows of the caption object, from its left end to the right end of the
    // button row laid over it, less the shown buttons and other objects (a press there must reach
    // the object, not start a move). Where buttons hidden by BorderIcons would be, the band is
    // caption: a title bar has no dead strips. Left of the last quick button is theirs.
    const TzpActiveSkinObject* band = nullptr;
    TRect bandRect;
    for (const auto& o : ActiveObjects) {
        const TRect r = ObjectRectOf(*o);
        // The band is the first caption object whose rows contain p and whose left is at or before
        // p.x.
        if (ObjectLayoutInfo(*o).captionObject && p.y >= r.top && p.y < r.bottom && p.x >= r.left) {
            band = o.get();
            bandRect = r;
            break;
        }
    }
    if (!band)
        return false;
    int right = bandRect.right;
    for (const auto& o : ActiveObjects) {
        const TRect r = ObjectRectOf(*o);
        const TzpObjectLayoutInfo info = ObjectLayoutInfo(*o);
        if (info.captionObject)
            continue;
        // A visible non-caption object under p takes it away from the caption.
        if (info.visible && r.Contains(p))
            return false;
        // Row buttons overlapping the band's rows extend its right end even when hidden. The slot
        // of a hidden button therefore still counts as caption.
        if (info.rowButton && r.top < bandRect.bottom && r.bottom > bandRect.top && r.left >= bandRect.left)
            right = std::max(right, r.right);
    }
    if (p.x >= right)
        return false;
    const auto* caption = dynamic_cast<const TzpSkinCaptionObject*>(band);
    // Quick.end is in the caption object's coordinates, so bandRect.left is added before
    // comparing.
    return !(caption && !caption->Quick.Empty() && p.x < bandRect.left + caption->Quick.end);
}

LRESULT TzpZephraForm::HitTestSkin(TPoint p)
{
    const int W = m_form->Width(), H = m_form->Height();
    const bool minimized = m_actualWindowState == wsMinimized;
    // A rolled-up or minimized form is only caption or object.
    if (!m_rollUpState && !minimized) {
        // An object under the point takes it (the caption's free part is the caption).
        if (TracksObjects() && ObjectAt(p) != -1 && !PointInCaption(p) && !m_layout.client.Contains(p))
            return kHitObject;
        if (m_actualWindowState != wsMaximized && IsResizable()) {
            const int b = m_skinData->FormInfo().borderwidth;
            // Points one border width away in each direction are probed; if any falls outside the
            // shape, p lies within the border band. With borderwidth 4 and W 300, p.x = 298 probes
            // 302, which is outside.
            const TPoint probes[] = {{p.x - b, p.y}, {p.x, p.y - b}, {p.x + b, p.y}, {p.x, p.y + b}};
            bool onBorder = false;
            // Without a mask picture the shape is the whole window rectangle.
            if (m_skinData->MaskPicture().IsEmpty()) {
                const TRect whole {0, 0, W, H};
                for (TPoint q : probes)
                    onBorder = onBorder || !whole.Contains(q);
            } else if (!m_layout.mask.Contains(p)) {
                for (TPoint q : probes)
                    onBorder = onBorder || !InsideShape(q);
            }
            if (!onBorder) {
                if (m_layout.client.Contains(p))
                    return HTCLIENT;
                return PointInCaption(p) ? LRESULT(HTCAPTION) : kHitObject;
            }
            // Corners are tested before edges, so a point near a corner resizes diagonally.
            if (p.x <= m_layout.hitLeftTop.x && p.y <= m_layout.hitLeftTop.y)
                return HTTOPLEFT;
            if (p.x >= m_layout.hitRightTop.x && p.y <= m_layout.hitRightTop.y)
                return HTTOPRIGHT;
            if (p.x <= m_layout.hitLeftBottom.x && p.y >= m_layout.hitLeftBottom.y)
                return HTBOTTOMLEFT;
            if (p.x >= m_layout.hitRightBottom.x && p.y >= m_layout.hitRightBottom.y)
                return HTBOTTOMRIGHT;
            if (TRect {m_layout.hitLeftTop.x, 0, m_layout.hitRightTop.x, m_layout.client.top}.Contains(p))
                return HTTOP;
            if (TRect {m_layout.hitLeftBottom.x, m_layout.client.bottom, m_layout.hitRightBottom.x, H}
                    .Contains(p))
                return HTBOTTOM;
            if (TRect {0, m_layout.hitLeftTop.y, m_layout.client.left, m_layout.hitLeftBottom.y}.Contains(p))
                return HTLEFT;
            if (TRect {m_layout.client.right, m_layout.hitRightTop.y, W, m_layout.hitRightBottom.y}.Contains(
                    p))
                return HTRIGHT;
        }
        // Maximized or non-resizable forms reach this point with no border zones.
        if (m_layout.client.Contains(p))
            return HTCLIENT;
    }
    return PointInCaption(p) ? LRESULT(HTCAPTION) : kHitObject;
}

bool TzpZephraForm::InsideShape(TPoint q) const
{
    // Without a built mask, every probe counts as outside.
    if (!FrameMask)
        return false;
    const TzpFrameMask& bands = *FrameMask;
    const TRect& m = m_layout.mask;
    // Rows at or above the mask top read the top band. Middle rows read the left or right band,
    // shifted by the mask's left or right edge. Lower rows read the bottom band, shifted by the
    // mask bottom.
    if (q.y <= m.top)
        return BandBlack(bands.top, q.x, q.y);
    if (q.y < m.bottom) {
        if (q.x > m.left)
            return BandBlack(bands.right, q.x - m.right, q.y - m.top);
        return BandBlack(bands.left, q.x, q.y - m.top);
    }
    return BandBlack(bands.bottom, q.x, q.y - m.bottom);
}

LRESULT TzpZephraForm::HitTestPlain(TPoint p)
{
    const int W = m_form->Width(), H = m_form->Height();
    const int t = kPlainEdgeTolerance;
    // Plain resize zones lie within kPlainEdgeTolerance of each edge. They exist only for a
    // resizable form that is not maximized, minimized or rolled up.
    if (m_actualWindowState != wsMaximized && !m_rollUpState && IsResizable()
        && m_actualWindowState != wsMinimized) {
        // Objects are tested before the edges, so a button near an edge still takes its clicks.
        if (TracksObjects() && ObjectAt(p) != -1)
            return kHitObject;
        if (p.x <= t && p.y <= t)
            return HTTOPLEFT;
        if (p.x >= W - t && p.y <= t)
            return HTTOPRIGHT;
        if (p.x <= t && p.y >= H - t)
            return HTBOTTOMLEFT;
        if (p.x >= W - t && p.y >= H - t)
            return HTBOTTOMRIGHT;
        if (p.x <= t)
            return HTLEFT;
        if (p.y <= t)
            return HTTOP;
        if (p.x >= W - t)
            return HTRIGHT;
        if (p.y >= H - t)
            return HTBOTTOM;
    }
    // The caption is tested after the resize zones, so its outer pixels still resize.
    if (PlainCaptionRect.Contains(p))
        return HTCAPTION;
    if (TRect {kPlainBorder, PlainCaptionHeight() + kPlainBorder, W - kPlainBorder, H - kPlainBorder}
            .Contains(p))
        return HTCLIENT;
    // Whatever remains, such as the border strips of a fixed form, is treated as object area.
    return kHitObject;
}

LRESULT TzpZephraForm::CalcNonClientSize(TRect& r)
{
    // No border, or a maximized MDI child: r is left whole and 0 is returned.
    if (m_form->BorderStyle() == bsNone || IsMaximizedMDIChild())
        return 0;
    LRESULT result = 0;
    if (!HasSkin()) {
        r = {r.left + kPlainBorder, r.top + PlainCaptionHeight() + kPlainBorder, r.right - kPlainBorder,
            r.bottom - kPlainBorder};
    } else {
        ComputeFrameGeometry();
        // With a layered full border, r is left unchanged and 1 is returned.
        if (UseLayeredBorder() && LayerFrameFullBorder())
            return 1;
        // The frame thicknesses are the margins of "clientrect" in the picture.
        const TRect& c = m_skinData->FormInfo().clientrect;
        const int PW = m_skinData->Picture().Width(), PH = m_skinData->Picture().Height();
        // With a 300 x 200 picture and clientrect (5, 30, 295, 195), r shrinks by 5 on the left,
        // 30 at the top, 5 on the right and 5 at the bottom.
        r = {r.left + c.left, r.top + c.top, r.right - (PW - c.right), r.bottom - (PH - c.bottom)};
    }
    // Clamping stops r from inverting when the window is smaller than the frame margins.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return result;
}

// ---- 5. Window region, RefreshFrame --------------------------------------------------------

void TzpZephraForm::UpdateRegion()
{
    if (!m_form->HandleAllocated())
        return;
    HWND h = m_form->Handle();
    auto setRegion = [&](std::optional<Region> region) {
        // FrameRegion records whether this code currently has a region set on the window.
        FrameRegion = region.has_value();
        SetWindowRgn(h, std::move(region), true);
    };
    auto removeRegion = [&] {
        // The region is removed only when one is set, so a window with none gets no extra
        // SetWindowRgn call.
        if (FrameRegion || WindowRegionOf(h))
            setRegion(std::nullopt);
    };
    if (FrameWidth == 0)
        FrameWidth = m_form->Width();
    if (FrameHeight == 0)
        FrameHeight = m_form->Height();
    const bool style0 = m_form->BorderStyle() == bsNone;
    const bool maxChild = IsMaximizedMDIChild();
    if (!Skinnable) {
        removeRegion();
        return;
    }
    if (HasSkin() && !style0 && UseLayeredBorder() && LayerFrameFullBorder()) {
        int height = FrameHeight;
        const bool mainForm = Application && Application->MainForm() == m_form;
        // A rolled-up form, or a minimized form that is not the main form, is clipped to
        // rollupformheight. A value of 0 becomes 1 so the region still has a height.
        if (m_rollUpState || (m_actualWindowState == wsMinimized && !mainForm)) {
            height = m_skinData->LayerFrame().rollupformheight;
            if (height == 0)
                height = 1;
        }
        setRegion(Region(TRect {0, 0, FrameWidth, height}));
        return;
    }
    if (style0) {
        removeRegion();
        return;
    }
    // An active skin without a mask picture, or a maximized MDI child, gets a plain rectangle.
    if ((m_skinActive && m_skinData && m_skinData->MaskPicture().IsEmpty()) || maxChild) {
        setRegion(Region(TRect {0, 0, FrameWidth, FrameHeight}));
        return;
    }
    if (!HasSkin()) {
        // Without a skin, any mask left from an earlier skin is dropped.
        FrameMask.reset();
        setRegion(Region(TRect {0, 0, FrameWidth, FrameHeight}));
        return;
    }
    ComputeFrameGeometry();
    const TzpSkinFormInfo& fi = m_skinData->FormInfo();
    TzpFrameMaskInput in;
    in.mask = &m_skinData->MaskPicture();
    in.P_LT = fi.lefttoppoint;
    in.P_RT = fi.righttoppoint;
    in.P_LB = fi.leftbottompoint;
    in.P_RB = fi.rightbottompoint;
    in.C = fi.maskrectarea;
    in.Q_LT = m_layout.leftTop;
    in.Q_RT = m_layout.rightTop;
    in.Q_LB = m_layout.leftBottom;
    in.Q_RB = m_layout.rightBottom;
    in.D = m_layout.mask;
    in.AW = FrameWidth;
    // The mask pairs skin-picture points (P_) with their frame positions (Q_). Hit testing reads
    // the same FrameMask through InsideShape.
    FrameMask = SharedFrameMask(m_skinData->SkinGeneration(), in);
    setRegion(FrameMask->region);
}

void TzpZephraForm::RefreshFrame()
{
    if (ComponentState().Contains(csDesigning) || !HasSkin())
        return;
    if (Skinnable)
        UpdateLayout();
    // While painting is held, the region and frame paint are flagged to be done later.
    if (m_paintHoldDepth > 0) {
        HeldRegion = HeldFramePaint = true;
    } else {
        UpdateRegion();
        // A region was set with its redraw flag on. Without one, the frame is repainted by an
        // explicit WM_NCPAINT.
        if (!FrameRegion && Skinnable && m_form->BorderStyle() != bsNone && m_form->HandleAllocated())
            SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
    }
    // A stretch effect makes the client background depend on the frame, so the client and every
    // child window with a handle are told about the change.
    if (m_skinActive && m_skinData->FormInfo().stretcheffect) {
        RepaintClient();
        for (int i = 0; i < m_form->ControlCount(); ++i)
            if (auto* w = dynamic_cast<TWinControl*>(m_form->Controls(i)); w && w->HandleAllocated())
                SendMessage(w->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
    }
}

// ---- 6. Placement ------------------------------------------------------------------------------

TRect TzpZephraForm::MonitorArea(bool workArea) const
{
    // With more than one monitor, the monitor nearest the window is used. Otherwise the system
    // work area or the screen size is used.
    if (GetSystemMetrics(SM_CMONITORS) > 1 && m_form->HandleAllocated()) {
        MONITORINFO info;
        if (GetMonitorInfo(MonitorFromWindow(m_form->Handle(), MONITOR_DEFAULTTONEAREST), info))
            return workArea ? info.rcWork : info.rcMonitor;
    }
    if (workArea) {
        TRect r;
        SystemParametersInfo(SPI_GETWORKAREA, 0, &r);
        return r;
    }
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void TzpZephraForm::CenterOnMonitor()
{
    if (!m_firstShow)
        return;
    // zppDefault needs no centring, so only the first-show flag is cleared.
    if (PositionInMonitor == zppDefault) {
        m_firstShow = false;
        return;
    }
    // A form shown minimized or maximized is centred when it is first restored.
    if (m_actualWindowState != wsNormal)
        return;
    m_firstShow = false;
    const TRect a = MonitorArea(PositionInMonitor == zppDesktopCenter);
    const int w = m_form->Width(), h = m_form->Height();
    // For a work area of (0, 0, 1920, 1040) and an 800 x 600 form, the form goes to (560, 220).
    m_form->SetBounds(a.left + a.Width() / 2 - w / 2, a.top + a.Height() / 2 - h / 2, w, h);
}

// MagneticMoving and MagneticSnap are in MagneticSnap.cpp.

void TzpZephraForm::BeginFadeIn()
{
    if (!m_form->HandleAllocated())
        return;
    const bool animateAll = m_skinData && m_skinData->AnimationForAllWindows;
    m_fadeBorderOnly = false;
    // If no alpha fade is wanted, only a layered border fades; otherwise nothing is done.
    if (!(m_alphaBlend || AlphaBlendAnimation || animateAll)) {
        if (!UseLayeredBorder())
            return;
        m_fadeBorderOnly = true;
    }
    // Animating every window with an alpha value of 0 fades towards full opacity instead.
    if (animateAll && m_alphaBlendValue == 0)
        m_alphaBlendValue = 255;
    HWND h = m_form->Handle();
    const LONG_PTR ex = GetWindowLong(h, GWL_EXSTYLE);
    if (!(ex & WS_EX_LAYERED))
        SetWindowLong(h, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    // The window becomes layered and fully transparent before timer 1 starts the fade.
    SetLayeredWindowAttributes(h, 0, 0, LWA_ALPHA);
    // The layered border is shown at alpha 0 when the form is visible or coming back from the
    // tray.
    if (UseLayeredBorder() && (m_form->Visible() || m_form->Tag() == kRestoringFromTrayTag)) {
        BorderSetAlpha(0, false);
        BorderShow();
    }
    m_fading = true;
    SetTimer(h, 1, 1);
}

void TzpZephraForm::FadeInTimer()
{
    if (!m_fading || !m_form->HandleAllocated())
        return;
    HWND h = m_form->Handle();
    // Timer 1 is killed and m_fading cleared first, so the fade runs once.
    KillTimer(h, 1);
    m_fading = false;
    auto removeLayered = [h] {
        const LONG_PTR ex = GetWindowLong(h, GWL_EXSTYLE);
        if (ex & WS_EX_LAYERED)
            SetWindowLong(h, GWL_EXSTYLE, ex & ~LONG_PTR(WS_EX_LAYERED));
    };
    const bool borderVisible = m_form->Visible() || m_form->Tag() == kRestoringFromTrayTag;
    if (m_fadeBorderOnly) {
        // A border-only fade removes the window's layering and brings the border straight to full
        // alpha.
        removeLayered();
        if (UseLayeredBorder() && borderVisible) {
            BorderSetActiveFlag(FormActive);
            BorderSetAlpha(255, true);
        }
        return;
    }
    const bool animateAll = m_skinData && m_skinData->AnimationForAllWindows;
    if (UseLayeredBorder())
        BorderSetActiveFlag(FormActive);
    const bool animate = AlphaBlendAnimation || animateAll;
    // The target V is 255 when animating without alpha blend; otherwise it is m_alphaBlendValue.
    const int V = animate && !m_alphaBlend ? 255 : m_alphaBlendValue;
    auto apply = [&](int alpha) {
        SetLayeredWindowAttributes(h, 0, BYTE(alpha), LWA_ALPHA);
        if (UseLayeredBorder())
            BorderSetAlpha(alpha, true);
    };
    if (animate) {
        // The step is V/15 and at least 1. V = 255 gives 17 in 15 steps, and V = 10 gives 1 in 10
        // steps.
        const int step = std::max(1, V / 15);
        // Pending messages can destroy the window, so the handle is checked again afterwards.
        if (Application)
            Application->ProcessMessages();
        if (!IsWindow(h))
            return;
        // About fifteen steps of just over 5 ms each.
        int alpha = 0;
        DWORD last = GetTickCount();
        while (alpha < V) {
            const DWORD now = GetTickCount();
            // GetTickCount values are unsigned, so now - last stays correct across a wrap of the
            // counter.
            if (now - last > 5) {
                last = now;
                alpha = std::min(alpha + step, V);
                apply(alpha);
            }
        }
        if (UseLayeredBorder() && !LayerFrameFullBorder())
            BorderSync();
    } else if (V != 255) {
        apply(V);
        if (UseLayeredBorder() && !LayerFrameFullBorder())
            BorderSync();
    }
    // At full opacity, layering is removed from the window and the border is left at alpha 255.
    if (V == 255) {
        removeLayered();
        if (UseLayeredBorder())
            BorderSetAlpha(255, true);
    }
}

} // namespace zp
