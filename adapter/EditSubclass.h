#pragma once
// TzpaEditSubclass: the adapter's edit and memo. The control keeps painting its own text; the
// member paints only the two-pixel border ring from the skin's "memo" description (instead of the
// control's sunken edge) and gives the control the skin's window colours.

#include "adapter/Subclass.h"

#include <optional>

namespace zp {

class TzpaEditSubclass : public TzpaSubclass {
public:
    TzpaEditSubclass();
    // Gives the control the colours it had before the skin's (unless it is going away).
    ~TzpaEditSubclass() override;
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    // The frame ring into canvas (the window's whole rectangle, its origin at the outer corner).
    void Paint(TCanvas& canvas) override;
    void ChangeSkinData() override;
    // The skin's colours from the moment the control is hooked.
    void Init() override;

protected:
    // The edit's table, for members that build on it.
    static const TzpaMessageTable& EditMessages();
    // The frame ring drawn into dc (nothing inside the ring is touched).
    void PaintFrame(HDC dc);

    void WMNCPaint(TMessage& message);
    void WMSkinnedPaint(TMessage& message);
    void WMSkinnedNCPaint(TMessage& message);
    // Messages the control answers itself: the base's handlers stay out of them.
    void PassOn(TMessage& message);

private:
    struct Colours {
        TColor color, fontColor;
    };
    std::optional<Colours> m_ownColours;
};

} // namespace zp
