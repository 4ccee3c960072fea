// The edge watcher: the gestures that open the bar and those that do not, closing beyond the bar,
// the slide and the fades, and the clock panel that goes with the bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BarTestFixture.h"
#include "ClockPanelProbe.h"

namespace tav {
namespace {

using ::testing::ElementsAreArray;

constexpr int Top = 0;
constexpr int Bottom = BarTest::Hpx - 1;
constexpr int Middle = BarTest::Hpx / 2;

struct Gesture {
    const char* name;
    int mode;
    std::vector<EdgeStep> steps;
    bool opens;
    bool keepsOpen;  // when it opens
};

std::vector<Gesture> Gestures() {
    return {
        // Move-cursor mode: the corner rest and the drag.
        {"RestOnTopCorner", MoveCursor, {{0, Top, false, 400}}, true, false},
        {"RestOnBottomCorner", MoveCursor, {{0, Bottom, false, 400}}, true, false},
        {"CornerLeftTooEarly", MoveCursor, {{0, Top, false, 250}, {0, Middle, false, 600}}, false, false},
        {"RestOnTheEdgeOffTheCorner", MoveCursor, {{0, Middle, false, 1000}}, false, false},
        {"RestBelowTheCorner", MoveCursor, {{0, Top + 1, false, 1000}}, false, false},
        {"RestBesideTheCorner", MoveCursor, {{1, Top, false, 1000}}, false, false},
        {"DragFiftyPixelsInward", MoveCursor, {{0, Middle, true, 100}, {50, Middle, true, 200}}, true, true},
        {"DragFortyNinePixelsInward", MoveCursor, {{0, Middle, true, 100}, {49, Middle, true, 600}}, false, false},
        {"ReleasedBeforeFiftyPixels",
         MoveCursor,
         {{0, Middle, true, 100}, {30, Middle, false, 100}, {60, Middle, false, 600}},
         false,
         false},
        {"DragThatStartsOffTheEdge", MoveCursor, {{1, Middle, true, 100}, {60, Middle, true, 600}}, false, false},
        {"ClickOnTheEdgeInMoveCursorMode",
         MoveCursor,
         {{0, Middle, false, 100}, {0, Middle, true, 100}, {0, Middle, false, 600}},
         false,
         false},
        // Click mode: a press on the edge column after a tick saw it there with the button up.
        {"ClickOnTheEdge", ClickMode, {{0, Middle, false, 100}, {0, Middle, true, 400}}, true, false},
        {"ClickOnTheFirstRowOfTheBand", ClickMode, {{0, 31, false, 100}, {0, 31, true, 400}}, true, false},
        {"ClickOnTheLastRowOfTheBand", ClickMode, {{0, BarTest::Hpx - 32, false, 100}, {0, BarTest::Hpx - 32, true, 400}}, true, false},
        {"ClickAboveTheBand", ClickMode, {{0, 30, false, 100}, {0, 30, true, 600}}, false, false},
        {"ClickBelowTheBand", ClickMode, {{0, BarTest::Hpx - 31, false, 100}, {0, BarTest::Hpx - 31, true, 600}}, false, false},
        {"ArrivingWithTheButtonHeld", ClickMode, {{200, Middle, true, 100}, {0, Middle, true, 600}}, false, false},
        {"PressAwayAfterArming",
         ClickMode,
         {{0, Middle, false, 100}, {200, Middle, true, 100}, {0, Middle, true, 600}},
         false,
         false},
        {"ClickBesideTheEdge", ClickMode, {{1, Middle, false, 100}, {1, Middle, true, 600}}, false, false},
        {"CornerRestInClickMode", ClickMode, {{0, Top, false, 1000}}, false, false},
        {"DragInClickMode", ClickMode, {{200, Middle, true, 100}, {0, Middle, true, 100}, {60, Middle, true, 600}},
         false, false},
    };
}

class GestureTest : public BarTest, public ::testing::WithParamInterface<std::tuple<Gesture, int>> {};

TEST_P(GestureTest, OpensExactlyForTheGesturesOfItsMode) {
    const auto& [gesture, side] = GetParam();
    LoadBar(side, gesture.mode);
    ASSERT_TRUE(IsClosed());
    Perform(gesture.steps);
    EXPECT_EQ(IsOpen(), gesture.opens);
    if (gesture.opens) {
        EXPECT_EQ(Inside(Bar()).keepOpen, gesture.keepsOpen);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, GestureTest,
                         ::testing::Combine(::testing::ValuesIn(Gestures()), ::testing::Values(RightBar, LeftBar)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == LeftBar ? "_Left" : "_Right");
                         });

class EdgeWatcherTest : public BarTest {
protected:
    // Opens the bar by a click on the middle of the edge column, which does not keep it open.
    void OpenByClick() {
        Hold(FromEdge(0, Middle), false, 100);
        Hold(FromEdge(0, Middle), true, 100);
        Hold(FromEdge(0, Middle), false, 400);
    }
    // The levels the bar window was given from `from` on.
    std::vector<int> BarAlphasFrom(std::size_t from) {
        const std::vector<int>& all = BarNative().AlphaHistory();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    // Whether the bar was closed (narrowed to less than a pixel) since `from` bounds changes ago.
    bool NarrowedToClosedSince(std::size_t from) {
        const std::vector<RectPx>& all = BarNative().BoundsHistory();
        return std::any_of(all.begin() + static_cast<std::ptrdiff_t>(from), all.end(),
                           [](const RectPx& r) { return r.width == 0; });
    }
    static std::vector<int> FadeInLevels() {
        std::vector<int> levels;
        for (int level = 11; level <= 241; level += 10) levels.push_back(level);
        return levels;
    }
};

struct CloseCase {
    int side;
    int x;
    bool closes;
};

class CloseTest : public EdgeWatcherTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosesOnceThePointerIsBeyondTheBar) {
    const CloseCase& c = GetParam();
    LoadBar(c.side, ClickMode);
    OpenByClick();
    ASSERT_TRUE(IsOpen());
    Hold({c.x, Middle}, false, 100);
    EXPECT_EQ(Inside(Bar()).fadeOutTimer.Enabled(), c.closes);
    os.timers.Advance(300);
    EXPECT_EQ(IsClosed(), c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, CloseTest,
    ::testing::Values(CloseCase{LeftBar, 104, false}, CloseCase{LeftBar, 105, true}, CloseCase{LeftBar, -1, true},
                      CloseCase{RightBar, BarTest::Wpx - 106, false}, CloseCase{RightBar, BarTest::Wpx - 107, true},
                      // Off the bar's monitor is beyond the bar, also right of a right bar.
                      CloseCase{RightBar, BarTest::Wpx + 300, true}),
    [](const auto& info) {
        const CloseCase& c = info.param;
        return std::string(c.side == LeftBar ? "LeftBarAtX" : "RightBarAtX") +
               (c.x < 0 ? "Minus" + std::to_string(-c.x) : std::to_string(c.x));
    });

TEST_F(EdgeWatcherTest, FadesInByTensThenMakesTheBarOpaqueWhileThePanelKeepsTheLastLevel) {
    LoadBar(RightBar, MoveCursor);
    Hold(FromEdge(0, Top), false, 350);  // the rest timer fires on the watcher tick at 600 ms
    EXPECT_TRUE(Inside(Bar()).fadeInTimer.Enabled());
    EXPECT_TRUE(BarNative().AlphaHistory().empty());

    os.timers.Advance(240);  // 24 steps
    EXPECT_THAT(BarNative().AlphaHistory(), ElementsAreArray(FadeInLevels()));
    EXPECT_TRUE(Inside(Bar()).fadeInTimer.Enabled());
    os.timers.Advance(10);  // the 25th tick ends it
    EXPECT_FALSE(Inside(Bar()).fadeInTimer.Enabled());
    EXPECT_EQ(BarNative().Alpha(), 255);
    EXPECT_EQ(Bar().OpacityLevel(), 241);
    ASSERT_NE(ClockNative(), nullptr);
    EXPECT_THAT(ClockNative()->AlphaHistory(), ElementsAreArray(FadeInLevels()));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(BarNative().Bounds(), (RectPx{Wpx - 106, -1, 106, Hpx + 1}));
}

TEST_F(EdgeWatcherTest, FadesOutByTwentiesThenHidesTheBarAndUnloadsThePanel) {
    LoadBar(RightBar, MoveCursor);
    Hold(FromEdge(0, Top), false, 650);
    ASSERT_TRUE(IsOpen());
    const std::size_t opened = BarNative().AlphaHistory().size();
    Hold({Wpx / 2, Middle}, false, 100);  // the tick at 1000 ms starts the fade-out
    os.timers.Advance(120);               // 12 steps
    EXPECT_THAT(BarAlphasFrom(opened), ElementsAreArray({221, 201, 181, 161, 141, 121, 101, 81, 61, 41, 21, 1}));
    EXPECT_TRUE(Bar().Visible());
    EXPECT_NE(app.LoadedClock(), nullptr);
    os.timers.Advance(10);  // the 13th closes
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(app.LoadedClock(), nullptr);
    EXPECT_FALSE(Inside(Bar()).fadeOutTimer.Enabled());
}

TEST_F(EdgeWatcherTest, LeavingDuringTheFadeInStopsItAndFadesOutFromWhereItWas) {
    LoadBar(RightBar, MoveCursor);
    Hold(FromEdge(0, Top), false, 400);  // nine fade-in steps before the tick at 700 ms
    Hold({Wpx / 2, Middle}, false, 200);
    EXPECT_FALSE(Inside(Bar()).fadeInTimer.Enabled());
    EXPECT_THAT(BarNative().AlphaHistory(), ElementsAreArray({11, 21, 31, 41, 51, 61, 71, 81, 91, 71, 51, 31, 11}));
    EXPECT_TRUE(IsClosed());
}

TEST_F(EdgeWatcherTest, ATileClickDuringTheFadeInClosesTheBarAndTheRunningFadeInOpensItAgain) {
    LoadBar(RightBar, ClickMode);
    os.input.SetCursor(FromEdge(50, Middle));
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(50);
    ASSERT_TRUE(Inside(Bar()).fadeInTimer.Enabled());
    const PointTw search = Inside(Bar()).glyphs[SearchCharm].FormPosition();
    BarNative().Click(LeftButton, {DefaultScale.Px(search.x + 300), DefaultScale.Px(search.y + 750)});
    EXPECT_THAT(os.shell.opens, ElementsAreArray({fake::FakeShell::OpenCall{"search-ms:", "", true}}));
    EXPECT_FALSE(Inside(Bar()).keepOpen);

    const std::size_t clicked = BarNative().BoundsHistory().size();
    const unsigned panel = ClockNative()->Handle();
    os.timers.Advance(400);
    EXPECT_TRUE(NarrowedToClosedSince(clicked));
    EXPECT_NE(ClockNative()->Handle(), panel);  // unloaded on the way and loaded again
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(BarNative().Alpha(), 255);
    EXPECT_FALSE(Inside(Bar()).fadeInTimer.Enabled());
    EXPECT_FALSE(Inside(Bar()).fadeOutTimer.Enabled());
}

TEST_F(EdgeWatcherTest, AnOpeningDuringTheFadeOutReopensWithoutANewSlide) {
    LoadBar(RightBar, ClickMode);
    OpenByClick();
    Hold({Wpx / 2, Middle}, false, 100);
    ASSERT_TRUE(Inside(Bar()).fadeOutTimer.Enabled());
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    EXPECT_FALSE(Inside(Bar()).slideTimer.Enabled());
    const std::size_t reopened = BarNative().BoundsHistory().size();
    for (int ms = 0; ms < 500; ms += 10) {
        os.timers.Advance(10);
        EXPECT_EQ(Inside(Bar()).tilesPage.Left(), 0);
    }
    EXPECT_TRUE(NarrowedToClosedSince(reopened));
    EXPECT_TRUE(IsOpen());
}

class SlideTest : public EdgeWatcherTest, public ::testing::WithParamInterface<int> {};

TEST_P(SlideTest, MovesTheContentInThirteenStepsOf120AndOneOf30) {
    const int side = GetParam();
    LoadBar(side, ClickMode);
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    const int sign = side == LeftBar ? -1 : 1;
    EXPECT_EQ(Inside(Bar()).tilesPage.Left(), sign * 1590);
    EXPECT_EQ(Inside(Bar()).background.Left(), sign * 1590);
    EXPECT_EQ(Inside(Bar()).charmsPage.Left(), sign * 1590);
    std::vector<int> positions;
    for (int tick = 0; tick < 14; ++tick) {
        os.timers.Advance(10);
        positions.push_back(sign * Inside(Bar()).tilesPage.Left());
        EXPECT_EQ(Inside(Bar()).background.Left(), Inside(Bar()).tilesPage.Left());
        EXPECT_EQ(Inside(Bar()).charmsPage.Left(), Inside(Bar()).tilesPage.Left());
    }
    EXPECT_THAT(positions, ElementsAreArray({1470, 1350, 1230, 1110, 990, 870, 750, 630, 510, 390, 270, 150, 30, 0}));
    EXPECT_TRUE(Inside(Bar()).slideTimer.Enabled());
    os.timers.Advance(10);
    EXPECT_FALSE(Inside(Bar()).slideTimer.Enabled());
    EXPECT_EQ(Inside(Bar()).tilesPage.Left(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSides, SlideTest, ::testing::Values(RightBar, LeftBar));

TEST_F(EdgeWatcherTest, TheLeftBarOpensAtTheLeftScreenEdge) {
    LoadBar(LeftBar, ClickMode);
    OpenByClick();
    EXPECT_EQ(BarNative().Bounds().left, 0);
    EXPECT_EQ(BarNative().Bounds().width, 106);
}

struct OpenToStayCase {
    const char* name;
    void (*send)(fake::FakePlatform&, fake::FakeWindow&);
};

class OpenToStayTest : public EdgeWatcherTest, public ::testing::WithParamInterface<OpenToStayCase> {};

TEST_P(OpenToStayTest, OpensTheBarToStayUntilALeftPressBeyondIt) {
    LoadBar(RightBar, ClickMode);
    GetParam().send(os, BarNative());
    EXPECT_TRUE(Inside(Bar()).keepOpen);
    Hold({Wpx / 2, Middle}, false, 1000);
    EXPECT_TRUE(IsOpen());
    Hold({Wpx / 2, Middle}, true, 100);
    EXPECT_FALSE(Inside(Bar()).keepOpen);
    Hold({Wpx / 2, Middle}, false, 300);
    EXPECT_TRUE(IsClosed());
}

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, OpenToStayTest,
    ::testing::Values(OpenToStayCase{"TrayLeftClick",
                                     [](fake::FakePlatform& os, fake::FakeWindow& w) {
                                         os.tray.Act(w, 1, fake::TrayGesture::LeftClick);
                                     }},
                      OpenToStayCase{"SecondStart", [](fake::FakePlatform&, fake::FakeWindow& w) { w.OpenRequest(); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietStartCase {
    const char* name;
    int side;
    int inward;
    int y;
    int openSpeed;  // 50 fires the rest timer 10 ms after the load, before the first tick
};

class ClickModeStartTest : public EdgeWatcherTest, public ::testing::WithParamInterface<QuietStartCase> {};

// The rest timer runs from the load whatever the mode; in click mode only a click may open the bar.
TEST_P(ClickModeStartTest, APointerRestingOnTheBarFromTheLoadOnDoesNotOpenIt) {
    const QuietStartCase& c = GetParam();
    LoadBar(c.side, ClickMode, false, c.openSpeed, FromEdgeOf(c.side, c.inward, c.y));
    for (int second = 0; second < 3; ++second) {
        os.timers.Advance(1000);
        EXPECT_TRUE(IsClosed()) << "after " << second + 1 << " s";
    }
    EXPECT_THAT(BarNative().AlphaHistory(), ::testing::Each(::testing::Le(1)));
}

INSTANTIATE_TEST_SUITE_P(
    PointerPlaces, ClickModeStartTest,
    ::testing::Values(QuietStartCase{"InTheBarsColumn_Right", RightBar, 50, Middle, 300},
                      QuietStartCase{"InTheBarsColumn_Left", LeftBar, 50, Middle, 300},
                      QuietStartCase{"InTheBarsColumnWithAShortRest", RightBar, 50, Middle, 50},
                      QuietStartCase{"OnTheEdgeColumn", RightBar, 0, Middle, 50},
                      QuietStartCase{"OnTheTopCorner", LeftBar, 0, Top, 300},
                      QuietStartCase{"OnTheBottomCorner", RightBar, 0, Bottom, 50}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnimationCase {
    const char* name;
    int side;
    bool fromTheIcon;  // else a click on the edge
};

class AnimationsOffTest : public BarTest, public ::testing::WithParamInterface<AnimationCase> {
protected:
    // The user turns "Show animations in Windows" off (or on) while the program runs.
    void ShowAnimations(bool on) {
        os.desktop.animations = on;
        BarNative().SettingChange();
    }
    void OpenBar(const AnimationCase& c) {
        if (c.fromTheIcon) {
            os.input.SetCursor(FromEdge(50, Hpx / 2));
            os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
            return;
        }
        Hold(FromEdge(0, Hpx / 2), false, 200);
        Hold(FromEdge(0, Hpx / 2), true, 100);
        Hold(FromEdge(0, Hpx / 2), false, 0);
    }
};

// The bar and the clock panel appear in their end state with the fade's first tick and go with the
// first tick of the close, which the pointer beyond the bar still starts.
TEST_P(AnimationsOffTest, TheBarAndThePanelAppearAndLeaveAtOnce) {
    const AnimationCase& c = GetParam();
    LoadBar(c.side, ClickMode);
    ShowAnimations(false);
    OpenBar(c);
    os.timers.Advance(10);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Inside(Bar()).tilesPage.Left(), 0);
    EXPECT_EQ(Inside(Bar()).charmsPage.Left(), 0);
    EXPECT_EQ(BarNative().Alpha(), 255);
    ASSERT_NE(ClockNative(), nullptr);
    EXPECT_EQ(ClockNative()->Alpha(), 240);
    EXPECT_FALSE(Inside(Bar()).fadeInTimer.Enabled());
    // The bar the icon opened stays until a press beyond it.
    Hold({Wpx / 2, Hpx / 2}, c.fromTheIcon, 100);
    Hold({Wpx / 2, Hpx / 2}, false, 10);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(ClockNative(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Openings, AnimationsOffTest,
                         ::testing::Values(AnimationCase{"RightEdgeClick", RightBar, false},
                                           AnimationCase{"LeftEdgeClick", LeftBar, false},
                                           AnimationCase{"TheIconOnTheRight", RightBar, true},
                                           AnimationCase{"TheIconOnTheLeft", LeftBar, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FirstFrameCase {
    const char* name;
    int side;
    bool animations;
    bool byKey;  // Win+Shift+B, else a click on the edge
};

class FirstFrameTest : public BarTest, public ::testing::WithParamInterface<FirstFrameCase> {};

// Every frame of the bar on the screen is the open bar in its place, the first one included, which the
// hot key shows with its own handling.
TEST_P(FirstFrameTest, TheBarShowsOnlyInItsOpenPlace) {
    const FirstFrameCase& c = GetParam();
    os.desktop.animations = c.animations;
    LoadBar(c.side, ClickMode);
    std::vector<RectPx> shown;
    BarNative().whilePlacing = [&] {
        if (BarNative().Visible()) shown.push_back(BarNative().Bounds());
    };
    if (c.byKey) {
        ASSERT_TRUE(os.windows.PressHotKey(HotKey{HotKeyWin | HotKeyShift, 'B'}));
        EXPECT_TRUE(BarNative().Visible());  // with the key's own handling
    } else {
        Hold(FromEdge(0, Hpx / 2), false, 200);
        Hold(FromEdge(0, Hpx / 2), true, 100);
    }
    os.timers.Advance(400);
    ASSERT_TRUE(IsOpen());
    const RectPx open{c.side == LeftBar ? 0 : Wpx - 106, -1, 106, Hpx + 1};
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown, ::testing::Each(open));
}

INSTANTIATE_TEST_SUITE_P(Openings, FirstFrameTest,
                         ::testing::Values(FirstFrameCase{"EdgeClickRight", RightBar, true, false},
                                           FirstFrameCase{"EdgeClickLeft", LeftBar, true, false},
                                           FirstFrameCase{"HotKeyRight", RightBar, true, true},
                                           FirstFrameCase{"HotKeyLeft", LeftBar, true, true},
                                           FirstFrameCase{"HotKeyWithoutAnimations", RightBar, false, true},
                                           FirstFrameCase{"EdgeClickWithoutAnimations", LeftBar, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Read again at the next setting change: the slide and the fades take their steps once more.
TEST_F(AnimationsOffTest, AnimationsTurnedOnAgainSlideAndFadeOnceMore) {
    LoadBar(RightBar, ClickMode);
    ShowAnimations(false);
    ShowAnimations(true);
    OpenBar({"", RightBar, true});
    os.timers.Advance(10);
    EXPECT_GT(Inside(Bar()).tilesPage.Left(), 0);
    EXPECT_TRUE(Inside(Bar()).fadeInTimer.Enabled());
    os.timers.Advance(400);
    EXPECT_TRUE(IsOpen());
}

TEST_F(EdgeWatcherTest, OtherTrayMessagesDoNotOpenTheBar) {
    LoadBar(RightBar, ClickMode);
    for (unsigned message : {0x200u, 0x201u, 0x203u, 0x204u}) BarNative().TrayMessage(message);
    os.timers.Advance(500);
    EXPECT_TRUE(IsClosed());
}

TEST_F(EdgeWatcherTest, ADragOpensTheBarToStayUntilALeftPressBeyondIt) {
    LoadBar(LeftBar, MoveCursor);
    Hold(FromEdge(0, Middle), true, 100);
    Hold(FromEdge(60, Middle), true, 400);
    Hold(FromEdge(60, Middle), false, 100);
    Hold({Wpx / 2, Middle}, false, 1000);
    EXPECT_TRUE(IsOpen());
    Hold({Wpx / 2, Middle}, true, 100);
    Hold({Wpx / 2, Middle}, false, 300);
    EXPECT_TRUE(IsClosed());
}

TEST_F(EdgeWatcherTest, ADragStillHeldBeyondTheBarWhenTheFadeInEndsClosesItAgain) {
    LoadBar(RightBar, MoveCursor);
    Hold(FromEdge(0, Middle), true, 100);
    Hold({Wpx / 2, Middle}, true, 1000);
    EXPECT_THAT(BarNative().AlphaHistory(), ::testing::Contains(255));
    EXPECT_TRUE(IsClosed());
}

TEST_F(EdgeWatcherTest, AClosedBarWithThePointerAwayRunsNothingButTheWatcher) {
    LoadBar(RightBar, MoveCursor, false);
    EXPECT_FALSE(Bar().Visible());  // the load leaves the closed bar hidden
    os.timers.Advance(250);
    EXPECT_TRUE(IsClosed());
    const int painted = BarNative().InvalidateCount();
    // Looked at every 10 ms: a fade-out the watcher starts ends after one step, before its next tick.
    for (int step = 0; step < 200; ++step) {
        os.timers.Advance(10);
        EXPECT_FALSE(Inside(Bar()).fadeOutTimer.Enabled()) << "at " << os.timers.Now() << " ms";
        EXPECT_EQ(os.timers.RunningCount(), 1);
        EXPECT_TRUE(Inside(Bar()).watchTimer.Enabled());
    }
    EXPECT_EQ(BarNative().InvalidateCount(), painted);
}

TEST_F(EdgeWatcherTest, EveryTickWithTheButtonUpSetsTheRestTimeToOpenSpeed) {
    LoadBar(RightBar, MoveCursor, false);
    EXPECT_EQ(Inside(Bar()).restTimer.Interval(), 200u);  // from the load: OpenSpeed 300 less 100
    os.input.SetLeftButton(true);
    os.timers.Advance(100);
    EXPECT_EQ(Inside(Bar()).restTimer.Interval(), 200u);
    os.input.SetLeftButton(false);
    os.timers.Advance(100);
    EXPECT_EQ(Inside(Bar()).restTimer.Interval(), 300u);
}


struct RestTimeCase {
    int openSpeed;
    unsigned interval;
};

class RestTimeTest : public EdgeWatcherTest, public ::testing::WithParamInterface<RestTimeCase> {};

// The timer takes 0 to 65535 ms; a value beyond that range is held at its nearer end.
TEST_P(RestTimeTest, ATickWithTheButtonUpSetsTheRestTimeToOpenSpeedWithinTheTimersRange) {
    LoadBar(RightBar, MoveCursor);
    BarSettings.OpenSpeed = GetParam().openSpeed;
    os.timers.Advance(100);
    EXPECT_EQ(Inside(Bar()).restTimer.Interval(), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Values, RestTimeTest,
                         ::testing::Values(RestTimeCase{50, 50}, RestTimeCase{1000, 1000}, RestTimeCase{0, 0},
                                           RestTimeCase{-20, 0}, RestTimeCase{70000, 65535}));

TEST_F(EdgeWatcherTest, ThePanelLoadsWhenTheBarFirstOpensAndShowsExactlyWhileTheBarIsNotClosed) {
    LoadBar(RightBar, ClickMode, false);
    EXPECT_EQ(ClockNative(), nullptr);
    os.timers.Advance(100);
    EXPECT_EQ(ClockNative(), nullptr);

    (void)app.Clock();  // whatever touches the panel while the bar is closed, the next tick unloads it
    os.timers.Advance(100);
    EXPECT_EQ(app.LoadedClock(), nullptr);

    OpenByClick();
    ASSERT_NE(app.LoadedClock(), nullptr);
    EXPECT_TRUE(ClockNative()->Visible());
    EXPECT_FALSE(Inside(*app.LoadedClock()).time.Caption().empty());
}

// Made at the first opening, the panel stands 49 pixels (740 twips) from the bottom and from the side
// away from the bar, as wide as its date, with the time the clock reads.
class FirstPanelTest : public BarTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstPanelTest, StandsInTheCornerAwayFromTheBar) {
    const int side = GetParam();
    os.clock.now = fake::MakeDateTime(2026, 12, 21, 15, 45);
    editSettings = [](BarSettingsRecord& s) { s.ClockFormat = 1; };
    LoadBar(side, ClickMode);
    ASSERT_EQ(ClockNative(), nullptr);

    OpenByTray();
    ASSERT_TRUE(IsOpen());
    ASSERT_NE(ClockNative(), nullptr);
    EXPECT_TRUE(ClockNative()->Visible());
    ClockPanel& panel = *app.LoadedClock();
    EXPECT_EQ(Inside(panel).time.Caption(), "15:45");
    const RectPx at = ClockNative()->Bounds();
    EXPECT_EQ(at.top + at.height, Hpx - 49);
    EXPECT_EQ(side == RightBar ? at.left : Wpx - (at.left + at.width), 49);
    EXPECT_EQ(panel.Width(), Inside(panel).date.Left() + Inside(panel).date.Width() + 580);
}

INSTANTIATE_TEST_SUITE_P(Sides, FirstPanelTest, ::testing::Values(RightBar, LeftBar),
                         [](const auto& info) { return std::string(info.param == LeftBar ? "LeftBar" : "RightBar"); });

}  // namespace
}  // namespace tav
