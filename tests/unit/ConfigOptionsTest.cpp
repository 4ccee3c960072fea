// The option grid: each option's action and bounds with the file saved byte for byte, the speed
// texts, the press looks, and the start-up shortcut.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

// A number of the settings and its line in the file.
struct Field {
    // A pointer to member lets one test body both set the starting value and read the result for
    // whichever number a case names, as in `s.*c.field.member`.
    std::int32_t BarSettingsRecord::*member;
    int line;
};

// Each pairing must match the layout of the settings file: a wrong line number makes the
// whole-file comparison fail even when the window behaves correctly.
constexpr Field OpenMode{&BarSettingsRecord::OpenMode, 32};
constexpr Field Clock{&BarSettingsRecord::ClockFormat, 34};
constexpr Field SideField{&BarSettingsRecord::BarSide, 23};
constexpr Field Count{&BarSettingsRecord::ElementCount, 31};
constexpr Field Speed{&BarSettingsRecord::OpenSpeed, 37};

// One click on the option grid: the value it starts from, the option clicked, and what memory,
// caption and file must hold afterwards.
struct OptionCase {
    const char* name;
    // Empty and 0 differ here: `{}` leaves the fixture's default in place, while 0 is written into
    // the settings before the window opens.
    std::optional<std::int32_t> before;  // the field in the file the window opens on, when not the default
    int option;
    Field field;
    std::int32_t after;
    const char* caption;  // of the option's value label
    // Says whether the click writes the file, not whether the value changes: a step that is
    // already at its bound still saves.
    bool saves;
};

// The arrows of the count and the speed show no value themselves, so their result is read from the
// label they belong to. A click on CountDown, for instance, is checked on CountOption's caption;
// other options carry their own value.
int ValueLabelOf(int option) {
    switch (option) {
        case CountDown:
        case CountUp: return CountOption;
        case SpeedDown:
        case SpeedUp: return SpeedOption;
        default: return option;
    }
}

class ConfigOptionTest : public ConfigTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(ConfigOptionTest, ChangesItsValueAndCaptionAndSavesAtOnce) {
    const OptionCase& c = GetParam();
    // The lambda edits the settings that the window is opened on, so a case's starting value also
    // has to appear in the expected file when the click saves nothing.
    SettingsWindowProbe w = Open(RightBar, English, [&](BarSettingsRecord& s) {
        if (c.before) s.*c.field.member = *c.before;
    });
    Settle();
    ClickOn(w.optionButtons[c.option]);
    EXPECT_EQ(BarSettings.*c.field.member, c.after);
    EXPECT_EQ(w.optionButtons[ValueLabelOf(c.option)].Caption(), c.caption);
    // Opening the window accounts for one write, so a click that saves brings the total to two and
    // one that does nothing leaves it at one.
    EXPECT_EQ(WritesSinceOpening(), c.saves ? 2 : 1);
    // Only that value changed in the file.
    std::map<int, std::string> lines;
    // The starting value goes in first and the saved one replaces it under the same key. With
    // neither, the map stays empty and the file must equal the fixture's default.
    // NoFasterThanATenth puts "100" in twice, for a file that was rewritten with the same number.
    if (c.before) lines[c.field.line] = std::to_string(*c.before);
    if (c.saves) lines[c.field.line] = std::to_string(c.after);
    EXPECT_EQ(File(), FileWith(RightBar, lines));
    // The window notes the clicked option even when that option changes nothing, as with the count
    // and speed labels.
    EXPECT_EQ(w.lastOption, c.option);
}

