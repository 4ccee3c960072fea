// The settings window's load on either edge and in either language: its place, its frames, its
// captions, the stored values in its controls, the colour, and the one save while it loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

using ::testing::ElementsAre;

struct LoadCase {
    const char* name;
    int side;
    Interface language;
    // Expected right after the load, before any tick.
    int left, frame1Left, frame2Left, frame3Left, sideLineX;
    const char* title;
    const char* lastFont;
    const char* openMode;
    const char* barSide;
    const char* shutDown;
    const char* colourAll;
    const char* speed;
    const char* description;
};

class ConfigLoadTest : public ConfigTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ConfigLoadTest, PlacesTheWindowAtTheBarsEdgeAndFillsItFromTheSettings) {
    const LoadCase& c = GetParam();
    SettingsWindowProbe w = Open(c.side, c.language);

    EXPECT_EQ(w.window.Left(), c.left);
    EXPECT_EQ(w.window.Width(), 4000);
    EXPECT_EQ(w.window.Top(), -15);
    EXPECT_EQ(w.window.Top() + w.window.Height(), ScreenHeightTw);
    EXPECT_TRUE(w.window.Visible());
    EXPECT_EQ(w.rowsFrame.Left(), c.frame1Left);
    EXPECT_EQ(w.optionsFrame.Left(), c.frame2Left);
    EXPECT_EQ(w.powerFrame.Left(), c.frame3Left);
    EXPECT_EQ(w.rowsFrame.Top(), 1320);
    EXPECT_EQ(w.optionsFrame.Top(), ScreenHeightTw - 3615);
    EXPECT_EQ(w.powerFrame.Top(), ScreenHeightTw - 975);
    EXPECT_EQ(w.sideLine.X1(), c.sideLineX);
    EXPECT_EQ(w.sideLine.X2(), c.sideLineX);
    EXPECT_EQ(w.sideLine.Y2(), w.window.Height());

    EXPECT_EQ(w.title.Caption(), c.title);
    EXPECT_EQ(w.fontList.List(4), c.lastFont);
    EXPECT_EQ(w.fontList.ListCount(), 5);
    EXPECT_EQ(w.optionButtons[OpenModeOption].Caption(), c.openMode);
    EXPECT_EQ(w.optionButtons[ClockOption].Caption(), "/12");
    EXPECT_EQ(w.optionButtons[CountOption].Caption(), "5");
    EXPECT_EQ(w.optionButtons[SideOption].Caption(), c.barSide);
    EXPECT_EQ(w.optionButtons[SpeedOption].Caption(), c.speed);
    EXPECT_EQ(w.optionButtons[StartupOption].Caption(), "No");
    EXPECT_EQ(w.powerButtons[0].Caption(), c.shutDown);
    EXPECT_EQ(w.colourButtons[0].Caption(), c.colourAll);
    EXPECT_EQ(w.descriptionLine.Caption(), c.description);

    // The window colour and the accent lines derived from it.
    EXPECT_EQ(w.window.BackColor(), 0x00B8581Bu);
    EXPECT_EQ(w.optionsFrame.BackColor(), 0x00B8581Bu);
    EXPECT_EQ(w.accentLine.BorderColor(), Rgb(57, 118, 214));
    EXPECT_EQ(w.sideLine.BorderColor(), Rgb(7, 68, 164));
    EXPECT_EQ(w.optionButtons[ClockOption].BackColor(), Rgb(10, 10, 10));
    EXPECT_EQ(w.colourButtons[0].BackColor(), Rgb(47, 24, 1));
    EXPECT_EQ(w.colourButtons[1].BackColor(), Rgb(78, 0, 0));

    // The load starts the bar's fade-out and saves the file once, with the values it holds.
    EXPECT_TRUE(Inside(CurrentBar()).fadeOutTimer.Enabled());
    EXPECT_EQ(WritesSinceOpening(), 1);
    // Nothing changed: the file is written back as it was, byte for byte.
    EXPECT_EQ(File(), FileWith(c.side));
}

