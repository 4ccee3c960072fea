// Files and folders dropped on a row, text beyond the ANSI code page, and the close watcher that lets
// a drag from another program reach the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

struct DropCase {
    const char* name;
    bool onFolder;
    std::vector<std::string> paths;
    const char* folder;
    const char* tileName;
};

class ConfigDropTest : public ConfigTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ConfigDropTest, TheLastItemGivesTheRowsFolderAndNameSavedOnce) {
    const DropCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ChildOf(w.nameBoxes[0]).Click();
    ChildOf(w.folderBoxes[0]).Click();
    ChildOf(w.folderBoxes[5]).Focus();
    fake::FakeChild& target = ChildOf(c.onFolder ? w.folderBoxes[3] : w.nameBoxes[3]);
    target.Drop(c.paths);
    EXPECT_EQ(w.folderBoxes[3].Text(), c.folder);
    EXPECT_EQ(w.nameBoxes[3].Text(), c.tileName);
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(BarSettings.TileFolder[3], c.folder);
    EXPECT_EQ(BarSettings.TileName[3], c.tileName);
    EXPECT_EQ(File(), FileWith(RightBar, {{4, c.tileName}, {11, c.folder}}));
    EXPECT_EQ(Inside(CurrentBar()).captions[3].Caption(), c.tileName);
    // A drop on the folder box goes on with the name; one on the name box leaves the focus.
    EXPECT_EQ(ChildOf(w.nameBoxes[3]).Focused(), c.onFolder);
    EXPECT_EQ(ChildOf(w.folderBoxes[5]).Focused(), !c.onFolder);
    if (c.onFolder) { EXPECT_EQ(ChildOf(w.nameBoxes[3]).SelectionStart(), w.nameBoxes[3].Length()); }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, ConfigDropTest,
    ::testing::Values(
        DropCase{"FolderOnName", false, {"C:\\Data\\Music"}, "C:\\Data\\Music", "Music"},
        DropCase{"FolderOnFolder", true, {"C:\\Data\\Music"}, "C:\\Data\\Music", "Music"},
        DropCase{"DriveRoot", false, {"D:\\"}, "D:\\", ""},
        DropCase{"DriveRootOnFolder", true, {"D:\\"}, "D:\\", ""},
        DropCase{"ThreeFiles", false, {"C:\\a\\one.txt", "C:\\b\\two.txt", "C:\\c\\three.txt"}, "C:\\c\\three.txt",
                 "three.txt"},
        DropCase{"ThreeFilesOnFolder", true, {"C:\\a\\one.txt", "C:\\b\\two.txt", "C:\\c\\three.txt"},
                 "C:\\c\\three.txt", "three.txt"},
        DropCase{"TwentyCharacterName", false, {"C:\\Data\\Twenty characters 20"}, "C:\\Data\\Twenty characters 20",
                 "Twenty characters 20"},
        DropCase{"NoBackslash", false, {"Music"}, "Music", "Music"},
        DropCase{"AccentsOfTheCodePage", false, {"C:\\Música"}, "C:\\Música", "Música"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, ADropSavesOnceAlsoWhileNothingIsArmedAndTheBarKeepsItsName) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    const std::string barName = Inside(CurrentBar()).captions[1].Caption();
    ChildOf(w.nameBoxes[1]).Drop({"C:\\x\\a", "C:\\x\\b"});
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(BarSettings.TileName[1], "b");
    EXPECT_EQ(BarSettings.TileFolder[1], "C:\\x\\b");
    EXPECT_EQ(File(), FileWith(RightBar, {{2, "b"}, {9, "C:\\x\\b"}}));
    EXPECT_EQ(Inside(CurrentBar()).captions[1].Caption(), barName);
}

TEST_F(ConfigTest, ADropOnTheFolderPutsTheCaretAfterTheNamesLastCharacter) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ChildOf(w.folderBoxes[2]).Drop({"C:\\Música"});
    EXPECT_TRUE(ChildOf(w.nameBoxes[2]).Focused());
    EXPECT_EQ(ChildOf(w.nameBoxes[2]).SelectionStart(), 6);
    EXPECT_EQ(ChildOf(w.nameBoxes[2]).SelectionLength(), 0);
}

TEST_F(ConfigTest, ADropWithoutFilesChangesNothing) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ChildOf(w.nameBoxes[1]).Drop({});
    EXPECT_EQ(WritesSinceOpening(), 1);
    EXPECT_EQ(w.folderBoxes[1].Text(), "C:\\Tiles\\1");
}

struct AnyTextCase {
    const char* name;
    Interface language;
    int box;            // 0 name, 1 folder, 2 glyph
    const char* pasted;
};

class ConfigAnyTextTest : public ConfigTest, public ::testing::WithParamInterface<AnyTextCase> {};