// The open mode toggles on zero: 0 becomes 1 and any other tested value, such as 5, becomes 0. The
// count is stored one below what is shown, so 0 to 6 reads as "1" to "7". The speed is a duration
// in milliseconds, so SpeedDown is faster; it moves by 100 and is held within 100 to 1000: 150 -
// 100 = 50 ends at 100, and 950 + 100 = 1050 ends at 1000. The case names become test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Options, ConfigOptionTest,
    ::testing::Values(OptionCase{"ClickToMoveCursor", {}, OpenModeOption, OpenMode, 0, "Move cursor", true},
                      OptionCase{"MoveCursorToClick", 0, OpenModeOption, OpenMode, 1, "Click", true},
                      OptionCase{"AnyOtherModeToMoveCursor", 5, OpenModeOption, OpenMode, 0, "Move cursor", true},
                      OptionCase{"TwelveToTwentyFour", {}, ClockOption, Clock, 1, "/24", true},
                      OptionCase{"TwentyFourToTwelve", 1, ClockOption, Clock, 0, "/12", true},
                      OptionCase{"RightToLeft", {}, SideOption, SideField, 1, "Left", true},
                      OptionCase{"LeftToRight", 1, SideOption, SideField, 0, "Right", true},
                      OptionCase{"FewerElements", {}, CountDown, Count, 3, "4", true},
                      OptionCase{"NoFewerThanOne", 0, CountDown, Count, 0, "1", true},
                      OptionCase{"MoreElements", {}, CountUp, Count, 5, "6", true},
                      OptionCase{"NoMoreThanSeven", 6, CountUp, Count, 6, "7", true},
                      OptionCase{"Faster", {}, SpeedDown, Speed, 200, "0.2 secs", true},
                      OptionCase{"NoFasterThanATenth", 100, SpeedDown, Speed, 100, "0.1 secs", true},
                      OptionCase{"FasterStopsAtATenth", 150, SpeedDown, Speed, 100, "0.1 secs", true},
                      OptionCase{"Slower", {}, SpeedUp, Speed, 400, "0.4 secs", true},
                      OptionCase{"SlowerToOneSecond", 900, SpeedUp, Speed, 1000, "1 sec", true},
                      OptionCase{"SlowerStopsAtOneSecond", 950, SpeedUp, Speed, 1000, "1 sec", true},
                      OptionCase{"NoSlowerThanOneSecond", 1000, SpeedUp, Speed, 1000, "1 sec", true},
                      OptionCase{"TheCountItselfDoesNothing", {}, CountOption, Count, 4, "5", false},
                      OptionCase{"TheSpeedItselfDoesNothing", {}, SpeedOption, Speed, 300, "0.3 secs", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The list shows the codes of the symbol font as Windows-1252 has them on every system: with "Use
// Unicode UTF-8" the ANSI code page has no character for a lone byte from 0x80 on.
TEST_F(ConfigTest, WhereTheAnsiCodePageIsUtf8TheGlyphListStillShowsEachCodeAsWindows1252HasIt) {
    // Set before the window opens, so that everything the window reads or converts happens under
    // the UTF-8 code page.
    os.locale.utf8CodePage = true;
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[IconsOption]);
    // The codes 0x21 to 0xFF make 255 - 33 + 1 = 223 entries. This is an ASSERT because the
    // lookups below index up to the last of them.
    ASSERT_EQ(w.iconList.ListCount(), 223);
    // Both ends of the list, the edges of the 0x80 to 0x9F range, where Windows-1252 departs from
    // Latin-1, and a code it leaves undefined. The expected texts are UTF-8 bytes.
    const std::pair<int, const char*> codes[] = {
        {0x21, "!"},
        {0x7E, "~"},
        {0x80, "\xE2\x82\xAC"},  // "€"
        {0x81, "\xC2\x81"},      // undefined: the control character of that value
        {0x9F, "\xC5\xB8"},      // "Ÿ"
        {0xA0, "\xC2\xA0"},      // the no-break space
        {0xCC, "\xC3\x8C"},      // "Ì", the default glyph
        {0xFF, "\xC3\xBF"},      // "ÿ"
    };
    // The list starts at code 33, so an entry's index is its code less 33: 0xCC is 204 and sits at
    // 171, 0xFF at 222. The code is streamed so that a failure tells which entry was wrong.
    for (const auto& [code, text] : codes) EXPECT_EQ(w.iconList.List(code - 33), text) << code;
    // The box of the first row must convert its stored code the same way as the list does.
    EXPECT_EQ(w.glyphBoxes[0].Text(), "\xC3\x8C");
}

TEST_F(ConfigTest, MoreElementsShowAnotherRow) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    // The default count of 4 means five rows, at indexes 0 to 4, so index 5 is the first hidden
    // one. The click raises the count to 5 and brings that row in.
    EXPECT_FALSE(w.nameBoxes[5].Visible());
    ClickOn(w.optionButtons[CountUp]);
    EXPECT_TRUE(w.nameBoxes[5].Visible());
    // The control's own flag and the child window behind it are checked separately, since one
    // could change without the other.
    EXPECT_TRUE(ChildOf(w.nameBoxes[5]).Visible());
    EXPECT_EQ(w.rowsFrame.Height(), 4935);
}

