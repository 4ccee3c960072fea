// The "R" button of a tile row: a copy of the settings as they are in memory, in the row's folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

constexpr int Row = 2;

class ConfigBackupTest : public ConfigTest {
protected:
    ConfigBackupTest() {
        os.files.AddDrive('D');
        os.files.MakeFolder("D:\\Backup");
    }

    // Opens the window with `folder` in the row's folder box, as the settings file holds it.
    SettingsWindowProbe OpenWithFolder(const std::string& folder) {
        SettingsWindowProbe w = Open(RightBar, English, [&](BarSettingsRecord& s) { s.TileFolder[Row] = folder; });
        Settle();
        return w;
    }
};

struct PathCase {
    const char* name;
    const char* folder;
    const char* target;  // where the copy is written; nullptr: nowhere, no write is tried
    bool written;        // false: the write is tried there and fails
};

class ConfigBackupPathTest : public ConfigBackupTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ConfigBackupPathTest, TheCopyGoesToTheFolderWithOneBackslashOrNowhere) {
    const PathCase& c = GetParam();
    SettingsWindowProbe w = OpenWithFolder(c.folder);
    ASSERT_EQ(w.folderBoxes[Row].Text(), c.folder);
    const std::size_t writes = os.files.Writes().size();
    ClickOn(w.backupButtons[Row]);
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(os.files.Writes().size(), writes + (c.target ? 1 : 0));
    if (c.target) {
        EXPECT_EQ(os.files.Writes().back().path, c.target);
        EXPECT_EQ(os.files.Writes().back().succeeded, c.written);
    }
    if (c.written) {
        EXPECT_EQ(os.files.ReadFile(c.target), FileWith(RightBar, {{10, c.folder}}));
        EXPECT_TRUE(os.files.TemporaryFiles(c.target).empty());
    } else {
        EXPECT_FALSE(os.files.Exists("C:\\Tavolin3.txt"));
        EXPECT_FALSE(os.files.Exists("D:\\Tavolin3.txt"));
        EXPECT_FALSE(os.files.Exists("D:\\Missing"));
    }
    // Nothing else changes, and the settings file is not written again.
    EXPECT_EQ(WritesSinceOpening(), 1 + (c.written ? 1 : 0));
    EXPECT_EQ(w.folderBoxes[Row].Text(), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ConfigBackupPathTest,
    ::testing::Values(PathCase{"DriveRoot", "C:\\", "C:\\Tavolin3.txt", true},
                      PathCase{"DriveWithoutBackslash", "C:", "C:\\Tavolin3.txt", true},
                      PathCase{"Folder", "D:\\Backup", "D:\\Backup\\Tavolin3.txt", true},
                      PathCase{"FolderWithBackslash", "D:\\Backup\\", "D:\\Backup\\Tavolin3.txt", true},
                      PathCase{"MissingFolder", "D:\\Missing", "D:\\Missing\\Tavolin3.txt", false},
                      PathCase{"MissingDrive", "E:\\", "E:\\Tavolin3.txt", false},
                      // The fake has no network: the copy is tried on the share and fails.
                      PathCase{"NetworkShare", "\\\\server\\share\\Backup", "\\\\server\\share\\Backup\\Tavolin3.txt",
                               false},
                      // A folder box that is empty or relative would write into the root of the current
                      // drive or into the working folder: no copy.
                      PathCase{"Empty", "", nullptr, false},
                      PathCase{"Relative", "Backup", nullptr, false},
                      PathCase{"RelativeToTheDrivesRoot", "\\Backup", nullptr, false},
                      PathCase{"RelativeOnADrive", "D:Backup", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigBackupTest, ASecondClickReplacesTheCopyWithTheFileAsSavedSince) {
    SettingsWindowProbe w = OpenWithFolder("D:\\Backup");
    ClickOn(w.backupButtons[Row]);
    const std::optional<std::string> first = os.files.ReadFile("D:\\Backup\\Tavolin3.txt");
    ClickOn(w.optionButtons[ClockOption]);
    ClickOn(w.backupButtons[Row]);
    const std::optional<std::string> second = os.files.ReadFile("D:\\Backup\\Tavolin3.txt");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, FileWith(RightBar, {{10, "D:\\Backup"}}));
    EXPECT_EQ(*second, FileWith(RightBar, {{10, "D:\\Backup"}, {34, "1"}}));
    EXPECT_EQ(os.files.Writes().back().path, "D:\\Backup\\Tavolin3.txt");
    EXPECT_TRUE(os.files.TemporaryFiles("D:\\Backup\\Tavolin3.txt").empty());
}

// A copy killed half-way long ago left its temporary file; one written a moment ago may be another
// copy's of the program, under way.
TEST_F(ConfigBackupTest, ACopyRemovesWhatAKilledCopyLeftLongAgoButNotAFreshOne) {
    SettingsWindowProbe w = OpenWithFolder("D:\\Backup");
    os.files.WriteFile("D:\\Backup\\Tavolin3.txt.old.tmp", "half a co");
    os.files.SetSecondsSinceWritten("D:\\Backup\\Tavolin3.txt.old.tmp", 61);
    os.files.WriteFile("D:\\Backup\\Tavolin3.txt.fresh.tmp", "half a co");
    os.files.SetSecondsSinceWritten("D:\\Backup\\Tavolin3.txt.fresh.tmp", 59);
    ClickOn(w.backupButtons[Row]);
    EXPECT_EQ(os.files.ReadFile("D:\\Backup\\Tavolin3.txt"), FileWith(RightBar, {{10, "D:\\Backup"}}));
    EXPECT_FALSE(os.files.Exists("D:\\Backup\\Tavolin3.txt.old.tmp"));
    EXPECT_TRUE(os.files.Exists("D:\\Backup\\Tavolin3.txt.fresh.tmp"));
}

TEST_F(ConfigBackupTest, EachRowWritesIntoItsOwnFolder) {
    SettingsWindowProbe w = OpenWithFolder("D:\\Backup");
    os.files.MakeFolder("C:\\Tiles\\5");
    ClickOn(w.backupButtons[0]);
    EXPECT_FALSE(os.files.Exists("D:\\Backup\\Tavolin3.txt"));
    EXPECT_EQ(os.files.ReadFile("C:\\Tiles\\0\\Tavolin3.txt"), std::nullopt);  // that folder does not exist
    ClickOn(w.optionButtons[CountUp]);  // shows row 5
    ClickOn(w.backupButtons[5]);
    EXPECT_EQ(os.files.ReadFile("C:\\Tiles\\5\\Tavolin3.txt"), FileWith(RightBar, {{10, "D:\\Backup"}, {31, "5"}}));
}

// The copy holds the settings as they are in memory, in the file's form: not what the boxes hold
// since, nor the text of the last save.
TEST_F(ConfigBackupTest, TheCopyHoldsTheSettingsAsTheyAreInMemory) {
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) {
        s.TileFolder[Row] = "D:\\Backup";
        s.OpenSpeed = 50;  // held as 100 from the load on; the load's save wrote 50
    });
    Settle();
    ChildOf(w.nameBoxes[0]).Type("Unsaved");  // no name box was clicked: not stored
    ASSERT_EQ(w.nameBoxes[0].Text(), "Unsaved");
    ClickOn(w.backupButtons[Row]);
    EXPECT_EQ(File(), FileWith(RightBar, {{10, "D:\\Backup"}, {37, "50"}}));
    EXPECT_EQ(os.files.ReadFile("D:\\Backup\\Tavolin3.txt"), FileWith(RightBar, {{10, "D:\\Backup"}, {37, "100"}}));
}

