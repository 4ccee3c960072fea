// The notification icon: what the user's clicks and keys on it do as the shell reports them, the add
// that a notification area still starting refuses, and the scale its picture is drawn for.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "BarTestFixture.h"
#include "config/SettingsWindow.h"

namespace tav {
namespace {

using fake::TrayGesture;

constexpr unsigned IconId = 1;

enum class Outcome { OpensTheBar, ShowsTheMenu };

struct GestureCase {
    const char* name;
    TrayGesture gesture;
    bool oldShell;  // the shell keeps the icon in the old way, which reports only the mouse's messages
    Outcome outcome;
};

class TrayGestureTest : public BarTest, public ::testing::WithParamInterface<GestureCase> {};

// Enter or Space on the icon (Win+B, then the arrows) is a selection as the click is; only a shell
// that keeps the old way reports those keys as a right click. A menu dismissed leaves everything as it
// was: the bar closed, the program running.
TEST_P(TrayGestureTest, OpensTheBarOrShowsTheMenuAsTheGestureAsks) {
    const GestureCase& c = GetParam();
    os.tray.refuseSelections = c.oldShell;
    LoadBar(RightBar, ClickMode);
    os.input.SetCursor(FromEdge(50, Hpx / 2));
    ASSERT_TRUE(os.tray.Act(BarNative(), IconId, c.gesture));
    os.timers.Advance(400);
    if (c.outcome == Outcome::ShowsTheMenu) {
        ASSERT_EQ(os.tray.menus.size(), 1u);
        EXPECT_EQ(os.tray.menus[0].id, IconId);
        EXPECT_TRUE(IsClosed());
        EXPECT_TRUE(os.process.exitCodes.empty());
        EXPECT_TRUE(os.process.startedAgain.empty());
        EXPECT_EQ(os.tray.IconCount(), 1);
        return;
    }
    EXPECT_TRUE(os.tray.menus.empty());
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Inside(Bar()).keepOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, TrayGestureTest,
    ::testing::Values(GestureCase{"AClick", TrayGesture::LeftClick, false, Outcome::OpensTheBar},
                      GestureCase{"EnterOrSpace", TrayGesture::Enter, false, Outcome::OpensTheBar},
                      GestureCase{"ARightClick", TrayGesture::RightClick, false, Outcome::ShowsTheMenu},
                      GestureCase{"TheMenuKey", TrayGesture::MenuKey, false, Outcome::ShowsTheMenu},
                      GestureCase{"AClickOnAnOldShell", TrayGesture::LeftClick, true, Outcome::OpensTheBar},
                      GestureCase{"ARightClickOnAnOldShell", TrayGesture::RightClick, true, Outcome::ShowsTheMenu},
                      GestureCase{"EnterOnAnOldShell", TrayGesture::Enter, true, Outcome::ShowsTheMenu}),
    [](const auto& info) { return std::string(info.param.name); });

struct MenuLanguageCase {
    const char* name;
    const char* language;
    std::vector<std::string> items;
};

class TrayMenuLanguageTest : public BarTest, public ::testing::WithParamInterface<MenuLanguageCase> {};

// "Open" is the default, in bold, as what the icon's click does; each item has its key.
TEST_P(TrayMenuLanguageTest, TheMenuOffersOpenSettingsRestartAndQuit) {
    const MenuLanguageCase& c = GetParam();
    UiLanguage = c.language;
    LoadBar(RightBar, ClickMode);
    ASSERT_TRUE(os.tray.Act(BarNative(), IconId, TrayGesture::RightClick));
    ASSERT_EQ(os.tray.menus.size(), 1u);
    EXPECT_EQ(os.tray.menus[0].items, c.items);
    EXPECT_EQ(os.tray.menus[0].defaultItem, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TrayMenuLanguageTest,
    ::testing::Values(MenuLanguageCase{"English", "ENGLISH", {"&Open", "&Settings", "&Restart", "&Quit"}},
                      MenuLanguageCase{"Spanish", "SPANISH", {"&Abrir", "&Configuración", "&Reiniciar", "&Salir"}}),
    [](const auto& info) { return std::string(info.param.name); });

class TrayMenuTest : public BarTest {
protected:
    enum Item : std::size_t { Open, Settings, Restart, Quit };
    // The user right-clicks the icon and picks `item`.
    void Choose(Item item) {
        os.tray.menuChoice = item;
        os.tray.Act(BarNative(), IconId, TrayGesture::RightClick);
    }
};

TEST_F(TrayMenuTest, OpenOpensTheBarToStayAsTheClickDoes) {
    LoadBar(RightBar, ClickMode);
    os.input.SetCursor(Wpx / 2, Hpx / 2);
    Choose(Open);
    os.timers.Advance(400);
    EXPECT_TRUE(IsOpen());
    // Beyond the bar, where the pointer would close one opened from the edge.
    os.timers.Advance(1000);
    EXPECT_TRUE(IsOpen());
}

TEST_F(TrayMenuTest, SettingsOpensTheSettingsWindowWithTheBarClosed) {
    LoadBar(RightBar, ClickMode);
    Choose(Settings);
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_TRUE(app.Settings()->Visible());
    os.timers.Advance(400);
    EXPECT_TRUE(IsClosed());
}

// As the right click did before the menu: a new copy waits for this one, which then ends.
TEST_F(TrayMenuTest, RestartStartsANewCopyAndEnds) {
    LoadBar(RightBar, ClickMode);
    EXPECT_THROW(Choose(Restart), fake::ProcessExited);
    EXPECT_EQ(os.process.startedAgain.size(), 1u);
    EXPECT_EQ(os.process.exitCodes, std::vector<int>{0});
    EXPECT_EQ(os.tray.IconCount(), 0);
}

TEST_F(TrayMenuTest, QuitEndsTheProgramAndTakesTheIconAway) {
    LoadBar(RightBar, ClickMode);
    EXPECT_THROW(Choose(Quit), fake::ProcessExited);
    EXPECT_TRUE(os.process.startedAgain.empty());
    EXPECT_EQ(os.process.exitCodes, std::vector<int>{0});
    EXPECT_EQ(os.tray.IconCount(), 0);
}

// The menu over an open bar: dismissed, the bar stays open as it was; no tick ran meanwhile.
TEST_F(TrayMenuTest, AMenuDismissedOverTheOpenBarLeavesItOpen) {
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    ASSERT_TRUE(IsOpen());
    os.tray.menuChoice.reset();
    os.tray.Act(BarNative(), IconId, TrayGesture::MenuKey);
    ASSERT_EQ(os.tray.menus.size(), 1u);
    os.timers.Advance(400);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(os.process.exitCodes.empty());
}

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