TEST_F(ConfigTest, TheIconsOptionOpensTheGlyphListWithItsCloseButton) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[IconsOption]);
    EXPECT_TRUE(ChildOf(w.iconList).Visible());
    ASSERT_EQ(w.iconList.ListCount(), 223);
    EXPECT_EQ(w.iconList.List(0), "!");
    // Index 32, because the list begins at "!" (33) and not at the space.
    EXPECT_EQ(w.iconList.List(65 - 33), "A");
    EXPECT_EQ(w.iconList.List(0xCC - 33), "Ì");
    EXPECT_EQ(w.iconList.Height(), 2220);
    EXPECT_TRUE(w.closeFrame.Visible());
    EXPECT_EQ(w.closeFrame.Left(), 90);
    // The close box's right border stays clear of the list's first column.
    EXPECT_LT(DefaultScale.Px(w.closeFrame.Left() + w.closeFrame.Width()), DefaultScale.Px(w.iconList.Left()));
    EXPECT_EQ(w.closeFrame.Top(), 360);
    // Showing the list is no change of settings, so the opening's write remains the only one.
    EXPECT_EQ(WritesSinceOpening(), 1);
    // The list covers the option grid: a click there reaches the list, not the option beneath.
    ClickOn(w.optionButtons[FontOption]);
    EXPECT_FALSE(w.fontList.Visible());
    // Had the click got through to the grid, this would now be FontOption.
    EXPECT_EQ(w.lastOption, IconsOption);
    // The close button hides it again, and the grid takes clicks again.
    ClickOn(w.closeButton);
    EXPECT_FALSE(ChildOf(w.iconList).Visible());
    EXPECT_FALSE(w.closeFrame.Visible());
    ClickOn(w.optionButtons[FontOption]);
    EXPECT_TRUE(w.fontList.Visible());
}

// The system's list, which nothing can be painted over, ends a few pixels above the power buttons: they
// stay whole, their top border apart from the list's scroll bar, which stays in sight.
TEST_F(ConfigTest, TheGlyphListEndsAboveThePowerButtons) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[IconsOption]);
    // The real window's rectangle in pixels, as opposed to the twips the control reports about
    // itself.
    const RectPx list = ChildOf(w.iconList).Bounds();
    const PointTw at = w.iconList.FormPosition();
    // Position and height come from the control and are converted as one rectangle, so this fails
    // if the system gives the list box a different size from the one the control believes it has.
    EXPECT_EQ(list, DefaultScale.PxRect(at.x, at.y, 3975, w.iconList.Height()));
    // The gap runs from the list's bottom edge to the top of the power buttons' frame, both in
    // pixels.
    EXPECT_GE(DefaultScale.Px(w.powerFrame.Top()) - (list.top + list.height), 3);
    EXPECT_TRUE(ChildOf(w.iconList).Visible());
    // Below the list the power buttons are whole; over it the list takes the mouse.
    MoveOver(w.powerButtons[1]);
    // The description changes only if the mouse message reaches the button, which shows that the
    // list does not lie over it.
    EXPECT_EQ(w.descriptionLine.Caption(), "Restart computer");
}

