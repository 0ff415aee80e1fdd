#pragma once
// What the skinned form asks of the status bar it names (its StatusBar property): to hide the
// size grip while the form is maximized (a maximized form cannot be sized) and show it again on
// restore. The status bar lives in controls/, above the form; this seam keeps the form free of it.

namespace zp {

class TzpSizeGripBar {
public:
    virtual ~TzpSizeGripBar() = default;
    virtual void ShowSizeGrip(bool shown) = 0;
};

} // namespace zp
