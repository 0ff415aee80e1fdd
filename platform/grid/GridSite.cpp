#include "platform/grid/GridSite.h"

#include "platform/grid/Grid.h"

namespace zp {

TcxGridSite::TcxGridSite(TcxGrid& grid)
    : TCustomControl(nullptr)
    , m_grid(grid)
{
    m_controlStyle.Include(csOpaque);
    // The grid stands in the tab order; a focus given to it comes here.
    SetTabStop(false);
    SetBounds(0, 0, grid.ClientWidth(), grid.ClientHeight());
    SetAlign(alClient);
    SetParent(&grid);
    m_repeat = std::make_unique<TTimer>(nullptr);
    m_repeat->OnTimer = [this](TObject*) { RepeatTick(); };
}

TcxGridSite::~TcxGridSite()
{
    EndDrags();
    m_repeat.reset();
}

void TcxGridSite::LayoutChanged()
{
    m_shownTopRow = -1;
    Invalidate();
}

} // namespace zp