TEST_F(ConfigTest, TheFontOptionOpensTheFontList) {
    SettingsWindowProbe w = Open(RightBar, Spanish);
    Settle();
    ClickOn(w.optionButtons[FontOption]);
    EXPECT_TRUE(ChildOf(w.fontList).Visible());
    // The last entry is checked by position from the end, so the test does not depend on how many
    // fonts come before it.
    EXPECT_EQ(ChildOf(w.fontList).Items().back(), "Otro...");
    // The glyph list and the font list share one close button, which moves to the list being
    // shown: 90 for the glyphs, 4440 here.
    EXPECT_EQ(w.closeFrame.Left(), 4440);
    EXPECT_TRUE(w.closeFrame.Visible());
    // Another option hides it.
    ClickOn(w.optionButtons[ClockOption]);
    EXPECT_FALSE(ChildOf(w.fontList).Visible());
    EXPECT_FALSE(w.closeFrame.Visible());
}

TEST_F(ConfigTest, OptionsShowTheirValuesInSpanish) {
    SettingsWindowProbe w = Open(RightBar, Spanish);
    Settle();
    // Two clicks take the option through both of its texts and back to the default; the side
    // option below is handled the same way.
    ClickOn(w.optionButtons[OpenModeOption]);
    EXPECT_EQ(w.optionButtons[OpenModeOption].Caption(), "Mover cursor");
    ClickOn(w.optionButtons[OpenModeOption]);
    EXPECT_EQ(w.optionButtons[OpenModeOption].Caption(), "Hacer clic");
    ClickOn(w.optionButtons[SideOption]);
    EXPECT_EQ(w.optionButtons[SideOption].Caption(), "Izquierda");
    ClickOn(w.optionButtons[SideOption]);
    EXPECT_EQ(w.optionButtons[SideOption].Caption(), "Derecha");
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "Sí");
}

// A stored duration, the decimal separator of the user's locale, and the Spanish text expected
// from the two.
struct SpeedCase {
    int openSpeed;
    const char* separator;
    const char* text;
};

class ConfigSpeedTest : public ConfigTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ConfigSpeedTest, TheSpeedIsShownInSecondsInTheUsersNumberFormat) {
    const SpeedCase c = GetParam();
    // Must come before Open: the caption is checked as it stands right after opening, with no
    // click that would build it again.
    os.locale.decimalSeparator = c.separator;
    SettingsWindowProbe w = Open(RightBar, Spanish, [&](BarSettingsRecord& s) { s.OpenSpeed = c.openSpeed; });
    EXPECT_EQ(w.optionButtons[SpeedOption].Caption(), c.text);
}

// 1000 gives the singular with no decimals, so the separator does not matter there. Values outside
// the range are shown at the nearest bound: 5000 as "1 seg" and 50 as "0,1 segs".
INSTANTIATE_TEST_SUITE_P(Texts, ConfigSpeedTest,
                         ::testing::Values(SpeedCase{300, ".", "0.3 segs"}, SpeedCase{900, ",", "0,9 segs"},
                                           SpeedCase{1000, ",", "1 seg"}, SpeedCase{100, ",", "0,1 segs"},
                                           SpeedCase{5000, ".", "1 seg"}, SpeedCase{50, ",", "0,1 segs"}));

TEST_F(ConfigTest, APressShowsTheLabelsBackColourWithTextThatReadsOnIt) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    // One option with a white back colour and one with a dark one, so that both choices of text
    // colour are covered.
    for (const int option : {OpenModeOption, ClockOption}) {
        tav::Label& label = w.optionButtons[option];
        // Press and release are sent separately because the look under test exists only between
        // them.
        SettingsNative().MouseDown(LeftButton, Centre(label));
        EXPECT_EQ(label.Style(), BackStyle::Opaque);
        // White text on the dark back colour Rgb(10, 10, 10), black text on the white one.
        EXPECT_EQ(label.ForeColor(), option == ClockOption ? 0x00FFFFFFu : 0u);
        EXPECT_EQ(label.BackColor(), option == ClockOption ? Rgb(10, 10, 10) : 0x00FFFFFFu);
        SettingsNative().MouseUp(LeftButton, Centre(label));
        EXPECT_EQ(label.Style(), BackStyle::Transparent);
        EXPECT_EQ(label.ForeColor(), 0x00FFFFFFu);
    }
}

