// The skinned form's window procedure: every message of the form passes here first.
//
//   1. WindowProcHook: pre-dispatch, dispatch, post-processing
//   2. Handlers of the larger messages
//   3. Skin-change and query messages
//   4. Post-processing (non-client mouse, show and hide)
//
// "Previous" is the form's own procedure from before the component took over; a message this
// file does not answer goes there unchanged.

#include "form/ZephraForm.h"

#include "form/FormSeams.h"
#include "form/mdi/MdiFrame.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

namespace zp {

namespace {

// Skin-data messages carry the sending TzpSkinData in wParam. Comparing it with m_skinData tells
// whether a change concerns this form's own skin or only a skin its controls draw from.
TzpSkinData* SkinOf(WPARAM w) { return reinterpret_cast<TzpSkinData*>(w); }

// These are moves, sizes, activation and focus changes, cancel mode, and left, right or middle
// presses in the frame, the client or a child (WM_PARENTNOTIFY). WindowProcHook checks them before
// any handler, so the hint hides and the popups close before the press takes effect.
bool IsPressMessage(UINT msg)
{
    switch (msg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_PARENTNOTIFY:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- 1. WindowProcHook ---------------------------------------------------------------------------

void TzpZephraForm::WindowProcHook(TMessage& m)
{
    // Any press or move of the form hides the caption-object hint.
    if (IsPressMessage(m.Msg) && ShowObjectHint && m_skinHint)
        m_skinHint->HideHint();
    // Any press or move of the form closes the skinned popups first.
    if (IsPressMessage(m.Msg) && m_menuOpen)
        CloseSkinMenus();

    // While a caption object holds the mouse, the captured moves and the release come as client
    // messages; they are the object's, not the form's (the form never saw the press).
    if (HeldObject() != -1 && HandleHeldObjectMouse(m))
        return;

    // A case sets handled only when it has answered the message itself, Result included. Every
    // other message still reaches the previous procedure after the switch. maxChild is read once,
    // before any handler can change the form's state.
    bool handled = false;
    const bool maxChild = IsMaximizedMDIChild();
    switch (m.Msg) {
    case WM_DESTROY:
        // Both animation timers stop, and the fade timer is killed while the handle still exists.
        // Timer id 1 is the one WM_TIMER below treats as the fade-in. WM_DESTROY itself still goes
        // on to the previous procedure.
        for (TTimer* timer : {MorphTimer, AnimateTimer})
            timer->SetEnabled(false);
        if (m_fading && m_form->HandleAllocated())
            KillTimer(m_form->Handle(), 1);
        m_fading = false;
        break;
    case WM_SIZE:
        // HandleSize calls the previous procedure itself, before or after the frame work depending
        // on BorderSizing. Setting handled prevents a second call.
        HandleSize(m);
        handled = true;
        break;
    case CM_ICONCHANGED:
        SmallIconChanged();
        break;
    case WM_ACTIVATE:
        // On a form that is not skinnable, activation is left wholly to the previous procedure.
        if (Skinnable) {
            HandleActivate(m);
            handled = true;
        }
        break;
    case WM_SETTEXT:
        if (Skinnable) {
            // The previous procedure stores the text first, so the repaint shows the new caption.
            // A frameless form or a maximized MDI child has no caption of its own to redraw.
            CallPrevious(m);
            if (m_form->BorderStyle() != bsNone && !maxChild)
                RepaintFrame();
            handled = true;
        }
        break;
    case WM_ERASEBKGND:
        // An MDI main form's client is the MDI client window, so nothing is painted there. Result
        // 1 still reports the background as erased, for every form style.
        if (m_form->FormStyle() != fsMDIForm)
            PaintClientBackground(reinterpret_cast<HDC>(m.WParam));
        m.Result = 1;
        handled = true;
        break;
    case WM_SHOWWINDOW:
        // wParam 0 means hiding and any other value means showing. The rest of showing (centering,
        // fade-in, layered border) happens in PostProcess.
        if (Skinnable && m.WParam == 0)
            HideLayerManagers();
        if (m.WParam != 0)
            HidePlainMenuBar();
        break;
    case WM_GETMINMAXINFO:
        if (Skinnable) {
            // The previous procedure fills the structure first. Only the track limits are then
            // replaced by the skin's minimum and maximum, so dragging cannot make the form smaller
            // than its frame needs.
            CallPrevious(m);
            if (auto* info = reinterpret_cast<MINMAXINFO*>(m.LParam)) {
                info->ptMinTrackSize = {GetMinWidth(), GetMinHeight()};
                info->ptMaxTrackSize = {GetMaxWidth(), GetMaxHeight()};
            }
            handled = true;
        }
        break;
    case WM_WINDOWPOSCHANGED:
        HandleWindowPosChanged(m);
        break;
    case WM_DISPLAYCHANGE:
        // This covers, for example, a framed form 1600 wide when GetMaxWidth now returns 1280 for
        // the changed display.
        if (m_form->BorderStyle() != bsNone
            && (GetMaxWidth() < m_form->Width() || GetMaxHeight() < m_form->Height()))
            NudgeWidth();
        break;
    case WM_NCCALCSIZE:
        if (Skinnable) {
            // LParam points at the proposed window rectangle; CalcNonClientSize turns it into the
            // client rectangle for the skin's frame and returns the result code. The system's own
            // frame sizes never apply.
            m.Result = CalcNonClientSize(*reinterpret_cast<TRect*>(m.LParam));
            handled = true;
        }
        break;
    case WM_NCHITTEST:
        // While a layered full border is shown, every point of the form answers HTCLIENT.
        // Otherwise the screen point in LParam is moved into frame coordinates and tested against
        // the skin's areas, or against the plain frame when there is no skin.
        if (LayeredFullBorderShown()) {
            m.Result = HTCLIENT;
            handled = true;
        } else if (Skinnable) {
            const TPoint p = ScreenToFrame(LParamToPoint(m.LParam));
            m.Result = HasSkin() ? HitTestSkin(p) : HitTestPlain(p);
            handled = true;
        }
        break;
    case WM_NCPAINT:
        // While m_paintHoldDepth is above zero the paint is only recorded in HeldFramePaint and
        // nothing is drawn. FramePaintCount counts the paints that are really performed. Layered
        // full mode answers 1, every other mode answers 0.
        if (Skinnable && m_paintHoldDepth > 0) {
            HeldFramePaint = true;
            m.Result = 0;
            handled = true;
        } else if (Skinnable) {
            ++FramePaintCount;
            NCPaint(nullptr);
            m.Result = FrameMode() == TzpFrameMode::LayeredFull ? 1 : 0;
            handled = true;
        }
        break;
    case WM_NCACTIVATE:
        if (Skinnable) {
            HandleNCActivate(m);
            handled = true;
        }
        break;
    case WM_SYNCPAINT:
        // A rolled-up form repaints its frame through WM_NCPAINT with wParam 1, the whole-window
        // update region, instead of the default sync paint.
        if (Skinnable && m_rollUpState) {
            SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
            m.Result = 0;
            handled = true;
        }
        break;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command internally, so they are masked off before
        // the comparison. Because handled is set, the previous procedure never sees SC_KEYMENU.
        if ((m.WParam & 0xFFF0) == SC_KEYMENU) {
            // The system's menu loop never starts; the skinned menu bar takes the key (Alt+Space,
            // key ' ', already opened the skinned system menu as a shortcut and is left alone).
            MenuBarKeyMenu(m.LParam);
            handled = true;
        }
        break;
    case WM_TIMER:
        // Only id 1, the fade timer, is acted on. handled stays false, so the previous procedure
        // also gets every timer message.
        if (m.WParam == 1)
            FadeInTimer();
        break;
    case WM_SIZING:
        // With outline dragging the window takes its size only at the end, so WM_SIZING is then
        // left to the previous procedure.
        if (m_inSizeMove && FullWindowDrag) {
            HandleSizing(m);
            handled = true;
        }
        break;
    case WM_MOVING:
        // HandleMoving may rewrite the proposed rectangle before the previous procedure sees it;
        // handled stays false.
        HandleMoving(m);
        break;
    case WM_ENTERSIZEMOVE:
        if (Skinnable) {
            // The drag start point is kept, and pressed caption objects are reset so none stays
            // down through the drag. The full-window-drag setting is read once per loop. If the
            // query fails, full keeps its initial 1.
            GrabPoint = GetCursorPos();
            ResetObjectStates();
            m_inSizeMove = true;
            BOOL full = 1;
            SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &full);
            FullWindowDrag = full != 0;
        }
        break;
    case WM_EXITSIZEMOVE:
        if (Skinnable) {
            // The frame geometry is taken from the form only when sizing happened and the final
            // size differs from the last recorded frame size. Both flags clear at the end of every
            // loop, and a skinned frame is repainted as a whole.
            if (Sizing && (m_form->Width() != FrameWidth || m_form->Height() != FrameHeight)) {
                FrameLeft = m_form->Left();
                FrameTop = m_form->Top();
                FrameWidth = m_form->Width();
                FrameHeight = m_form->Height();
                RefreshFrame();
            }
            Sizing = m_inSizeMove = false;
            ResetObjectStates();
            if (m_skinActive)
                SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
            if (UseLayeredBorder())
                BorderSync();
        }
        break;
    case WM_DWMCOMPOSITIONCHANGED:
        if (Skinnable)
            LayeredBordersChanged();
        break;
    case WM_CLOSESKINMENUS:
        CloseSkinMenus();
        break;
    case WM_MDI_CHILDREMAX:
    case WM_MDI_CHILDMAXIMIZED:
    case WM_MDI_CHILDRESTORED:
    case WM_MDI_UPDATESCROLLBARS:
    case WM_MDI_RESTOREALL:
    case WM_MDI_RESTOREOTHERS:
    case WM_MDI_ISCHILDMAXIMIZED:
        // HandleMdiMessage decides through its return value whether the previous procedure still
        // gets the message.
        handled = HandleMdiMessage(m); // form/mdi/MdiMessages.cpp
        break;
    case WM_ENDSKINSWITCHHOLD:
        EndSkinSwitchHold();
        handled = true;
        break;
    case WM_RESTOREFROMTRAY:
        // kRestoringFromTrayTag in Tag marks a form coming back from the tray while it is not yet
        // visible; HandleNCActivate and the border code check it. The mark is cleared when this
        // message arrives.
        if (m_form->Tag() == kRestoringFromTrayTag)
            m_form->SetTag(0);
        break;
    default:
        // Messages not named above go to HandleSkinMessage, which sets handled only for the ones
        // it answers itself.
        HandleSkinMessage(m, handled);
        break;
    }
    // PostProcess runs for every message, answered or not, and always after the previous procedure
    // has run.
    if (!handled)
        CallPrevious(m);
    PostProcess(m);
}

bool TzpZephraForm::HandleHeldObjectMouse(TMessage& m)
{
    // Held-object mouse messages carry client coordinates in LParam. These pass through screen
    // coordinates into frame coordinates, the space the non-client handlers in PostProcess use.
    const auto framePoint = [&] { return ScreenToFrame(m_form->ClientToScreen(LParamToPoint(m.LParam))); };
    switch (m.Msg) {
    case WM_MOUSEMOVE:
        ObjectPointerMove(framePoint());
        break;
    case WM_LBUTTONUP:
        ObjectPointerUp(mbLeft, framePoint());
        break;
    case WM_RBUTTONUP:
        ObjectPointerUp(mbRight, framePoint());
        break;
    // Any other message returns false and takes the normal path through the switch.
    default:
        return false;
    }
    m.Result = 0;
    return true;
}

void TzpZephraForm::NCPaint(HDC dc)
{
    // The dc argument is passed on unchanged. LayeredFull and None draw nothing here.
    switch (FrameMode()) {
    case TzpFrameMode::Plain:
        // Between the two messages of a skin change the old skin is gone and the new one not
        // there yet: the frame keeps what it shows.
        if (!m_skinChangeInProgress)
            PaintPlainFrame(dc);
        break;
    case TzpFrameMode::Skinned:
        PaintSkinFrame(dc);
        break;
    case TzpFrameMode::None:
    case TzpFrameMode::LayeredFull:
        break;
    }
}

// ---- 2. Handlers ---------------------------------------------------------------------------------

void TzpZephraForm::HandleSize(TMessage& m)
{
    // A non-empty logo bitmap on a form that is not an MDI main form is repainted after every size
    // change, on both paths below.
    const bool logo = m_logoBitMap && !m_logoBitMap->Empty() && m_form->FormStyle() != fsMDIForm;
    if (m_inSizeMove && FullWindowDrag) {
        // The frame was drawn for this size at WM_SIZING already.
        CallPrevious(m);
        if (logo)
            RepaintClient();
        return;
    }
    // The order depends on BorderSizing. Without it the previous procedure sizes the form before
    // the frame is refreshed; with it the frame and the layered border are placed first, and the
    // previous procedure is called at the end.
    if (!BorderSizing)
        CallPrevious(m);
    FrameWidth = m_form->Width();
    FrameHeight = m_form->Height();
    MagnetLatch.Clear();
    if (m_skinActive) {
        // Below the skin's minimum width or height the frame is not refreshed for this size.
        if (m_skinData && Skinnable && m_form->Width() >= GetMinWidth()
            && m_form->Height() >= GetMinHeight()) {
            if (UseLayeredBorder()) {
                if (BorderSizing)
                    BorderPlace(FrameLeft, FrameTop, FrameWidth, FrameHeight);
                else
                    BorderSync();
            }
            RefreshFrame();
        }
    } else if (Skinnable && m_form->HandleAllocated()) {
        UpdateLayout();
        UpdateRegion();
        SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
    }
    if (BorderSizing)
        CallPrevious(m);
    // A form blended at less than 255 gets both its frame and its client repainted after every
    // size change.
    if (m_alphaBlend && m_alphaBlendValue != 255 && m_form->HandleAllocated()) {
        SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
        RepaintClient();
    }
    if (logo)
        RepaintClient();
}

void TzpZephraForm::HandleActivate(TMessage& m)
{
    // The previous procedure runs first. The argument to UpdateCaptionActive is false for a
    // maximized MDI child and true otherwise; only the latter resets the caption objects.
    CallPrevious(m);
    InvalidateFrame();
    if (IsMaximizedMDIChild())
        UpdateCaptionActive(false);
    else {
        ResetObjectStates();
        UpdateCaptionActive(true);
    }
}

void TzpZephraForm::HandleNCActivate(TMessage& m)
{
    BorderSizing = false;
    HideLayerManagers();
    // In PreviewMode the form always counts as active. Losing activation ends any hover over a
    // caption object.
    FormActive = m.WParam != 0 || PreviewMode;
    if (!FormActive)
        EndObjectHover();
    if (m_form->FormStyle() == fsMDIChild && m_form->Visible()) {
        // The MDI client keeps its own note of the child's activation; its plain caption is not
        // drawn meanwhile.
        SendMessage(m_form->Handle(), WM_SETREDRAW, 0, 0);
        CallPrevious(m);
        SendMessage(m_form->Handle(), WM_SETREDRAW, 1, 0);
    } else if (m_form->FormStyle() == fsMDIForm) {
        // The active child's caption follows the main form's activation.
        if (TCustomForm* child = m_form->ActiveMDIChild(); child && child->HandleAllocated())
            SendMessage(child->Handle(), WM_NCACTIVATE, m.WParam, 0);
    }
    // Result 1 lets the activation change go ahead.
    m.Result = 1;
    if (m_form->BorderStyle() == bsNone)
        UpdateCaptionActive(false);
    else {
        InvalidateFrame();
        UpdateCaptionActive(true);
    }
    const bool visible = m_form->Visible();
    if (visible && ClientInActiveEffect)
        UpdateClientInActiveCover(FormActive);
    // A visible form sets the border's active state. A hidden one hides its border, unless it is
    // being restored from the tray.
    if (UseLayeredBorder()) {
        if (visible)
            BorderSetActive(FormActive, true);
        else if (m_form->Tag() != kRestoringFromTrayTag)
            BorderHide();
    }
}

void TzpZephraForm::HandleSizing(TMessage& m)
{
    // Sizing tells WM_WINDOWPOSCHANGED and WM_EXITSIZEMOVE that a sizing drag is under way. The
    // previous procedure runs first and may change the rectangle.
    Sizing = true;
    BorderSizing = false;
    MagnetLatch.Clear();
    CallPrevious(m);
    auto* r = reinterpret_cast<TRect*>(m.LParam);
    if (!r)
        return;
    // The frame never goes below the minimum. For example, a drag to 80 wide with GetMinWidth 120
    // gives FrameWidth 120.
    FrameWidth = std::max(r->Width(), GetMinWidth());
    FrameHeight = std::max(r->Height(), GetMinHeight());
    if (!HasSkin()) {
        if (Skinnable) {
            UpdateLayout();
            UpdateRegion();
        }
        return;
    }
    if (!Skinnable)
        return;
    if (m_form->Width() >= GetMinWidth() && m_form->Height() >= GetMinHeight()
        && (m_form->Width() != FrameWidth || m_form->Height() != FrameHeight)) {
        // The border is placed here only when the frame origin has not moved since the last sizing
        // step. A drag of the left or top edge places it from HandleWindowPosChanged instead.
        if (UseLayeredBorder() && FrameLeft == LastFrameLeft && FrameTop == LastFrameTop)
            BorderPlace(FrameLeft, FrameTop, FrameWidth, FrameHeight);
        LastFrameLeft = FrameLeft;
        LastFrameTop = FrameTop;
        // The frame is redrawn for the new size before the window takes it.
        RefreshFrame();
    }
}

void TzpZephraForm::HandleMoving(TMessage& m)
{
    // LParam is the proposed window rectangle; whatever is written to it becomes the position the
    // window moves to.
    auto* r = reinterpret_cast<TRect*>(m.LParam);
    if (!r || !Skinnable)
        return;
    if (m_actualWindowState == wsMaximized && m_form->FormStyle() != fsMDIChild) {
        // A maximized form does not move.
        *r = m_form->BoundsRect();
        return;
    }
    // Magnetic snapping changes the rectangle in place.
    if (Magnetic)
        MagneticMoving(*r);
}

void TzpZephraForm::HandleWindowPosChanged(TMessage& m)
{
    const auto* wp = reinterpret_cast<const WINDOWPOS*>(m.LParam);
    if (!wp)
        return;
    // The position is always recorded. The size is taken from WINDOWPOS only when the border is
    // sizing outside a sizing drag; otherwise WM_SIZING and WM_SIZE set it.
    FrameLeft = wp->x;
    FrameTop = wp->y;
    if (BorderSizing && !Sizing) {
        FrameWidth = wp->cx;
        FrameHeight = wp->cy;
    }
    if (Sizing) {
        // During a sizing drag the border is placed only when the origin moved.
        if ((wp->x != m_form->Left() || wp->y != m_form->Top()) && UseLayeredBorder())
            BorderPlace(FrameLeft, FrameTop, FrameWidth, FrameHeight);
    } else if (!BorderSizing) {
        if (UseLayeredBorder() && BorderShown())
            BorderMove(FrameLeft, FrameTop);
        // The last position is recorded for HandleSizing, which compares the frame origin against
        // it.
        LastFrameLeft = FrameLeft;
        LastFrameTop = FrameTop;
    }
}

// ---- 3. Skin-change and query messages -----------------------------------------------------

void TzpZephraForm::HandleSkinMessage(TMessage& m, bool& handled)
{
    switch (m.Msg) {
    case WM_SKINDATA_BEFORECHANGE:
        // Open popups draw from the pictures and descriptions about to go: they close first.
        if (m_skinMenu && m_skinMenu->Visible())
            CloseSkinMenus();
        // Only this form's own skin is torn down. Bounds are saved, and m_skinChangeInProgress
        // makes NCPaint keep the plain frame as shown. Timers stop before FreeObjects so none
        // draws from freed objects.
        if (SkinOf(m.WParam) == m_skinData && m_skinData) {
            SaveBounds();
            m_skinChangeInProgress = true;
            m_skinActive = false;
            for (TTimer* timer : {MorphTimer, AnimateTimer})
                timer->SetEnabled(false);
            FreeObjects();
        }
        // Controls that draw from another skin data hear of its change as well.
        RelayBeforeChange(SkinOf(m.WParam));
        if (OnBeforeChangeSkinData)
            OnBeforeChangeSkinData(this);
        break;
    case WM_SKINDATA_CHANGE:
        // The flag clears whichever skin changed. The hold begun here ends at
        // WM_SKINDATA_AFTERCHANGE or at WM_ENDSKINSWITCHHOLD.
        m_skinChangeInProgress = false;
        if (SkinOf(m.WParam) == m_skinData && m_skinData) {
            BeginSkinSwitchHold();
            ApplySkin();
        }
        RelayChange(SkinOf(m.WParam));
        break;
    case WM_SKINDATA_AFTERCHANGE:
        if (SkinOf(m.WParam) == m_skinData)
            EndSkinSwitchHold();
        // The MDI children are refitted only after the change of this form's own skin.
        if (m_mdiFrame && SkinOf(m.WParam) == m_skinData)
            m_mdiFrame->RefitChildren();
        if (OnAfterChangeSkinData)
            OnAfterChangeSkinData(this);
        break;
    case WM_SKINDATA_SKINNABLEFORM:
        // MDI children ignore this message.
        if (m_skinData && SkinOf(m.WParam) == m_skinData && m_form->FormStyle() != fsMDIChild)
            ApplySkinnableForm(m_skinData->SkinnableForm());
        break;
    case WM_SKINDATA_LAYEREDBORDERS:
        LayeredBordersChanged();
        break;
    case WM_SKINDATA_AEROBLUR:
        // Hiding and showing again rebuilds a border that is shown.
        if (UseLayeredBorder() && BorderShown()) {
            BorderHide();
            BorderShow();
        }
        break;
    case WM_SKINDATA_RESSTRINGS:
        ReloadHints();
        break;
    case WM_SKINNED_QUERY:
        // The window system here counts as Vista or later.
        m.Result = Skinnable ? kSkinnedQueryYes : kSkinnedQueryNo;
        handled = true;
        break;
    case WM_LAYERBORDER_SUSPEND:
        BorderSuspended = true;
        // Nothing else would take a shown border away once UseLayeredBorder turns false.
        if (BorderShown())
            BorderHide();
        break;
    case WM_LAYERBORDER_RESUME:
        if (BorderSuspended) {
            BorderSuspended = false;
            // Pending messages are dispatched before the border is marked active and fades in.
            if ((m_form->Visible() || m_form->Tag() == kRestoringFromTrayTag) && UseLayeredBorder()) {
                if (Application)
                    Application->ProcessMessages();
                BorderSetActiveFlag(true);
                BorderFadeIn();
            }
        }
        break;
    case WM_SKINNED_PAINT:
    case WM_SKINNED_NCPAINT:
        // WM_SKINNED_NCPAINT is taken only with the tag in LParam, and the reply echoes the tag.
        // Unskinnable forms leave both messages to the previous procedure.
        if (!Skinnable || (m.Msg == WM_SKINNED_NCPAINT && m.LParam != kSkinnedNCPaintTag))
            break;
        // Into another window's DC: the frame as it would be drawn, layered full border or not.
        if (HDC dc = reinterpret_cast<HDC>(m.WParam); dc && FrameMode() != TzpFrameMode::None) {
            if (FrameMode() == TzpFrameMode::Plain)
                PaintPlainFrame(dc);
            else
                PaintSkinFrame(dc);
        }
        m.Result = m.Msg == WM_SKINNED_PAINT ? kSkinnedPaintDone : LRESULT(kSkinnedNCPaintTag);
        handled = true;
        break;
    default:
        break;
    }
}

// The layered border comes or goes: the skin data switched it, or the screen started or stopped
// blending per-pixel-alpha windows.
void TzpZephraForm::LayeredBordersChanged()
{
    // The bounds saved before the border shows or hides are restored after it, so the switch keeps
    // the form's position and size. A full layered border also needs the skin applied again.
    SaveBounds();
    if (UseLayeredBorder() && m_form->Visible() && !BorderShown()) {
        BorderSetActiveFlag(FormActive);
        BorderShow();
        RestoreSavedBounds();
        m_form->Show();
    } else if (!UseLayeredBorder() && BorderShown()) {
        BorderHide();
        RestoreSavedBounds();
    }
    if (LayerFrameFullBorder())
        ApplySkin();
}

// ---- 4. Post-processing --------------------------------------------------------------------------

void TzpZephraForm::PostProcess(TMessage& m)
{
    // MDI post-processing comes first. Non-client mouse messages carry screen coordinates, and
    // point moves them into frame coordinates.
    MdiPostProcess(m);
    auto point = [&] { return ScreenToFrame(LParamToPoint(m.LParam)); };
    switch (m.Msg) {
    case WM_SHOWWINDOW:
        if (m.WParam != 0) {
            CenterOnMonitor();
            BeginFadeIn();
            if (Skinnable && m_form->FormStyle() != fsMDIForm)
                NudgeWidth();
            // When any fade applies (alpha blending, blend animation, the skin's animation for all
            // windows, border-only fade), the border is not shown here.
            const bool fade = m_alphaBlend || AlphaBlendAnimation
                || (m_skinData && m_skinData->AnimationForAllWindows) || m_fadeBorderOnly;
            if (!fade && (m_form->Visible() || m_form->Tag() == kRestoringFromTrayTag)
                && UseLayeredBorder()) {
                BorderSetActiveFlag(true);
                BorderShow();
            }
        } else if (UseLayeredBorder() || BorderShown())
            BorderHide();
        break;
    case WM_NCMOUSEMOVE:
        if (Skinnable)
            ObjectPointerMove(point());
        break;
    case WM_NCMOUSELEAVE:
        ObjectPointerLeave();
        break;
    case WM_CAPTURECHANGED:
        // LParam is the window taking the capture; any window other than the form means the held
        // caption object lost it.
        if (reinterpret_cast<HWND>(m.LParam) != m_form->Handle())
            ObjectCaptureLost();
        break;
    case WM_NCLBUTTONDOWN:
        if (!Skinnable)
            break;
        // The move and size loop runs on after the press here (it is not a nested loop), so
        // m_inSizeMove is only stale when the loop no longer holds the capture.
        if (m_inSizeMove) {
            if (GetCapture() != m_form->Handle())
                m_inSizeMove = false;
            break;
        }
        ObjectPointerDown(point(), m.WParam == HTCAPTION);
        break;
    case WM_NCLBUTTONUP:
        if (Skinnable)
            ObjectPointerUp(mbLeft, point());
        break;
    case WM_NCLBUTTONDBLCLK:
        if (Skinnable) {
            // A double click counts as a press first. The caption's own double click follows only
            // on HTCAPTION.
            ObjectPointerDown(point(), m.WParam == HTCAPTION);
            ObjectDblClick();
            if (m.WParam == HTCAPTION)
                CaptionDoubleClick();
        }
        break;
    case WM_NCRBUTTONDOWN:
        if (Skinnable && m.WParam == HTCAPTION && !DisableSystemMenu) {
            const TPoint c = GetCursorPos();
            PopupSystemMenu(c.x, c.y);
        }
        break;
    case WM_SYSCOMMAND:
        // OnRestore fires after the previous procedure has performed the restore.
        if ((m.WParam & 0xFFF0) == SC_RESTORE && OnRestore)
            OnRestore(this);
        break;
    default:
        break;
    }
}

} // namespace zp
