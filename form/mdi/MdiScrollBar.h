#pragma once
// The scroll bars an MDI main form lays over its client's bottom and right edges. The skinned
// scroll bar lives in controls/, above the form: controls/ installs a factory when it is
// registered, and the form makes its two bars with it. Without one the form shows no bars.

#include "platform/base/Geometry.h"

#include <functional>
#include <memory>

namespace zp {

class TWinControl;
class TzpSkinData;

class TzpMdiScrollBar {
public:
    virtual ~TzpMdiScrollBar() = default;
    // The bar's window, placed and shown by the form.
    virtual TWinControl* Control() = 0;
    virtual void SetSkinData(TzpSkinData* skinData) = 0;
    // The range [min, max] with a page and a position, as a scroll bar keeps them; no event.
    virtual void SetParams(int min, int max, int page, int position) = 0;
    virtual int Position() const = 0;
};

struct TzpMdiScrollBarInit {
    TWinControl* parent = nullptr;
    bool vertical = false;
    int thickness = 17;
    int smallChange = 10; // what an arrow moves
    std::function<void(int position)> onChange; // the user moved the bar
};

using TzpMdiScrollBarFactory = std::function<std::unique_ptr<TzpMdiScrollBar>(const TzpMdiScrollBarInit&)>;
// Installs the factory and returns the one it replaces, for the installer to put back.
TzpMdiScrollBarFactory SetMdiScrollBarFactory(TzpMdiScrollBarFactory factory);
// A bar from the installed factory; null without one.
std::unique_ptr<TzpMdiScrollBar> CreateMdiScrollBar(const TzpMdiScrollBarInit& init);

} // namespace zp
