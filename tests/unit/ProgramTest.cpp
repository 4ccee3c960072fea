#include "startup/Program.h"

#include <gtest/gtest.h>

#include "fake/FakePlatform.h"
#include "settings/BarSettings.h"

namespace tav {
namespace {

TEST(Program, ASecondStartAsksTheRunningInstanceToOpenItsBarAndEnds) {
    ResetSettingsGlobals();
    fake::FakePlatform fp;
    fp.process.claimResult = false;
    EXPECT_THROW((void)RunTavolin(fp.platform()), fake::ProcessExited);
    EXPECT_EQ(fp.process.claimWaits, std::vector<unsigned>{3000});
    EXPECT_EQ(fp.process.signals, 1);
    EXPECT_TRUE(fp.windows.Windows().empty());
    EXPECT_EQ(fp.tray.IconCount(), 0);
}

TEST(Program, TheFirstInstanceOpensItsWindows) {
    ResetSettingsGlobals();
    fake::FakePlatform fp;
    const auto application = RunTavolin(fp.platform());
    ASSERT_NE(application, nullptr);
    EXPECT_FALSE(fp.windows.Windows().empty());
    EXPECT_EQ(fp.process.signals, 0);
    EXPECT_TRUE(fp.process.exitCodes.empty());
}

}  // namespace
}  // namespace tav
