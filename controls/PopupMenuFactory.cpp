/*
 * Keeps the one installed factory in a function-local static. A created menu falls back to a plain
 * TPopupMenu with no owner when no factory is set or the factory returns null.
 */
#include "controls/PopupMenuFactory.h"

namespace zp {

namespace {

TzpPopupMenuFactory& Installed()
{
    static TzpPopupMenuFactory factory;
    return factory;
}

} // namespace

void SetPopupMenuFactory(TzpPopupMenuFactory factory) { Installed() = std::move(factory); }

void ResetPopupMenuFactory() { Installed() = nullptr; }

bool HasPopupMenuFactory() { return bool(Installed()); }

std::unique_ptr<TPopupMenu> CreateControlPopupMenu(TControl& control)
{
    if (Installed())
        if (std::unique_ptr<TPopupMenu> menu = Installed()(control))
            return menu;
    return std::make_unique<TPopupMenu>(nullptr);
}

} // namespace zp
