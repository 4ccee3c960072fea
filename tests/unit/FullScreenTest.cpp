// The bar over a full-screen program. The rule that tells one in the foreground: the shell's word for it,
// or a window that covers the monitor and is none of the windows that may do so without being one. The
// edge gestures leave the bar closed while it has the foreground and open it again the moment it has
// gone; the notification icon and a second start open it regardless; a closed bar's poll never asks.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BarTestFixture.h"
#include "bar/FullScreen.h"
#include "fake/FakeDesktop.h"

namespace tav {
namespace {

constexpr std::uint32_t OwnProcess = 4242;
constexpr RectPx Monitor{0, 0, BarTest::Wpx, BarTest::Hpx};
constexpr int Middle = BarTest::Hpx / 2;

// A borderless window of another program that fills the monitor exactly, as a game's does, in the
// foreground.
ForegroundWindow Game() {
    ForegroundWindow window;
    window.bounds = Monitor;
    window.monitor = Monitor;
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

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

void NoForeground(std::optional<ForegroundWindow>& w) { w.reset(); }
void AsIs(std::optional<ForegroundWindow>&) {}
// A small window, as a game's launcher or the presenter's view beside a slide show is.
void Small(std::optional<ForegroundWindow>& w) { w->bounds = {100, 100, 400, 300}; }
// The same on the monitor right of this one.
void OnTheNextMonitor(std::optional<ForegroundWindow>& w) {
    w->bounds = {1380, 100, 400, 300};
    w->monitor = {1280, 0, 1280, 800};
}
void Maximised(std::optional<ForegroundWindow>& w) {
    // A maximised window's frame lies outside the monitor.
    w->bounds = {-8, -8, 1296, 816};
    w->maximised = true;
}

class FullScreenRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FullScreenRuleTest, TellsAFullScreenProgramInTheForeground) {
    const RuleCase& c = GetParam();
    fake::FakeDesktop desktop;
    desktop.notificationState = c.state;
    desktop.foreground = Game();
    c.foreground(desktop.foreground);
    EXPECT_EQ(FullScreenProgramOn(desktop, OwnProcess, Monitor), c.fullScreen);
}

using NS = NotificationState;

INSTANTIATE_TEST_SUITE_P(
    Rules, FullScreenRuleTest,
    ::testing::Values(
        RuleCase{"NothingInTheForeground", NS::Other, NoForeground, false},
        // The shell's word is for the whole system: it counts on the monitor of the window in front.
        RuleCase{"ShellReportsDirect3DFullScreen", NS::D3dFullScreen, Small, true},
        RuleCase{"ShellReportsPresentationMode", NS::PresentationMode, Small, true},
        RuleCase{"ShellReportsDirect3DFullScreenOnTheNextMonitor", NS::D3dFullScreen, OnTheNextMonitor, false},
        RuleCase{"ShellReportsPresentationModeOnTheNextMonitor", NS::PresentationMode, OnTheNextMonitor, false},
        RuleCase{"ShellReportsDirect3DFullScreenWithNothingInTheForeground", NS::D3dFullScreen, NoForeground, false},
        // Overlays report it on an empty desktop.
        RuleCase{"ShellReportsBusyAlone", NS::Busy, NoForeground, false},
        RuleCase{"ShellReportsBusyWithASmallWindow", NS::Busy, Small, false},
        // The lock screen or a screen saver covers every monitor.
        RuleCase{"TheUserIsNotPresent", NS::NotPresent, NoForeground, true},
        RuleCase{"TheUserIsNotPresentBesideAWindowOnTheNextMonitor", NS::NotPresent, OnTheNextMonitor, true},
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

TEST(FullScreenRule, AsksNoMoreThanItNeeds) {
    fake::FakeDesktop desktop;
    desktop.foreground = Game();
    EXPECT_TRUE(FullScreenProgramOn(desktop, OwnProcess, Monitor));
    EXPECT_EQ(desktop.queries, 2);

    // The shell's word needs the monitor of the window in front.
    desktop.notificationState = NotificationState::D3dFullScreen;
    desktop.queries = 0;
    EXPECT_TRUE(FullScreenProgramOn(desktop, OwnProcess, Monitor));
    EXPECT_EQ(desktop.queries, 2);

    // Away from the desktop, no window matters.
    desktop.notificationState = NotificationState::NotPresent;
    desktop.queries = 0;
    EXPECT_TRUE(FullScreenProgramOn(desktop, OwnProcess, Monitor));
    EXPECT_EQ(desktop.queries, 1);

    // Without a window in the foreground there is no monitor to look at.
    desktop.notificationState = NotificationState::Other;
    desktop.foreground.reset();
    desktop.queries = 0;
    EXPECT_FALSE(FullScreenProgramOn(desktop, OwnProcess, Monitor));
    EXPECT_EQ(desktop.queries, 2);
}

struct FullScreenGesture {
    const char* name;
    int mode;
    std::vector<EdgeStep> steps;
};

void PrintTo(const FullScreenGesture& gesture, std::ostream* os) { *os << gesture.name; }

class FullScreenGestureTest : public BarTest,
                              public ::testing::WithParamInterface<std::tuple<FullScreenGesture, int>> {
protected:
    void MoveAway() { Hold({Wpx / 2, Middle}, false, 300); }
};

TEST_P(FullScreenGestureTest, LeavesTheBarClosedOverAFullScreenProgramAndOpensOnceItHasGone) {
    const auto& [gesture, side] = GetParam();
    LoadBar(side, gesture.mode);
    os.desktop.foreground = Game();
    for (int round = 0; round < 3; ++round) {
        Perform(gesture.steps);
        EXPECT_TRUE(IsClosed()) << "round " << round;
        MoveAway();
    }
    EXPECT_GT(os.desktop.queries, 0);

    os.desktop.foreground.reset();
    Perform(gesture.steps);
    EXPECT_TRUE(IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, FullScreenGestureTest,
    ::testing::Combine(
        ::testing::Values(FullScreenGesture{"CornerRest", MoveCursor, {{0, 0, false, 400}}},
                          FullScreenGesture{"EdgeClick", ClickMode, {{0, Middle, false, 100}, {0, Middle, true, 400}}},
                          FullScreenGesture{"Drag", MoveCursor, {{0, Middle, true, 100}, {50, Middle, true, 400}}}),
        ::testing::Values(RightBar, LeftBar)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == LeftBar ? "_Left" : "_Right");
    });

class FullScreenTest : public BarTest {};

TEST_F(FullScreenTest, APointerRestingOnTheCornerOpensTheBarOnceTheProgramHasGone) {
    LoadBar(RightBar, MoveCursor);
    os.desktop.notificationState = NotificationState::PresentationMode;
    os.desktop.foreground = Game();
    Small(os.desktop.foreground);
    Hold(FromEdge(0, 0), false, 2000);
    EXPECT_TRUE(IsClosed());
    os.desktop.notificationState = NotificationState::Other;
    Hold(FromEdge(0, 0), false, 500);
    EXPECT_TRUE(IsOpen());
}

TEST_F(FullScreenTest, AClickHeldOnTheEdgeAsksOnceAndTheNextClickAsksAgain) {
    LoadBar(RightBar, ClickMode);
    os.desktop.foreground = Game();
    Hold(FromEdge(0, Middle), false, 100);
    Hold(FromEdge(0, Middle), true, 1000);
    EXPECT_EQ(os.desktop.queries, 2);  // the shell's state and the foreground window, once
    Hold(FromEdge(0, Middle), false, 100);
    Hold(FromEdge(0, Middle), true, 100);
    EXPECT_EQ(os.desktop.queries, 4);
    EXPECT_TRUE(IsClosed());
}

TEST_F(FullScreenTest, AMaximisedWindowWithACaptionLeavesTheEdgeToTheBar) {
    LoadBar(RightBar, ClickMode);
    ForegroundWindow editor = Game();
    editor.bounds = {-8, -8, Wpx + 16, Hpx + 16};
    editor.maximised = true;
    editor.captioned = true;
    os.desktop.foreground = editor;
    Hold(FromEdge(0, Middle), false, 100);
    Hold(FromEdge(0, Middle), true, 400);
    EXPECT_TRUE(IsOpen());
}

// The shell reports a full-screen game for the whole system; it has only the monitor it is on. Two
// monitors, one above the other, each with a right edge of its own; the game is on the lower one.
TEST_F(FullScreenTest, AGameReportedByTheShellTakesOnlyTheEdgesOfItsOwnMonitor) {
    const RectPx lower{0, Hpx, Wpx, Hpx};
    os.desktop.monitors = {{Monitor, Monitor, DefaultDpi, true}, {lower, lower, DefaultDpi, false}};
    os.desktop.notificationState = NotificationState::D3dFullScreen;
    os.desktop.foreground = Game();
    // An exclusive full-screen game's window need not cover its monitor; the shell's word tells.
    os.desktop.foreground->bounds = {0, Hpx, 640, 480};
    os.desktop.foreground->monitor = lower;
    LoadBar(RightBar, ClickMode);
    const auto clickAt = [&](PointPx p) {
        Hold(p, false, 100);
        Hold(p, true, 400);
        Hold(p, false, 100);
    };
    for (int round = 0; round < 2; ++round) {
        clickAt({Wpx - 1, Hpx + Middle});
        EXPECT_TRUE(IsClosed()) << "round " << round;
        clickAt({Wpx - 1, Middle});
        EXPECT_TRUE(IsOpen()) << "round " << round;
        Hold({Wpx / 2, Middle}, true, 100);
        Hold({Wpx / 2, Middle}, false, 400);
        ASSERT_TRUE(IsClosed());
    }
}

// Both are the user asking for the bar outright.
TEST_F(FullScreenTest, TheIconAndASecondStartOpenTheBarToStayOverAFullScreenProgram) {
    LoadBar(RightBar, ClickMode);
    os.desktop.foreground = Game();
    os.desktop.notificationState = NotificationState::D3dFullScreen;
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    Hold({Wpx / 2, Middle}, false, 1000);
    EXPECT_TRUE(IsOpen());

    Hold({Wpx / 2, Middle}, true, 100);  // a press beyond the bar closes it
    Hold({Wpx / 2, Middle}, false, 400);
    ASSERT_TRUE(IsClosed());
    BarNative().OpenRequest();
    Hold({Wpx / 2, Middle}, false, 1000);
    EXPECT_TRUE(IsOpen());
}

class IdlePollTest : public BarTest, public ::testing::WithParamInterface<int> {};

// Neither the pointer away from the edge nor one resting on it without a gesture makes the poll ask.
TEST_P(IdlePollTest, AClosedBarsPollDoesNotAskAboutTheForeground) {
    LoadBar(RightBar, GetParam(), false);
    os.desktop.foreground = Game();
    Hold({Wpx / 2, Middle}, false, 2000);
    Hold(FromEdge(0, Middle), false, 2000);
    Hold({Wpx / 2, Middle}, true, 500);
    EXPECT_EQ(os.desktop.queries, 0);
    EXPECT_TRUE(IsClosed());
}

INSTANTIATE_TEST_SUITE_P(BothModes, IdlePollTest, ::testing::Values(MoveCursor, ClickMode),
                         [](const auto& info) { return info.param == MoveCursor ? "MoveCursor" : "Click"; });

}  // namespace
}  // namespace tav
