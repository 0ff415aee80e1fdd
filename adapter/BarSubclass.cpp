/*
 * Implements what the tool bar and cool bar share. The constructor turns on the member's own
 * buffered painting. BarMessages adds the size and erase handlers to the base table. FillBar lays
 * the skin's button face over the client area and then the named panel's background.
 */
#include "adapter/BarSubclass.h"

#include "adapter/BarBackground.h"
#include "adapter/SkinLookup.h"
#include "platform/vcl/Canvas.h"
#include "skin/zpSkinData.h"

namespace zp {

TzpaBarSubclass::TzpaBarSubclass()
{
    m_paintOwn = true;
    m_buffered = true;
}

TzpaMessageTable TzpaBarSubclass::BarMessages()
{
    TzpaMessageTable t = BaseMessages();
    t.On(WM_SIZE, &TzpaBarSubclass::WMSize).On(WM_ERASEBKGND, &TzpaBarSubclass::WMEraseBkgnd);
    return t;
}

bool TzpaBarSubclass::CanPaint(TCanvas& canvas) const
{
    return SkinActive() && Window() && canvas.Handle() && Adapter();
}

void TzpaBarSubclass::FillBar(DC& dc, const std::string& panelName) const
{
    const TzpSkinData* skin = SkinData();
    // Without the bar's picture the parts stand on a plain face, not on what was there before.
    dc.FillRect(ClientBounds(), skin->SkinColors().cbtnface);
    if (const auto* panel = FindDescription<TzpDataSkinPanelControl>(skin, panelName))
        FillBarBackground(dc, *skin, *panel, ControlWidth(), ControlHeight());
}

void TzpaBarSubclass::WMSize(TMessage& message)
{
    // The control's own sizing runs first, so the repaint is drawn at the new width and height.
    CallPrevious(message);
    SetHandled(true);
    Repaint();
}

void TzpaBarSubclass::WMEraseBkgnd(TMessage& message)
{
    // Answering 1 reports the background as erased, so the window's own erase never paints over
    // the bar.
    message.Result = 1;
    SetHandled(true);
}

} // namespace zp
