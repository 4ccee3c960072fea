// The bar while the user is away from the desktop: a pointer the system does not report (the lock
// screen, a UAC prompt or Ctrl+Alt+Del has the input) and a locked session open nothing and close
// nothing; the watcher rests from the lock to the unlock.
#include <gtest/gtest.h>

#include "BarTestFixture.h"
#include "config/SettingsWindow.h"

namespace tav {
namespace {

constexpr int Middle = BarTest::Hpx / 2;

class SessionLockTest : public BarTest {
protected:
    // The system no longer reports the pointer, which it leaves at the top-left corner of the primary
    // monitor: the left bar's top corner.
    void HidePointer() {
        os.input.SetCursor(0, 0);
        os.input.HideCursorFromProgram(true);
    }
    void ShowPointer(PointPx at) {
        os.input.SetCursor(at);
        os.input.HideCursorFromProgram(false);
    }
};

TEST_F(SessionLockTest, WithoutAPointerReadingTheWatcherOpensNothing) {
    LoadBar(LeftBar, MoveCursor);
    HidePointer();
    os.timers.Advance(2000);
    EXPECT_TRUE(IsClosed());
    // The button reads as up there; a press the system would report changes nothing either.
    Hold({0, 0}, true, 500);
    Hold({0, 0}, false, 500);
    EXPECT_TRUE(IsClosed());
    ShowPointer({Wpx / 2, Middle});
    os.timers.Advance(1000);
    EXPECT_TRUE(IsClosed());
    // The watcher goes on as before.
    Hold(FromEdge(0, 0), false, 400);
    EXPECT_TRUE(IsOpen());
}

TEST_F(SessionLockTest, WithoutAPointerReadingAnOpenBarStaysAsItIsUntilThePointerIsBack) {
    LoadBar(RightBar, MoveCursor);
    Hold(FromEdge(0, 0), false, 650);
    ASSERT_TRUE(IsOpen());
    ASSERT_FALSE(Inside(Bar()).keepOpen);
    HidePointer();
    os.timers.Advance(2000);
    EXPECT_TRUE(IsOpen());
    ShowPointer({Wpx / 2, Middle});
    os.timers.Advance(400);
    EXPECT_TRUE(IsClosed());
}

// A corner rest that ends while the pointer cannot be read opens nothing.
TEST_F(SessionLockTest, ACornerRestEndingWithoutAPointerReadingOpensNothing) {
    LoadBar(LeftBar, MoveCursor);
    Hold(FromEdge(0, 0), false, 100);
    ASSERT_TRUE(Inside(Bar()).restTimer.Enabled());
    os.input.HideCursorFromProgram(true);
    os.timers.Advance(1000);
    EXPECT_TRUE(IsClosed());
}

// A right bar's settings window: the top-left corner of the primary monitor lies beside it.
TEST_F(SessionLockTest, WithoutAPointerReadingAClickDoesNotCloseTheSettingsWindow) {
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    BarNative().Click(RightButton, {50, 5});
    os.timers.Advance(1000);
    ASSERT_NE(app.Settings(), nullptr);
    HidePointer();
    os.input.ClickLeft();
    os.timers.Advance(100);
    Hold({0, 0}, true, 100);
    Hold({0, 0}, false, 100);
    EXPECT_NE(app.Settings(), nullptr);
}

TEST_F(SessionLockTest, TheWatcherRestsFromTheLockToTheUnlock) {
    LoadBar(RightBar, MoveCursor);
    ASSERT_TRUE(BarNative().WatchesSessionLock());
    os.windows.LockSession(true);
    EXPECT_FALSE(Inside(Bar()).watchTimer.Enabled());
    // The pointer seems to rest on the corner, and a click seems to come there.
    Hold(FromEdge(0, 0), false, 2000);
    Hold(FromEdge(0, Middle), true, 100);
    Hold(FromEdge(0, Middle), false, 400);
    EXPECT_TRUE(IsClosed());
    os.windows.LockSession(false);
    EXPECT_TRUE(Inside(Bar()).watchTimer.Enabled());
    Hold(FromEdge(0, 0), false, 650);
    EXPECT_TRUE(IsOpen());
}

TEST_F(SessionLockTest, ALockEndsACornerRestUnderWay) {
    LoadBar(RightBar, MoveCursor);
    Hold(FromEdge(0, 0), false, 100);
    ASSERT_TRUE(Inside(Bar()).restTimer.Enabled());
    os.windows.LockSession(true);
    os.timers.Advance(1000);
    EXPECT_TRUE(IsClosed());
}

// When the program starts with Windows, the session service may not be up yet.
TEST_F(SessionLockTest, ABarThatCouldNotWatchTheSessionAsksAgainEveryTenSeconds) {
    os.windows.sessionServiceStarting = true;
    LoadBar(RightBar, MoveCursor);
    EXPECT_FALSE(BarNative().WatchesSessionLock());
    os.timers.Advance(10000);
    EXPECT_FALSE(BarNative().WatchesSessionLock());
    os.windows.sessionServiceStarting = false;
    os.timers.Advance(9000);
    EXPECT_FALSE(BarNative().WatchesSessionLock());
    os.timers.Advance(1000);
    EXPECT_TRUE(BarNative().WatchesSessionLock());
    // Once it has been heard, nothing more is asked.
    os.timers.Advance(500);
    EXPECT_EQ(os.timers.RunningCount(), 1);
    os.windows.LockSession(true);
    EXPECT_FALSE(Inside(Bar()).watchTimer.Enabled());
}

}  // namespace
}  // namespace tav
