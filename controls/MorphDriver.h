#pragma once
// The morph of a skinned control between its normal and its hot look: a progress from 0 (normal)
// to 1 (hot) that a timer moves by kStep every kInterval ms towards the look the control asks
// for, repainting at every step. The button and the check box share it through the control base.
//
//   Start   the wanted look may have changed: the timer runs while the control morphs; a control
//           that does not morph just repaints
//   tick    progress one step towards the wanted look; at the end the timer stops
//   Stop    the timer stops where the progress is (state changes that jump, a skin change)

#include "platform/win/Types.h"

#include <functional>
#include <memory>

namespace zp {

class TTimer;

class TzpMorphDriver {
public:
    static constexpr UINT kInterval = 20;
    static constexpr double kStep = 0.2;

    struct Hooks {
        std::function<bool()> morphs; // the control morphs now (a description asks for it)
        std::function<bool()> towardsHot; // the look it moves to: hot (true) or normal
        std::function<void()> repaint;
    };
    explicit TzpMorphDriver(Hooks hooks);
    ~TzpMorphDriver();
    TzpMorphDriver(const TzpMorphDriver&) = delete;
    TzpMorphDriver& operator=(const TzpMorphDriver&) = delete;

    double Progress() const { return m_progress; }
    void SetProgress(double value) { m_progress = value; }
    // Between the two looks: the control draws both and blends them.
    bool InBetween() const { return m_progress > 0 && m_progress < 1; }
    bool Running() const;

    void Start();
    void Stop();

private:
    void Tick();

    Hooks m_hooks;
    double m_progress = 0;
    std::unique_ptr<TTimer> m_timer; // made at the first morph
};

} // namespace zp
