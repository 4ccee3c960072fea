// The bar from the keyboard: the hot key, the focus order, the keys that act, the focus mark and the
// clock panel's Enter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BarTestFixture.h"
#include "config/SettingsWindow.h"

namespace tav {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using OpenCall = fake::FakeShell::OpenCall;

constexpr HotKey WinShiftB{HotKeyWin | HotKeyShift, 'B'};
constexpr Color White = Rgb(255, 255, 255);
constexpr Color Hover = Rgb(50, 50, 50);

struct Press {
    int key;
    int shift = 0;
};

class BarKeysTest : public BarTest {
protected:
    void PressOpenKey() { ASSERT_TRUE(os.windows.PressHotKey(WinShiftB)); }
    // The hot key, then the slide and the fade-in.
    void OpenByKey() {
        PressOpenKey();
        os.timers.Advance(400);
        ASSERT_TRUE(IsOpen());
    }
    void Keys(const std::vector<Press>& presses) {
        for (const Press& p : presses) BarNative().Key(p.key, p.shift);
    }
    // The buttons whose focus mark shows.
    std::vector<int> Marked() {
        std::vector<int> marked;
        for (int i = 0; i <= SettingsCharm; ++i) {
            if (Inside(Bar()).focusMarks[static_cast<std::size_t>(i)].Visible()) marked.push_back(i);
        }
        return marked;
    }
    bool CharmsShown() { return Inside(Bar()).charmsPage.Visible() && !Inside(Bar()).tilesPage.Visible(); }
    bool TilesShown() { return Inside(Bar()).tilesPage.Visible() && !Inside(Bar()).charmsPage.Visible(); }
};

TEST_F(BarKeysTest, TheBarRegistersWinShiftBWithoutRepeatsAndTheIconsTipIsThePlainOne) {
    LoadBar(RightBar, ClickMode);
    ASSERT_EQ(os.windows.hotKeyCalls.size(), 1u);
    const auto& call = os.windows.hotKeyCalls[0];
    EXPECT_EQ(call.windowHandle, BarNative().Handle());
    EXPECT_EQ(call.keys, (HotKey{HotKeyWin | HotKeyShift, 0x42}));
    EXPECT_TRUE(call.succeeded);
    EXPECT_EQ(os.tray.TipOf(BarNative(), 1), "Open/Restore");
}

struct TakenCase {
    const char* language;
    const char* tip;
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.language; }

class TakenKeyTest : public BarKeysTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TakenKeyTest, KeysAnotherProgramHoldsAreToldOnceInTheIconsTipAndTheBarWorksOn) {
    os.windows.HoldHotKeyElsewhere(WinShiftB);
    UiLanguage = GetParam().language;
    LoadBar(RightBar, ClickMode);
    ASSERT_EQ(os.windows.hotKeyCalls.size(), 1u);
    EXPECT_FALSE(os.windows.hotKeyCalls[0].succeeded);
    EXPECT_EQ(os.tray.TipOf(BarNative(), 1), GetParam().tip);
    EXPECT_THAT(os.dialogs.messages, IsEmpty());
    EXPECT_FALSE(os.windows.PressHotKey(WinShiftB));
    // An icon added again after Explorer's restart says the same.
    os.tray.Clear();
    BarNative().TrayRecreated();
    EXPECT_EQ(os.tray.TipOf(BarNative(), 1), GetParam().tip);
    OpenByTray();
    EXPECT_TRUE(IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TakenKeyTest,
    ::testing::Values(TakenCase{"ENGLISH", "Open/Restore\nWin+Shift+B is in use by another program."},
                      TakenCase{"SPANISH", "Abrir/Restaurar\nWin+Shift+B está en uso por otro programa."}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_F(BarKeysTest, TheHotKeyOpensTheBarToStayOnItsTilesWithTheKeyboardOnTheFirstAndClosesItWhenPressedAgain) {
    LoadBar(RightBar, ClickMode);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int activations = BarNative().ActivateCount();
        OpenByKey();
        EXPECT_EQ(BarNative().ActivateCount(), activations + 1);
        EXPECT_TRUE(TilesShown());
        EXPECT_EQ(Bar().FocusedElement(), 0);
        EXPECT_THAT(Marked(), ElementsAre(0));
        os.timers.Advance(2000);  // the pointer is away from the bar: it stays
        EXPECT_TRUE(IsOpen());
        PressOpenKey();
        os.timers.Advance(400);
        EXPECT_TRUE(IsClosed());
        EXPECT_EQ(Bar().FocusedElement(), std::nullopt);
        EXPECT_THAT(Marked(), IsEmpty());
    }
    EXPECT_THAT(os.shell.opens, IsEmpty());
}

TEST_F(BarKeysTest, TheHotKeyClosesABarTheIconOpenedAndOpensOneThatIsClosingAgain) {
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    PressOpenKey();
    os.timers.Advance(400);
    EXPECT_TRUE(IsClosed());

    OpenByKey();
    PressOpenKey();
    os.timers.Advance(30);  // closing, not closed
    ASSERT_TRUE(Bar().Visible());
    PressOpenKey();
    os.timers.Advance(1000);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Bar().FocusedElement(), 0);
}

TEST_F(BarKeysTest, TheHotKeyOpensTheBarOverAFullScreenProgram) {
    LoadBar(RightBar, ClickMode);
    ForegroundWindow game;
    game.bounds = {0, 0, Wpx, Hpx};
    game.className = "GameWindow";
    game.processId = 77;
    game.visible = true;
    os.desktop.foreground = game;
    os.desktop.notificationState = NotificationState::D3dFullScreen;
    OpenByKey();
    EXPECT_TRUE(IsOpen());
}

// A bar loaded again when the settings window closes takes the keys over from the one before it.
TEST_F(BarKeysTest, TheBarLoadedAgainAfterTheSettingsWindowHasTheHotKey) {
    LoadBar(RightBar, ClickMode);
    app.OpenSettingsWindow();
    app.CloseSettingsWindow();
    os.windows.RunPosted();
    ASSERT_GE(os.windows.hotKeyCalls.size(), 2u);
    EXPECT_TRUE(os.windows.hotKeyCalls.back().succeeded);
    EXPECT_EQ(os.windows.hotKeyCalls.back().windowHandle, BarNative().Handle());
    os.timers.Advance(400);
    PressOpenKey();
    os.timers.Advance(400);
    BarWindow& reloaded = *app.Bar();  // the fixture's Bar() is the one unloaded
    EXPECT_TRUE(reloaded.Visible());
    EXPECT_EQ(reloaded.FocusedElement(), 0);
}

using Raised = fake::FakeWindow::RaisedEvent;
using Rule = fake::FakeWindowSystem::ForegroundRule;

// The count of focus events the bar raised for screen readers.
int FocusEvents(const fake::FakeWindow& window) {
    const auto& events = window.AccessibleEvents();
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [](const Raised& e) { return e.event == AccessibleEvent::FocusChanged; }));
}

