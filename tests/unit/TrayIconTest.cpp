// The notification icon: what the user's clicks and keys on it do as the shell reports them, the add
// that a notification area still starting refuses, and the scale its picture is drawn for.
#include <gtest/gtest.h>

#include <string>

#include "BarTestFixture.h"

namespace tav {
namespace {

using fake::TrayGesture;

constexpr unsigned IconId = 1;

enum class Outcome { OpensTheBar, Restarts };

struct GestureCase {
    const char* name;
    TrayGesture gesture;
    bool oldShell;  // the shell keeps the icon in the old way, which reports only the mouse's messages
    Outcome outcome;
};

class TrayGestureTest : public BarTest, public ::testing::WithParamInterface<GestureCase> {};

// Enter or Space on the icon (Win+B, then the arrows) is a selection as the click is; only a shell
// that keeps the old way reports those keys as a right click.
TEST_P(TrayGestureTest, OpensTheBarOrRestartsAsTheGestureAsks) {
    const GestureCase& c = GetParam();
    os.tray.refuseSelections = c.oldShell;
    LoadBar(RightBar, ClickMode);
    os.input.SetCursor(FromEdge(50, Hpx / 2));
    if (c.outcome == Outcome::Restarts) {
        EXPECT_THROW(os.tray.Act(BarNative(), IconId, c.gesture), fake::ProcessExited);
        return;
    }
    ASSERT_TRUE(os.tray.Act(BarNative(), IconId, c.gesture));
    os.timers.Advance(400);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Inside(Bar()).keepOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, TrayGestureTest,
    ::testing::Values(GestureCase{"AClick", TrayGesture::LeftClick, false, Outcome::OpensTheBar},
                      GestureCase{"EnterOrSpace", TrayGesture::Enter, false, Outcome::OpensTheBar},
                      GestureCase{"ARightClick", TrayGesture::RightClick, false, Outcome::Restarts},
                      GestureCase{"TheMenuKey", TrayGesture::MenuKey, false, Outcome::Restarts},
                      GestureCase{"AClickOnAnOldShell", TrayGesture::LeftClick, true, Outcome::OpensTheBar},
                      GestureCase{"ARightClickOnAnOldShell", TrayGesture::RightClick, true, Outcome::Restarts}),
    [](const auto& info) { return std::string(info.param.name); });

class TrayIconTest : public BarTest {
protected:
    int AddsTried() const {
        int adds = 0;
        for (const auto& call : os.tray.calls) adds += call.kind == fake::FakeTray::Call::Kind::Add ? 1 : 0;
        return adds;
    }
};

// Tavolin starts with Windows, often before Explorer takes icons, and no TaskbarCreated need follow.
TEST_F(TrayIconTest, AnIconTheNotificationAreaRefusesAtSignInIsTriedAgainUntilItTakes) {
    os.tray.fail = true;
    LoadBar(RightBar, ClickMode);
    os.timers.Advance(3000);
    EXPECT_EQ(os.tray.IconCount(), 0);
    EXPECT_GE(AddsTried(), 3);
    os.tray.fail = false;
    os.timers.Advance(1000);
    ASSERT_TRUE(os.tray.HasIcon(BarNative(), IconId));
    EXPECT_EQ(os.tray.TipOf(BarNative(), IconId), "Open/Restore");
    const int tried = AddsTried();
    os.timers.Advance(5000);
    EXPECT_EQ(AddsTried(), tried);
    // The icon taken late reports the keys as the first one would.
    os.input.SetCursor(FromEdge(50, Hpx / 2));
    ASSERT_TRUE(os.tray.Act(BarNative(), IconId, TrayGesture::Enter));
    os.timers.Advance(400);
    EXPECT_TRUE(IsOpen());
}

// The notification area lies on the primary monitor's taskbar, whichever monitor the bar stands on, and
// its scale may change while the program runs.
TEST_F(TrayIconTest, ThePictureIsDrawnForThePrimaryMonitorsScaleAndFollowsIt) {
    const RectPx secondary{-1280, 0, 1280, 800};
    const RectPx primary{0, 0, 1920, 1200};
    os.desktop.monitors = {{secondary, secondary, 96, false}, {primary, primary, 144, true}};
    LoadBar(RightBar, ClickMode, true, 300, {-640, 400});
    ASSERT_EQ(BarNative().Dpi(), 96);
    EXPECT_EQ(os.tray.DpiOf(BarNative(), IconId), 144);
    os.desktop.monitors[1].dpi = 192;
    BarNative().DisplayChange();
    EXPECT_EQ(os.tray.DpiOf(BarNative(), IconId), 192);
}

}  // namespace
}  // namespace tav