INSTANTIATE_TEST_SUITE_P(
    EdgesAndLanguages, ConfigLoadTest,
    ::testing::Values(LoadCase{"RightEnglish", RightBar, English, ConfigTest::ScreenWidthTw - 4000, 1400, 920, 1400, 0,
                               "Configuration", "Other...", "Click", "Right", "Shut down", "All", "0.3 secs", "Description"},
                      LoadCase{"RightSpanish", RightBar, Spanish, ConfigTest::ScreenWidthTw - 4000, 1400, 920, 1400, 0,
                               "Configuración", "Otro...", "Hacer clic", "Derecha", "Apagar", "Todos", "0.3 segs", "Descripción"},
                      LoadCase{"LeftEnglish", LeftBar, English, 0, -200, -800, -200, 5160, "Configuration", "Other...",
                               "Click", "Left", "Shut down", "All", "0.3 secs", "Description"},
                      LoadCase{"LeftSpanish", LeftBar, Spanish, 0, -200, -800, -200, 5160, "Configuración", "Otro...",
                               "Hacer clic", "Izquierda", "Apagar", "Todos", "0.3 segs", "Descripción"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, TheTileRowsAreSystemTextBoxesHoldingTheStoredTiles) {
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) {
        s.TileColor[2] = 0x0000FF00;
        s.TileGlyph[2] = "Ì";
    });
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(ChildOf(w.nameBoxes[i]).CurrentText(), BarSettings.TileName[i]);
        EXPECT_EQ(ChildOf(w.folderBoxes[i]).CurrentText(), "C:\\Tiles\\" + std::to_string(i));
        EXPECT_EQ(ChildOf(w.nameBoxes[i]).Kind(), ChildKind::Edit);
        EXPECT_EQ(ChildOf(w.nameBoxes[i]).Limit(), i == 0 ? 14 : 12);
        EXPECT_EQ(ChildOf(w.glyphBoxes[i]).Limit(), 1);
        EXPECT_EQ(ChildOf(w.swapBoxes[i]).Kind(), ChildKind::CheckBox);
        // White text on the window colour.
        EXPECT_EQ(ChildOf(w.nameBoxes[i]).ForeColor(), 0x00FFFFFFu);
        EXPECT_EQ(ChildOf(w.nameBoxes[i]).BackColor(), 0x00B8581Bu);
        EXPECT_EQ(ChildOf(w.swapBoxes[i]).BackColor(), 0x00B8581Bu);
    }
    fake::FakeChild& glyph = ChildOf(w.glyphBoxes[2]);
    EXPECT_EQ(glyph.CurrentText(), "Ì");
    EXPECT_EQ(glyph.ForeColor(), 0x0000FF00u);
    EXPECT_EQ(glyph.BackColor(), 0x00111111u);
    EXPECT_EQ(glyph.Font(), (FontSpec{"Webdings", 12.75, false, true}));
    EXPECT_EQ(glyph.Alignment(), TextAlign::Center);
    // Rows are placed in the window's pixels: frame left 1400 + 420 twips, frame top 1320 + 840 + 10.
    EXPECT_EQ(ChildOf(w.nameBoxes[1]).Bounds(), (RectPx{121, 145, 189, 23}));
    EXPECT_EQ(ChildOf(w.fontList).Kind(), ChildKind::DropDownList);
    EXPECT_THAT(ChildOf(w.fontList).Items(),
                ElementsAre("Webdings", "Wingdings", "Wingdings 2", "Wingdings 3", "Other..."));
    EXPECT_EQ(ChildOf(w.fontList).SelectedIndex(), 0);
    EXPECT_FALSE(ChildOf(w.fontList).Visible());
    EXPECT_EQ(ChildOf(w.iconList).Columns(), 5);
    EXPECT_EQ(w.iconList.Font().face, "Webdings");
}

TEST_F(ConfigTest, RowsMoveWithTheirFrameAndHideWithIt) {
    SettingsWindowProbe w = Open(LeftBar);
    fake::FakeChild& name = ChildOf(w.nameBoxes[0]);
    EXPECT_EQ(name.Bounds().left, DefaultScale.Px(-200 + 420));
    Settle();
    EXPECT_EQ(name.Bounds().left, DefaultScale.Px(600 + 420));
    EXPECT_TRUE(name.Visible());
    w.rowsFrame.SetVisible(false);
    EXPECT_FALSE(name.Visible());
    w.rowsFrame.SetVisible(true);
    EXPECT_TRUE(name.Visible());
}

struct CountCase {
    int elementCount;
    int frameHeight;
};

class ConfigSizeTest : public ConfigTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ConfigSizeTest, ShowsOneRowMoreThanTheElementCount) {
    const CountCase c = GetParam();
    SettingsWindowProbe w = Open(RightBar, English, [&](BarSettingsRecord& s) { s.ElementCount = c.elementCount; });
    EXPECT_EQ(w.rowsFrame.Height(), c.frameHeight);
    for (int i = 0; i < TileCount; ++i) {
        const bool shown = i <= c.elementCount;
        EXPECT_EQ(w.nameBoxes[i].Visible(), shown) << i;
        EXPECT_EQ(ChildOf(w.folderBoxes[i]).Visible(), shown) << i;
        EXPECT_EQ(w.backupButtons[i].Visible(), shown) << i;
    }
    // Check boxes are not hidden; the frame cuts off those below its height.
    EXPECT_TRUE(w.swapBoxes[TileCount - 1].Visible());
    EXPECT_EQ(ChildOf(w.swapBoxes[TileCount - 1]).Visible(), c.elementCount == TileCount - 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, ConfigSizeTest,
                         ::testing::Values(CountCase{0, 735}, CountCase{1, 1575}, CountCase{4, 4095},
                                           CountCase{6, 5775}));

TEST_F(ConfigTest, OnASmallScreenTheNumberOfElementsCannotChange) {
    os.desktop.SetScreenSize({Wpx, 690});
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) { s.ElementCount = 2; });
    EXPECT_FALSE(w.optionButtons[CountDown].Enabled());
    EXPECT_FALSE(w.optionButtons[CountUp].Enabled());
    Settle();
    ClickOn(w.optionButtons[CountUp]);
    EXPECT_EQ(BarSettings.ElementCount, 2);
}

TEST_F(ConfigTest, TheCustomFontOpensItsBoxAtLoad) {
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) {
        s.IconFontIndex = 4;
        s.IconFontName = "Marlett";
    });
    EXPECT_EQ(w.glyphBoxes[0].Font().face, "Marlett");
    EXPECT_TRUE(w.typedFontFrame.Visible());
    EXPECT_EQ(w.typedFontBox.Text(), "Marlett");
    EXPECT_TRUE(w.closeFrame.Visible());
    EXPECT_EQ(w.closeFrame.Left(), 4440);
    EXPECT_EQ(w.closeFrame.Top(), 360);
    EXPECT_FALSE(w.fontList.Visible());
    EXPECT_EQ(w.lastOption, FontOption);
    EXPECT_EQ(Inside(CurrentBar()).glyphs[0].Font().face, "Marlett");
    // The next option click hides the box.
    Settle();
    ClickOn(w.optionButtons[CountOption]);
    EXPECT_FALSE(w.typedFontFrame.Visible());
    EXPECT_FALSE(w.closeFrame.Visible());
}

TEST_F(ConfigTest, APickedFontIsShownOnTheGlyphsAndTheBarAndSaved) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[FontOption]);
    EXPECT_TRUE(ChildOf(w.fontList).Visible());
    ChildOf(w.fontList).Choose(2);
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(ChildOf(w.glyphBoxes[i]).Font(), (FontSpec{"Wingdings 2", 12.75, false, true}));
        EXPECT_EQ(Inside(CurrentBar()).glyphs[i].Font(), (FontSpec{"Wingdings 2", 38.25, false, true}));
    }
    EXPECT_EQ(BarSettings.IconFontIndex, 2);
    EXPECT_EQ(BarSettings.IconFontName, "Wingdings 2");
    EXPECT_EQ(File(), FileWith(RightBar, {{33, "2"}, {36, "Wingdings 2"}}));
    EXPECT_EQ(WritesSinceOpening(), 2);
}

// Values outside their ranges are brought in.
TEST_F(ConfigTest, AnIconFontIndexOutOfRangeSelectsTheFirstEntry) {
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) { s.IconFontIndex = 9; });
    EXPECT_EQ(w.fontList.ListIndex(), 0);
    EXPECT_EQ(w.glyphBoxes[0].Font().face, "Webdings");
    EXPECT_EQ(BarSettings.IconFontIndex, 0);
    EXPECT_EQ(File(), FileWith(RightBar));
}

TEST_F(ConfigTest, ASpeedBelowTheRangeIsShownAsTheFastestAndSavedSoAtTheNextChange) {
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) { s.OpenSpeed = 50; });
    EXPECT_EQ(w.optionButtons[SpeedOption].Caption(), "0.1 secs");
    EXPECT_EQ(BarSettings.OpenSpeed, 100);
    // The file written while loading still holds the old value.
    EXPECT_EQ(SplitLines(File())[36], "50");
    Settle();
    ClickOn(w.optionButtons[ClockOption]);
    EXPECT_EQ(SplitLines(File())[36], "100");
}

TEST_F(ConfigTest, AnUnwritableFileIsReportedOncePerWindow) {
    os.files.DenyWrites("C:\\Tavolin");
    os.files.SetUserAppDataFolder(std::nullopt);
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ASSERT_EQ(os.dialogs.messages.size(), 1u);
    EXPECT_EQ(os.dialogs.messages[0].title, "Tavolin");
    EXPECT_EQ(os.dialogs.messages[0].icon, MessageIcon::Error);
    ClickOn(w.optionButtons[ClockOption]);
    ClickOn(w.optionButtons[OpenModeOption]);
    EXPECT_EQ(os.dialogs.messages.size(), 1u);
}

// A program folder the user may not write: the window's saves go to the user's own folder, silently.
TEST_F(ConfigTest, AProgramFolderTheUserMayNotWriteSavesInTheUsersFolderSilently) {
    os.files.DenyWrites("C:\\Tavolin");
    SettingsWindowProbe w = Open(RightBar);
    const std::string programFile = File();
    Settle();
    ChildOf(w.nameBoxes[2]).Click();
    ChildOf(w.nameBoxes[2]).Type("Fotos");
    ClickOn(w.optionButtons[ClockOption]);
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(w.nameBoxes[2].Text(), "Fotos");
    const std::string userFile = "C:\\Users\\ana\\AppData\\Roaming\\Tavolin\\Tavolin3.txt";
    EXPECT_EQ(SplitLines(os.files.ReadFile(userFile).value_or(""))[2], "Fotos");
    EXPECT_EQ(File(), programFile);
}

}  // namespace
}  // namespace tav