// The settings file holds any text, so no text is refused for its sake.
TEST_P(ConfigAnyTextTest, TextBeyondTheCodePageIsTakenAndSavedOnce) {
    const AnyTextCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar, c.language);
    Settle();
    TextBox& box = c.box == 0 ? w.nameBoxes[2] : c.box == 1 ? w.folderBoxes[2] : w.glyphBoxes[2];
    ChildOf(w.nameBoxes[0]).Click();
    ChildOf(w.folderBoxes[0]).Click();
    ChildOf(w.glyphBoxes[0]).MouseDown(LeftButton);
    ChildOf(box).SetSelection(0, 100);  // the user selects the whole text
    ChildOf(box).Paste(c.pasted);
    EXPECT_EQ(box.Text(), c.pasted);
    EXPECT_EQ(ChildOf(box).CurrentText(), c.pasted);
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(WritesSinceOpening(), 2);
    const std::string stored = c.box == 0 ? BarSettings.TileName[2] : c.box == 1 ? BarSettings.TileFolder[2]
                                                                                 : BarSettings.TileGlyph[2];
    EXPECT_EQ(stored, c.pasted);
    if (c.box == 0) { EXPECT_EQ(Inside(CurrentBar()).captions[2].Caption(), c.pasted); }
    if (c.box == 2) { EXPECT_EQ(Inside(CurrentBar()).glyphs[2].Caption(), c.pasted); }
}

INSTANTIATE_TEST_SUITE_P(
    Text, ConfigAnyTextTest,
    ::testing::Values(AnyTextCase{"GreekName", English, 0, "Ωmega"}, AnyTextCase{"GreekNameSpanish", Spanish, 0, "Ωmega"},
                      AnyTextCase{"CyrillicFolder", English, 1, "C:\\Музыка"},
                      AnyTextCase{"CjkGlyph", English, 2, "中"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedGlyphCase {
    const char* name;
    const char* typed;
};

class ConfigTypedGlyphTest : public ConfigTest, public ::testing::WithParamInterface<TypedGlyphCase> {};

// A character beyond the BMP comes as one key, as the system's two halves of it make one character.
TEST_P(ConfigTypedGlyphTest, AnyCharacterTypedIsTheGlyphWithOneSave) {
    const TypedGlyphCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    fake::FakeChild& glyph = ChildOf(w.glyphBoxes[4]);
    glyph.MouseDown(LeftButton);
    glyph.Type(c.typed);
    EXPECT_EQ(w.glyphBoxes[4].Text(), c.typed);
    EXPECT_EQ(glyph.CurrentText(), c.typed);
    EXPECT_EQ(glyph.SelectionStart(), 1);
    EXPECT_EQ(BarSettings.TileGlyph[4], c.typed);
    EXPECT_EQ(Inside(CurrentBar()).glyphs[4].Caption(), c.typed);
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(WritesSinceOpening(), 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, ConfigTypedGlyphTest,
                         ::testing::Values(TypedGlyphCase{"Cyrillic", "Ж"}, TypedGlyphCase{"Cjk", "中"},
                                           TypedGlyphCase{"BeyondTheBmp", "😀"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, ADropBeyondTheCodePageIsTaken) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ChildOf(w.folderBoxes[1]).Drop({"C:\\Data\\Music", "C:\\Данные\\Музыка"});
    EXPECT_EQ(w.folderBoxes[1].Text(), "C:\\Данные\\Музыка");
    EXPECT_EQ(w.nameBoxes[1].Text(), "Музыка");
    EXPECT_EQ(BarSettings.TileFolder[1], "C:\\Данные\\Музыка");
    EXPECT_EQ(BarSettings.TileName[1], "Музыка");
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(WritesSinceOpening(), 2);
}

TEST_F(ConfigTest, TheCharactersOfTheCodePageAreTaken) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ChildOf(w.nameBoxes[0]).Click();
    ChildOf(w.nameBoxes[3]).SetSelection(0, 100);
    ChildOf(w.nameBoxes[3]).Paste("Café €5");
    EXPECT_EQ(BarSettings.TileName[3], "Café €5");
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(File(), FileWith(RightBar, {{4, "Café €5"}}));
}

struct WatcherCase {
    const char* name;
    bool pressBeside;
    bool releaseBeside;
    bool closes;
};

class ConfigWatcherTest : public ConfigTest, public ::testing::WithParamInterface<WatcherCase> {};

// Files dragged from another program are pressed beside the window and released over it.
TEST_P(ConfigWatcherTest, OnlyAPressAndReleaseBesideTheWindowClosesIt) {
    const WatcherCase& c = GetParam();
    Open(RightBar);
    Settle();
    const PointPx beside{300, 400};
    for (int attempt = 0; attempt < 3 && app.Settings(); ++attempt) {
        os.input.SetCursor(c.pressBeside ? beside : InsidePoint());
        os.input.SetLeftButton(true);
        os.timers.Advance(250);
        ASSERT_NE(app.Settings(), nullptr);
        os.input.SetCursor(c.releaseBeside ? beside : InsidePoint());
        os.timers.Advance(100);
        os.input.SetLeftButton(false);
        os.timers.Advance(100);
    }
    EXPECT_EQ(app.Settings() == nullptr, c.closes);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ConfigWatcherTest,
                         ::testing::Values(WatcherCase{"Beside", true, true, true},
                                           WatcherCase{"DraggedIn", true, false, false},
                                           WatcherCase{"DraggedOut", false, true, false},
                                           WatcherCase{"Inside", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav
