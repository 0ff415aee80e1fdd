// The client-inactive cover: made at deactivation from what the client area shows, removed at
// activation.

#include "form/ClientInActiveCover.h"

#include "form/ZephraForm.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Painting.h"

namespace zp {

namespace {

constexpr uint8_t kWashAlpha = 170;
constexpr int32_t kBlurRadius = 3;

} // namespace

TzpClientInActivePanel::TzpClientInActivePanel(TzpZephraForm* owner)
    : TCustomControl(owner)
{
}

void TzpClientInActivePanel::Paint()
{
    if (HDC dc = Canvas()->Handle())
        m_picture.Draw(*dc, 0, 0);
}

void TzpClientInActivePanel::WndProc(TMessage& message)
{
    // The picture covers every pixel: nothing to erase first.
    if (message.Msg == WM_ERASEBKGND) {
        message.Result = 1;
        return;
    }
    TCustomControl::WndProc(message);
}

void TzpZephraForm::UpdateClientInActiveCover(bool active)
{
    m_clientInActiveCover.reset();
    TCustomForm* form = Form();
    if (active || !form || !form->Visible() || !form->HandleAllocated())
        return;
    const int32_t cw = form->ClientWidth(), ch = form->ClientHeight();
    if (cw <= 0 || ch <= 0)
        return;
    // The client area as it shows now, taken before the cover's window exists (making it may
    // invalidate what lies under it).
    ProcessMessages();
    TzpBitmap copy(cw, ch);
    if (auto client = GetDC(form->Handle()))
        copy.Canvas().BitBlt(TRect(0, 0, cw, ch), *client, TPoint(0, 0));
    m_clientInActiveCover = std::make_unique<TzpClientInActivePanel>(this);
    TzpClientInActivePanel* panel = m_clientInActiveCover.get();
    panel->SetVisible(false);
    panel->SetParent(form);
    panel->SetBounds(0, 0, cw, ch);
    TzpBitmap& picture = panel->Picture();
    picture.Assign(copy);
    picture.SetAlpha(255);
    if (ClientInActiveEffectType == zpieBlur) {
        picture.Blur(kBlurRadius);
    } else {
        // The form's background washed over the copy.
        TzpBitmap wash(cw, ch);
        SendMessage(form->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(&wash.Canvas()), 0);
        wash.SetAlpha(kWashAlpha);
        wash.SetAlphaBlend(true);
        wash.Draw(picture.Canvas(), 0, 0);
        picture.SetAlpha(255);
    }
    picture.SetAlphaBlend(false);
    panel->SetVisible(true);
}

} // namespace zp