// Windows lets the program take the foreground while it handles the hot key's message, and no longer once
// the keys' releases have gone to the program in front.
TEST_F(BarKeysTest, TheHotKeyTakesTheKeyboardWhileItsMessageIsHandled) {
    os.windows.foregroundRule = Rule::WhileHandlingInput;
    LoadBar(RightBar, ClickMode);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        os.windows.ForegroundElsewhere();
        PressOpenKey();
        EXPECT_EQ(os.windows.Foreground(), &BarNative());
        EXPECT_TRUE(BarNative().Visible());
        EXPECT_THAT(Marked(), ElementsAre(0));
        os.timers.Advance(400);
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(Bar().FocusedElement(), 0);
        EXPECT_EQ(os.tray.TipOf(BarNative(), 1), "Open/Restore");
        PressOpenKey();
        os.timers.Advance(400);
        ASSERT_TRUE(IsClosed());
    }
}

struct AwaitedKeyCase {
    const char* name;
    Press first;
    std::optional<int> focused;  // after the first key
    std::vector<OpenCall> opened;
};

void PrintTo(const AwaitedKeyCase& c, std::ostream* os) { *os << c.name; }

class RefusedKeyboardTest : public BarKeysTest, public ::testing::WithParamInterface<AwaitedKeyCase> {
protected:
    RefusedKeyboardTest() {
        os.windows.foregroundRule = Rule::Never;
        UiLanguage = "ENGLISH";
    }
    static constexpr const char* RefusedTip =
        "Open/Restore\nWin+Shift+B could not take the keyboard: click the bar to use its keys.";
};