// Where the settings file cannot be saved, the copy still holds the settings as saved last.
TEST_F(ConfigBackupTest, AProgramFolderThatCannotBeWrittenStillGivesTheCopy) {
    os.files.DenyWrites("C:\\Tavolin");
    os.files.SetUserAppDataFolder(std::nullopt);
    SettingsWindowProbe w = OpenWithFolder("D:\\Backup");
    ClickOn(w.optionButtons[ClockOption]);
    ASSERT_EQ(os.dialogs.messages.size(), 1u);  // the load's save, told once for the window
    ClickOn(w.backupButtons[Row]);
    EXPECT_EQ(os.dialogs.messages.size(), 1u);
    EXPECT_EQ(File(), FileWith(RightBar, {{10, "D:\\Backup"}}));
    EXPECT_EQ(os.files.ReadFile("D:\\Backup\\Tavolin3.txt"), FileWith(RightBar, {{10, "D:\\Backup"}, {34, "1"}}));
}

// On a screen so low that the option panel lies over the lower part of the sixth row, that row's
// backup button takes no click on the part still in sight.
TEST_F(ConfigBackupTest, ABackupButtonPartlyUnderTheOptionPanelTakesNoClick) {
    os.desktop.SetScreenSize({Wpx, 620});
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) {
        s.ElementCount = 6;
        s.TileFolder[5] = "D:\\Backup";
    });
    Settle();
    const PointTw button = w.backupButtons[5].FormPosition();
    ASSERT_GT(w.optionsFrame.Top(), button.y + 60);
    ASSERT_LT(w.optionsFrame.Top(), button.y + 375);
    SettingsNative().Click(LeftButton, {DefaultScale.Px(button.x + 187), DefaultScale.Px(button.y + 30)});
    EXPECT_FALSE(os.files.Exists("D:\\Backup\\Tavolin3.txt"));
    // The row above is whole.
    os.files.MakeFolder("C:\\Tiles\\4");
    ClickOn(w.backupButtons[4]);
    EXPECT_TRUE(os.files.Exists("C:\\Tiles\\4\\Tavolin3.txt"));
}

