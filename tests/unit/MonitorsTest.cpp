// The bar on a desktop of several monitors: the watcher looks at the edge of the monitor under the
// pointer and opens the bar only on an edge that no monitor lies beyond; the bar, the clock panel and
// the settings window stand in that monitor's work area; monitors that come, go or change size are
// followed, and a closed bar's poll asks the system nothing about them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BarTestFixture.h"
#include "config/SettingsWindow.h"
#include "fake/FakeDesktop.h"
#include "fake/FakeTimers.h"
#include "startup/StartupScreen.h"
#include "ui/MonitorList.h"

namespace tav {
namespace {

constexpr RectPx Primary{0, 0, 1280, 800};

Monitor Whole(RectPx bounds, bool primary = false, int dpi = DefaultDpi) { return {bounds, bounds, dpi, primary}; }
Monitor WithWork(RectPx bounds, RectPx work) { return {bounds, work, DefaultDpi, true}; }

// The primary monitor with another one beside, below or left of it.
const std::vector<Monitor> SideBySide{Whole(Primary, true), Whole({1280, 0, 1280, 800})};
const std::vector<Monitor> Stacked{Whole(Primary, true), Whole({0, 800, 1280, 800})};
// The smaller one right of the primary leaves a dead zone below it, at 1280-2303 x 768-799.
const std::vector<Monitor> Smaller{Whole(Primary, true), Whole({1280, 0, 1024, 768})};
const std::vector<Monitor> LeftOfPrimary{Whole({-1024, 0, 1024, 768}), Whole(Primary, true)};
const std::vector<Monitor> TaskbarBelow{WithWork(Primary, {0, 0, 1280, 760})};
const std::vector<Monitor> TaskbarRight{WithWork(Primary, {0, 0, 1200, 800})};
const std::vector<Monitor> TaskbarAbove{WithWork(Primary, {0, 40, 1280, 760})};

enum Gesture : int { Rest, Click };

struct MonitorCase {
    const char* name;
    std::vector<Monitor> monitors;
    int side;
    Gesture gesture;
    PointPx at;
    bool opens;
    RectPx work;  // of the monitor the bar opens on
    RectPx bar;   // the open bar's window: on the bar's edge, one pixel above the work area, down to its bottom
};

class MonitorTest : public BarTest {
protected:
    void UseMonitors(const std::vector<Monitor>& monitors) { os.desktop.monitors = monitors; }

    void Perform(Gesture gesture, PointPx at) {
        if (gesture == Rest) {
            Hold(at, false, 400);
        } else {
            Hold(at, false, 100);
            Hold(at, true, 100);
            Hold(at, false, 400);
        }
    }

    // The icon opens the bar on the monitor under `pointer`; the pointer then rests at `rest`, on the bar.
    void OpenByIcon(PointPx pointer, PointPx rest) {
        os.input.SetCursor(pointer);
        os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
        Hold(rest, false, 400);
    }
    // A right click on the open bar's background opens the settings window, which then slides in.
    void OpenSettings(PointPx rest) {
        BarNative().Click(RightButton, {50, 5});
        Hold(rest, false, 1000);
    }
    void ClickAt(PointPx p) {
        os.input.SetCursor(p);
        os.input.ClickLeft();
        os.timers.Advance(20);
    }

