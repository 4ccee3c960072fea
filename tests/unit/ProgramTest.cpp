#include "startup/Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/FakePlatform.h"
#include "settings/BarSettings.h"

namespace tav {
namespace {

using Call = fake::FakeProcess::Call;
using Wait = fake::FakeProcess::Wait;

constexpr unsigned ReplacedProcessWaitMs = 10000;
// The middle of the start-up screen's RESTART, in client pixels.
constexpr PointPx RestartButton{(120 + 6240 + 667) / 15, (4080 + 127) / 15};

class ProgramTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so no recorded calls carry over.
    fake::FakePlatform fp;
};

TEST_F(ProgramTest, ASecondStartAsksTheRunningInstanceAtOnceAndEnds) {
    fp.process.claimResult = false;
    EXPECT_THROW((void)RunTavolin(fp.platform()), fake::ProcessExited);
    EXPECT_EQ(fp.process.calls,
              (std::vector<Call>{Call::ClaimSingleInstance, Call::SignalRunningInstance, Call::Exit}));
    EXPECT_EQ(fp.process.claimWaits, std::vector<unsigned>{0});
    EXPECT_TRUE(fp.process.waits.empty());
    EXPECT_EQ(fp.process.exitCodes, std::vector<int>{0});
    EXPECT_TRUE(fp.windows.Windows().empty());
    EXPECT_EQ(fp.tray.IconCount(), 0);
}

// Only the instance that runs may remove it: the other one may be in the middle of a save.
TEST(Program, TheFirstInstanceRemovesTheLeftoverOfAKilledSaveAndASecondStartLeavesIt) {
    const std::string leftover = "C:\\Tavolin\\Tavolin3.txt.tmp";
    for (const bool first : {true, false}) {
        fake::FakePlatform fp;
        fp.files.WriteFile("C:\\Tavolin\\Tavolin3.txt", "kept\r\n");
        fp.files.WriteFile(leftover, "half a fi");
        fp.files.SetSecondsSinceWritten(leftover, 60);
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

// The running instance holds the instance but takes no open request: it is ending, its windows gone
// (a restart's old process, a killed one the system has not cleared yet). The start waits for it and
// then runs, asking again meanwhile.
TEST_F(ProgramTest, ASecondStartWaitsForAnInstanceThatIsEndingAndThenRuns) {
    fp.process.claimResult = false;
    fp.process.otherAnswersAfterMs = std::nullopt;
    fp.process.otherEndsAfterMs = 1200;
    const auto application = RunTavolin(fp.platform());
    ASSERT_NE(application, nullptr);
    EXPECT_NE(application->Startup(), nullptr);
    EXPECT_TRUE(fp.process.exitCodes.empty());
    EXPECT_GE(fp.process.waitedForOtherMs, 1200u);
    EXPECT_LT(fp.process.waitedForOtherMs, 1200u + 1000u);
    EXPECT_GT(fp.process.signals, 1);
    EXPECT_EQ(fp.process.calls.front(), Call::ClaimSingleInstance);
    EXPECT_EQ(fp.process.calls.back(), Call::ClaimSingleInstance);
}

// Neither answering nor ending (it hangs, or the request cannot reach it): after a few seconds the start
// runs all the same, so that a start never ends without a bar standing.
TEST_F(ProgramTest, ASecondStartThatNoInstanceAnswersRunsAfterAFewSeconds) {
    fp.process.claimResult = false;
    fp.process.otherAnswersAfterMs = std::nullopt;
    const auto application = RunTavolin(fp.platform());
    ASSERT_NE(application, nullptr);
    EXPECT_NE(application->Startup(), nullptr);
    EXPECT_TRUE(fp.process.exitCodes.empty());
    EXPECT_GE(fp.process.waitedForOtherMs, 2000u);
    EXPECT_LE(fp.process.waitedForOtherMs, 10000u);
}

// The running instance has just claimed the instance and is still making its first window: once that
// stands it takes the request, and the second start ends without a window of its own.
TEST_F(ProgramTest, ASecondStartHandsOverToAnInstanceOnceItsFirstWindowStands) {
    fp.process.claimResult = false;
    fp.process.otherAnswersAfterMs = 600;
    EXPECT_THROW((void)RunTavolin(fp.platform()), fake::ProcessExited);
    EXPECT_EQ(fp.process.exitCodes, std::vector<int>{0});
    EXPECT_GE(fp.process.waitedForOtherMs, 600u);
    EXPECT_LT(fp.process.waitedForOtherMs, 600u + 1000u);
    EXPECT_EQ(fp.process.calls.back(), Call::Exit);
    EXPECT_TRUE(fp.windows.Windows().empty());
    EXPECT_EQ(fp.tray.IconCount(), 0);
}

TEST_F(ProgramTest, TheFirstInstanceOpensItsWindowsWithoutWaiting) {
    const auto application = RunTavolin(fp.platform());
    ASSERT_NE(application, nullptr);
    ASSERT_NE(application->Startup(), nullptr);
    EXPECT_EQ(fp.process.calls, std::vector<Call>{Call::ClaimSingleInstance});
    EXPECT_EQ(fp.process.claimWaits, std::vector<unsigned>{0});
    EXPECT_TRUE(fp.process.exitCodes.empty());
}

TEST_F(ProgramTest, ARestartWaitsForTheProcessItReplacesThenTakesOver) {
    fp.process.arguments = {"/restart", "1234"};
    const auto application = RunTavolin(fp.platform());
    ASSERT_NE(application, nullptr);
    EXPECT_NE(application->Startup(), nullptr);
    EXPECT_EQ(fp.process.calls, (std::vector<Call>{Call::WaitForExit, Call::ClaimSingleInstance}));
    EXPECT_EQ(fp.process.waits, (std::vector<Wait>{{1234, ReplacedProcessWaitMs}}));
}

// The old process did not end within the wait and still holds the instance: the restart hands over
// to it like any second start.
TEST_F(ProgramTest, ARestartWhoseOldProcessStillRunsHandsOverToIt) {
    fp.process.arguments = {"/restart", "1234"};
    fp.process.claimResult = false;
    EXPECT_THROW((void)RunTavolin(fp.platform()), fake::ProcessExited);
    EXPECT_EQ(fp.process.calls, (std::vector<Call>{Call::WaitForExit, Call::ClaimSingleInstance,
                                                    Call::SignalRunningInstance, Call::Exit}));
    EXPECT_TRUE(fp.windows.Windows().empty());
}

// What the bar's restart and the start-up screen's RESTART pass, read by the process they start.
TEST_F(ProgramTest, TheNewProcessOfARestartWaitsForTheOneThatStartedIt) {
    fp.process.id = 8088;
    const auto application = RunTavolin(fp.platform());
    fp.timers.Advance(21 * 10);  // the font is missing: the screen waits with RESTART
    fake::FakeWindow* screen = fp.windows.FindByTitle("Tavolin - Start");
    ASSERT_NE(screen, nullptr);
    EXPECT_THROW(screen->Click(LeftButton, RestartButton), fake::ProcessExited);
    ASSERT_EQ(fp.process.startedAgain.size(), 1u);

    fake::FakePlatform next;
    next.process.id = 8092;
    next.process.arguments = fake::FakeProcess::Words(fp.process.startedAgain[0]);
    const auto started = RunTavolin(next.platform());
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(next.process.waits, (std::vector<Wait>{{8088, ReplacedProcessWaitMs}}));
}

struct PlainStartCase {
    const char* name;
    std::vector<std::string> arguments;
};

// Anything but the restart's exact form is a plain start: nothing is waited for.
TEST_F(ProgramTest, AnyOtherCommandLineIsAPlainStart) {
    // The id must be plain decimal digits with no sign, blank or leading zero, from 1 up to
    // 4294967295, and different from the process's own id, which the last row supplies. The switch
    // is matched by case, and there must be exactly two arguments.
    const std::vector<PlainStartCase> cases{
        {"nothing", {}},
        {"a switch alone", {"/restart"}},
        {"an id alone", {"1234"}},
        {"another switch", {"/RESTART", "1234"}},
        {"a word for the id", {"/restart", "abc"}},
        {"trailing letters", {"/restart", "12x"}},
        {"a sign", {"/restart", "-12"}},
        {"a plus", {"/restart", "+12"}},
        {"a space", {"/restart", " 12"}},
        {"a leading zero", {"/restart", "012"}},
        {"zero", {"/restart", "0"}},
        {"an empty id", {"/restart", ""}},
        {"past 32 bits", {"/restart", "4294967296"}},
        {"far past 32 bits", {"/restart", "99999999999999999999"}},
        {"one word more", {"/restart", "1234", "x"}},
        {"this process itself", {"/restart", "4242"}},
    };
    for (const PlainStartCase& c : cases) {
        // A platform per row keeps the call list to one start; on a shared one, the claims of
        // earlier rows would add up.
        fake::FakePlatform fresh;
        fresh.process.arguments = c.arguments;
        const auto application = RunTavolin(fresh.platform());
        EXPECT_NE(application, nullptr) << c.name;
        EXPECT_EQ(fresh.process.calls, std::vector<Call>{Call::ClaimSingleInstance}) << c.name;
    }
}

TEST_F(ProgramTest, TheLargestProcessIdIsWaitedFor) {
    // 4294967295 is 2^32 - 1, the last id accepted; one more is in the table of plain starts
    // above.
    fp.process.arguments = {"/restart", "4294967295"};
    const auto application = RunTavolin(fp.platform());
    EXPECT_EQ(fp.process.waits, (std::vector<Wait>{{4294967295u, ReplacedProcessWaitMs}}));
}

}  // namespace
}  // namespace tav
