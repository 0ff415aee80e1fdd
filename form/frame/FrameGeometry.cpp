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

bool IsToolWindow(TFormBorderStyle s) { return s == bsToolWindow || s == bsSizeToolWin; }

TPoint Shift(TPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// Black (RGB 0, 0, 0) pixels are inside the shape; a pixel outside the band is not.
bool BandBlack(const Bitmap& band, int x, int y)
{
    if (band.IsEmpty() || x < 0 || y < 0 || x >= band.Width() || y >= band.Height())
        return false;
    return (band.GetPixel(x, y) & 0xFFFFFF) == 0;
}

TSize SmallIconSize()
{
    int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
    if (w == 0)
        w = GetSystemMetrics(SM_CXSIZE);
    if (h == 0)
        h = GetSystemMetrics(SM_CYSIZE);
    return {w, h};
}

} // namespace

// ---- 1. Predicates and plain measures --------------------------------------------------------

bool TzpZephraForm::HasSkin() const { return m_skinData && !m_skinData->Empty(); }

bool TzpZephraForm::LayerFrameFullBorder() const
{
    return HasSkin() && m_skinData->LayerFrame().HasPicture() && m_skinData->LayerFrame().fullborder;
}

bool TzpZephraForm::UseLayeredBorder() const
{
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

// ---- 2. Geometry -----------------------------------------------------------------------------

void TzpZephraForm::ComputeFrameGeometry()
{
    if (!HasSkin())
        return;
    if (FrameWidth == 0)
        FrameWidth = m_form->Width();
    if (FrameHeight == 0)
        FrameHeight = m_form->Height();
    const TzpSkinFormInfo& fi = m_skinData->FormInfo();
    const int PW = m_skinData->Picture().Width(), PH = m_skinData->Picture().Height();
    const int dx = FrameWidth - PW, dy = FrameHeight - PH;

    ScaledLeftTop = fi.lefttoppoint;
    ScaledRightTop = Shift(fi.righttoppoint, dx, 0);
    ScaledLeftBottom = Shift(fi.leftbottompoint, 0, dy);
    ScaledRightBottom = Shift(fi.rightbottompoint, dx, dy);
    ScaledClientRect = fi.clientrect;
    ScaledClientRect.right += dx;
    ScaledClientRect.bottom += dy;
    ScaledCaptionRect = fi.captionrect;
    if (!ScaledCaptionRect.IsEmpty())
        ScaledCaptionRect.right += dx;
    ScaledButtonsRect = fi.buttonsrect;
    // Buttons in the right half follow the right edge; those in the left half stay.
    if (!ScaledButtonsRect.IsEmpty() && ScaledButtonsRect.left > PW / 2)
        ScaledButtonsRect.Translate(dx, 0);
    ScaledHitLeftTop = fi.hittestlefttoppoint;
    ScaledHitRightTop = Shift(fi.hittestrighttoppoint, dx, 0);
    ScaledHitLeftBottom = Shift(fi.hittestleftbottompoint, 0, dy);
    ScaledHitRightBottom = Shift(fi.hittestrightbottompoint, dx, dy);
    ScaledMaskRect = fi.maskrectarea;
    ScaledMaskRect.right += dx;
    ScaledMaskRect.bottom += dy;
}

TRect TzpZephraForm::MapSkinRect(const TRect& r) const
{
    if (!HasSkin())
        return r;
    const TzpSkinFormInfo& fi = m_skinData->FormInfo();
    const int PW = m_skinData->Picture().Width(), PH = m_skinData->Picture().Height();
    const int dx = (FrameWidth ? FrameWidth : m_form->Width()) - PW;
    const int dy = (FrameHeight ? FrameHeight : m_form->Height()) - PH;
    const TRect LT {0, 0, fi.lefttoppoint.x, fi.lefttoppoint.y};
    const TRect RT {fi.righttoppoint.x, 0, PW, fi.righttoppoint.y};
    const TRect LB {0, fi.leftbottompoint.y, fi.leftbottompoint.x, PH};
    const TRect RB {fi.rightbottompoint.x, fi.rightbottompoint.y, PW, PH};
    const TPoint tl {r.left, r.top}, br {r.right, r.bottom};
    auto inside = [&](const TRect& z) { return z.Contains(tl) && z.Contains(br); };
    TRect out = r;
    if (inside(LT))
        return out;
    if (inside(RT)) {
        out.Translate(dx, 0);
    } else if (inside(LB)) {
        out.Translate(0, dy);
    } else if (inside(RB)) {
        out.Translate(dx, dy);
    } else if (LT.Contains(tl) && RB.Contains(br)) {
        out.right += dx;
        out.bottom += dy;
    } else if (LT.Contains(tl) && RT.Contains(br)) {
        out.right += dx;
    } else if (LB.Contains(tl) && RB.Contains(br)) {
        out.right += dx;
        out.Translate(0, dy);
    } else if (LT.Contains(tl) && LB.Contains(br)) {
        out.bottom += dy;
    } else if (RT.Contains(tl) && RB.Contains(br)) {
        out.Translate(dx, 0);
        out.bottom += dy;
    }
    return out;
}

void TzpZephraForm::ArrangeObjects()
{
    if (!HasSkin() || ActiveObjects.empty())
        return;
    // The layered full border lays out its own buttons.
    if (UseLayeredBorder() && LayerFrameFullBorder())
        return;
    const TzpSkinFormInfo& fi = m_skinData->FormInfo();
    const int offset = fi.buttonsoffset;

    std::vector<TzpObjectLayoutInfo> info;
    info.reserve(ActiveObjects.size());
    for (auto& o : ActiveObjects) {
        info.push_back(ObjectLayoutInfo(*o));
        if (!info.back().skinRectInAPicture)
            ObjectRectOf(*o) = MapSkinRect(info.back().skinRect);
    }
    const TRect row = !ScaledButtonsRect.IsEmpty() ? ScaledButtonsRect : ScaledCaptionRect;
    if (row.IsEmpty())
        return;
    const int top = row.top;
    auto qualifies = [&](size_t i, TzpStdCommand command) {
        return info[i].rowButton && info[i].visible && info[i].skinRectInAPicture
            && info[i].command == command;
    };
    auto sizeOf = [&](size_t i) {
        if (info[i].command == zpcmSysMenu && m_showIcon)
            return SmallIconSize();
        return TSize {info[i].skinRect.Width(), info[i].skinRect.Height()};
    };
    auto firstOf = [&](TzpStdCommand command) -> int {
        for (size_t i = 0; i < info.size(); ++i)
            if (qualifies(i, command))
                return int(i);
        return -1;
    };
    std::vector<size_t> order;
    for (TzpStdCommand c : {zpcmClose, zpcmMaximize, zpcmMinimize, zpcmRollUp, zpcmMinimizeToTray})
        if (int i = firstOf(c); i >= 0)
            order.push_back(size_t(i));
    for (size_t i = 0; i < info.size(); ++i)
        if (qualifies(i, zpcmDefault))
            order.push_back(i);
    int captionIndex = -1;
    for (size_t i = 0; i < info.size(); ++i)
        if (info[i].captionObject) {
            captionIndex = int(i);
            break;
        }
    const int sysMenu = firstOf(zpcmSysMenu);

    if (!fi.buttonsinleft) {
        int x = row.right;
        for (size_t i : order) {
            const TSize s = sizeOf(i);
            ObjectRectOf(*ActiveObjects[i]) = {x - s.cx, top, x, top + s.cy};
            x -= offset + s.cx;
        }
        if (ScaledButtonsRect.IsEmpty() && captionIndex >= 0)
            ObjectRectOf(*ActiveObjects[size_t(captionIndex)]).right = x + offset;
        x = ScaledCaptionRect.left;
        if (sysMenu >= 0) {
            const TSize s = sizeOf(size_t(sysMenu));
            const int t = ScaledCaptionRect.top + ScaledCaptionRect.Height() / 2 - s.cy / 2;
            ObjectRectOf(*ActiveObjects[size_t(sysMenu)]) = {x, t, x + s.cx, t + s.cy};
            x += offset + s.cx;
        }
        if (captionIndex >= 0)
            ObjectRectOf(*ActiveObjects[size_t(captionIndex)]).left = x - offset;
    } else {
        int x = row.left;
        auto place = [&](size_t i) {
            const TSize s = sizeOf(i);
            ObjectRectOf(*ActiveObjects[i]) = {x, top, x + s.cx, top + s.cy};
            x += offset + s.cx;
        };
        for (size_t i : order)
            place(i);
        if (ScaledButtonsRect.IsEmpty()) {
            if (sysMenu >= 0)
                place(size_t(sysMenu));
            if (captionIndex >= 0)
                ObjectRectOf(*ActiveObjects[size_t(captionIndex)]).left = x + offset;
        }
    }
}

void TzpZephraForm::ArrangePlainObjects()
{
    const int W = FrameWidth ? FrameWidth : m_form->Width();
    const int s = PlainButtonSize();
    PlainCaptionRect = {kPlainBorder, kPlainBorder, W - kPlainBorder, PlainCaptionHeight()};
    std::vector<TzpObjectLayoutInfo> info;
    for (auto& o : ActiveObjects)
        info.push_back(ObjectLayoutInfo(*o));
    int x = W - kPlainBorder;
    for (TzpStdCommand c : {zpcmClose, zpcmMaximize, zpcmMinimize, zpcmRollUp, zpcmMinimizeToTray})
        for (size_t i = 0; i < info.size(); ++i)
            if (info[i].command == c && info[i].visible && info[i].rowButton) {
                ObjectRectOf(*ActiveObjects[i]) = {x - s, 4, x, 4 + s};
                x -= s;
                break;
            }
    PlainCaptionRect.right = x;
    x = kPlainBorder;
    for (size_t i = 0; i < info.size(); ++i)
        if (info[i].command == zpcmSysMenu && info[i].visible && info[i].rowButton) {
            const TSize sz = m_showIcon ? SmallIconSize() : TSize {s, s};
            ObjectRectOf(*ActiveObjects[i]) = {x, 4, x + sz.cx, 4 + sz.cy};
            x += sz.cx;
            break;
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
    const bool minimized = ActualWindowState == wsMinimized;
    if (PW < MinWidth && !minimized)
        return MinWidth;
    if (formMin > 0)
        return formMin >= MinWidth || minimized ? formMin : MinWidth;
    return PW;
}

int TzpZephraForm::GetMinHeight() const
{
    const bool small = RollUpState || ActualWindowState == wsMinimized;
    if (!HasSkin()) {
        const int h = PlainCaptionHeight() + 6;
        return h >= MinHeight || small ? h : MinHeight;
    }
    const TzpSkinFormInfo& fi = m_skinData->FormInfo();
    const int captionHeight = m_skinData->Picture().Height() - fi.clientrect.Height();
    if (LayeredFullBorderShown())
        return captionHeight >= MinHeight || small ? 10 : MinHeight;
    const int h = fi.formminheight != 0 ? fi.formminheight : captionHeight;
    return h >= MinHeight || small ? h : MinHeight;
}

int TzpZephraForm::GetMaxWidth() const
{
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
        TPoint p = m_form->ScreenToClient(screen);
        if (HasSkin())
            return {p.x + ScaledClientRect.left, p.y + ScaledClientRect.top};
        return {p.x + kPlainBorder, p.y + PlainCaptionHeight() + kPlainBorder};
    }
    return {screen.x - m_form->Left(), screen.y - m_form->Top()};
}

bool TzpZephraForm::PointInCaption(TPoint p) const
{
    // The caption object's rectangle, less the buttons and other objects laid over it: a press
    // there must reach the object, not start a move.
    // FIXME: the part left of the last quick button does not count once quick buttons exist.
    bool inCaption = false;
    for (const auto& o : ActiveObjects) {
        const TzpObjectLayoutInfo info = ObjectLayoutInfo(*o);
        if (!ObjectRectOf(*o).Contains(p))
            continue;
        if (info.captionObject)
            inCaption = true;
        else if (info.visible)
            return false;
    }
    return inCaption;
}

LRESULT TzpZephraForm::HitTestSkin(TPoint p)
{
    const int W = m_form->Width(), H = m_form->Height();
    const bool minimized = ActualWindowState == wsMinimized;
    if (!RollUpState && !minimized) {
        if (MouseObject != -1 && !PointInCaption(p) && !ScaledClientRect.Contains(p) && !InSizeMove)
            return kHitObject;
        if (ActualWindowState != wsMaximized && IsResizable()) {
            const int b = m_skinData->FormInfo().borderwidth;
            const TPoint probes[] = {{p.x - b, p.y}, {p.x, p.y - b}, {p.x + b, p.y}, {p.x, p.y + b}};
            bool onBorder = false;
            if (m_skinData->MaskPicture().IsEmpty()) {
                const TRect whole {0, 0, W, H};
                for (TPoint q : probes)
                    onBorder = onBorder || !whole.Contains(q);
            } else if (!ScaledMaskRect.Contains(p)) {
                for (TPoint q : probes)
                    onBorder = onBorder || !InsideShape(q);
            }
            if (!onBorder) {
                if (ScaledClientRect.Contains(p))
                    return HTCLIENT;
                return PointInCaption(p) ? LRESULT(HTCAPTION) : kHitObject;
            }
            if (p.x <= ScaledHitLeftTop.x && p.y <= ScaledHitLeftTop.y)
                return HTTOPLEFT;
            if (p.x >= ScaledHitRightTop.x && p.y <= ScaledHitRightTop.y)
                return HTTOPRIGHT;
            if (p.x <= ScaledHitLeftBottom.x && p.y >= ScaledHitLeftBottom.y)
                return HTBOTTOMLEFT;
            if (p.x >= ScaledHitRightBottom.x && p.y >= ScaledHitRightBottom.y)
                return HTBOTTOMRIGHT;
            if (TRect {ScaledHitLeftTop.x, 0, ScaledHitRightTop.x, ScaledClientRect.top}.Contains(p))
                return HTTOP;
            if (TRect {ScaledHitLeftBottom.x, ScaledClientRect.bottom, ScaledHitRightBottom.x, H}.Contains(p))
                return HTBOTTOM;
            if (TRect {0, ScaledHitLeftTop.y, ScaledClientRect.left, ScaledHitLeftBottom.y}.Contains(p))
                return HTLEFT;
            if (TRect {ScaledClientRect.right, ScaledHitRightTop.y, W, ScaledHitRightBottom.y}.Contains(p))
                return HTRIGHT;
        }
        if (ScaledClientRect.Contains(p))
            return HTCLIENT;
    }
    return PointInCaption(p) ? LRESULT(HTCAPTION) : kHitObject;
}

bool TzpZephraForm::InsideShape(TPoint q) const
{
    const TRect& m = ScaledMaskRect;
    if (q.y <= m.top)
        return BandBlack(MaskBandTop, q.x, q.y);
    if (q.y < m.bottom) {
        if (q.x > m.left)
            return BandBlack(MaskBandRight, q.x - m.right, q.y - m.top);
        return BandBlack(MaskBandLeft, q.x, q.y - m.top);
    }
    return BandBlack(MaskBandBottom, q.x, q.y - m.bottom);
}

LRESULT TzpZephraForm::HitTestPlain(TPoint p)
{
    const int W = m_form->Width(), H = m_form->Height();
    const int t = kPlainEdgeTolerance;
    if (ActualWindowState != wsMaximized && !RollUpState && IsResizable()
        && ActualWindowState != wsMinimized) {
        if (MouseObject != -1)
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
    if (PlainCaptionRect.Contains(p))
        return HTCAPTION;
    if (TRect {kPlainBorder, PlainCaptionHeight() + kPlainBorder, W - kPlainBorder, H - kPlainBorder}
            .Contains(p))
        return HTCLIENT;
    return kHitObject;
}

LRESULT TzpZephraForm::CalcNonClientSize(TRect& r)
{
    if (m_form->BorderStyle() == bsNone
        || (m_form->FormStyle() == fsMDIChild && ActualWindowState == wsMaximized))
        return 0;
    LRESULT result = 0;
    if (!HasSkin()) {
        r = {r.left + kPlainBorder, r.top + PlainCaptionHeight() + kPlainBorder, r.right - kPlainBorder,
            r.bottom - kPlainBorder};
    } else {
        ComputeFrameGeometry();
        if (UseLayeredBorder() && LayerFrameFullBorder())
            return 1;
        // The frame thicknesses are the margins of "clientrect" in the picture.
        const TRect& c = m_skinData->FormInfo().clientrect;
        const int PW = m_skinData->Picture().Width(), PH = m_skinData->Picture().Height();
        r = {r.left + c.left, r.top + c.top, r.right - (PW - c.right), r.bottom - (PH - c.bottom)};
    }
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
        FrameRegion = region.has_value();
        SetWindowRgn(h, std::move(region), true);
    };
    auto removeRegion = [&] {
        if (FrameRegion || WindowRegionOf(h))
            setRegion(std::nullopt);
    };
    if (FrameWidth == 0)
        FrameWidth = m_form->Width();
    if (FrameHeight == 0)
        FrameHeight = m_form->Height();
    const bool style0 = m_form->BorderStyle() == bsNone;
    const bool maxChild = m_form->FormStyle() == fsMDIChild && ActualWindowState == wsMaximized;
    if (!Skinnable) {
        removeRegion();
        return;
    }
    if (HasSkin() && !style0 && UseLayeredBorder() && LayerFrameFullBorder()) {
        int height = FrameHeight;
        const bool mainForm = Application && Application->MainForm() == m_form;
        if (RollUpState || (ActualWindowState == wsMinimized && !mainForm)) {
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
    if ((SkinActive && m_skinData && m_skinData->MaskPicture().IsEmpty()) || maxChild) {
        setRegion(Region(TRect {0, 0, FrameWidth, FrameHeight}));
        return;
    }
    if (!HasSkin()) {
        MaskBandTop = MaskBandBottom = MaskBandLeft = MaskBandRight = Bitmap();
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
    in.Q_LT = ScaledLeftTop;
    in.Q_RT = ScaledRightTop;
    in.Q_LB = ScaledLeftBottom;
    in.Q_RB = ScaledRightBottom;
    in.D = ScaledMaskRect;
    in.AW = FrameWidth;
    Region region = BuildFrameMaskRegion(in, MaskBandTop, MaskBandBottom, MaskBandLeft, MaskBandRight);
    setRegion(std::move(region));
}

void TzpZephraForm::RefreshFrame()
{
    if (ComponentState().Contains(csDesigning) || !HasSkin())
        return;
    if (Skinnable) {
        ComputeFrameGeometry();
        ArrangeObjects();
    }
    if (PaintHoldDepth > 0) {
        HeldRegion = HeldFramePaint = true;
    } else {
        UpdateRegion();
        if (!FrameRegion && Skinnable && m_form->BorderStyle() != bsNone && m_form->HandleAllocated())
            SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
    }
    if (SkinActive && m_skinData->FormInfo().stretcheffect) {
        RepaintClient();
        for (int i = 0; i < m_form->ControlCount(); ++i)
            if (auto* w = dynamic_cast<TWinControl*>(m_form->Controls(i)); w && w->HandleAllocated())
                SendMessage(w->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
    }
}

// ---- 6. Placement ------------------------------------------------------------------------------

TRect TzpZephraForm::MonitorArea(bool workArea) const
{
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
    if (!FirstShow)
        return;
    if (PositionInMonitor == zppDefault) {
        FirstShow = false;
        return;
    }
    // A form shown minimized or maximized is centred when it is first restored.
    if (ActualWindowState != wsNormal)
        return;
    FirstShow = false;
    const TRect a = MonitorArea(PositionInMonitor == zppDesktopCenter);
    const int w = m_form->Width(), h = m_form->Height();
    m_form->SetBounds(a.left + a.Width() / 2 - w / 2, a.top + a.Height() / 2 - h / 2, w, h);
}

// MagneticMoving and MagneticSnap are in MagneticSnap.cpp.

void TzpZephraForm::BeginFadeIn()
{
    if (!m_form->HandleAllocated())
        return;
    const bool animateAll = m_skinData && m_skinData->AnimationForAllWindows;
    m_fadeBorderOnly = false;
    if (!(m_alphaBlend || AlphaBlendAnimation || animateAll)) {
        if (!UseLayeredBorder())
            return;
        m_fadeBorderOnly = true;
    }
    if (animateAll && m_alphaBlendValue == 0)
        m_alphaBlendValue = 255;
    HWND h = m_form->Handle();
    const LONG_PTR ex = GetWindowLong(h, GWL_EXSTYLE);
    if (!(ex & WS_EX_LAYERED))
        SetWindowLong(h, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    SetLayeredWindowAttributes(h, 0, 0, LWA_ALPHA);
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
    KillTimer(h, 1);
    m_fading = false;
    auto removeLayered = [h] {
        const LONG_PTR ex = GetWindowLong(h, GWL_EXSTYLE);
        if (ex & WS_EX_LAYERED)
            SetWindowLong(h, GWL_EXSTYLE, ex & ~LONG_PTR(WS_EX_LAYERED));
    };
    const bool borderVisible = m_form->Visible() || m_form->Tag() == kRestoringFromTrayTag;
    if (m_fadeBorderOnly) {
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
    const int V = animate && !m_alphaBlend ? 255 : m_alphaBlendValue;
    auto apply = [&](int alpha) {
        SetLayeredWindowAttributes(h, 0, BYTE(alpha), LWA_ALPHA);
        if (UseLayeredBorder())
            BorderSetAlpha(alpha, true);
    };
    if (animate) {
        const int step = std::max(1, V / 15);
        if (Application)
            Application->ProcessMessages();
        if (!IsWindow(h))
            return;
        // About fifteen steps of just over 5 ms each.
        int alpha = 0;
        DWORD last = GetTickCount();
        while (alpha < V) {
            const DWORD now = GetTickCount();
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
    if (V == 255) {
        removeLayered();
        if (UseLayeredBorder())
            BorderSetAlpha(255, true);
    }
}

} // namespace zp
