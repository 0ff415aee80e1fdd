/*
 * Registers the skin painter with the manager, unless GetPainter("ZPFSkin") already returns a
 * painter of this type.
 */
#include "gridpainter/zpaDevExSkin.h"

#include "platform/grid/PaintersManager.h"

namespace zp {

void RegisterZpfSkinPainter()
{
    auto& manager = TcxLookAndFeelPaintersManager::Instance();
    if (!dynamic_cast<TcxzpaLookAndFeelPainter*>(manager.GetPainter("ZPFSkin")))
        manager.Register(std::make_unique<TcxzpaLookAndFeelPainter>());
}

} // namespace zp
