#pragma once
// TzpSkinUpDown: the engine's up-down control. Two arrow buttons, side by side or one above the
// other, step Position between Min and Max by Increment; it shows no value itself. Button 0
// (the upper or the right one) increases, button 1 decreases.
//
// Hover and hold come from the shared press behaviour (items 0 and 1), fed by every mouse
// button. A click steps once at the release, over the held button. A held button repeats on
// window timer 1: nothing for 500 ms, then a step every 100 ms while the pointer stays over it;
// off the button the repeat pauses, and coming back restarts the timer at 50 ms.
//
// Looks (controls/looks/UpDownLook): with UseSkinSize the up-down description's picture and its
// size; without it each half composed from the "resizebutton" description; without a
// description the built-in look and the half layout.

#include "controls/SkinControl.h"
#include "controls/looks/UpDownLook.h"
#include "platform/comctrls/UpDown.h"

#include <cstdint>

namespace zp {

class TzpDataSkinUpDownControl;

class TzpSkinUpDown : public TzpSkinCustomControl {
    ZP_CLASS(TzpSkinUpDown, TzpSkinCustomControl)
public:
    static constexpr UINT kRepeatTimer = 1;
    static constexpr UINT kFirstDelay = 500;
    static constexpr UINT kRepeatInterval = 100;
    static constexpr UINT kReturnInterval = 50; // the pointer back on the held button
    enum Button { kUp = 0, kDown = 1 };

    explicit TzpSkinUpDown(TComponent* owner);
    ~TzpSkinUpDown() override;

    bool UseSkinSize() const { return m_useSkinSize; }
    void SetUseSkinSize(bool value);
    TUDOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TUDOrientation value);
    int Increment() const { return m_increment; }
    void SetIncrement(int value) { m_increment = value; }
    int Position() const { return m_position; }
    // A value outside Min ... Max is ignored (while loading it is kept, and brought into the
    // range once the whole resource is read).
    void SetPosition(int value);
    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);

    // The buttons' rectangles for the present size and skin.
    TzpUpDownLayout Layout();
    // State for tests and tools: the hovered and the held button (-1: none), and whether the
    // repeat timer runs.
    int HotButton() const { return m_press.Hovered(); }
    int CapturedButton() const { return m_press.Held(); }
    bool Repeating() const { return m_timerRunning; }

    TNotifyEvent OnChange;
    TNotifyEvent OnUpButtonClick;
    TNotifyEvent OnDownButtonClick;

    void LoadSkinDescription() override;
    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TzpSkinUpDown>& p);

protected:
    void WndProc(TMessage& message) override;
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;
    void AdjustSkinSize(int& width, int& height) override;
    void UpdateRegion() override;

private:
    const TzpDataSkinUpDownControl* UpDownDescription() const;
    TzpUpDownButtonState StateOf(int button) const;
    int ButtonAt(TPoint p);
    void ApplyHover(const TPressBehavior::Changes& c);
    void Press(TMessage& m);
    void Release(TMessage& m);
    void TimerTick();
    // Position moved by delta through the setter, unless that leaves the range.
    void Step(int64_t delta);
    void StartTimer(UINT interval);
    void StopTimer();

    bool m_useSkinSize = true;
    TUDOrientation m_orientation = udHorizontal;
    int m_increment = 1;
    int m_position = 0;
    int m_min = 0, m_max = 100;

    TzpUpDownLayout m_layout;
    int m_direction = 0; // 0 none, 1 decrease, 2 increase
    bool m_firstTick = false;
    bool m_timerRunning = false;
};

} // namespace zp
