// The rule that tells a full-screen program in the foreground: the shell's word for it, or a window that
// covers the monitor and is none of the windows that may do so without being one.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "bar/FullScreen.h"
#include "fake/FakeDesktop.h"

namespace tav {
namespace {

constexpr std::uint32_t OwnProcess = 4242;
constexpr RectPx Monitor{0, 0, 1280, 800};
constexpr PointPx AtEdge{1279, 400};

// A borderless window of another program that fills the monitor exactly, as a game's does.
ForegroundWindow Game() {
    ForegroundWindow window;
    window.bounds = Monitor;
    window.className = "GameWindow";
    window.processId = 77;
    window.visible = true;
    return window;
}

struct RuleCase {
    const char* name;
    NotificationState state;
    std::function<void(std::optional<ForegroundWindow>&)> foreground;  // changes the game's window
    bool fullScreen;
};

void NoForeground(std::optional<ForegroundWindow>& w) { w.reset(); }
void AsIs(std::optional<ForegroundWindow>&) {}
void Maximised(std::optional<ForegroundWindow>& w) {
    // A maximised window's frame lies outside the monitor.
    w->bounds = {-8, -8, 1296, 816};
    w->maximised = true;
}

class FullScreenRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FullScreenRuleTest, TellsAFullScreenProgramInTheForeground) {
    const RuleCase& c = GetParam();
    fake::FakeWindowSystem windows;
    fake::FakeDesktop desktop(windows);
    desktop.notificationState = c.state;
    desktop.foreground = Game();
    c.foreground(desktop.foreground);
    EXPECT_EQ(FullScreenProgramAt(desktop, OwnProcess, AtEdge), c.fullScreen);
}

using NS = NotificationState;

INSTANTIATE_TEST_SUITE_P(
    Rules, FullScreenRuleTest,
    ::testing::Values(
        RuleCase{"NothingInTheForeground", NS::Other, NoForeground, false},
        RuleCase{"ShellReportsDirect3DFullScreen", NS::D3dFullScreen, NoForeground, true},
        RuleCase{"ShellReportsPresentationMode", NS::PresentationMode, NoForeground, true},
        // Overlays report it on an empty desktop.
        RuleCase{"ShellReportsBusyAlone", NS::Busy, NoForeground, false},
        RuleCase{"BorderlessWindowFillingTheMonitor", NS::Other, AsIs, true},
        RuleCase{"WindowReachingPastTheMonitor", NS::Other, [](auto& w) { w->bounds = {-8, -8, 1296, 816}; }, true},
        RuleCase{"MaximisedWindowWithoutCaption", NS::Other, Maximised, true},
        RuleCase{"CaptionedWindowCoveringTheMonitorUnmaximised", NS::Other, [](auto& w) { w->captioned = true; }, true},
        RuleCase{"WindowOneColumnNarrower", NS::Other, [](auto& w) { w->bounds.width = 1279; }, false},
        RuleCase{"WindowOneRowShorter", NS::Other, [](auto& w) { w->bounds.height = 799; }, false},
        RuleCase{"WindowOnePixelRight", NS::Other, [](auto& w) { w->bounds.left = 1; }, false},
        RuleCase{"WindowOnePixelDown", NS::Other, [](auto& w) { w->bounds.top = 1; }, false},
        RuleCase{"HiddenWindow", NS::Other, [](auto& w) { w->visible = false; }, false},
        RuleCase{"MinimisedWindow", NS::Other, [](auto& w) { w->minimised = true; }, false},
        RuleCase{"TheDesktopWindow", NS::Other, [](auto& w) { w->desktop = true; }, false},
        RuleCase{"TheShellsProgman", NS::Other, [](auto& w) { w->className = "Progman"; }, false},
        RuleCase{"TheShellsWorkerW", NS::Other, [](auto& w) { w->className = "WorkerW"; }, false},
        RuleCase{"OneOfTheProgramsOwnWindows", NS::Other, [](auto& w) { w->processId = OwnProcess; }, false},
        RuleCase{"ToolWindow", NS::Other, [](auto& w) { w->toolWindow = true; }, false},
        RuleCase{"MaximisedWindowWithCaption", NS::Other,
                 [](auto& w) {
                     Maximised(w);
                     w->captioned = true;
                 },
                 false},
        RuleCase{"BusyWithAWindowFillingTheMonitor", NS::Busy, AsIs, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FullScreenRule, LooksAtTheMonitorUnderThePointAndAsksNoMoreThanItNeeds) {
    fake::FakeWindowSystem windows;
    fake::FakeDesktop desktop(windows);
    desktop.foreground = Game();
    EXPECT_TRUE(FullScreenProgramAt(desktop, OwnProcess, {1279, 0}));
    EXPECT_EQ(desktop.monitorPoints, (std::vector<PointPx>{{1279, 0}}));
    EXPECT_EQ(desktop.queries, 3);

    // The shell's word is enough.
    desktop.notificationState = NotificationState::D3dFullScreen;
    desktop.queries = 0;
    EXPECT_TRUE(FullScreenProgramAt(desktop, OwnProcess, {1279, 0}));
    EXPECT_EQ(desktop.queries, 1);

    // Without a window in the foreground there is no monitor to look at.
    desktop.notificationState = NotificationState::Other;
    desktop.foreground.reset();
    desktop.queries = 0;
    EXPECT_FALSE(FullScreenProgramAt(desktop, OwnProcess, {1279, 0}));
    EXPECT_EQ(desktop.queries, 2);
}

}  // namespace
}  // namespace tav
