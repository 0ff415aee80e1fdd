#pragma once
// A headless screen with the framework's application reset around every test.

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"

#include <gtest/gtest.h>

namespace zp::test {

class VclFixture : public ::testing::Test {
protected:
    ~VclFixture() override { Application->Reset(); }
    headless::HeadlessScreen screen;
};

} // namespace zp::test