// The start-up shortcut.
class ConfigStartupTest : public ConfigTest {
protected:
    // The full path in the user's start-up folder. Its file name, "Tavolin.lnk", is also the key
    // under which the system's list of turned-off apps is filled in the tests below.
    static constexpr const char* Link =
        "C:\\Users\\ana\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup\\Tavolin.lnk";
};

TEST_F(ConfigStartupTest, SwitchingOnCreatesTheShortcutToTheRunningProgram) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[StartupOption]);
    // Stops the test here if no shortcut was made, since the next line reads the first entry.
    ASSERT_EQ(os.shell.shortcuts.size(), 1u);
    EXPECT_EQ(os.shell.shortcuts[0], (fake::FakeShell::ShortcutCall{Link, "C:\\Tavolin\\Tavolin.exe"}));
    EXPECT_EQ(os.files.ReadFile(Link), fake::FakeShell::ShortcutBytes("C:\\Tavolin\\Tavolin.exe"));
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "Yes");
    EXPECT_EQ(BarSettings.StartWithWindows, 1);
    EXPECT_EQ(File(), FileWith(RightBar, {{38, "1"}}));

    // The second click undoes the first: the link is deleted and the file is again the default,
    // after three writes: the opening, on and off.
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_FALSE(os.files.Exists(Link));
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "No");
    EXPECT_EQ(File(), FileWith(RightBar));
    EXPECT_EQ(WritesSinceOpening(), 3);
}

TEST_F(ConfigStartupTest, TheShortcutFollowsTheProgramsOwnName) {
    // Renamed before the window opens. The target must be built from the running program's name,
    // giving Barra.exe in the same folder and not a fixed Tavolin.exe.
    os.files.SetExecutableName("Barra");
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[StartupOption]);
    ASSERT_EQ(os.shell.shortcuts.size(), 1u);
    EXPECT_EQ(os.shell.shortcuts[0].target, "C:\\Tavolin\\Barra.exe");
}

// Someone else took the shortcut away while the window was open.
TEST_F(ConfigStartupTest, ASwitchOffWhenTheShortcutIsAlreadyGoneCountsAsDone) {
    // The link has to exist at opening, or the option would start at "No" whatever
    // StartWithWindows says, and the click would switch it on.
    os.files.WriteFile(Link, "old");
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) { s.StartWithWindows = 1; });
    Settle();
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "Yes");
    // Deleted through the host's file system, behind the window's back, so the window still shows
    // "Yes" when it is clicked.
    std::filesystem::remove(os.files.HostPath(Link));
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "No");
    // The switch-off is saved like any other, although there was nothing left to delete.
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(File(), FileWith(RightBar));
}

TEST_F(ConfigStartupTest, AShortcutThatCannotBeMadePutsTheOptionBack) {
    // The shell now reports failure for each shortcut it is asked to create.
    os.shell.shortcutResult = false;
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "No");
    // The caption, the value in memory and the file have to agree after the failure: all stay off,
    // and the one write is the opening's.
    EXPECT_EQ(BarSettings.StartWithWindows, 0);
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigStartupTest, AShortcutThatCannotBeRemovedPutsTheOptionBack) {
    os.files.WriteFile(Link, "old");
    // Comes after the link is written, because the folder refuses changes from here on and the
    // deletion must fail.
    os.files.DenyWrites(*os.system.startupFolder);
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) { s.StartWithWindows = 1; });
    Settle();
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "Yes");
    EXPECT_EQ(BarSettings.StartWithWindows, 1);
    EXPECT_TRUE(os.files.Exists(Link));
    EXPECT_EQ(WritesSinceOpening(), 1);
}

