#pragma once
// TcxLookAndFeelPaintersManager: the program-wide registry of look-and-feel painters by name.
// It owns what is registered; the three base painters ("Flat", "Standard", "UltraFlat") are
// always there. A painter registered under a name already taken replaces the old one.

#include "platform/grid/LookAndFeelPainters.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zp {

class TcxLookAndFeelPaintersManager {
public:
    static TcxLookAndFeelPaintersManager& Instance();

    // Takes the painter; its LookAndFeelName() is the name it is found by.
    void Register(std::unique_ptr<TcxCustomLookAndFeelPainter> painter);
    // Frees the painter of that name; nothing when there is none (the base painters stay).
    void Unregister(std::string_view name);
    // By name without regard to letter case; nullptr when none.
    TcxCustomLookAndFeelPainter* GetPainter(std::string_view name) const;
    // The base painter of a look-and-feel kind.
    TcxCustomLookAndFeelPainter& GetPainter(TcxLookAndFeelKind kind) const;
    int Count() const { return int(m_painters.size()); }

private:
    TcxLookAndFeelPaintersManager();
    std::vector<std::unique_ptr<TcxCustomLookAndFeelPainter>> m_painters;
};

} // namespace zp