    // The clock panel keeps 49 pixels (740 twips) from the bottom and from the side away from the bar.
    void ExpectPanelIn(RectPx work, int side) {
        ASSERT_NE(ClockNative(), nullptr);
        const RectPx panel = ClockNative()->Bounds();
        EXPECT_EQ(panel.top + panel.height, work.top + work.height - 49);
        if (side == RightBar) {
            EXPECT_EQ(panel.left, work.left + 49);
        } else {
            EXPECT_EQ(panel.left + panel.width, work.left + work.width - 49);
        }
    }
};

class MonitorGestureTest : public MonitorTest, public ::testing::WithParamInterface<MonitorCase> {};

TEST_P(MonitorGestureTest, OpensOnlyOnAnOuterEdgeAndStandsInThatMonitorsWorkArea) {
    const MonitorCase& c = GetParam();
    UseMonitors(c.monitors);
    LoadBar(c.side, c.gesture == Rest ? MoveCursor : ClickMode);
    ASSERT_TRUE(IsClosed());
    Perform(c.gesture, c.at);
    ASSERT_EQ(IsOpen(), c.opens);
    if (!c.opens) return;
    EXPECT_EQ(BarNative().Bounds(), c.bar);
    ExpectPanelIn(c.work, c.side);
    EXPECT_EQ(state.ScreenWidth, DefaultScale.Tw(c.work.width));
    EXPECT_EQ(state.ScreenHeight, DefaultScale.Tw(c.work.height));
}

const RectPx Right{1280, 0, 1280, 800};
const RectPx Below{0, 800, 1280, 800};
const RectPx Small{1280, 0, 1024, 768};
const RectPx LeftOf{-1024, 0, 1024, 768};

INSTANTIATE_TEST_SUITE_P(
    Layouts, MonitorGestureTest,
    ::testing::Values(
        // Side by side: the edge they share is no edge; the outer ones are.
        MonitorCase{"SharedEdgeClick", SideBySide, RightBar, Click, {1279, 400}, false, {}, {}},
        MonitorCase{"SharedEdgeTopCorner", SideBySide, RightBar, Rest, {1279, 0}, false, {}, {}},
        MonitorCase{"SharedEdgeFromTheRightMonitor", SideBySide, LeftBar, Click, {1280, 400}, false, {}, {}},
        MonitorCase{"OuterEdgeOfTheRightMonitor", SideBySide, RightBar, Click, {2559, 400}, true, Right,
                  {2454, -1, 106, 801}},
        MonitorCase{"OuterCornerOfTheRightMonitor", SideBySide, RightBar, Rest, {2559, 799}, true, Right,
                  {2454, -1, 106, 801}},
        MonitorCase{"OuterEdgeOfThePrimary", SideBySide, LeftBar, Click, {0, 400}, true, Primary, {0, -1, 106, 801}},
        // Stacked: both right edges are outer, each with corners and a click band of its own.
        MonitorCase{"LowerMonitorsEdge", Stacked, RightBar, Click, {1279, 1200}, true, Below, {1174, 799, 106, 801}},
        MonitorCase{"LowerMonitorsTopCorner", Stacked, RightBar, Rest, {1279, 800}, true, Below, {1174, 799, 106, 801}},
        MonitorCase{"UpperMonitorsBottomCorner", Stacked, LeftBar, Rest, {0, 799}, true, Primary, {0, -1, 106, 801}},
        MonitorCase{"LowerMonitorsBandStartsBelowItsTop", Stacked, RightBar, Click, {1279, 830}, false, {}, {}},
        // Different heights: the primary's edge is outer only where the smaller one ends.
        MonitorCase{"SharedPartOfTheTallerEdge", Smaller, RightBar, Rest, {1279, 0}, false, {}, {}},
        MonitorCase{"OuterPartOfTheTallerEdge", Smaller, RightBar, Rest, {1279, 799}, true, Primary,
                  {1174, -1, 106, 801}},
        MonitorCase{"SmallerMonitorsEdge", Smaller, RightBar, Click, {2303, 400}, true, Small, {2198, -1, 106, 769}},
        MonitorCase{"SmallerMonitorsBottomCorner", Smaller, RightBar, Rest, {2303, 767}, true, Small,
                  {2198, -1, 106, 769}},
        // Left of the primary, at negative x.
        MonitorCase{"LeftMonitorsOuterEdge", LeftOfPrimary, LeftBar, Click, {-1024, 400}, true, LeftOf,
                  {-1024, -1, 106, 769}},
        MonitorCase{"LeftMonitorsTopCorner", LeftOfPrimary, LeftBar, Rest, {-1024, 0}, true, LeftOf,
                  {-1024, -1, 106, 769}},
        MonitorCase{"PrimarysEdgeSharedWithTheLeftOne", LeftOfPrimary, LeftBar, Click, {0, 400}, false, {}, {}},
        MonitorCase{"PrimarysRightEdge", LeftOfPrimary, RightBar, Click, {1279, 400}, true, Primary,
                  {1174, -1, 106, 801}},
        // A taskbar takes part of the edge: the pointer still stops at the monitor's edge, and the bar
        // and the clock panel stand beside the taskbar, never over it.
        MonitorCase{"TaskbarBelowCornerOverIt", TaskbarBelow, RightBar, Rest, {1279, 799}, true, {0, 0, 1280, 760},
                  {1174, -1, 106, 761}},
        MonitorCase{"TaskbarOnTheBarsEdge", TaskbarRight, RightBar, Click, {1279, 400}, true, {0, 0, 1200, 800},
                  {1094, -1, 106, 801}},
        MonitorCase{"TaskbarAbove", TaskbarAbove, LeftBar, Rest, {0, 0}, true, {0, 40, 1280, 760}, {0, 39, 106, 761}}),
    [](const auto& info) { return std::string(info.param.name); });

// At 144 DPI the watcher's distances are half as long again: a click band 45 pixels from the corners,
// a drag of 75 pixels, a bar 159 pixels wide to be beyond.
struct ScaleCase {
    const char* name;
    int side;
    int mode;
    std::vector<EdgeStep> steps;
    bool open;
};

class MonitorScaleTest : public MonitorTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(MonitorScaleTest, TheWatchersDistancesFollowTheMonitorsScale) {
    const ScaleCase& c = GetParam();
    UseMonitors({Whole(Primary, true, 144)});
    LoadBar(c.side, c.mode);
    for (const EdgeStep& step : c.steps) Hold(FromEdge(step.inward, step.y), step.down, step.ms);
    EXPECT_EQ(IsOpen(), c.open);
}

INSTANTIATE_TEST_SUITE_P(
    At144Dpi, MonitorScaleTest,
    ::testing::Values(
        ScaleCase{"ClickAboveTheBand", RightBar, ClickMode, {{0, 45, false, 100}, {0, 45, true, 500}}, false},
        ScaleCase{"ClickOnTheBandsFirstRow", RightBar, ClickMode, {{0, 46, false, 100}, {0, 46, true, 500}}, true},
        ScaleCase{"ClickOnTheBandsLastRow", LeftBar, ClickMode, {{0, 753, false, 100}, {0, 753, true, 500}}, true},
        ScaleCase{"ClickBelowTheBand", LeftBar, ClickMode, {{0, 754, false, 100}, {0, 754, true, 500}}, false},
        ScaleCase{"DragOfSeventyFour", RightBar, MoveCursor, {{0, 400, true, 100}, {74, 400, true, 500}}, false},
        ScaleCase{"DragOfSeventyFive", LeftBar, MoveCursor, {{0, 400, true, 100}, {75, 400, true, 500}}, true},
        ScaleCase{"OnTheBarsLastColumn", RightBar, ClickMode,
                  {{0, 400, false, 100}, {0, 400, true, 100}, {158, 400, false, 500}}, true},
        ScaleCase{"BeyondTheBar", RightBar, ClickMode,
                  {{0, 400, false, 100}, {0, 400, true, 100}, {159, 400, false, 500}}, false},
        ScaleCase{"LeftBarsLastColumnIsBeyond", LeftBar, ClickMode,
                  {{0, 400, false, 100}, {0, 400, true, 100}, {158, 400, false, 500}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorTest, TheBarOpenedOnAMonitorClosesWhenThePointerLeavesForAnother) {
    UseMonitors(SideBySide);
    LoadBar(LeftBar, ClickMode);
    Perform(Click, {1280, 400});
    ASSERT_FALSE(IsOpen());
    UseMonitors(LeftOfPrimary);
    Perform(Click, {-1024, 400});
    ASSERT_TRUE(IsOpen());
    // Onto the primary, within the 105 columns the bar has on its own monitor.
    Hold({50, 400}, false, 400);
    EXPECT_TRUE(IsClosed());
}

TEST_F(MonitorTest, ThePointerInTheDeadZoneOpensNothingAndReadsTheMonitorsOnceWhileItRests) {
    UseMonitors(Smaller);
    LoadBar(RightBar, ClickMode);
    const int reads = os.desktop.monitorReads;
    Perform(Click, {2000, 790});
    Hold({2000, 790}, false, 2000);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(os.desktop.monitorReads, reads + 1);
    // Moving on in the dead zone asks again, once for every new point.
    Hold({2010, 790}, false, 1000);
    EXPECT_EQ(os.desktop.monitorReads, reads + 2);
}

// Without the pause a pointer crossing the strip would read the monitors on every tick.
TEST_F(MonitorTest, APointerMovingThroughTheDeadZoneReadsTheMonitorsAtMostOnceASecond) {
    UseMonitors(Smaller);
    LoadBar(RightBar, ClickMode);
    const int reads = os.desktop.monitorReads;
    for (int tick = 0; tick < 30; ++tick) Hold({1300 + 30 * tick, 790}, false, 100);
    EXPECT_GE(os.desktop.monitorReads, reads + 1);
    EXPECT_LE(os.desktop.monitorReads, reads + 3);
    EXPECT_TRUE(IsClosed());
    // A larger monitor plugged in there without a word from the system is found within a second.
    UseMonitors({Whole(Primary, true), Whole({1280, 0, 1280, 800})});
    Hold({2559, 400}, false, 1000);
    Hold({2559, 400}, true, 100);
    Hold({2559, 400}, false, 400);
    EXPECT_TRUE(IsOpen());
}

TEST_F(MonitorTest, AClosedBarsPollReadsNoMonitorsWithThePointerAwayOrOnAnEdge) {
    UseMonitors(SideBySide);
    LoadBar(RightBar, MoveCursor, false);
    const int reads = os.desktop.monitorReads;
    for (const PointPx p : {PointPx{640, 400}, PointPx{1900, 400}, PointPx{1279, 400}, PointPx{2559, 400}}) {
        Hold(p, false, 1000);
    }
    EXPECT_EQ(os.desktop.monitorReads, reads);
    EXPECT_EQ(os.desktop.queries, 0);
}

// The bar can no longer be where its monitor was: an open bar closes, and the next gesture opens it on
// a monitor that is there.
TEST_F(MonitorTest, AMonitorRemovedWhileTheBarIsOpenOnItClosesTheBar) {
    UseMonitors(SideBySide);
    LoadBar(RightBar, ClickMode);
    OpenByIcon({1900, 400}, {2500, 400});
    ASSERT_TRUE(IsOpen());
    ASSERT_EQ(BarNative().Bounds().left, 2560 - 106);

    UseMonitors({Whole(Primary, true)});
    os.input.SetCursor(1000, 400);  // the system moves the pointer onto a monitor that is left
    BarNative().DisplayChange();
    os.timers.Advance(400);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(ClockNative(), nullptr);
    Perform(Click, {1279, 400});
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(BarNative().Bounds(), (RectPx{1174, -1, 106, 801}));
}

TEST_F(MonitorTest, AMonitorRemovedUnderAClosedBarLeavesItOnTheOneLeft) {
    UseMonitors(SideBySide);
    LoadBar(RightBar, ClickMode);
    Perform(Click, {2559, 400});
    Hold({1900, 400}, false, 400);
    ASSERT_TRUE(IsClosed());
    ASSERT_EQ(BarNative().Bounds().left, 2560 - 106);

    UseMonitors({Whole(Primary, true)});
    os.input.SetCursor(640, 400);
    BarNative().DisplayChange();
    // A sliver of no pixel at the right edge of the primary's work area.
    EXPECT_EQ(BarNative().Bounds().left, 1280);
    EXPECT_EQ(state.BarMonitor, Whole(Primary, true));
}

struct ChangeCase {
    const char* name;
    Monitor after;
    bool told;     // WM_DISPLAYCHANGE arrives; without it the pointer on no known monitor reads them again
    PointPx corner;  // the top-right corner after the change
    RectPx bar;      // the open bar's window
};

class ResolutionChangeTest : public MonitorTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ResolutionChangeTest, TheBarFollowsANewResolutionWithoutARestart) {
    const ChangeCase& c = GetParam();
    LoadBar(RightBar, MoveCursor);
    UseMonitors({c.after});
    if (c.told) BarNative().DisplayChange();
    Hold(c.corner, false, 400);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(BarNative().Bounds(), c.bar);
    ExpectPanelIn(c.after.workArea, RightBar);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ResolutionChangeTest,
    ::testing::Values(
        ChangeCase{"Larger", Whole({0, 0, 1600, 900}, true), true, {1599, 0}, {1494, -1, 106, 901}},
        ChangeCase{"LargerUntold", Whole({0, 0, 1600, 900}, true), false, {1599, 0}, {1494, -1, 106, 901}},
        ChangeCase{"Smaller", Whole({0, 0, 1024, 768}, true), true, {1023, 0}, {918, -1, 106, 769}},
        ChangeCase{"TaskbarMoved", WithWork(Primary, {0, 0, 1280, 760}), true, {1279, 0}, {1174, -1, 106, 761}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window has saved every change; it closes rather than stay where its monitor was.
TEST_F(MonitorTest, TheSettingsWindowStandsOnTheBarsMonitorAndClosesWhenItGoes) {
    UseMonitors(SideBySide);
    LoadBar(RightBar, ClickMode);
    OpenByIcon({1900, 400}, {2500, 400});
    ASSERT_TRUE(IsOpen());
    OpenSettings({2500, 400});
    ASSERT_NE(app.Settings(), nullptr);
    fake::FakeWindow& config = *os.windows.FindByTitle(SettingsWindow::Title);
    EXPECT_EQ(config.Bounds().left + config.Bounds().width, 2560);
    EXPECT_EQ(config.Bounds().width, 345);
    // A click inside its column on its monitor keeps it; one on the primary closes it.
    ClickAt({2300, 400});
    ASSERT_NE(app.Settings(), nullptr);

    UseMonitors({Whole(Primary, true)});
    os.input.SetCursor(640, 400);
    BarNative().DisplayChange();
    os.timers.Advance(20);
    EXPECT_EQ(app.Settings(), nullptr);
}

// The settings window beside a taskbar on each side, also on a second monitor with a taskbar of its own:
// from one pixel above the work area down to its bottom, never over the taskbar's clock and icons.
struct SettingsPlaceCase {
    const char* name;
    std::vector<Monitor> monitors;
    int side;
    PointPx pointer;  // where the notification icon is clicked: the bar opens on that monitor
    PointPx rest;     // on the open bar
    RectPx window;
};

class SettingsPlaceTest : public MonitorTest, public ::testing::WithParamInterface<SettingsPlaceCase> {};

TEST_P(SettingsPlaceTest, TheSettingsWindowEndsAtTheWorkAreasBottom) {
    const SettingsPlaceCase& c = GetParam();
    UseMonitors(c.monitors);
    LoadBar(c.side, ClickMode);
    OpenByIcon(c.pointer, c.rest);
    ASSERT_TRUE(IsOpen());
    OpenSettings(c.rest);
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_EQ(os.windows.FindByTitle(SettingsWindow::Title)->Bounds(), c.window);
}

const std::vector<Monitor> TaskbarLeft{WithWork(Primary, {60, 0, 1220, 800})};
const std::vector<Monitor> TaskbarOnTheRightMonitor{Whole(Primary, true),
                                                    {{1280, 0, 1280, 800}, {1280, 0, 1280, 770}, DefaultDpi, false}};

INSTANTIATE_TEST_SUITE_P(
    Taskbars, SettingsPlaceTest,
    ::testing::Values(
        SettingsPlaceCase{"Below", TaskbarBelow, RightBar, {640, 400}, {1230, 400}, {935, -1, 345, 761}},
        SettingsPlaceCase{"Right", TaskbarRight, RightBar, {640, 400}, {1150, 400}, {855, -1, 345, 801}},
        SettingsPlaceCase{"Above", TaskbarAbove, LeftBar, {640, 400}, {50, 400}, {0, 39, 345, 761}},
        SettingsPlaceCase{"Left", TaskbarLeft, LeftBar, {640, 400}, {110, 400}, {60, -1, 345, 801}},
        SettingsPlaceCase{"BelowOnTheSecondMonitor", TaskbarOnTheRightMonitor, RightBar, {1900, 400}, {2500, 400},
                          {2215, -1, 345, 771}},
        SettingsPlaceCase{"NoneOnTheLeftMonitor", LeftOfPrimary, LeftBar, {-500, 400}, {-1000, 400},
                          {-1024, -1, 345, 769}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorTest, AClickOnAnotherMonitorClosesTheSettingsWindow) {
    UseMonitors(LeftOfPrimary);
    LoadBar(LeftBar, ClickMode);
    OpenByIcon({640, 400}, {100, 400});
    ASSERT_TRUE(IsOpen());
    OpenSettings({100, 400});
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_EQ(os.windows.FindByTitle(SettingsWindow::Title)->Bounds().left, 0);
    // Left of the window's column, on the monitor beyond its edge.
    ClickAt({-500, 400});
    EXPECT_EQ(app.Settings(), nullptr);
}

// The list itself, read from the desktop.
class MonitorListTest : public ::testing::Test {
protected:
    fake::FakeDesktop desktop;
    fake::FakeTimers timers;
    MonitorList list{desktop, timers};
};

const Monitor Left = Whole({-1024, 0, 1024, 768});
const Monitor Main = Whole(Primary, true);

struct PrimaryCase {
    const char* name;
    std::vector<Monitor> monitors;
    Monitor primary;
};

void PrintTo(const PrimaryCase& c, std::ostream* os) { *os << c.name; }

class PrimaryTest : public MonitorListTest, public ::testing::WithParamInterface<PrimaryCase> {};

TEST_P(PrimaryTest, ThePrimaryIsTheOneTheSystemNamesElseTheOneAtTheOrigin) {
    desktop.monitors = GetParam().monitors;
    EXPECT_EQ(list.Primary(), GetParam().primary);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PrimaryTest,
    ::testing::Values(PrimaryCase{"NamedFirst", {Main, Left}, Main}, PrimaryCase{"NamedLast", {Left, Main}, Main},
                      PrimaryCase{"NamedAwayFromTheOrigin", {Whole(Primary), Whole({1280, 0, 1280, 800}, true)},
                                  Whole({1280, 0, 1280, 800}, true)},
                      PrimaryCase{"NoneNamed", {Left, Whole(Primary)}, Whole(Primary)},
                      PrimaryCase{"NoneNamedAndNoneAtTheOrigin", {Left, Whole({1280, 0, 1280, 800})}, Left}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop always has a monitor: an answer without one is a reading that failed.
TEST_F(MonitorListTest, AFailedReadingKeepsTheMonitorsKnown) {
    desktop.monitors = {Left, Main};
    ASSERT_EQ(list.Primary(), Main);
    const std::uint32_t changes = list.Changes();
    desktop.monitors.clear();
    list.Refresh();
    EXPECT_EQ(list.Changes(), changes);
    EXPECT_EQ(list.Primary(), Main);
    ASSERT_NE(list.At({-500, 300}), nullptr);
    EXPECT_EQ(*list.At({-500, 300}), Left);
}

TEST_F(MonitorListTest, AfterAFailedFirstReadingTheNextQuestionReadsAgain) {
    desktop.monitors.clear();
    EXPECT_EQ(list.Primary(), Monitor{});
    EXPECT_EQ(list.At({100, 100}), nullptr);
    desktop.monitors = {Main};
    EXPECT_EQ(list.Primary(), Main);
    EXPECT_EQ(list.Changes(), 1u);
}

// It stands where the system centres its own dialogs, whatever the order of the system's list.
TEST(StartupScreenMonitorTest, TheStartupScreenOpensOnThePrimaryMonitor) {
    fake::FakePlatform os;
    os.desktop.monitors = {Left, Main};
    Application app{os.platform()};
    app.Start();
    const RectPx at = os.windows.FindByTitle("Tavolin - Start")->Bounds();
    EXPECT_EQ(at, (RectPx{379, 251, 521, 297}));
}

}  // namespace
}  // namespace tav
