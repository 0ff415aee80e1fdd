#pragma once
// The cover over the client area of an inactive form (ClientInActiveEffect): a child window
// that shows the client area as it was at deactivation, blurred or washed with the form's
// background. It exists only while the form is inactive.

#include "graphics/AlphaBitmap.h"
#include "platform/vcl/WinControl.h"

namespace zp {

class TzpZephraForm;

class TzpClientInActivePanel : public TCustomControl {
    ZP_CLASS(TzpClientInActivePanel, TCustomControl)
public:
    // Held by the form component; a child of its form.
    explicit TzpClientInActivePanel(TzpZephraForm* owner);

    TzpBitmap& Picture() { return m_picture; }

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;

private:
    TzpBitmap m_picture;
};

} // namespace zp
