#pragma once
// TSpinEdit: an edit for a whole number with a small up/down button pair at its right edge.
// The buttons and the Up / Down keys step Value by Increment; Value stays within
// [MinValue, MaxValue] unless both are 0 (no bounds). Only digits and a leading minus can be typed.

#include "platform/stdctrls/Edit.h"
#include "platform/vcl/Control.h"

namespace zp {

class TSpinEdit;

// The up/down pair, drawn by the spin edit's own graphic child.
class TSpinButton : public TGraphicControl {
    ZP_CLASS(TSpinButton, TGraphicControl)
public:
    explicit TSpinButton(TComponent* owner);
    // Pressed half: 0 none, 1 up, -1 down.
    int Pressed() const { return m_pressed; }
    // The step a press at y (own coordinates) asks for: +1 the upper half, -1 the lower.
    int StepAt(int y) const { return y < Height() / 2 ? 1 : -1; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    int m_pressed = 0;
};

class TSpinEdit : public TCustomEdit {
    ZP_CLASS(TSpinEdit, TCustomEdit)
public:
    static constexpr int kButtonWidth = 15;

    explicit TSpinEdit(TComponent* owner);

    int Value() const;
    void SetValue(int value);
    int MinValue() const { return m_minValue; }
    void SetMinValue(int value);
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int value);
    int Increment() const { return m_increment; }
    void SetIncrement(int value) { m_increment = value; }
    void Step(int direction) { SetValue(Value() + direction * m_increment); }
    TSpinButton* Button() const { return m_button; }

    static void DefineClassProperties(TPropertyTable<TSpinEdit>& p);

protected:
    void CreateWnd() override;
    void DoExit() override;
    void WndProc(TMessage& message) override;

private:
    int Clamp(int value) const;
    void PlaceButton();

    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    TSpinButton* m_button = nullptr; // owned as a component
};

} // namespace zp
