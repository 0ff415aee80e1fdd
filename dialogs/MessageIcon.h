#pragma once
// TzpMessageIcon: the image of the message box, a graphic control showing one of the window
// system's standard icons (IDI_*) at its top-left; 0 shows nothing.

#include "platform/vcl/Control.h"

namespace zp {

class TzpMessageIcon : public TGraphicControl {
    ZP_CLASS(TzpMessageIcon, TGraphicControl)
public:
    explicit TzpMessageIcon(TComponent* owner);

    int IconId() const { return m_iconId; }
    // An id that names no standard icon shows nothing.
    void SetIconId(int value);

protected:
    void Paint() override;

private:
    int m_iconId = 0;
};

} // namespace zp