// Another program keeps the foreground (it is in a menu, or holds the mouse): the bar opens to stay on its
// tiles, without a mark a key could not move, and tells in the icon's tip how to give it the keys. The
// first key it does get shows the mark on the first tile and acts from there.
TEST_P(RefusedKeyboardTest, TheMarkWaitsForTheFirstKeyTheBarGets) {
    const AwaitedKeyCase& c = GetParam();
    LoadBar(RightBar, ClickMode);
    BarNative().AccessibleClientAsks();  // a screen reader listens
    const int focusEvents = FocusEvents(BarNative());
    PressOpenKey();
    os.timers.Advance(400);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(os.windows.Foreground(), nullptr);
    EXPECT_TRUE(TilesShown());
    EXPECT_EQ(Bar().FocusedElement(), std::nullopt);
    EXPECT_THAT(Marked(), IsEmpty());
    EXPECT_EQ(FocusEvents(BarNative()), focusEvents);
    EXPECT_EQ(os.tray.TipOf(BarNative(), 1), RefusedTip);
    os.timers.Advance(2000);
    EXPECT_TRUE(IsOpen());

    Keys({c.first});
    EXPECT_EQ(Bar().FocusedElement(), c.focused);
    EXPECT_EQ(os.shell.opens, c.opened);
    EXPECT_GT(FocusEvents(BarNative()), focusEvents);
    EXPECT_EQ(os.tray.TipOf(BarNative(), 1), "Open/Restore");
}

