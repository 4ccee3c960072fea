// The bar over a full-screen program: the edge gestures leave it closed while the program has the
// foreground and open it again the moment it has gone; the notification icon and a second start open it
// regardless; a closed bar's poll never asks about the foreground.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BarTestFixture.h"

namespace tav {
namespace {

// Half-way down and so far from the corner, where resting alone is a gesture.
constexpr int Middle = BarTest::Hpx / 2;

// A borderless window of another program filling the screen in the foreground.
ForegroundWindow Game() {
    ForegroundWindow window;
    // The bounds equal the screen exactly, and the window is not marked as maximised or captioned,
    // unlike the editor further down.
    window.bounds = {0, 0, BarTest::Wpx, BarTest::Hpx};
    window.className = "GameWindow";
    window.processId = 77;
    window.visible = true;
    return window;
}

// Distances count from the bar's own edge, so FromEdge can turn the same steps into a gesture for
// a left or a right bar.
struct Step {
    int inward;  // pixels in from the edge column
    int y;
    bool down;
    int ms;
};

struct FullScreenGesture {
    const char* name;
    int mode;
    std::vector<Step> steps;
};

// gtest finds this function through the type's namespace and prints the name of a failing case in
// place of its bytes.
void PrintTo(const FullScreenGesture& gesture, std::ostream* os) { *os << gesture.name; }

class FullScreenGestureTest : public BarTest,
                              public ::testing::WithParamInterface<std::tuple<FullScreenGesture, int>> {
protected:
    void Perform(const FullScreenGesture& gesture) {
        for (const Step& step : gesture.steps) Hold(FromEdge(step.inward, step.y), step.down, step.ms);
    }
    // Takes the pointer off the edge with the button up, so that the next round begins a new
    // gesture.
    void MoveAway() { Hold({Wpx / 2, Middle}, false, 300); }
};

TEST_P(FullScreenGestureTest, LeavesTheBarClosedOverAFullScreenProgramAndOpensOnceItHasGone) {
    const auto& [gesture, side] = GetParam();
    LoadBar(side, gesture.mode);
    os.desktop.foreground = Game();
    // Repeated, because a refused opening must leave nothing behind that lets a later one through.
    for (int round = 0; round < 3; ++round) {
        Perform(gesture);
        EXPECT_TRUE(IsClosed()) << "round " << round;
        MoveAway();
    }
    const Step& last = gesture.steps.back();
    // A recorded point shows that the gesture was recognised and the screen looked up. Without
    // this check the bar might be closed only because no gesture was seen.
    ASSERT_FALSE(os.desktop.monitorPoints.empty());
    EXPECT_EQ(os.desktop.monitorPoints.back(), FromEdge(last.inward, last.y));

    // The same steps now open the bar, so it was the foreground window that held it back.
    os.desktop.foreground.reset();
    Perform(gesture);
    EXPECT_TRUE(IsOpen());
}

// Three gestures on two sides make six tests.
INSTANTIATE_TEST_SUITE_P(
    BothSides, FullScreenGestureTest,
    ::testing::Combine(
        ::testing::Values(FullScreenGesture{"CornerRest", MoveCursor, {{0, 0, false, 400}}},
                          FullScreenGesture{"EdgeClick", ClickMode, {{0, Middle, false, 100}, {0, Middle, true, 400}}},
                          FullScreenGesture{"Drag", MoveCursor, {{0, Middle, true, 100}, {50, Middle, true, 400}}}),
        ::testing::Values(RightBar, LeftBar)),
    [](const auto& info) {
        // gtest needs a unique name for each case, so the side is added to the gesture's name.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == LeftBar ? "_Left" : "_Right");
    });

class FullScreenTest : public BarTest {};

TEST_F(FullScreenTest, APointerRestingOnTheCornerOpensTheBarOnceTheProgramHasGone) {
    LoadBar(RightBar, MoveCursor);
    // No foreground window is set here, so the notification state has to keep the bar closed by
    // itself.
    os.desktop.notificationState = NotificationState::PresentationMode;
    Hold(FromEdge(0, 0), false, 2000);
    EXPECT_TRUE(IsClosed());
    os.desktop.notificationState = NotificationState::Other;
    // The pointer has not left the corner in between: a refused rest is tried again and is not
    // used up.
    Hold(FromEdge(0, 0), false, 500);
    EXPECT_TRUE(IsOpen());
}

TEST_F(FullScreenTest, AClickHeldOnTheEdgeAsksOnceAndTheNextClickAsksAgain) {
    LoadBar(RightBar, ClickMode);
    os.desktop.foreground = Game();
    Hold(FromEdge(0, Middle), false, 100);
    // The button is held for a full second, yet one question is asked. The refused press is spent
    // until the button has been released.
    Hold(FromEdge(0, Middle), true, 1000);
    EXPECT_EQ(os.desktop.monitorPoints.size(), 1u);
    Hold(FromEdge(0, Middle), false, 100);
    Hold(FromEdge(0, Middle), true, 100);
    EXPECT_EQ(os.desktop.monitorPoints.size(), 2u);
    EXPECT_TRUE(IsClosed());
}

TEST_F(FullScreenTest, AMaximisedWindowWithACaptionLeavesTheEdgeToTheBar) {
    LoadBar(RightBar, ClickMode);
    ForegroundWindow editor = Game();
    // Reaches 8 pixels past the screen on each side and so covers it completely. Size alone must
    // not make it count as full-screen.
    editor.bounds = {-8, -8, Wpx + 16, Hpx + 16};
    editor.maximised = true;
    editor.captioned = true;
    os.desktop.foreground = editor;
    Hold(FromEdge(0, Middle), false, 100);
    Hold(FromEdge(0, Middle), true, 400);
    EXPECT_TRUE(IsOpen());
}

struct EntryPoint {
    const char* name;
    // A plain function pointer; the lambdas below convert to it because they capture nothing.
    void (*send)(fake::FakeWindow&);
};

class FullScreenEntryTest : public BarTest, public ::testing::WithParamInterface<EntryPoint> {};

TEST_P(FullScreenEntryTest, OpensTheBarToStayOverAFullScreenProgram) {
    LoadBar(RightBar, ClickMode);
    os.desktop.foreground = Game();
    // Both signs of a full-screen program are set together, and neither may stop these ways of
    // opening.
    os.desktop.notificationState = NotificationState::D3dFullScreen;
    GetParam().send(BarWindow());
    // The pointer stays away from the bar for a second, which shows that the bar remains open and
    // does not just appear briefly.
    Hold({Wpx / 2, Middle}, false, 1000);
    EXPECT_TRUE(IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, FullScreenEntryTest,
    ::testing::Values(EntryPoint{"TrayLeftClick", [](fake::FakeWindow& w) { w.TrayMessage(TrayLeftUp); }},
                      EntryPoint{"SecondStart", [](fake::FakeWindow& w) { w.OpenRequest(); }}),
    [](const auto& info) { return std::string(info.param.name); });

class IdlePollTest : public BarTest, public ::testing::WithParamInterface<int> {};

// Neither the pointer away from the edge nor one resting on it without a gesture makes the poll ask.
TEST_P(IdlePollTest, AClosedBarsPollDoesNotAskAboutTheForeground) {
    LoadBar(RightBar, GetParam(), false);
    os.desktop.foreground = Game();
    Hold({Wpx / 2, Middle}, false, 2000);
    Hold(FromEdge(0, Middle), false, 2000);
    // A press that begins in the middle of the screen is no edge gesture either.
    Hold({Wpx / 2, Middle}, true, 500);
    EXPECT_EQ(os.desktop.queries, 0);
    EXPECT_TRUE(IsClosed());
}

INSTANTIATE_TEST_SUITE_P(BothModes, IdlePollTest, ::testing::Values(MoveCursor, ClickMode),
                         [](const auto& info) { return info.param == MoveCursor ? "MoveCursor" : "Click"; });

}  // namespace
}  // namespace tav
