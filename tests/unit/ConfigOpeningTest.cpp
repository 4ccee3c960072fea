// The settings window's slide-in, its close watcher, the description line, and the bar's reload
// when the window closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ConfigTestFixture.h"
#include "startup/SystemFacts.h"

namespace tav {
namespace {

using ::testing::ElementsAreArray;

// The parameter is the screen edge the window opens on. Both tests step the fake timers by hand,
// 10 ms at a time, so each tick can be checked on its own.
class ConfigSlideTest : public ConfigTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConfigSlideTest, TheWidthGrowsInSevenTicksAndTheContentSlidesInSeventeen) {
    const bool left = GetParam() == LeftBar;
    SettingsWindowProbe w = Open(GetParam());
    os.input.SetCursor(InsidePoint());
    const int topMost = SettingsNative().TopMostCount();
    std::vector<int> widths, frame3, frame2;
    for (int tick = 0; tick < 20; ++tick) {
        os.timers.Advance(10);
        widths.push_back(w.window.Width());
        frame3.push_back(w.powerFrame.Left());
        frame2.push_back(w.optionsFrame.Left());
        // The outer edge stays on the screen edge the whole time.
        EXPECT_EQ(left ? w.window.Left() : w.window.Left() + w.window.Width(), left ? 0 : ScreenWidthTw) << tick;
        EXPECT_EQ(w.growTimer.Enabled(), tick < 6) << tick;
        EXPECT_EQ(w.slideTimer.Enabled(), tick < 16) << tick;
    }
    // Made top-most again at every change of width: six growths and the last step to 5175.
    EXPECT_EQ(SettingsNative().TopMostCount() - topMost, 7);
    EXPECT_THAT(std::vector<int>(widths.begin(), widths.begin() + 8),
                ElementsAreArray({4200, 4400, 4600, 4800, 5000, 5200, 5175, 5175}));
    std::vector<int> expected3;
    for (int step = 1; step <= 16; ++step) expected3.push_back(left ? -200 + 50 * step : 1400 - 50 * step);
    EXPECT_THAT(std::vector<int>(frame3.begin(), frame3.begin() + 16), ElementsAreArray(expected3));
    EXPECT_EQ(frame3.back(), 600);
    EXPECT_EQ(w.rowsFrame.Left(), 600);
    // On the left the option grid takes its last 120 twips in one step.
    EXPECT_EQ(frame2[15], left ? 0 : 120);
    EXPECT_EQ(frame2[16], 120);
    EXPECT_EQ(frame2.back(), 120);
}

TEST_P(ConfigSlideTest, EachStepMovesEveryShownSystemControlWithTheOthersInOneGo) {
    Open(GetParam());
    os.input.SetCursor(InsidePoint());
    const fake::ChildMoveLog& moves = SettingsNative().ChildMoves();
    for (int step = 0; step < 16; ++step) {
        const auto& children = SettingsNative().Children();
        const int shown = static_cast<int>(
            std::count_if(children.begin(), children.end(), [](const fake::FakeChild* c) { return c->Visible(); }));
        const fake::ChildMoveLog before = moves;
        os.timers.Advance(10);
        EXPECT_EQ(moves.movedAlone, before.movedAlone) << step;
        EXPECT_GE(moves.movedTogether - before.movedTogether, shown) << step;
        EXPECT_EQ(moves.batches - before.batches, 1) << step;
        EXPECT_EQ(moves.open, 0) << step;
    }
}

// While the window grows and slides it draws its system controls itself: none stands on the screen, where
// it could take a click or a key before it is in place, until the tick that ends the slide shows them all,
// at their places, in that tick's one batch of moves.
TEST_P(ConfigSlideTest, TheSystemControlsShowOnlyInPlaceAllAtOnceWhenTheSlideEnds) {
    SettingsWindowProbe w = Open(GetParam());
    os.input.SetCursor(InsidePoint());
    const auto& children = SettingsNative().Children();
    const auto onScreen = [&] {
        return std::count_if(children.begin(), children.end(), [](const fake::FakeChild* c) { return c->OnScreen(); });
    };
    const auto visible = [&] {
        return std::count_if(children.begin(), children.end(), [](const fake::FakeChild* c) { return c->Visible(); });
    };
    ASSERT_EQ(visible(), 20);  // the five rows' glyph, name, check and folder boxes
    for (int tick = 0; tick < 16; ++tick) {
        EXPECT_EQ(onScreen(), 0) << tick;
        os.timers.Advance(10);
    }
    EXPECT_EQ(onScreen(), 0);
    const fake::ChildMoveLog before = SettingsNative().ChildMoves();
    os.timers.Advance(10);
    ASSERT_FALSE(w.slideTimer.Enabled());
    EXPECT_EQ(onScreen(), visible());
    EXPECT_EQ(SettingsNative().ChildMoves().batches - before.batches, 1);
    EXPECT_EQ(SettingsNative().ChildMoves().movedAlone, before.movedAlone);
    // In place: where the same window opened without the slide has them.
    std::vector<RectPx> slid;
    for (const fake::FakeChild* c : children) {
        if (c->Visible()) slid.push_back(c->Bounds());
    }
    os.desktop.animations = false;
    ReadSystemFacts(os.platform(), app.State());
    Open(GetParam());
    std::vector<RectPx> still;
    for (const fake::FakeChild* c : SettingsNative().Children()) {
        if (c->Visible()) still.push_back(c->Bounds());
    }
    EXPECT_EQ(slid, still);
}

// A Tab pressed during the slide gives no control the keyboard there: the box it reaches takes it once it
// stands in its place.
TEST_P(ConfigSlideTest, ATabDuringTheSlideFocusesTheBoxOnlyOnceItIsInPlace) {
    SettingsWindowProbe w = Open(GetParam());
    os.input.SetCursor(InsidePoint());
    os.timers.Advance(50);
    SettingsNative().Key(VkTab);
    const auto focused = [&] {
        const auto& children = SettingsNative().Children();
        return std::count_if(children.begin(), children.end(), [](const fake::FakeChild* c) { return c->Focused(); });
    };
    EXPECT_EQ(focused(), 0);
    EXPECT_EQ(w.window.FocusedControl(), nullptr);
    os.timers.Advance(100);
    EXPECT_EQ(focused(), 0);
    os.timers.Advance(30);
    ASSERT_FALSE(w.slideTimer.Enabled());
    EXPECT_TRUE(ChildOf(w.glyphBoxes[0]).Focused());
    EXPECT_EQ(focused(), 1);
    EXPECT_EQ(w.window.FocusedControl(), &w.glyphBoxes[0]);
}

// With "Show animations in Windows" off when the program starts, the window opens at its full width with
// every block in place, on its outer edge, and the opening's first tick ends the opening.
TEST_P(ConfigSlideTest, WithoutAnimationsTheWindowOpensInItsEndStateAtOnce) {
    const bool left = GetParam() == LeftBar;
    os.desktop.animations = false;
    ReadSystemFacts(os.platform(), app.State());
    SettingsWindowProbe w = Open(GetParam());
    const auto endState = [&] {
        EXPECT_EQ(w.window.Width(), 5175);
        EXPECT_EQ(left ? w.window.Left() : w.window.Left() + w.window.Width(), left ? 0 : ScreenWidthTw);
        EXPECT_EQ(w.rowsFrame.Left(), 600);
        EXPECT_EQ(w.optionsFrame.Left(), 120);
        EXPECT_EQ(w.powerFrame.Left(), 600);
    };
    endState();
    // Its system controls are on the screen from the first frame.
    for (const fake::FakeChild* c : SettingsNative().Children()) EXPECT_EQ(c->OnScreen(), c->Visible());
    os.input.SetCursor(InsidePoint());
    os.timers.Advance(10);
    endState();
    EXPECT_FALSE(w.growTimer.Enabled());
    EXPECT_FALSE(w.slideTimer.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Edges, ConfigSlideTest, ::testing::Values(RightBar, LeftBar));

// x is a screen pixel column, not a twip position. closes tells whether a left click there must
// unload the window.
struct CloseCase {
    const char* name;
    int side;
    int x;
    bool closes;
};

class ConfigCloseTest : public ConfigTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ConfigCloseTest, ALeftClickBesideTheColumnClosesTheWindow) {
    const CloseCase& c = GetParam();
    Open(c.side);
    Settle();
    ScreenClick(c.x);
    EXPECT_EQ(app.Settings() == nullptr, c.closes);
}

// The width of 5175 twips is 345 pixels at 15 twips a pixel. On the right the first column inside
// is therefore Wpx - 345. The left bound is not its mirror image: 343 is still inside and 344
// already closes. The screen's outermost column counts as inside on both edges.
INSTANTIATE_TEST_SUITE_P(Bounds, ConfigCloseTest,
                         ::testing::Values(CloseCase{"RightInside", RightBar, ConfigTest::Wpx - 345, false},
                                           CloseCase{"RightBeside", RightBar, ConfigTest::Wpx - 346, true},
                                           CloseCase{"RightOnTheEdge", RightBar, ConfigTest::Wpx - 1, false},
                                           CloseCase{"LeftInside", LeftBar, 343, false},
                                           CloseCase{"LeftBeside", LeftBar, 344, true},
                                           CloseCase{"LeftOnTheEdge", LeftBar, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window keeps the column of the edge it opened on when the side option changes.
TEST_F(ConfigTest, ChangingTheSideKeepsTheColumnTheWindowOpenedOn) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[SideOption]);
    ASSERT_EQ(BarSettings.BarSide, 1);
    ScreenClick(Wpx - 100);
    EXPECT_NE(app.Settings(), nullptr);
    EXPECT_EQ(Settings().Left(), ScreenWidthTw - 5175);
    ScreenClick(Wpx - 400);
    EXPECT_EQ(app.Settings(), nullptr);
}

// The click that closes a message box is no click beside the window.
TEST_F(ConfigTest, TheClickThatClosesAMessageBoxDoesNotCloseTheWindow) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    os.files.DenyWrites("C:\\Tavolin");
    os.files.SetUserAppDataFolder(std::nullopt);
    os.dialogs.whileShown = [&] {
        os.input.SetCursor(Wpx / 2, Hpx / 2);
        os.input.ClickLeft();
    };
    ClickOn(w.optionButtons[ClockOption]);
    ASSERT_EQ(os.dialogs.messages.size(), 1u);
    os.timers.Advance(100);
    EXPECT_NE(app.Settings(), nullptr);
}

TEST_F(ConfigTest, ClosingReloadsTheBarWithTheNewSettingsOneIconAndOnePanel) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    const unsigned oldBar = BarNative().Handle();
    ClickOn(w.optionButtons[SideOption]);
    ClickOn(w.optionButtons[ClockOption]);
    ScreenClick(500);
    ASSERT_EQ(app.Settings(), nullptr);
    EXPECT_EQ(os.windows.FindByTitle(SettingsWindow::Title), nullptr);
    EXPECT_NE(BarNative().Handle(), oldBar);
    EXPECT_EQ(os.tray.IconCount(), 1);
    EXPECT_TRUE(os.tray.HasIcon(BarNative(), 1));
    EXPECT_EQ(app.Startup(), nullptr);
    // The bar read the file again: it closed on the left edge.
    EXPECT_EQ(BarSettings.BarSide, 1);
    EXPECT_EQ(BarSettings.ClockFormat, 1);
    EXPECT_EQ(CurrentBar().Left(), 0);
    EXPECT_EQ(CurrentBar().Width(), 1);
    // Opened, it shows on the left with one clock panel.
    os.input.SetCursor(50, Hpx / 2);
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(400);
    EXPECT_TRUE(CurrentBar().Visible());
    EXPECT_EQ(CurrentBar().Left(), 0);
    const auto& windows = os.windows.Windows();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](const fake::FakeWindow* win) { return win->Title() == ClockPanel::Title; }),
              1);
    EXPECT_EQ(os.tray.IconCount(), 1);
}

