#pragma once
// TProgressBar: a value between Min and Max shown as a filling bar, over the system's progress
// bar class. Position is kept in the window while it exists (read back from it) and here while
// there is none; Smooth and Orientation are styles and make the window anew. StepIt moves the
// position by Step, starting over at Min past Max; StepBy by any amount, clamped.

#include "platform/vcl/WinControl.h"

namespace zp {

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
    ZP_CLASS(TProgressBar, TWinControl)
public:
    explicit TProgressBar(TComponent* owner);

    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);
    int Position() const;
    void SetPosition(int value);
    int Step() const { return m_step; }
    void SetStep(int value);
    bool Smooth() const { return m_smooth; }
    void SetSmooth(bool value);
    TProgressBarOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TProgressBarOrientation value);

    void StepIt();
    void StepBy(int delta);

    static void DefineClassProperties(TPropertyTable<TProgressBar>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    HWND WindowIfAny() const;
    void SendRange();

    int m_min = 0;
    int m_max = 100;
    int m_position = 0; // while there is no window
    int m_step = 10;
    bool m_smooth = false;
    TProgressBarOrientation m_orientation = pbHorizontal;
};

} // namespace zp
