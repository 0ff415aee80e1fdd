/*
 * Paints into a canvas what lies under a control, so the control can look transparent. The parent
 * is asked to erase into the canvas's DC with the viewport shifted to the control's position;
 * containers other than forms and panels are also asked to paint. Then each visible graphic
 * sibling before the control in the parent's list that overlaps it is painted the same way. Two
 * scope guards keep the control state and DC state paired across every exit: one marks controls
 * with csPaintCopy, the other saves and restores the DC.
 */
#include "adapter/ParentImage.h"

#include "platform/stdctrls/Panel.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Form.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {

// Marks a control as painting a copy for someone else, for as long as the mark lives.
class PaintCopyMark {
public:
    // Adds csPaintCopy for the mark's lifetime; the destructor removes it again.
    explicit PaintCopyMark(TControl* control)
        : m_control(control)
    {
        TControlState s = control->ControlState();
        s.Include(csPaintCopy);
        control->SetControlState(s);
    }
    ~PaintCopyMark()
    {
        TControlState s = m_control->ControlState();
        s.Exclude(csPaintCopy);
        m_control->SetControlState(s);
    }
    PaintCopyMark(const PaintCopyMark&) = delete;
    PaintCopyMark& operator=(const PaintCopyMark&) = delete;

private:
    TControl* m_control;
};

// Restores a DC's saved state however the painting ends.
class SavedDC {
public:
    // The saved level is restored on every way out of the scope.
    explicit SavedDC(DC& dc)
        : m_dc(dc)
        , m_level(dc.SaveDC())
    {
    }
    ~SavedDC() { m_dc.RestoreDC(m_level); }
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    DC& m_dc;
    int m_level;
};

void Draw(TControl* control, TPoint shift, TCanvas& canvas)
{
    // A control without a parent has nothing under it to draw.
    if (!control || !control->Parent())
        return;
    HDC dc = canvas.Handle();
    if (!dc)
        return;
    TWinControl* parent = control->Parent();
    // The parent keeps the mark for the whole drawing, including the sibling loop.
    PaintCopyMark parentMark(parent);
    {
        SavedDC saved(*dc);
        // Shifts the origin so the control's top-left, less shift, lands on the canvas origin: a
        // control at (30,10) with shift (5,0) puts parent point (35,10) at (0,0).
        dc->SetViewportOrg(dc->ViewportOrg() + TPoint {-control->Left(), -control->Top()} - shift);
        dc->IntersectClipRect(parent->ClientRect());
        auto* form = dynamic_cast<TCustomForm*>(parent);
        // An MDI form's visible background belongs to its client window, so the erase goes there.
        if (form && form->FormStyle() == fsMDIForm && form->ClientHandle()) {
            SendMessage(form->ClientHandle(), WM_ERASEBKGND, WPARAM(dc), 0);
        } else {
            parent->Perform(WM_ERASEBKGND, WPARAM(dc), 0);
            // Forms and panels show nothing but their background under a child; other
            // containers paint their own face (a group box's frame and caption).
            if (!form && !dynamic_cast<TCustomPanel*>(parent))
                parent->Perform(WM_PAINT, WPARAM(dc), 0);
        }
    }
    const TRect bounds = control->BoundsRect();
    // The loop stops at the control, so only siblings before it in the parent's list are drawn.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* child = parent->Controls(i);
        if (child == control)
            break;
        auto* graphic = dynamic_cast<TGraphicControl*>(child);
        // Windowed siblings are not painted here; invisible or non-overlapping graphic ones are
        // skipped.
        if (!graphic || !graphic->Visible() || !graphic->BoundsRect().Intersects(bounds))
            continue;
        PaintCopyMark childMark(graphic);
        SavedDC saved(*dc);
        // The sibling's top-left is placed relative to the control: a sibling at (40,10) under a
        // control at (30,10) draws at (10,0).
        dc->SetViewportOrg(dc->ViewportOrg()
            + TPoint {graphic->Left() - control->Left(), graphic->Top() - control->Top()} - shift);
        // Clips the sibling to its own size so it cannot paint past its bounds.
        dc->IntersectClipRect({0, 0, graphic->Width(), graphic->Height()});
        graphic->Perform(WM_PAINT, WPARAM(dc), 0);
    }
}

} // namespace

void DrawParentImage(TControl* control, TCanvas& canvas) { Draw(control, {0, 0}, canvas); }

void DrawParentImageAt(TControl* control, const TRect& rect, TCanvas& canvas)
{
    Draw(control, rect.TopLeft(), canvas);
}

} // namespace zp