TEST_F(ConfigTest, OpeningItAgainUnloadsTheOneThatIsOpen) {
    Open(RightBar);
    Settle();
    const unsigned first = SettingsNative().Handle();
    BarNative().Click(RightButton, {50, 5});
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_NE(SettingsNative().Handle(), first);
    const auto& windows = os.windows.Windows();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](const fake::FakeWindow* win) { return win->Title() == SettingsWindow::Title; }),
              1);
    EXPECT_EQ(os.tray.IconCount(), 1);
    EXPECT_TRUE(Settings().Visible());
}

TEST_F(ConfigTest, ARightClickOnTheSettingsCharmOpensTheWindow) {
    Open(RightBar);
    ScreenClick(100);
    ASSERT_EQ(app.Settings(), nullptr);
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(400);
    BarNative().Click(RightButton, Centre(Inside(CurrentBar()).glyphs[SettingsCharm]));
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_TRUE(Settings().Visible());
    EXPECT_EQ(SettingsNative().ActivateCount(), 1);
    EXPECT_TRUE(os.shell.opens.empty());
}

TEST_F(ConfigTest, ATileActionUnloadsTheWindowAndReloadsTheBar) {
    os.files.MakeFolder("C:\\Tiles\\2");
    Open(RightBar);
    Settle();
    const unsigned oldBar = BarNative().Handle();
    CurrentBar().RunAction(2);
    os.windows.RunPosted();
    EXPECT_EQ(app.Settings(), nullptr);
    EXPECT_NE(BarNative().Handle(), oldBar);
    ASSERT_EQ(os.shell.opens.size(), 1u);
    EXPECT_EQ(os.shell.opens[0].target, "C:\\Tiles\\2");
    EXPECT_EQ(os.tray.IconCount(), 1);
}

