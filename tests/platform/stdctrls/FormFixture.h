#pragma once
// A headless screen with the framework's application reset around every test.

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

namespace zp::test {

class FormFixture : public ::testing::Test {
protected:
    FormFixture() { RegisterStdControls(); }
    ~FormFixture() override { Application->Reset(); }

    // The centre of a control on the screen.
    static TPoint Centre(const TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }

    headless::HeadlessScreen screen;
};

} // namespace zp::test
