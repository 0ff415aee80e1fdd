#pragma once
// TzpaFormWindowWatch: waits in front of a form's WindowProc until the form's window is shown, then
// calls back once and steps out of the way. A form read from a resource has no window when its
// components are loaded; the adapter collects such a form through this watch as soon as its window
// is there, before the form's first paint.
//
// The watch is a registration of the hook layer: leaving gives the form its procedure back (or,
// with another procedure put in front since, turns our entry in that chain into a pass-through).

#include "platform/vcl/WinControl.h"

#include <functional>
#include <memory>

namespace zp {

class TzpaHook;

class TzpaFormWindowWatch {
public:
    TzpaFormWindowWatch(TWinControl* form, std::function<void()> onWindow);
    ~TzpaFormWindowWatch();
    TzpaFormWindowWatch(const TzpaFormWindowWatch&) = delete;
    TzpaFormWindowWatch& operator=(const TzpaFormWindowWatch&) = delete;

private:
    void FormMessage(TControl* control, TMessage& message, const TWndMethod& callPrevious);

    std::unique_ptr<TzpaHook> m_hook;
    std::function<void()> m_onWindow;
};

} // namespace zp