INSTANTIATE_TEST_SUITE_P(
    FirstKeys, RefusedKeyboardTest,
    ::testing::Values(AwaitedKeyCase{"Down", {VkDown}, 1, {}}, AwaitedKeyCase{"Up", {VkUp}, SettingsCharm, {}},
                      AwaitedKeyCase{"ALetter", {'A'}, 0, {}},
                      AwaitedKeyCase{"Enter", {VkReturn}, 0, {{"C:\\Tiles\\0", "", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pointer over a tile moves the waiting focus, as it moves a shown one.
TEST_F(BarKeysTest, AWaitingFocusFollowsThePointerAndTheBarsCloseEndsTheWait) {
    os.windows.foregroundRule = Rule::Never;
    LoadBar(RightBar, ClickMode);
    PressOpenKey();
    os.timers.Advance(400);
    BarNative().MouseMove(0, Centre(Inside(Bar()).glyphs[3]));
    EXPECT_THAT(Marked(), IsEmpty());
    Keys({{VkSpace}});
    EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{"C:\\Tiles\\3", "", true}));
    os.timers.Advance(400);
    ASSERT_TRUE(IsClosed());

    // Closed without a key, the bar waits no more, and the tip is the plain one again.
    PressOpenKey();
    os.timers.Advance(400);
    ASSERT_NE(os.tray.TipOf(BarNative(), 1), "Open/Restore");
    PressOpenKey();
    os.timers.Advance(400);
    ASSERT_TRUE(IsClosed());
    EXPECT_EQ(os.tray.TipOf(BarNative(), 1), "Open/Restore");
    os.windows.foregroundRule = Rule::Always;
    OpenByKey();
    EXPECT_THAT(Marked(), ElementsAre(0));
}

struct OrderCase {
    const char* name;
    int elementCount;  // tiles shown minus one
    std::vector<Press> keys;
    int focused;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class FocusOrderTest : public BarKeysTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FocusOrderTest, KeysMoveTheFocusThroughTheShownTilesThenTheCharms) {
    const OrderCase& c = GetParam();
    editSettings = [&](BarSettingsRecord& s) { s.ElementCount = c.elementCount; };
    LoadBar(RightBar, ClickMode);
    OpenByKey();
    Keys(c.keys);
    EXPECT_EQ(Bar().FocusedElement(), c.focused);
    EXPECT_THAT(Marked(), ElementsAre(c.focused));
    EXPECT_EQ(c.focused >= SearchCharm ? CharmsShown() : TilesShown(), true);
    EXPECT_TRUE(IsOpen());
}

constexpr Press Down{VkDown}, Up{VkUp}, Home{VkHome}, End{VkEnd}, Tab{VkTab}, BackTab{VkTab, ShiftKey};

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusOrderTest,
    ::testing::Values(OrderCase{"DownToTheSecondTile", 4, {Down}, 1},
                      OrderCase{"DownPastTheLastShownTileToSearch", 4, {Down, Down, Down, Down, Down}, SearchCharm},
                      OrderCase{"DownFromSettingsBackToTheFirstTile", 4, {End, Down}, 0},
                      OrderCase{"UpFromTheFirstTileToSettings", 4, {Up}, SettingsCharm},
                      OrderCase{"UpFromSearchToTheLastShownTile", 4, {Tab, Up}, 4},
                      OrderCase{"TenDownsGoRound", 4, std::vector<Press>(10, Down), 0},
                      OrderCase{"EndIsSettings", 4, {End}, SettingsCharm},
                      OrderCase{"HomeIsTheFirstTile", 4, {Down, Down, Tab, Down, Home}, 0},
                      OrderCase{"TabFromATileToSearch", 4, {Down, Down, Tab}, SearchCharm},
                      OrderCase{"TabFromACharmToTheFirstTile", 4, {Tab, Down, Tab}, 0},
                      OrderCase{"ShiftTabFromATileToSearch", 4, {Down, BackTab}, SearchCharm},
                      OrderCase{"ShiftTabFromACharmToTheFirstTile", 4, {End, BackTab}, 0},
                      OrderCase{"OneTileUpFromSearch", 0, {Down}, SearchCharm},
                      OrderCase{"SevenTilesDownToTheLast", 6, std::vector<Press>(6, Down), 6},
                      OrderCase{"SevenTilesUpFromTheFirstToSettingsAndOnToTheLast", 6, {Up, Up, Up, Up, Up, Up}, 6},
                      OrderCase{"ALetterAndF10WithoutShiftLeaveIt", 4, {{'A'}, {VkF10}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarKeysTest, FocusElementTakesShownButtonsOnlyAndBringsTheirPage) {
    editSettings = [](BarSettingsRecord& s) { s.ElementCount = 2; };
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    EXPECT_EQ(Bar().FocusedElement(), std::nullopt);
    Bar().FocusElement(3);  // hidden
    Bar().FocusElement(12);
    Bar().FocusElement(-1);
    EXPECT_EQ(Bar().FocusedElement(), std::nullopt);
    EXPECT_THAT(Marked(), IsEmpty());
    Bar().FocusElement(2);
    EXPECT_EQ(Bar().FocusedElement(), 2);
    EXPECT_TRUE(TilesShown());
    Bar().FocusElement(DevicesCharm);
    EXPECT_THAT(Marked(), ElementsAre(DevicesCharm));
    EXPECT_TRUE(CharmsShown());
}

struct ActionCase {
    const char* name;
    std::vector<Press> keys;  // after the hot key
    std::vector<OpenCall> opened;
    bool screenshot;
    bool settingsWindow;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class KeyActionTest : public BarKeysTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(KeyActionTest, EnterSpaceAndTheRightClickKeysActAsTheMouseDoesAndCloseTheBar) {
    const ActionCase& c = GetParam();
    LoadBar(RightBar, ClickMode);
    OpenByKey();
    Keys(c.keys);
    EXPECT_EQ(os.shell.opens, c.opened);
    EXPECT_EQ(Inside(Bar()).capturePending, c.screenshot);
    os.windows.RunPosted();
    EXPECT_EQ(app.Settings() != nullptr, c.settingsWindow);
    os.timers.Advance(400);
    EXPECT_TRUE(IsClosed());
}

const std::string Programs = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";
const std::string Control = "C:\\Windows\\System32\\control.exe";

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyActionTest,
    ::testing::Values(
        ActionCase{"EnterOnATile", {Down, Down, {VkReturn}}, {{"C:\\Tiles\\2", "", true}}, false, false},
        ActionCase{"SpaceOnATile", {{VkSpace}}, {{"C:\\Tiles\\0", "", true}}, false, false},
        ActionCase{"EnterOnSearch", {Tab, {VkReturn}}, {{"search-ms:", "", true}}, false, false},
        ActionCase{"EnterOnShare", {Tab, Down, {VkReturn}}, {}, true, false},
        ActionCase{"SpaceOnStart", {Tab, Down, Down, {VkSpace}}, {{Programs, "", true}}, false, false},
        ActionCase{"EnterOnDevices", {End, Up, {VkReturn}}, {{"C:\\Windows\\System32\\devmgmt.msc", "", true}},
                   false, false},
        ActionCase{"EnterOnSettings", {End, {VkReturn}}, {{Control, "", true}}, false, false},
        ActionCase{"ShiftF10OnSettingsOpensTheSettingsWindow", {End, {VkF10, ShiftKey}}, {}, false, true},
        ActionCase{"TheMenuKeyOnSettingsOpensTheSettingsWindow", {End, {VkApps}}, {}, false, true},
        ActionCase{"TheMenuKeyOnATileOpensItsFolder", {Down, {VkApps}}, {{"C:\\Tiles\\1", "", true}}, false, false},
        ActionCase{"ShiftF10OnStartRunsIt", {Tab, Down, Down, {VkF10, ShiftKey}}, {{Programs, "", true}}, false, false},
        ActionCase{"Escape", {Down, {VkEscape}}, {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FirstFocusCase {
    const char* name;
    Press key;
    int focused;
};

void PrintTo(const FirstFocusCase& c, std::ostream* os) { *os << c.name; }

class FirstFocusTest : public BarKeysTest, public ::testing::WithParamInterface<FirstFocusCase> {};

// Opened by the icon, with the pointer over no button: forward starts at the first button, backward at
// the last, Tab at the tiles and Shift+Tab at the charms.
TEST_P(FirstFocusTest, AKeyWithNoFocusStartsAtTheEndOfTheOrderItGoesFrom) {
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    ASSERT_EQ(Bar().FocusedElement(), std::nullopt);
    Keys({GetParam().key});
    EXPECT_EQ(Bar().FocusedElement(), GetParam().focused);
    EXPECT_THAT(Marked(), ElementsAre(GetParam().focused));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FirstFocusTest,
    ::testing::Values(FirstFocusCase{"Down", {VkDown}, 0}, FirstFocusCase{"Up", {VkUp}, SettingsCharm},
                      FirstFocusCase{"Tab", {VkTab}, 0}, FirstFocusCase{"ShiftTab", {VkTab, ShiftKey}, SearchCharm},
                      FirstFocusCase{"Home", {VkHome}, 0}, FirstFocusCase{"End", {VkEnd}, SettingsCharm}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened by the icon, the bar has no focus until a key gives it one: the menu key is a right click
// on the background, and Enter does nothing.
TEST_F(BarKeysTest, WithoutAFocusEnterDoesNothingAndTheMenuKeyOpensTheSettingsWindow) {
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    Keys({{VkReturn}, {VkSpace}, {VkF10}});
    EXPECT_THAT(os.shell.opens, IsEmpty());
    EXPECT_TRUE(IsOpen());
    Keys({{VkApps}});
    os.windows.RunPosted();
    ASSERT_NE(app.Settings(), nullptr);
    os.timers.Advance(400);
    EXPECT_TRUE(IsClosed());
}

TEST_F(BarKeysTest, EscapeClosesABarTheIconOpened) {
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    Keys({{VkEscape}});
    os.timers.Advance(400);
    EXPECT_TRUE(IsClosed());
}

// The mark is an outline of its own colour inside the button; the hover look stays where the pointer is
// and the focus follows the pointer.
TEST_F(BarKeysTest, TheFocusMarkIsAWhiteOutlineAndFollowsThePointer) {
    LoadBar(RightBar, ClickMode);
    OpenByKey();
    BarProbe bar = Inside(Bar());
    for (int i = 0; i <= SettingsCharm; ++i) {
        const Shape& mark = bar.focusMarks[static_cast<std::size_t>(i)];
        EXPECT_EQ(mark.BorderColor(), White);
        EXPECT_NE(mark.BorderColor(), Hover);
        EXPECT_EQ(mark.Style(), BackStyle::Transparent);
    }
    Keys({Down});
    EXPECT_EQ(bar.glyphs[1].BackColor(), Rgb(17, 17, 17));  // the focus is no hover
    BarNative().MouseMove(0, Centre(bar.glyphs[3]));
    EXPECT_EQ(Bar().FocusedElement(), 3);
    EXPECT_THAT(Marked(), ElementsAre(3));
    EXPECT_EQ(bar.glyphs[3].BackColor(), Hover);
    BarNative().MouseMove(0, Centre(bar.captions[4]));
    EXPECT_THAT(Marked(), ElementsAre(4));
    BarNative().MouseMove(0, {50, 5});  // the background keeps the focus where it was
    EXPECT_THAT(Marked(), ElementsAre(4));
    Keys({Down});
    EXPECT_EQ(Bar().FocusedElement(), SearchCharm);
}

TEST_F(BarKeysTest, WithTheMouseAloneNoFocusAndNoMarkShow) {
    LoadBar(RightBar, ClickMode);
    OpenByTray();
    BarProbe bar = Inside(Bar());
    BarNative().MouseMove(0, Centre(bar.glyphs[ShareCharm]));
    BarNative().Click(LeftButton, {50, 5});  // the tiles page
    BarNative().MouseMove(0, Centre(bar.glyphs[2]));
    EXPECT_EQ(Bar().FocusedElement(), std::nullopt);
    EXPECT_THAT(Marked(), IsEmpty());
    // The keyboard starts where the pointer is.
    Keys({Down});
    EXPECT_EQ(Bar().FocusedElement(), 3);
}

// Two pixels at 100 %, three at 150 %: nested one-pixel outlines.
TEST_F(BarKeysTest, TheFocusMarkIsDrawnWiderAtAHigherScale) {
    LoadBar(RightBar, ClickMode);
    OpenByKey();
    const auto outlines = [&] {
        int count = 0;
        const fake::RecordingCanvas painted = BarNative().Paint();
        for (const fake::DrawCall& call : painted.Calls()) {
            if (call.kind == fake::DrawCall::Kind::Rectangle && call.color == White && !call.filled) ++count;
        }
        return count;
    };
    EXPECT_EQ(outlines(), 2);
    BarNative().DpiChanged(144, BarNative().Bounds());
    EXPECT_EQ(outlines(), 3);
}

struct PanelCase {
    const char* name;
    std::vector<Press> keys;
    std::optional<int> hovered;  // the tile the pointer moves over first
    int opened;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelEnterTest : public BarKeysTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelEnterTest, EnterOnTheClockPanelOpensTheTileUnderTheFocusOrThePointer) {
    const PanelCase& c = GetParam();
    LoadBar(RightBar, ClickMode);
    OpenByKey();
    if (c.hovered) BarNative().MouseMove(0, Centre(Inside(Bar()).glyphs[static_cast<std::size_t>(*c.hovered)]));
    Keys(c.keys);
    ClockNative()->Key(VkReturn);
    EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{"C:\\Tiles\\" + std::to_string(c.opened), "", true}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelEnterTest,
                         ::testing::Values(PanelCase{"TheFirstTileFromTheHotKey", {}, std::nullopt, 0},
                                           PanelCase{"TheFocusedTile", {Down, Down}, std::nullopt, 2},
                                           PanelCase{"TheFocusMovedOffTheHoveredTile", {Down}, 3, 4},
                                           PanelCase{"TheHoveredTileWhileACharmHasTheFocus", {Tab}, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav
