// Numbers in the settings file outside their ranges: a colour, the number of tiles, the side, the opening
// mode and the clock. The bar, the settings window's rows and captions, "+" and "-", and the next save all
// agree on what the file said.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClockPanelProbe.h"
#include "ConfigTestFixture.h"

namespace tav {
namespace {

using Lines = std::vector<std::string>;

// A complete file in ASCII: a left bar with seven tiles in move-cursor mode, the 24-hour clock, Wingdings
// glyphs, a 0.5 s rest time, and a colour of its own in every colour slot.
const Lines& FileLines() {
    static const Lines lines = {
        "One", "Two", "Three", "Four", "Five", "Six", "Seven",                           // 1-7 names
        "C:\\Tiles\\0", "C:\\Tiles\\1", "C:\\Tiles\\2", "C:\\Tiles\\3", "C:\\Tiles\\4",  // 8-14 folders
        "C:\\Tiles\\5", "C:\\Tiles\\6",                                                  //
        "255", "65280", "16711680", "1", "2", "3", "4",                                  // 15-21 glyph colours
        "3342438",                                                                       // 22 settings window
        "1",                                                                             // 23 left edge
        "A", "B", "C", "D", "E", "F", "G",                                               // 24-30 glyphs
        "6", "0", "1", "1", "0", "Wingdings", "500", "0",                                // 31-38
        "5",                                                                             // 39 Windows logo
    };
    return lines;
}

constexpr int SideLine = 23;
constexpr int CountLine = 31;
constexpr int ClockLine = 34;

Lines With(Lines lines, int line, const std::string& value) {
    lines[line - 1] = value;
    return lines;
}

std::string FileText(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The colour a line of the file stands for, in a file of lines all in range.
Color ColourOf(const Lines& lines, int line) { return static_cast<Color>(std::stoul(lines[line - 1])); }

class RangesTest : public ConfigTest {
protected:
    SettingsWindowProbe OpenFile(const Lines& lines, int side = LeftBar) {
        os.files.WriteFile(FilePath, FileText(lines));
        return OpenWithFile(side, English);
    }
    // The bar of a new English process on Windows 10 from the file, closed after its first ticks.
    BarWindow& LoadBarFrom(const Lines& lines) {
        os.files.WriteFile(FilePath, FileText(lines));
        state = {};
        WindowsVersion = 10.0;
        UiLanguage = "ENGLISH";
        os.input.SetCursor(Wpx / 2, Hpx / 2);
        BarWindow& bar = app.LoadBar();
        os.timers.Advance(250);
        return bar;
    }

    // The settings file is the expected one, line by line.
    void ExpectFile(const Lines& expected) {
        const std::string file = File();
        EXPECT_TRUE(file.ends_with("\r\n"));
        const Lines lines = SplitLines(file);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }

    // A click beside the settings window closes it, and the bar loads again from the file.
    void CloseWindow() {
        ScreenClick(Wpx / 2);
        ASSERT_EQ(app.Settings(), nullptr);
    }

    // The left bar shows every tile's glyph of `shown` (the file as the program takes it) in its colour
    // and font, and the Start charm in the logo colour.
    void ExpectBarColours(const Lines& shown) {
        for (int i = 0; i < TileCount; ++i) {
            EXPECT_EQ(Inside(CurrentBar()).glyphs[i].ForeColor(), ColourOf(shown, 15 + i)) << i;
            EXPECT_EQ(Inside(CurrentBar()).glyphs[i].Caption(), shown[23 + i]) << i;
            EXPECT_EQ(Inside(CurrentBar()).glyphs[i].Font().face, "Wingdings") << i;
        }
        EXPECT_EQ(Inside(CurrentBar()).glyphs[StartCharm].ForeColor(), ColourOf(shown, 39));
        EXPECT_EQ(CurrentBar().Left(), 0);
    }
};

// --- Colours ------------------------------------------------------------------------------------------

struct ColourCase {
    std::string name;
    int line;
    const char* value;  // what the file holds there
    const char* taken;  // the colour the program takes for it, and saves
};

std::vector<ColourCase> ColourCases() {
    struct Slot {
        const char* name;
        int line;
        const char* design;
    };
    const Slot slots[] = {{"Tile0", 15, "16777215"}, {"Tile1", 16, "16777215"}, {"Tile2", 17, "16777215"},
                          {"Tile3", 18, "16777215"}, {"Tile4", 19, "16777215"}, {"Tile5", 20, "16777215"},
                          {"Tile6", 21, "16777215"}, {"Window", 22, "12081179"}, {"Logo", 39, "15759390"}};
    std::vector<ColourCase> cases;
    for (const Slot& slot : slots) {
        cases.push_back({std::string(slot.name) + "AMillion", slot.line, "1000000", "1000000"});
        // The two ends of the range, and one step beyond the upper one.
        cases.push_back({std::string(slot.name) + "Black", slot.line, "0", "0"});
        cases.push_back({std::string(slot.name) + "White", slot.line, "16777215", "16777215"});
        cases.push_back({std::string(slot.name) + "BeyondWhite", slot.line, "16777216", slot.design});
        cases.push_back({std::string(slot.name) + "Beyond32Bits", slot.line, "99999999999", slot.design});
        cases.push_back({std::string(slot.name) + "MinusOne", slot.line, "-1", slot.design});
    }
    return cases;
}

class ColourRangeTest : public RangesTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourRangeTest, TheBarsLoadTakesItAndEverythingAfterIt) {
    const ColourCase& c = GetParam();
    LoadBarFrom(With(FileLines(), c.line, c.value));
    ExpectBarColours(With(FileLines(), c.line, c.taken));
    EXPECT_EQ(BarSettings.OpenMode, 0);
    EXPECT_TRUE(os.files.Writes().empty());
}

TEST_P(ColourRangeTest, TheSettingsWindowShowsEveryValueAndSavesTheColourTaken) {
    const ColourCase& c = GetParam();
    const Lines taken = With(FileLines(), c.line, c.taken);
    SettingsWindowProbe w = OpenFile(With(FileLines(), c.line, c.value));

    ExpectBarColours(taken);
    // Every row and caption as the file has them, in a window as tall as the screen.
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(w.nameBoxes[i].Text(), taken[i]) << i;
        EXPECT_EQ(w.folderBoxes[i].Text(), taken[7 + i]) << i;
        EXPECT_EQ(w.glyphBoxes[i].Text(), taken[23 + i]) << i;
        EXPECT_EQ(w.glyphBoxes[i].ForeColor(), ColourOf(taken, 15 + i)) << i;
        EXPECT_EQ(w.glyphBoxes[i].Font().face, "Wingdings") << i;
        EXPECT_TRUE(w.nameBoxes[i].Visible()) << i;
    }
    EXPECT_EQ(w.window.BackColor(), ColourOf(taken, 22));
    EXPECT_EQ(w.optionButtons[OpenModeOption].Caption(), "Move cursor");
    EXPECT_EQ(w.optionButtons[ClockOption].Caption(), "/24");
    EXPECT_EQ(w.optionButtons[CountOption].Caption(), "7");
    EXPECT_EQ(w.optionButtons[SideOption].Caption(), "Left");
    EXPECT_EQ(w.optionButtons[SpeedOption].Caption(), "0.5 secs");
    EXPECT_EQ(w.window.Top() + w.window.Height(), ScreenHeightTw);
    EXPECT_EQ(w.powerFrame.Top(), ScreenHeightTw - 975);
    // The load's save writes the colour taken.
    EXPECT_EQ(WritesSinceOpening(), 1);
    ExpectFile(taken);

    Settle();
    ClickOn(w.optionButtons[ClockOption]);
    EXPECT_EQ(w.optionButtons[ClockOption].Caption(), "/12");
    const Lines changed = With(taken, ClockLine, "0");
    ExpectFile(changed);
    EXPECT_TRUE(os.dialogs.messages.empty());

    // The bar loaded again reads what was saved.
    CloseWindow();
    ExpectBarColours(taken);
    EXPECT_EQ(BarSettings.ClockFormat, 0);
    ExpectFile(changed);
}

INSTANTIATE_TEST_SUITE_P(EverySlot, ColourRangeTest, ::testing::ValuesIn(ColourCases()),
                         [](const auto& info) { return info.param.name; });

// --- The number of tiles ----------------------------------------------------------------------------

struct CountCase {
    const char* name;
    const char* value;  // line 31 of the file
    int count;          // ElementCount as taken: the tiles shown minus one
};

class CountRangeTest : public RangesTest, public ::testing::WithParamInterface<CountCase> {
protected:
    // The caption, the rows and the saved line all show `count`.
    void ExpectCount(SettingsWindowProbe& w, int count) {
        EXPECT_EQ(w.optionButtons[CountOption].Caption(), std::to_string(count + 1));
        for (int i = 0; i < TileCount; ++i) EXPECT_EQ(w.nameBoxes[i].Visible(), i <= count) << i;
        EXPECT_EQ(w.rowsFrame.Height(), 735 + 840 * count);
        ExpectFile(With(FileLines(), CountLine, std::to_string(count)));
    }
};

TEST_P(CountRangeTest, IsTakenIntoOneToSevenTilesAlike) {
    const CountCase& c = GetParam();
    SettingsWindowProbe w = OpenFile(With(FileLines(), CountLine, c.value));
    EXPECT_EQ(Inside(CurrentBar()).tilesPage.Height(), 1500 * (c.count + 1));
    ExpectCount(w, c.count);

    Settle();
    ClickOn(w.optionButtons[CountUp]);
    const int more = std::min(c.count + 1, 6);
    ExpectCount(w, more);
    ClickOn(w.optionButtons[CountDown]);
    ExpectCount(w, more - 1);
    ClickOn(w.optionButtons[CountDown]);
    ExpectCount(w, std::max(more - 2, 0));
}

INSTANTIATE_TEST_SUITE_P(Counts, CountRangeTest,
                         ::testing::Values(CountCase{"Beyond32Bits", "99999999999", 6},
                                           CountCase{"NinetyNine", "99", 6}, CountCase{"MinusFive", "-5", 0},
                                           CountCase{"Seven", "7", 6}, CountCase{"Zero", "0", 0},
                                           CountCase{"Six", "6", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The side ---------------------------------------------------------------------------------------

struct SideCase {
    const char* name;
    const char* value;  // line 23 of the file
    bool left;
};

class SideRangeTest : public RangesTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideRangeTest, TheBarAndTheClockStandOnTheSideTheOptionNames) {
    const SideCase& c = GetParam();
    BarWindow& bar = LoadBarFrom(With(FileLines(), SideLine, c.value));
    EXPECT_EQ(bar.Left(), c.left ? 0 : ScreenWidthTw - 4125);

    os.input.SetCursor(c.left ? 50 : Wpx - 50, Hpx / 2);
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(400);
    ASSERT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Left(), c.left ? 0 : ScreenWidthTw - 1590);
    EXPECT_EQ(Inside(bar).tilesPage.Left(), 0);
    // The clock stands in the bottom corner of the other side.
    ClockPanel& panel = app.Clock();
    EXPECT_EQ(c.left ? ScreenWidthTw - panel.Left() - panel.Width() : panel.Left(), 740);
}

TEST_P(SideRangeTest, TheSettingsWindowOpensThereSaysSoAndSavesIt) {
    const SideCase& c = GetParam();
    SettingsWindowProbe w = OpenFile(With(FileLines(), SideLine, c.value), c.left ? LeftBar : RightBar);
    EXPECT_EQ(w.window.OnLeftEdge(), c.left);
    EXPECT_EQ(w.window.Left(), c.left ? 0 : ScreenWidthTw - 4000);
    EXPECT_EQ(w.optionButtons[SideOption].Caption(), c.left ? "Left" : "Right");
    ExpectFile(With(FileLines(), SideLine, c.left ? "1" : "0"));

    Settle();
    ClickOn(w.optionButtons[SideOption]);
    EXPECT_EQ(w.optionButtons[SideOption].Caption(), c.left ? "Right" : "Left");
    ExpectFile(With(FileLines(), SideLine, c.left ? "0" : "1"));
}

INSTANTIATE_TEST_SUITE_P(Sides, SideRangeTest,
                         ::testing::Values(SideCase{"MinusOne", "-1", true}, SideCase{"Zero", "0", false},
                                           SideCase{"One", "1", true}, SideCase{"Two", "2", true},
                                           SideCase{"Five", "5", true}),
                         [](const auto& info) { return std::string(info.param.name); });


// --- The opening mode and the clock: 0 or anything else ---------------------------------------------

constexpr int ModeLine = 32;

struct ToggleCase {
    const char* name;
    int line;
    const char* value;
    int option;
    const char* caption;  // shown for the value, which the program takes as 1
    const char* switched;  // after a click, which gives 0
};

class ToggleRangeTest : public RangesTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleRangeTest, AnyValueButZeroIsTakenAsOne) {
    const ToggleCase& c = GetParam();
    const Lines file = With(FileLines(), c.line, c.value);
    SettingsWindowProbe w = OpenFile(file);
    EXPECT_EQ(w.optionButtons[c.option].Caption(), c.caption);
    ExpectFile(With(file, c.line, "1"));
    Settle();
    ClickOn(w.optionButtons[c.option]);
    EXPECT_EQ(w.optionButtons[c.option].Caption(), c.switched);
    ExpectFile(With(file, c.line, "0"));
}

INSTANTIATE_TEST_SUITE_P(
    ModeAndClock, ToggleRangeTest,
    ::testing::Values(ToggleCase{"ModeMinusOne", ModeLine, "-1", OpenModeOption, "Click", "Move cursor"},
                      ToggleCase{"ModeTwo", ModeLine, "2", OpenModeOption, "Click", "Move cursor"},
                      ToggleCase{"ClockMinusOne", ClockLine, "-1", ClockOption, "/24", "/12"},
                      ToggleCase{"ClockFive", ClockLine, "5", ClockOption, "/24", "/12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangesTest, AModeBelowZeroOpensTheBarOnAClickOnTheEdge) {
    BarWindow& bar = LoadBarFrom(With(FileLines(), ModeLine, "-1"));
    Hold({0, Hpx / 2}, false, 100);
    Hold({0, Hpx / 2}, true, 400);
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Width(), OpenWidth);
}

TEST_F(RangesTest, AClockFormatBelowZeroShowsTheTwentyFourHourTime) {
    os.clock.now = fake::MakeDateTime(2026, 12, 21, 15, 45);
    LoadBarFrom(With(FileLines(), ClockLine, "-1"));
    os.input.SetCursor(50, Hpx / 2);
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(400);
    EXPECT_EQ(Inside(app.Clock()).time.Caption(), "15:45");
}

}  // namespace
}  // namespace tav