// Turning Tavolin off in Settings > Apps > Startup or in Task Manager keeps the shortcut and marks it
// disabled; the option says what Windows will do at the next sign-in, whatever the file says.
struct StartupStateCase {
    const char* name;
    bool shortcut;
    bool turnedOff;  // in the system's list of start-up apps
    int saved;       // StartWithWindows in the settings file
    const char* shown;
};

// Builds on the start-up fixture to share its link path; each case sets up the system before the
// window opens.
class ConfigStartupStateTest : public ConfigStartupTest, public ::testing::WithParamInterface<StartupStateCase> {};

TEST_P(ConfigStartupStateTest, TheOptionSaysWhetherWindowsStartsTheProgram) {
    const StartupStateCase& c = GetParam();
    if (c.shortcut) os.files.WriteFile(Link, fake::FakeShell::ShortcutBytes("C:\\Tavolin\\Tavolin.exe"));
    // The system's list knows the shortcut by its file name alone, without the folder.
    if (c.turnedOff) os.shell.disabledStartupShortcuts.insert("Tavolin.lnk");
    SettingsWindowProbe w = Open(RightBar, English, [&](BarSettingsRecord& s) { s.StartWithWindows = c.saved; });
    Settle();
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), c.shown);
    // The opening's one save already holds what the option shows.
    EXPECT_EQ(File(), FileWith(RightBar, {{38, std::string(c.shown) == "Yes" ? "1" : "0"}}));
}

// The option reads "Yes" exactly when the shortcut exists and is not turned off. The saved number
// never decides it, and a mark without a shortcut counts as off.
INSTANTIATE_TEST_SUITE_P(
    States, ConfigStartupStateTest,
    ::testing::Values(StartupStateCase{"TheShortcutOn", true, false, 1, "Yes"},
                      StartupStateCase{"TheShortcutTurnedOffInTheSystemsList", true, true, 1, "No"},
                      StartupStateCase{"TheShortcutGone", false, false, 1, "No"},
                      StartupStateCase{"AShortcutTheFileDoesNotKnow", true, false, 0, "Yes"},
                      StartupStateCase{"NoShortcut", false, false, 0, "No"},
                      StartupStateCase{"AMarkLeftFromAnOlderShortcut", false, true, 0, "No"}),
    [](const auto& info) { return std::string(info.param.name); });

// A shortcut written again stays turned off: switching the option on also takes the mark away.
TEST_F(ConfigStartupTest, SwitchingOnAShortcutTheUserTurnedOffTurnsItOnAgain) {
    os.files.WriteFile(Link, fake::FakeShell::ShortcutBytes("C:\\Tavolin\\Tavolin.exe"));
    os.shell.disabledStartupShortcuts.insert("Tavolin.lnk");
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) { s.StartWithWindows = 1; });
    Settle();
    // The option starts at "No" because of the mark, despite the saved 1 and the existing link, so
    // this click switches it on.
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "Yes");
    EXPECT_TRUE(os.shell.disabledStartupShortcuts.empty());
    EXPECT_EQ(os.files.ReadFile(Link), fake::FakeShell::ShortcutBytes("C:\\Tavolin\\Tavolin.exe"));
    EXPECT_EQ(File(), FileWith(RightBar, {{38, "1"}}));
}

TEST_F(ConfigStartupTest, AMarkThatCannotBeTakenAwayPutsTheOptionBack) {
    os.shell.disabledStartupShortcuts.insert("Tavolin.lnk");
    // Makes the fake shell hold on to its marks, so the step that clears them fails even though
    // creating a shortcut is not set to fail.
    os.shell.keepStartupMarks = true;
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "No");
    EXPECT_EQ(BarSettings.StartWithWindows, 0);
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigStartupTest, WithoutAStartupFolderNothingChanges) {
    // An empty optional stands for a system that names no start-up folder. It is cleared before
    // the window opens, so both the opening and the click must cope with it.
    os.system.startupFolder.reset();
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[StartupOption]);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "No");
    // The shell must not even be asked for a shortcut when there is no folder to put it in.
    EXPECT_TRUE(os.shell.shortcuts.empty());
}

}  // namespace
}  // namespace tav
