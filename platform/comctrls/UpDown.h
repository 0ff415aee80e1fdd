#pragma once
// TUpDown: two arrow buttons that step Position between Min and Max by Increment, over the
// system's up-down class. With Associate set the number shows in that control (an edit) and the
// buttons sit against its AlignButton side; ArrowKeys lets its Up and Down keys step too.
// OnChanging asks before each step (false keeps the position); OnClick tells which button
// stepped it (btNext towards Max, btPrev towards Min).

#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/WinControl.h"

#include <functional>

namespace zp {

enum TUDAlignButton { udLeft, udRight };
enum TUDOrientation { udHorizontal, udVertical };
enum TUDBtnType { btNext, btPrev };

using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;
using TUDChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

class TUpDown : public TWinControl {
    ZP_CLASS(TUpDown, TWinControl)
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);
    int Position() const;
    void SetPosition(int value);
    int Increment() const { return m_increment; }
    void SetIncrement(int value);
    TWinControl* Associate() const { return m_associate; }
    void SetAssociate(TWinControl* value);
    TUDAlignButton AlignButton() const { return m_alignButton; }
    void SetAlignButton(TUDAlignButton value);
    bool ArrowKeys() const { return m_arrowKeys; }
    void SetArrowKeys(bool value);
    TUDOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TUDOrientation value);
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool value);
    bool Thousands() const { return m_thousands; }
    void SetThousands(bool value);

    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TUpDown>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual bool CanChange();
    virtual void Click(TUDBtnType button);

private:
    HWND WindowIfAny() const;
    void Restyle();
    void SendBuddy();

    int m_min = 0;
    int m_max = 100;
    int m_position = 0; // while there is no window
    int m_increment = 1;
    TWinControl* m_associate = nullptr; // not owned; cleared by free notification
    TUDAlignButton m_alignButton = udRight;
    bool m_arrowKeys = true;
    TUDOrientation m_orientation = udVertical;
    bool m_wrap = false;
    bool m_thousands = true;
    int m_lastDelta = 0; // of the step the window last asked about
};

} // namespace zp