// The screenshot the Share charm asks for survives the bar's reload.
TEST_F(ConfigTest, TheShareCharmStillTakesItsScreenshotAfterTheReload) {
    Open(RightBar);
    Settle();
    CurrentBar().RunAction(ShareCharm);
    os.windows.RunPosted();
    EXPECT_EQ(app.Settings(), nullptr);
    os.timers.Advance(500);
    EXPECT_EQ(os.capture.paths.size(), 1u);
    EXPECT_FALSE(Inside(CurrentBar()).capturePending);
}

// The description line: which moves restart its grow animation.
struct TipStep {
    // Besides "background", MoveTo knows "colour0" and "shut1"; any other text must be an index
    // into Label, as std::stoi throws on text that is no number.
    const char* over;  // a control of the window, or "background"
    const char* caption;
    bool restarts;
};

class ConfigTipTest : public ConfigTest {
protected:
    void MoveTo(SettingsWindowProbe& w, const std::string& over) {
        if (over == "background") {
            SettingsNative().MouseMove(0, {2, 400});
        } else if (over == "colour0") {
            w.colourButtons[0].MouseMove({});
        } else if (over == "shut1") {
            MoveOver(w.powerButtons[1]);
        } else {
            MoveOver(w.optionButtons[std::stoi(over)]);
        }
    }
};