TEST_F(ConfigBackupTest, AFolderThatCannotBeWrittenGetsNoCopyAndNoMessage) {
    os.files.WriteFile("D:\\Backup\\Tavolin3.txt", "earlier copy");
    os.files.DenyWrites("D:\\Backup");
    SettingsWindowProbe w = OpenWithFolder("D:\\Backup");
    ClickOn(w.backupButtons[Row]);
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(os.files.ReadFile("D:\\Backup\\Tavolin3.txt"), "earlier copy");
    EXPECT_FALSE(os.files.Writes().back().succeeded);
}

TEST_F(ConfigBackupTest, TheButtonLooksPressedWhileHeldAndHasItsToolTip) {
    SettingsWindowProbe w = OpenWithFolder("D:\\Backup");
    tav::Label& button = w.backupButtons[Row];
    EXPECT_EQ(button.Caption(), "R");
    EXPECT_EQ(button.ToolTipText(), " Back up the settings here. ");
    EXPECT_EQ(button.Style(), BackStyle::Transparent);
    EXPECT_EQ(button.ForeColor(), 0x00FFFFFFu);
    EXPECT_EQ(button.BackColor(), 0x00FFFFFFu);
    SettingsNative().MouseDown(LeftButton, Centre(button));
    EXPECT_EQ(button.Style(), BackStyle::Opaque);
    EXPECT_EQ(button.ForeColor(), 0x00000000u);
    SettingsNative().MouseUp(LeftButton, Centre(button));
    EXPECT_EQ(button.Style(), BackStyle::Transparent);
    EXPECT_EQ(button.ForeColor(), 0x00FFFFFFu);
    // Over it, the description line is empty.
    MoveOver(w.optionButtons[ClockOption]);
    ASSERT_FALSE(w.descriptionLine.Caption().empty());
    MoveOver(button);
    EXPECT_EQ(w.descriptionLine.Caption(), "");
}

}  // namespace
}  // namespace tav
