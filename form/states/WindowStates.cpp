// Window states of the skinned form. While the frame is skinned the form's own WindowState stays
// wsNormal: maximize, minimize and restore are carried out with SetBounds, and the roll-up state
// (the form shrunk to its caption) is added. Commands that lead here: WindowCommands.cpp.
//
//   1. WindowState and ChangeState
//   2. Maximize, restore, minimize
//   3. Roll-up

#include "form/ZephraForm.h"

#include "form/FormSeams.h"
#include "form/SizeGripBar.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

namespace zp {

TzpFrameMode TzpZephraForm::FrameMode() const
{
    if (m_form->BorderStyle() == bsNone || IsMaximizedMDIChild())
        return TzpFrameMode::None;
    if (!m_skinActive)
        return TzpFrameMode::Plain;
    return UseLayeredBorder() && LayerFrameFullBorder() ? TzpFrameMode::LayeredFull : TzpFrameMode::Skinned;
}

// ---- 1. WindowState ------------------------------------------------------------------------------

void TzpZephraForm::SetWindowState(TWindowState value)
{
    m_windowState = value;
    if (IsLoadingOrDesigning())
        return;
    ChangeState(value);
    m_windowState = m_actualWindowState;
}

void TzpZephraForm::ChangeState(TWindowState value)
{
    if (!Skinnable) {
        m_form->SetWindowState(value);
        return;
    }
    if (value == m_actualWindowState)
        return;
    const TWindowState previous = m_actualWindowState;
    const bool mainForm = Application && Application->MainForm() == m_form;
    if (!(value == wsMinimized && mainForm))
        m_actualWindowState = value;
    switch (value) {
    case wsNormal:
        if (previous == wsMaximized && m_rollUpState && !RolledUpAtMaximize)
            ToggleRollUp(false);
        RolledUpAtMaximize = false;
        Restore();
        break;
    case wsMinimized:
        Minimize();
        break;
    case wsMaximized:
        RolledUpAtMaximize = m_rollUpState;
        Maximize();
        break;
    }
    TellMdiMainForm(previous);
}

// ---- 2. Maximize, restore, minimize ------------------------------------------------------------

TRect TzpZephraForm::MaximizeArea() const
{
    // A maximized MDI child fills its main form's MDI client area.
    if (m_form->FormStyle() == fsMDIChild)
        if (const TRect a = MdiChildArea(); !a.IsEmpty())
            return a;
    TRect a = MonitorArea(!MaximizeOnFullScreen);
    if (!MaximizeOnFullScreen) {
        const TRect whole = MonitorArea(false);
        const TRect screen {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        // A work area as large as the monitor leaves one pixel free so that a hidden task bar
        // can still be reached.
        if (a.Width() == whole.Width() && a.Height() == whole.Height() && whole == screen)
            a = {a.left + 1, a.top + 1, a.right - 1, a.bottom - 1};
    }
    return a;
}

void TzpZephraForm::Maximize()
{
    if (m_restoreBounds.IsEmpty())
        m_restoreBounds = m_form->BoundsRect();
    const TRect a = MaximizeArea();
    if (UseLayeredBorder() && LayerFrameFullBorder()) {
        const TRect m = BorderMargins();
        m_form->SetBounds(
            a.left + m.left, a.top + m.top, a.Width() - m.left - m.right, a.Height() - m.top - m.bottom);
    } else
        m_form->SetBounds(a.left, a.top, a.Width(), a.Height());
    if (auto* bar = dynamic_cast<TzpSizeGripBar*>(m_statusBar))
        bar->ShowSizeGrip(false);
    if (OnMaximize)
        OnMaximize(this);
    if (BorderShown() && !LayerFrameFullBorder())
        BorderHide();
}

void TzpZephraForm::Restore()
{
    MaxRollUpState = false;
    if (UseLayeredBorder() && !BorderShown() && m_form->Visible())
        BorderShow();
    const TSize before {m_form->Width(), m_form->Height()};
    if (!m_restoreBounds.IsEmpty()) {
        if (m_firstShow) {
            // A form first shown minimized or maximized is placed now, as its first show would.
            m_firstShow = false;
            TRect r = m_restoreBounds;
            if (PositionInMonitor != zppDefault) {
                const TRect a = MonitorArea(PositionInMonitor == zppDesktopCenter);
                r = TRect::FromSize(a.left + a.Width() / 2 - r.Width() / 2,
                    a.top + a.Height() / 2 - r.Height() / 2, r.Width(), r.Height());
            }
            m_form->SetBoundsRect(r);
        } else {
            if (BorderShown())
                BorderPlace(m_restoreBounds.left, m_restoreBounds.top, m_restoreBounds.Width(),
                    m_restoreBounds.Height());
            m_form->SetBoundsRect(m_restoreBounds);
        }
    }
    // The pointer often rests on the button that restored the form.
    HoverObjectAtCursor();
    if (before.cx == m_form->Width() && before.cy == m_form->Height())
        NudgeWidth();
    m_form->Repaint();
    m_restoreBounds = TRect();
    if (auto* bar = dynamic_cast<TzpSizeGripBar*>(m_statusBar))
        bar->ShowSizeGrip(true);
    if (OnRestore)
        OnRestore(this);
}

void TzpZephraForm::Minimize()
{
    const bool mainForm = Application && Application->MainForm() == m_form;
    if (mainForm) {
        // The application minimizes as a whole; the component's state stays as it was.
        Application->Minimize();
    } else {
        if (m_restoreBounds.IsEmpty())
            m_restoreBounds = m_form->BoundsRect();
        // Minimized forms line up in caption-sized slots along the bottom of the work area; MDI
        // children along the bottom of their main form's client area, among the other children.
        const int slotW = GetMinWidth(), slotH = GetMinHeight();
        const bool mdiChild = m_form->FormStyle() == fsMDIChild && !MdiChildArea().IsEmpty();
        const TRect area = mdiChild ? MdiChildArea() : MonitorArea(true);
        auto taken = [&](TPoint p) {
            for (int i = 0; i < Screen->FormCount(); ++i) {
                TCustomForm* f = Screen->Forms(i);
                if (f == m_form || !f->Visible() || (Application && f == Application->MainForm()))
                    continue;
                if (mdiChild != (f->FormStyle() == fsMDIChild))
                    continue;
                TzpZephraForm* c = FindSkinFormComponent(f);
                if (c && c->ActualWindowState() == wsMinimized && f->Left() == p.x && f->Top() == p.y)
                    return true;
            }
            return false;
        };
        TPoint p {area.left, area.bottom - slotH};
        while (taken(p)) {
            p.x += slotW;
            // The end of a row: the MDI area's width; on the desktop the work area's bottom value,
            // as the slots always were.
            if (p.x + slotW > (mdiChild ? area.Width() : area.bottom)) {
                p.x = area.left;
                p.y -= slotH;
                if (p.y < area.top) {
                    p = {area.left, area.bottom - slotH};
                    break;
                }
            }
        }
        if (LayeredFullBorderShown()) {
            const TRect m = BorderMargins();
            m_form->SetBounds(
                p.x + m.left, p.y - m.bottom - m_skinData->LayerFrame().rollupformheight + 10, slotW, slotH);
        } else
            m_form->SetBounds(p.x, p.y, slotW, slotH);
    }
    if (OnMinimize)
        OnMinimize(this);
}

// ---- 3. Roll-up ----------------------------------------------------------------------------------

void TzpZephraForm::ToggleRollUp(bool value)
{
    if (!m_borderIcons.Contains(TzpBorderIcon::biRollUp) || m_actualWindowState == wsMinimized)
        return;
    if (m_actualWindowState == wsMaximized && m_rollUpState && !MaxRollUpState)
        return;
    if (value == m_rollUpState)
        return;
    if (m_actualWindowState == wsMaximized)
        MaxRollUpState = value;
    m_rollUpState = value;
    if (value) {
        SavedHeight = m_form->Height();
        if (LayeredFullBorderShown() && m_form->Height() == GetMinHeight()) {
            m_form->SetHeight(m_form->Height() + 1);
            SavedHeight = m_form->Height();
        }
        m_form->SetHeight(GetMinHeight());
    } else {
        if (ClientHeight > 0)
            m_form->SetClientHeight(ClientHeight);
        else
            m_form->SetHeight(SavedHeight);
    }
    if (OnChangeRollUpState)
        OnChangeRollUpState(this);
}

} // namespace zp
