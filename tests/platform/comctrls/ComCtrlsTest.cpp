/*
 * Registers the common controls and the control classes with a headless screen up, then checks
 * that GetClassInfo finds each listed window class.
 */
#include "platform/comctrls/ComCtrls.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/ComCtl.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

namespace zp::test {

TEST(ComCtrls, EveryCommonControlClassIsRegistered)
{
    headless::HeadlessScreen screen;
    RegisterCommonControls();
    EnsureControlClasses();
    for (auto name : {WC_PROGRESS, WC_TRACKBAR, WC_STATUSBAR, WC_UPDOWN, WC_HEADER, WC_LISTVIEW, WC_TREEVIEW,
             WC_TABCONTROL, WC_TOOLBAR, WC_REBAR, WC_DATETIMEPICK, WC_MONTHCAL}) {
        WNDCLASS wc;
        // The streamed name labels a failure with the class that was not found.
        EXPECT_TRUE(GetClassInfo(name, wc)) << name;
    }
}

} // namespace zp::test
