#include "dialogs/TrayTip.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Input.h"

#include <algorithm>

namespace zp {

TzpTrayTip::TzpTrayTip()
    : m_timer(std::make_unique<TTimer>(nullptr))
{
    m_timer->SetEnabled(false);
    m_timer->OnTimer = [this](TObject*) { Elapsed(); };
}

TzpTrayTip::~TzpTrayTip() { Cancel(); }

void TzpTrayTip::PointerMoved(const std::string& text)
{
    if (text.empty() || !Application || !Application->ShowHint()) {
        Cancel();
        return;
    }
    if (m_showing && text == m_text)
        return;
    if (m_showing)
        Cancel();
    // Each move starts the pause again: the tip waits for the pointer to rest.
    m_text = text;
    m_timer->SetEnabled(false);
    m_timer->SetInterval(UINT(std::max(1, Application->HintPause)));
    m_timer->SetEnabled(true);
}

void TzpTrayTip::Cancel()
{
    m_timer->SetEnabled(false);
    if (m_showing && m_window)
        m_window->HideHintWindow();
    m_showing = false;
}

bool TzpTrayTip::Showing() const { return m_showing && m_window && m_window->IsHintShowing(); }

void TzpTrayTip::Elapsed()
{
    m_timer->SetEnabled(false);
    if (m_showing) {
        // The hide pause is over.
        Cancel();
        return;
    }
    if (!Application || m_text.empty())
        return;
    // The application's handler sees the tip as any hint (the skinned hints take their look and
    // drop the title and image of the last control's hint); no control owns it.
    THintInfo info;
    info.HintPos = GetCursorPos() + TPoint {0, GetCursorHeightMargin()};
    info.HintMaxWidth = Screen ? Screen->Width() : 640;
    info.HintColor = Application->HintColor;
    info.HideTimeout = Application->HintHidePause;
    info.HintStr = m_text;
    bool canShow = true;
    if (Application->OnShowHint)
        Application->OnShowHint(info.HintStr, canShow, info);
    if (!canShow || info.HintStr.empty())
        return;
    if (!m_window) {
        m_window = Application->HintWindowClass ? Application->HintWindowClass() : nullptr;
        if (!m_window)
            m_window = std::make_unique<THintWindow>(nullptr);
    }
    m_window->SetColor(info.HintColor);
    TRect r = m_window->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    r.Translate(info.HintPos.x, info.HintPos.y);
    m_window->ActivateHintData(r, info.HintStr, info.HintData);
    m_showing = true;
    if (info.HideTimeout > 0) {
        m_timer->SetInterval(UINT(info.HideTimeout));
        m_timer->SetEnabled(true);
    }
}

} // namespace zp
