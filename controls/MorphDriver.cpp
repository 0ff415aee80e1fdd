/*
 * Moves a morph progress between 0 and 1 with a timer that is made at the first morph and reused
 * afterwards. Start enables the timer only while the hooks say the control morphs. Each tick steps
 * the progress towards the wanted end and repaints. Reaching the end, or a control that no longer
 * morphs, stops the timer.
 */
#include "controls/MorphDriver.h"

#include "platform/vcl/Timer.h"

#include <algorithm>

namespace zp {

TzpMorphDriver::TzpMorphDriver(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

TzpMorphDriver::~TzpMorphDriver() = default;

bool TzpMorphDriver::Running() const { return m_timer && m_timer->Enabled(); }

void TzpMorphDriver::Start()
{
    if (!m_hooks.morphs()) {
        m_hooks.repaint();
        return;
    }
    if (!m_timer) {
        m_timer = std::make_unique<TTimer>(nullptr);
        m_timer->SetInterval(kInterval);
        m_timer->OnTimer = [this](TObject*) { Tick(); };
    }
    m_timer->SetEnabled(true);
}

void TzpMorphDriver::Stop()
{
    if (m_timer)
        m_timer->SetEnabled(false);
}

void TzpMorphDriver::Tick()
{
    // Example: at progress 0.8 moving towards hot, one tick gives min(1, 1.0) = 1; the next tick
    // finds the end reached, stops the timer and repaints once more.
    const bool hot = m_hooks.towardsHot();
    const double end = hot ? 1 : 0;
    // A control that stopped morphing meanwhile (a skin change) takes the end at once.
    if (m_hooks.morphs() && m_progress != end)
        m_progress = hot ? std::min(1.0, m_progress + kStep) : std::max(0.0, m_progress - kStep);
    else {
        m_progress = end;
        Stop();
    }
    m_hooks.repaint();
}

} // namespace zp
