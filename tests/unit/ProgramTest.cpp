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

// Only the instance that runs may remove it: the other one may be in the middle of a save.
TEST(Program, TheFirstInstanceRemovesTheLeftoverOfAKilledSaveAndASecondStartLeavesIt) {
    const std::string leftover = "C:\\Tavolin\\Tavolin3.txt.tmp";
    for (const bool first : {true, false}) {
        ResetSettingsGlobals();
        fake::FakePlatform fp;
        fp.files.WriteFile("C:\\Tavolin\\Tavolin3.txt", "kept\r\n");
        fp.files.WriteFile(leftover, "half a fi");
        fp.process.claimResult = first;
        std::unique_ptr<Application> application;
        if (first) {
            application = RunTavolin(fp.platform());
        } else {
            EXPECT_THROW((void)RunTavolin(fp.platform()), fake::ProcessExited);
        }
        EXPECT_EQ(fp.files.Exists(leftover), !first) << (first ? "first" : "second");
        EXPECT_EQ(fp.files.ReadFile("C:\\Tavolin\\Tavolin3.txt"), "kept\r\n");
    }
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