TEST_F(ConfigTipTest, OnlyANewElementRestartsTheGrowAnimation) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    const TipStep steps[] = {
        {"2", "Open mode", true},        {"background", "", false},         {"2", "Open mode", false},
        {"8", "Number of elements", true}, {"colour0", "All folders", false}, {"9", "Number of elements", true},
        {"4", "Number of elements", true}, {"3", "Clock format", true},    {"shut1", "Restart computer", true},
        {"10", "Opening speed", true},   {"6", "Opening speed", true},      {"7", "Start with Windows", true},
    };
    for (const TipStep& step : steps) {
        os.timers.Advance(200);
        ASSERT_EQ(w.descriptionLine.Left(), 480);
        MoveTo(w, step.over);
        EXPECT_EQ(w.descriptionLine.Caption(), step.caption) << step.over;
        EXPECT_EQ(w.descriptionLine.Left(), step.restarts ? 2400 : 480) << step.over;
        EXPECT_EQ(w.descriptionLine.Width(), step.restarts ? 135 : 3975) << step.over;
    }
}

TEST_F(ConfigTipTest, TheLineGrowsFromItsCentreInEightTicks) {
    SettingsWindowProbe w = Open(RightBar, Spanish);
    Settle();
    // TipId starts at 0, the icons option's id: a first move there would not restart it.
    MoveOver(w.optionButtons[IconsOption]);
    EXPECT_EQ(w.descriptionLine.Caption(), "Colección de iconos");
    EXPECT_EQ(w.descriptionLine.Left(), 480);
    MoveOver(w.optionButtons[FontOption]);
    EXPECT_EQ(w.descriptionLine.Caption(), "Fuente de letra");
    std::vector<int> lefts;
    for (int tick = 0; tick < 9; ++tick) {
        os.timers.Advance(20);
        lefts.push_back(w.descriptionLine.Left());
        EXPECT_EQ(w.descriptionLine.Left() * 2 + w.descriptionLine.Width(), 2400 * 2 + 135);
    }
    EXPECT_THAT(lefts, ElementsAreArray({2160, 1920, 1680, 1440, 1200, 960, 720, 480, 480}));
    EXPECT_EQ(w.descriptionLine.Width(), 3975);
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// The bar may still be fading in when the settings window opens: its fade-out must win.
TEST_F(ConfigTest, ABarStillFadingInClosesWhenTheWindowOpens) {
    Open(RightBar);
    Settle();
    ScreenClick(100);
    ASSERT_EQ(app.Settings(), nullptr);
    os.input.SetCursor(Wpx - 50, Hpx / 2);
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(50);
    ASSERT_TRUE(Inside(CurrentBar()).fadeInTimer.Enabled());
    // The background is still sliding in from the edge.
    BarNative().Click(RightButton, {DefaultScale.Px(Inside(CurrentBar()).background.Left()) + 5, 5});
    ASSERT_NE(app.Settings(), nullptr);
    os.timers.Advance(1000);
    EXPECT_FALSE(CurrentBar().Visible());
    EXPECT_EQ(CurrentBar().Width(), 1);
    EXPECT_EQ(os.windows.FindByTitle(ClockPanel::Title), nullptr);
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// id is the value TipId must hold after the move, which decides whether the next move restarts the
// line.
struct TipText {
    const char* element;  // "label N", "colour N" or "power N"
    int id;
    const char* english;
    const char* spanish;
};

class ConfigTipTextTest : public ConfigTest, public ::testing::WithParamInterface<Interface> {};

TEST_P(ConfigTipTextTest, EveryElementDescribesItselfInTheLanguage) {
    const TipText texts[] = {
        {"label 0", 0, "Collection of icons", "Colección de iconos"},
        {"label 1", 1, "Font", "Fuente de letra"},
        {"label 2", 2, "Open mode", "Modo de abrirse"},
        {"label 3", 3, "Clock format", "Formato del reloj"},
        {"label 4", 4, "Number of elements", "Cantidad de elementos"},
        {"label 8", 8, "Number of elements", "Cantidad de elementos"},
        {"label 9", 9, "Number of elements", "Cantidad de elementos"},
        {"label 5", 5, "Side of the bar", "Lado de la barra"},
        {"label 6", 6, "Opening speed", "Velocidad al abrir"},
        {"label 10", 10, "Opening speed", "Velocidad al abrir"},
        {"label 11", 11, "Opening speed", "Velocidad al abrir"},
        {"label 7", 7, "Start with Windows", "Iniciar con Windows"},
        {"colour 0", 8, "All folders", "Todas las carpetas"},
        {"colour 1", 9, "This folder", "Ésta carpeta"},
        {"colour 2", 10, "Color settings", "Color de la configuración"},
        {"colour 3", 11, "Edit color", "Editar color"},
        {"colour 4", 12, "Windows logo", "Logo de Windows"},
        {"power 0", 13, "Turn off computer", "Apagar equipo"},
        {"power 1", 14, "Restart computer", "Reiniciar equipo"},
    };
    SettingsWindowProbe w = Open(RightBar, GetParam());
    Settle();
    for (const TipText& t : texts) {
        const std::string element = t.element;
        const int n = std::stoi(element.substr(element.find(' ') + 1));
        if (element.starts_with("label")) MoveOver(w.optionButtons[n]);
        if (element.starts_with("colour")) w.colourButtons[n].MouseMove({});
        if (element.starts_with("power")) MoveOver(w.powerButtons[n]);
        EXPECT_EQ(w.descriptionLine.Caption(), GetParam() == English ? t.english : t.spanish) << t.element;
        EXPECT_EQ(w.ShownDescription(), t.id) << t.element;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfigTipTextTest, ::testing::Values(English, Spanish));

}  // namespace
}  // namespace tav
