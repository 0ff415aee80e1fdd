/*
 * Keeps one list of owned painters, seeded with the three base painters, in which a name (matched
 * without regard to case) finds at most one entry: Register replaces in place, Unregister erases,
 * and lookups scan in order.
 */
#include "platform/grid/PaintersManager.h"

#include "platform/base/Strings.h"

#include <algorithm>

namespace zp {

TcxLookAndFeelPaintersManager& TcxLookAndFeelPaintersManager::Instance()
{
    static TcxLookAndFeelPaintersManager manager;
    return manager;
}

TcxLookAndFeelPaintersManager::TcxLookAndFeelPaintersManager()
{
    // The seeding order is the order the lookups scan.
    m_painters.push_back(std::make_unique<TcxCustomLookAndFeelPainter>());
    m_painters.push_back(std::make_unique<TcxStandardLookAndFeelPainter>());
    m_painters.push_back(std::make_unique<TcxUltraFlatLookAndFeelPainter>());
}

void TcxLookAndFeelPaintersManager::Register(std::unique_ptr<TcxCustomLookAndFeelPainter> painter)
{
    if (!painter)
        return;
    const std::string name = painter->LookAndFeelName();
    // Assigning over the slot destroys the old painter and keeps its position, so each name is in
    // the list once.
    for (auto& p : m_painters)
        if (SameText(p->LookAndFeelName(), name)) {
            p = std::move(painter);
            return;
        }
    m_painters.push_back(std::move(painter));
}

void TcxLookAndFeelPaintersManager::Unregister(std::string_view name)
{
    // The base names are refused so that GetPainter(kind) always finds a painter to dereference.
    for (std::string_view base : {"Flat", "Standard", "UltraFlat"})
        if (SameText(name, base))
            return;
    std::erase_if(m_painters, [&](const auto& p) { return SameText(p->LookAndFeelName(), name); });
}

TcxCustomLookAndFeelPainter* TcxLookAndFeelPaintersManager::GetPainter(std::string_view name) const
{
    for (const auto& p : m_painters)
        if (SameText(p->LookAndFeelName(), name))
            return p.get();
    return nullptr;
}

TcxCustomLookAndFeelPainter& TcxLookAndFeelPaintersManager::GetPainter(TcxLookAndFeelKind kind) const
{
    // Every kind other than lfStandard and lfUltraFlat, lfOffice11 included, gets the painter
    // named "Flat".
    const char* name = kind == lfStandard ? "Standard" : kind == lfUltraFlat ? "UltraFlat" : "Flat";
    return *GetPainter(name);
}

} // namespace zp
