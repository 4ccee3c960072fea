#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "fake/FakePlatform.h"
#include "settings/Defaults.h"

namespace tav {
namespace {

using fake::FakePlatform;

const char* const ProgramFile = "C:\\Tavolin\\Tavolin3.txt";
// Where the settings go when the program's folder refuses them.
const char* const UserFolder = "C:\\Users\\ana\\AppData\\Roaming\\Tavolin";
const char* const UserFile = "C:\\Users\\ana\\AppData\\Roaming\\Tavolin\\Tavolin3.txt";
// What a save of the process 0x1F4 writes first.
const char* const TemporaryFile = "C:\\Tavolin\\Tavolin3.txt.1f4-1.tmp";

class SettingsFileTest : public ::testing::Test {
protected:
    // The defaults depend on these three values: the version decides the open mode, the language
    // the captions, and the user name the first caption and the folders. A test that changes one
    // must do so before it calls Defaults().
    void SetUp() override {
        WindowsVersion = 6.1;
        UiLanguage = "ENGLISH";
        UserName = "ana";
    }

    // Clears the record first, so nothing from an earlier case survives, and then fills it in the
    // shared state. The returned value is a copy of what the state already holds.
    BarSettingsRecord Defaults() {
        BarSettings = {};
        ApplyEarlyDefaults(state);
        ApplyTileAndColorDefaults(state);
        return BarSettings;
    }

    static std::string Lines(std::initializer_list<std::string> lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\r\n";
        return text;
    }

    // The lines of the example file: an English Windows 6.1 system, the user ana, the right edge
    // chosen, each glyph "Ì" as `glyph` gives it.
    static std::vector<std::string> ExampleLines(const std::string& glyph = "\xCC") {
        std::vector<std::string> lines = {"ana", "Documents", "Pictures", "Music", "Videos", "Empty", "Empty",
                                          "C:\\Users\\ana", "C:\\Users\\ana\\Documents",
                                          "C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Music",
                                          "C:\\Users\\ana\\Videos", "C:\\", "C:\\"};
        for (int i = 0; i < 7; ++i) lines.push_back("16777215");
        lines.insert(lines.end(), {"12081179", "0"});
        for (int i = 0; i < 7; ++i) lines.push_back(glyph);
        lines.insert(lines.end(), {"4", "0", "0", "0", "0", "Webdings", "300", "0", "15759390"});
        return lines;
    }

    // Lines ended by CR LF.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\r\n";
        return text;
    }

    // The example file in the ANSI code page, with line n (from 1) replaced by `line` when given.
    static std::string ExampleFile(int n = 0, const std::string& line = "") {
        std::vector<std::string> lines = ExampleLines();
        // Line numbers count from 1 and the vector from 0. The default n of 0 leaves the example
        // unchanged.
        if (n > 0) lines[n - 1] = line;
        return Joined(lines);
    }

    // `count` lines holding `value`, except line 24 (the first glyph), which holds "&".
    static std::string NumberedFile(int count, const std::string& value) {
        // The lone "&" shows whether the reader reached its ampersand step: a complete read turns
        // it into "&&", while a read that stops early leaves it as it is.
        std::string text;
        for (int line = 1; line <= count; ++line) text += (line == 24 ? "&" : value) + "\r\n";
        return text;
    }

    FakePlatform fp;
    // The state the reader and the writer are handed, under the names the windows use.
    SharedState state;
    // These are references into the state, so a change made through them is what SaveSettings and
    // ReadSettingsFile see.
    BarSettingsRecord& BarSettings = state.BarSettings;
    double& WindowsVersion = state.WindowsVersion;
    std::string& UiLanguage = state.UiLanguage;
    std::string& UserName = state.UserName;
};

TEST_F(SettingsFileTest, WritesTheExampleFileOfAnEnglishWindows61User) {
    // No file exists yet, so this also covers the first save of a new installation.
    BarSettings = Defaults();
    SaveSettings(fp.platform(), state);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), ExampleFile());
    EXPECT_TRUE(fp.dialogs.messages.empty());
}

struct WrittenFormCase {
    const char* what;
    const char* userName;
    void (*change)(BarSettingsRecord&);
    std::string file;  // the bytes written
};

const std::string Utf8Mark = "\xEF\xBB\xBF";

// Text the ANSI code page cannot hold exactly makes the whole file UTF-8 after its byte-order mark.
TEST_F(SettingsFileTest, TheFileIsAnsiWhereEveryLineConvertsExactlyAndElseUtf8WithItsMark) {
    auto utf8 = [](std::vector<std::string> lines) { return Utf8Mark + Joined(lines); };
    auto changed = [](std::vector<std::string> lines, std::initializer_list<std::pair<int, std::string>> changes) {
        for (const auto& [n, line] : changes) lines[n - 1] = line;
        return lines;
    };
    const std::vector<std::string> utf8Lines = ExampleLines("\xC3\x8C");  // "Ì"
    const WrittenFormCase cases[] = {
        {"ANSI text", "ana",
         [](BarSettingsRecord& s) {
             s.TileName[0] = "M\xC3\xBAsica";       // "Música"
             s.TileGlyph[1] = "\xE2\x82\xAC";       // "€", byte 0x80
             s.TileFolder[2] = "C:\\\xC2\x81";    // U+0081, the undefined byte 0x81
         },
         Joined(changed(ExampleLines(), {{1, "M\xFAsica"}, {25, "\x80"}, {10, "C:\\\x81"}}))},
        {"a caption beyond the code page", "ana", [](BarSettingsRecord& s) { s.TileName[0] = "\xCE\xA9mega"; },
         utf8(changed(utf8Lines, {{1, "\xCE\xA9mega"}}))},
        {"a user name beyond the code page, in the default folders", "\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F",
         [](BarSettingsRecord&) {},
         utf8(changed(utf8Lines, {{1, "\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F"},
                                  {8, "C:\\Users\\\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F"},
                                  {9, "C:\\Users\\\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F\\Documents"},
                                  {10, "C:\\Users\\\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F\\Pictures"},
                                  {11, "C:\\Users\\\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F\\Music"},
                                  {12, "C:\\Users\\\xD0\x94\xD0\xB0\xD1\x80\xD1\x8C\xD1\x8F\\Videos"}}))},
        {"a typed font name beyond the code page", "ana",
         [](BarSettingsRecord& s) { s.IconFontName = "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91"; },
         utf8(changed(utf8Lines, {{36, "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91"}}))},
        {"a glyph beyond the basic plane", "ana", [](BarSettingsRecord& s) { s.TileGlyph[6] = "\xF0\x9D\x84\x9E"; },
         utf8(changed(utf8Lines, {{30, "\xF0\x9D\x84\x9E"}}))},
        // Neighbouring numbers differ, so that two fields written in each other's place show.
        {"each number on its own line", "ana",
         [](BarSettingsRecord& s) {
             for (int i = 0; i < TileCount; ++i) s.TileColor[i] = i + 1;
             s.ElementCount = 3;
             s.OpenMode = 1;
             s.IconFontIndex = 2;
             s.ReservedSetting = 7;
             s.OpenSpeed = 400;
             s.StartWithWindows = 1;
         },
         Joined(changed(ExampleLines(), {{15, "1"}, {16, "2"}, {17, "3"}, {18, "4"}, {19, "5"}, {20, "6"}, {21, "7"},
                                         {31, "3"}, {32, "1"}, {33, "2"}, {35, "7"}, {37, "400"}, {38, "1"}}))},
        // a best fit would give "a": not exact either
        {"a letter the code page holds only without its mark", "ana",
         [](BarSettingsRecord& s) { s.TileName[3] = "\xC4\x81"; }, utf8(changed(utf8Lines, {{4, "\xC4\x81"}}))},
        // "É" and a no-break space are C9 A0 in the code page, which UTF-8 reads as one letter, "ɠ"
        {"ANSI bytes that would read back as UTF-8", "ana",
         [](BarSettingsRecord& s) {
             s.TileName[0] = "JOS\xC3\x89\xC2\xA0LUIS";
             for (std::string& glyph : s.TileGlyph) glyph = "A";
         },
         utf8(changed(ExampleLines("A"), {{1, "JOS\xC3\x89\xC2\xA0LUIS"}}))},
        {"the same bytes beside a glyph byte that is not UTF-8", "ana",
         [](BarSettingsRecord& s) { s.TileName[0] = "JOS\xC3\x89\xC2\xA0LUIS"; },
         Joined(changed(ExampleLines(), {{1, "JOS\xC9\xA0LUIS"}}))},
        {"ANSI bytes that begin as the mark does", "ana",
         [](BarSettingsRecord& s) { s.TileName[0] = "\xC3\xAF\xC2\xBB\xC2\xBFStart"; },  // "ï»¿Start"
         utf8(changed(utf8Lines, {{1, "\xC3\xAF\xC2\xBB\xC2\xBFStart"}}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform os;
        UserName = c.userName;
        BarSettings = Defaults();
        c.change(BarSettings);
        const BarSettingsRecord saved = BarSettings;
        SaveSettings(os.platform(), state);
        EXPECT_EQ(os.files.ReadFile(ProgramFile), c.file);
        EXPECT_TRUE(os.dialogs.messages.empty());
        BarSettings = {};
        EXPECT_EQ(ReadSettingsFile(os.files, os.locale, state), ReadOutcome::Complete);
        EXPECT_EQ(BarSettings, saved);
    }
}

// With "Use Unicode UTF-8" the ANSI form of any text beyond ASCII is UTF-8 without the mark, which the
// rule reads back only by its bytes: the file goes out with the mark instead.
TEST_F(SettingsFileTest, WhereTheAnsiCodePageIsUtf8TheFileIsUtf8WithItsMarkOrPlainAscii) {
    fp.locale.utf8CodePage = true;
    BarSettings = Defaults();
    const BarSettingsRecord defaults = BarSettings;
    SaveSettings(fp.platform(), state);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), Utf8Mark + Joined(ExampleLines("\xC3\x8C")));
    BarSettings = {};
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings, defaults);

    for (std::string& glyph : BarSettings.TileGlyph) glyph = "A";
    SaveSettings(fp.platform(), state);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), Joined(ExampleLines("A")));
    EXPECT_TRUE(fp.dialogs.messages.empty());
}

TEST_F(SettingsFileTest, AUtf8FileThatNeedsUtf8IsSavedBackByteForByte) {
    std::vector<std::string> lines = ExampleLines("\xC3\x8C");
    lines[0] = "\xCE\xA9mega";
    lines[35] = "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91";
    const std::string file = Utf8Mark + Joined(lines);
    fp.files.WriteFile(ProgramFile, file);
    BarSettings = Defaults();
    ASSERT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings.TileName[0], "\xCE\xA9mega");
    SaveSettings(fp.platform(), state);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), file);
}

TEST_F(SettingsFileTest, AWrittenFileReadsBackTheSameIncludingAmpersandsAndAccents) {
    BarSettings = Defaults();
    BarSettings.TileName[2] = "Imágenes & más";
    // A complete read turns a glyph line "&" into "&&". A glyph that is already "&&" must come
    // back unchanged and not grow with each save.
    BarSettings.TileGlyph[3] = "&&";
    BarSettings.TileGlyph[4] = "\xE2\x82\xAC";  // the euro sign, byte 0x80 in the file
    BarSettings.TileColor[5] = 255;
    BarSettings.BarSide = 1;
    // A fraction that is exact in binary, so the comparison is exact; rounding on the way would
    // show.
    BarSettings.ReservedSetting = 2.25;
    BarSettings.StartWithWindows = 1;
    BarSettings.OpenSpeed = 700;
    const BarSettingsRecord saved = BarSettings;
    SaveSettings(fp.platform(), state);

    BarSettings = {};
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings, saved);
}

TEST_F(SettingsFileTest, LineBreaksInsideTextFieldsBecomeSpacesSoTheFileKeepsItsLines) {
    BarSettings = Defaults();
    // CR and LF are replaced one for one, which gives two spaces here and one in the folder below.
    // A break left in the text would push later fields down a line, and the reader finds fields by
    // line number.
    BarSettings.TileName[0] = "two\r\nlines";
    BarSettings.TileFolder[1] = "C:\\a\nb";
    SaveSettings(fp.platform(), state);
    const auto lines = SplitLines(*fp.files.ReadFile(ProgramFile));
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[0], "two  lines");
    EXPECT_EQ(lines[8], "C:\\a b");
    EXPECT_EQ(lines[38], "15759390");
}

// Each text is written line by line whatever its length: in the code page where it is ASCII or holds
// only characters the code page has, its line breaks anywhere made spaces.
TEST_F(SettingsFileTest, LongTextsAreWrittenWholeInTheCodePageWithTheirLineBreaksMadeSpaces) {
    const std::string middle(100000, 'x');
    BarSettings = Defaults();
    BarSettings.TileName[0] = "\r" + middle + "\n" + middle + "\r\n";
    BarSettings.TileFolder[0] = "C:\\M\xC3\xBAsica\\" + middle;  // "Música"
    const BarSettingsRecord saved = BarSettings;
    SaveSettings(fp.platform(), state);
    std::vector<std::string> lines = ExampleLines();
    lines[0] = " " + middle + " " + middle + "  ";
    lines[7] = "C:\\M\xFAsica\\" + middle;
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), Joined(lines));
    BarSettings = {};
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings.TileName[0], " " + middle + " " + middle + "  ");
    EXPECT_EQ(BarSettings.TileFolder[0], saved.TileFolder[0]);
}

// Only the file's first 39 lines are settings; the lines after them are not taken, though the file as
// a whole still decides between ANSI and UTF-8.
TEST_F(SettingsFileTest, AFileThatRunsOnReadsAsItsFirstLinesAndIsTakenForAnsiOrUtf8Whole) {
    struct Case {
        const char* what;
        std::string firstLine;
        std::string after;  // the lines after the 39th
        const char* name;   // TileName(0) as read
    };
    std::string manyLines;
    for (int n = 0; n < 10000; ++n) manyLines += "C:\\Users\\ana\\Letters " + std::to_string(n) + "\r\n";
    const Case cases[] = {
        {"ten thousand lines more", "Music", manyLines, "Music"},
        {"a line break of its own kind after them", "Music", "\r\r\n\n7\r", "Music"},
        {"UTF-8 after UTF-8", "M\xC3\xBAsica", manyLines + "Caf\xC3\xA9\r\n", "M\xC3\xBAsica"},
        // one byte that cannot be UTF-8, even far past the settings, makes the whole file ANSI
        {"an ANSI byte after UTF-8", "M\xC3\xBAsica", manyLines + "Caf\xE9\r\n", "M\xC3\x83\xC2\xBAsica"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = ExampleLines("A");
        lines[0] = c.firstLine;
        fp.files.WriteFile(ProgramFile, Joined(lines) + c.after);
        BarSettings = {};
        EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
        EXPECT_EQ(BarSettings.TileName[0], c.name);
        EXPECT_EQ(BarSettings.TileFolder[6], "C:\\");
        EXPECT_EQ(BarSettings.LogoColor, 15759390);
    }
}

TEST_F(SettingsFileTest, SplitsAtCrLfAndCrAloneButKeepsALoneLf) {
    // CR LF ends "a", the lone CR ends "b", and the lone LF stays inside "c\nd". The final CR LF
    // closes the last line without adding an empty one.
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd\r\n"), (std::vector<std::string>{"a", "b", "c\nd"}));
    EXPECT_EQ(SplitLines("last"), (std::vector<std::string>{"last"}));
    EXPECT_TRUE(SplitLines("").empty());
}

TEST_F(SettingsFileTest, ReadsNumbersByTheirLineRules) {
    std::string text;
    for (int i = 0; i < 14; ++i) text += "x\r\n";
    // "1 6" joins to 16, and "abc" and the empty line give 0. The -1 is outside the colour range
    // and becomes white. The last value, 3, is the bar side and is reduced to 1.
    text += Lines({"&HFF", "12abc", "1 6", "abc", "", "-1", "7", "99", "3"});  // lines 15-23
    for (int i = 0; i < 7; ++i) text += "&\r\n";
    text += Lines({"2.5", "1", "4", "1", "1.5", "Marlett", "500", "1.5", "255"});  // lines 31-39
    fp.files.WriteFile(ProgramFile, text);
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    const auto& s = BarSettings;
    // A number that is no colour stands for white, a tile's colour in a new installation.
    EXPECT_EQ(s.TileColor, (std::array<std::int32_t, 7>{255, 12, 16, 0, 0, 0x00FFFFFF, 7}));
    EXPECT_EQ(s.ConfigBackColor, 99);
    EXPECT_EQ(s.BarSide, 1);  // any side but 0 is the left edge
    EXPECT_EQ(s.TileGlyph[0], "&&");
    EXPECT_EQ(s.ElementCount, 2);
    EXPECT_EQ(s.OpenMode, 1);
    EXPECT_EQ(s.IconFontIndex, 4);
    EXPECT_EQ(s.ReservedSetting, 1.5);
    EXPECT_EQ(s.IconFontName, "Marlett");
    EXPECT_EQ(s.OpenSpeed, 500);
    EXPECT_EQ(s.StartWithWindows, 2);
    EXPECT_EQ(s.LogoColor, 255);
}

TEST_F(SettingsFileTest, AnEmptyFileCountsAsPresentAndStopsAtLine38) {
    BarSettings = Defaults();
    BarSettings.StartWithWindows = 1;
    // The file exists but has no lines. That must not count as a missing file, which would leave
    // the record untouched.
    fp.files.WriteFile(ProgramFile, "");
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::StoppedAtLine38);
    EXPECT_EQ(BarSettings.TileName[0], "");
    EXPECT_EQ(BarSettings.TileColor[0], 0);
    EXPECT_EQ(BarSettings.ElementCount, 0);
    EXPECT_EQ(BarSettings.StartWithWindows, 1);
    EXPECT_EQ(BarSettings.LogoColor, 0x00F0781E);
    EXPECT_EQ(BarSettings.OpenMode, 0);  // the default of Windows 6.1
    EXPECT_EQ(BarSettings.OpenSpeed, 300);  // no number: the delay in effect stays
}

TEST_F(SettingsFileTest, AnOlderFileOf31LinesKeepsTheNewerFieldsAndTheVersionsOpenMode) {
    // Set before Defaults() so that the version's open mode is 1 here, against 0 under Windows
    // 6.1.
    WindowsVersion = 10.0;
    BarSettings = Defaults();
    BarSettings.LogoColor = 42;
    fp.files.WriteFile(ProgramFile, NumberedFile(31, "6"));
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::StoppedAtLine38);
    EXPECT_EQ(BarSettings.TileGlyph[0], "&");  // the ampersand step is skipped on this path
    EXPECT_EQ(BarSettings.ElementCount, 6);
    EXPECT_EQ(BarSettings.IconFontName, "");
    EXPECT_EQ(BarSettings.OpenSpeed, 300);
    EXPECT_EQ(BarSettings.LogoColor, 42);
    EXPECT_EQ(BarSettings.OpenMode, 1);
}

TEST_F(SettingsFileTest, AnUnreadableLine39KeepsOnlyTheLogoColour) {
    BarSettings = Defaults();
    BarSettings.LogoColor = 42;
    fp.files.WriteFile(ProgramFile, NumberedFile(38, "1") + "blue\r\n");
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::StoppedAtLine39);
    EXPECT_EQ(BarSettings.TileGlyph[0], "&");
    EXPECT_EQ(BarSettings.StartWithWindows, 1);
    EXPECT_EQ(BarSettings.LogoColor, 42);
    EXPECT_EQ(BarSettings.OpenMode, 0);
}

TEST_F(SettingsFileTest, WithNoFileAnywhereNothingIsRead) {
    BarSettings = Defaults();
    const BarSettingsRecord before = BarSettings;
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::NoFile);
    EXPECT_EQ(BarSettings, before);
    // A search that finds nothing must not create the file either.
    EXPECT_FALSE(fp.files.Exists(ProgramFile));
}

TEST_F(SettingsFileTest, TheOldProgramFilesCopyIsTakenOnceWithCrLfLineEnds) {
    // The lone CR counts as a line end, so the copy has two lines and is written with CR LF after
    // each. The original stays where it was.
    fp.files.WriteFile(OldSettingsPath, "Old\rCaption\r\n");
    EXPECT_NE(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::NoFile);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), "Old\r\nCaption\r\n");
    EXPECT_EQ(BarSettings.TileName[1], "Caption");
    EXPECT_TRUE(fp.files.Exists(OldSettingsPath));

    // Once the program folder has its own file, that one is read and later changes to the old copy
    // have no effect.
    fp.files.WriteFile(OldSettingsPath, "Newer\r\n");
    (void)ReadSettingsFile(fp.files, fp.locale, state);
    EXPECT_EQ(BarSettings.TileName[0], "Old");
}

TEST_F(SettingsFileTest, AFailedCopyLeavesNoPartialFile) {
    fp.files.WriteFile(OldSettingsPath, "Old\r\n");
    fp.files.DenyWrites("C:\\Tavolin");
    fp.files.DenyWrites("C:\\Users");
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::NoFile);
    EXPECT_FALSE(fp.files.Exists(ProgramFile));
    EXPECT_FALSE(fp.files.Exists(UserFolder));
}

TEST_F(SettingsFileTest, TheOldFileComesIntoTheUsersFolderWhereTheProgramsRefusesIt) {
    fp.files.WriteFile(OldSettingsPath, "Old\nline\r\nCaption");
    fp.files.DenyWrites("C:\\Tavolin");
    ASSERT_NE(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::NoFile);
    EXPECT_EQ(BarSettings.TileName[0], "Old\nline");
    EXPECT_EQ(fp.files.ReadFile(UserFile), "Old\nline\r\nCaption\r\n");
    EXPECT_FALSE(fp.files.Exists(ProgramFile));
}

struct FailedSaveCase {
    const char* what;
    const char* language;
    void (*arrange)(fake::FakeFiles&);
    const char* message;
};

const char* const WriteProtected = "Unable to save configuration, make sure 'C:\\Tavolin' is not write-protected.";

// The program's folder refuses the save, and the system tells no folder of the user's to take it.
void RefusedWithNoUserFolder(fake::FakeFiles& files) {
    files.DenyWrites("C:\\Tavolin");
    files.SetUserAppDataFolder(std::nullopt);
}
const char* const DiskFull = "Unable to save configuration, the disk of 'C:\\Tavolin' is full.";

// A save longer than the file it replaces, which a write in place would cut at the file's size.
TEST_F(SettingsFileTest, AFailedSaveSaysWhyInTheLanguageAndKeepsTheOldFileWhole) {
    const FailedSaveCase cases[] = {
        {"a write-protected folder, and no folder of the user's", "ENGLISH", RefusedWithNoUserFolder, WriteProtected},
        {"a write-protected folder, and no folder of the user's", "SPANISH", RefusedWithNoUserFolder,
         "No se puede guardar la configuración, revise que 'C:\\Tavolin' no esté protegido contra escritura."},
        {"a full disk", "ENGLISH", [](fake::FakeFiles& f) { f.FillDisk(); }, DiskFull},
        {"a folder that ransomware protection guards", "ENGLISH",
         [](fake::FakeFiles& f) { f.ProtectFolder("C:\\Tavolin"); },
         "Unable to save configuration: Windows refused to write to 'C:\\Tavolin'. Ransomware protection (Controlled "
         "folder access) may be blocking Tavolin there: allow Tavolin through it, or move the Tavolin folder to "
         "another place."},
        {"a folder that ransomware protection guards", "SPANISH",
         [](fake::FakeFiles& f) { f.ProtectFolder("C:\\Tavolin"); },
         "No se puede guardar la configuración: Windows no permitió escribir en 'C:\\Tavolin'. Puede que la protección "
         "contra ransomware (Acceso controlado a carpetas) bloquee a Tavolin ahí: permita Tavolin en ella o mueva la "
         "carpeta de Tavolin a otro lugar."},
        {"a full disk", "SPANISH", [](fake::FakeFiles& f) { f.FillDisk(); },
         "No se puede guardar la configuración, el disco de 'C:\\Tavolin' está lleno."},
        {"a full disk with free file entries", "ENGLISH", [](fake::FakeFiles& f) { f.FillDisk(true); }, DiskFull},
        {"a full disk under a folder that takes no new files", "ENGLISH",
         [](fake::FakeFiles& f) {
             f.DenyNewFiles("C:\\Tavolin");
             f.FillDisk();
         },
         DiskFull},
        {"a medium gone half-way through a write in place", "ENGLISH",
         [](fake::FakeFiles& f) {
             f.DenyNewFiles("C:\\Tavolin");
             f.FailNextWriteAfter(20);
         },
         WriteProtected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.language);
        FakePlatform os;
        os.files.WriteFile(ProgramFile, "old contents\r\n");
        c.arrange(os.files);
        UiLanguage = c.language;
        BarSettings = Defaults();
        SaveSettings(os.platform(), state);
        ASSERT_EQ(os.dialogs.messages.size(), 1u);
        EXPECT_EQ(os.dialogs.messages[0].text, c.message);
        EXPECT_EQ(os.dialogs.messages[0].title, "Tavolin");
        EXPECT_EQ(os.dialogs.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(os.files.ReadFile(ProgramFile), "old contents\r\n");
        EXPECT_TRUE(os.files.TemporaryFiles(ProgramFile).empty());
        EXPECT_EQ(BarSettings.TileName[1], c.language == std::string("ENGLISH") ? "Documents" : "Documentos");
    }
}

// A disk that fills up or a medium pulled out while the file is written, at every byte of it.
TEST_F(SettingsFileTest, ASaveThatFailsHalfWayKeepsThePreviousFileWholeAndSaysSoOnce) {
    BarSettings = Defaults();
    SaveSettings(fp.platform(), state);
    const std::string previous = *fp.files.ReadFile(ProgramFile);
    BarSettings.TileName[0] = "A caption that was never saved";
    BarSettings.BarSide = 1;
    std::vector<std::string> nextLines = ExampleLines();
    nextLines[0] = "A caption that was never saved";
    nextLines[22] = "1";
    const std::string next = Joined(nextLines);
    for (std::size_t n = 0; n <= next.size(); ++n) {
        SCOPED_TRACE(n);
        fp.dialogs.messages.clear();
        fp.files.FailNextWriteAfter(n);
        SaveSettings(fp.platform(), state);
        ASSERT_EQ(fp.files.ReadFile(ProgramFile), previous);
        ASSERT_TRUE(fp.files.TemporaryFiles(ProgramFile).empty());
        ASSERT_EQ(fp.dialogs.messages.size(), 1u);
        EXPECT_EQ(fp.dialogs.messages[0].text,
                  "Unable to save configuration, make sure 'C:\\Tavolin' is not write-protected.");
        EXPECT_EQ(BarSettings.TileName[0], "A caption that was never saved");
    }
    // The next save that goes through writes the new file.
    fp.dialogs.messages.clear();
    SaveSettings(fp.platform(), state);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), next);
    EXPECT_TRUE(fp.dialogs.messages.empty());
}

// What a save meets where the settings file should be, and what stays there.
TEST_F(SettingsFileTest, ASaveThatCannotReplaceTheFileLeavesWhatIsThere) {
    struct Case {
        const char* what;
        void (*arrange)(fake::FakeFiles&);
        bool folder;  // a folder has the file's name
    };
    const Case cases[] = {
        {"a read-only settings file", [](fake::FakeFiles& f) {
             f.WriteFile(ProgramFile, "old contents\r\n");
             f.SetReadOnly(ProgramFile);
         }, false},
        {"a folder named like the settings file", [](fake::FakeFiles& f) { f.MakeFolder(ProgramFile); }, true},
        {"a program folder that does not exist", [](fake::FakeFiles& f) { f.SetProgramFolder("C:\\Gone"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform os;
        c.arrange(os.files);
        const auto before = os.files.ReadFile(SettingsFilePath(os.files));
        BarSettings = Defaults();
        SaveSettings(os.platform(), state);
        EXPECT_EQ(os.dialogs.messages.size(), 1u);
        EXPECT_EQ(os.files.ReadFile(SettingsFilePath(os.files)), before);
        EXPECT_EQ(os.files.Attributes(SettingsFilePath(os.files)) == fake::FakeFiles::DirectoryAttribute, c.folder);
        EXPECT_TRUE(os.files.TemporaryFiles(SettingsFilePath(os.files)).empty());
    }
}

TEST_F(SettingsFileTest, InAFolderThatTakesNoNewFilesTheWritableFileIsSavedInPlace) {
    fp.files.WriteFile(ProgramFile, "old contents\r\n");
    fp.files.DenyNewFiles("C:\\Tavolin");
    BarSettings = Defaults();
    BarSettings.TileName[0] = "Saved";
    SaveSettings(fp.platform(), state);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_EQ(SplitLines(*fp.files.ReadFile(ProgramFile))[0], "Saved");
    EXPECT_TRUE(fp.files.TemporaryFiles(ProgramFile).empty());
}

TEST_F(SettingsFileTest, InAFolderThatTakesNoNewFilesAMissingFileGoesToTheUsersFolder) {
    fp.files.DenyNewFiles("C:\\Tavolin");
    BarSettings = Defaults();
    SaveSettings(fp.platform(), state);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_FALSE(fp.files.Exists(ProgramFile));
    EXPECT_EQ(fp.files.ReadFile(UserFile), SettingsText(BarSettings, fp.locale));
}

// Where the program's folder refuses the settings for want of rights, they live in the user's own
// folder from then on, silently; any other failure is told as it is, and a folder the user may write
// keeps the file beside the program.
TEST_F(SettingsFileTest, SettingsTheProgramsFolderRefusesLiveInTheUsersFolder) {
    struct Case {
        const char* what;
        void (*arrange)(fake::FakeFiles&);
        const char* savedIn;  // where the save is; none when it failed
        const char* message;  // none when the save says nothing
    };
    const Case cases[] = {
        {"a folder the user may write", [](fake::FakeFiles&) {}, ProgramFile, nullptr},
        {"a folder the user may not write", [](fake::FakeFiles& f) { f.DenyWrites("C:\\Tavolin"); }, UserFile,
         nullptr},
        {"the user's folder made already", [](fake::FakeFiles& f) {
             f.DenyWrites("C:\\Tavolin");
             f.MakeFolder(UserFolder);
         }, UserFile, nullptr},
        {"a folder that takes no new file, the file read-only", [](fake::FakeFiles& f) {
             f.WriteFile(ProgramFile, "old contents\r\n");
             f.SetReadOnly(ProgramFile);
             f.DenyNewFiles("C:\\Tavolin");
         }, UserFile, nullptr},
        {"a full disk", [](fake::FakeFiles& f) { f.FillDisk(); }, nullptr, DiskFull},
        {"ransomware protection", [](fake::FakeFiles& f) { f.ProtectFolder("C:\\Tavolin"); }, nullptr,
         "Unable to save configuration: Windows refused to write to 'C:\\Tavolin'. Ransomware protection (Controlled "
         "folder access) may be blocking Tavolin there: allow Tavolin through it, or move the Tavolin folder to "
         "another place."},
        {"a read-only file in a folder the user may write", [](fake::FakeFiles& f) {
             f.WriteFile(ProgramFile, "old contents\r\n");
             f.SetReadOnly(ProgramFile);
         }, nullptr, WriteProtected},
        {"the user's folder refused too", [](fake::FakeFiles& f) {
             f.DenyWrites("C:\\Tavolin");
             f.DenyWrites("C:\\Users\\ana\\AppData");
         }, nullptr,
         "Unable to save configuration, make sure 'C:\\Users\\ana\\AppData\\Roaming\\Tavolin' is not "
         "write-protected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform os;
        c.arrange(os.files);
        BarSettings = Defaults();
        BarSettings.TileName[0] = "Saved";
        SaveSettings(os.platform(), state);
        if (c.message) {
            ASSERT_EQ(os.dialogs.messages.size(), 1u);
            EXPECT_EQ(os.dialogs.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(os.dialogs.messages.empty());
        }
        for (const char* path : {ProgramFile, UserFile}) {
            const bool saved = c.savedIn && std::string(c.savedIn) == path;
            EXPECT_EQ(os.files.ReadFile(path) == SettingsText(BarSettings, os.locale), saved) << path;
        }
        if (c.savedIn) {
            EXPECT_EQ(SettingsFilePath(os.files), c.savedIn);
        }
    }
}

// Once in the user's folder, the settings are read from there and saved there: the program's folder
// is not tried again, and what it holds stays as it was, until the file is moved back beside the program.
TEST_F(SettingsFileTest, TheUsersFileIsReadAndSavedFromThenOnUntilMovedBack) {
    fp.files.WriteFile(ProgramFile, Joined(ExampleLines()));
    fp.files.DenyWrites("C:\\Tavolin");
    ASSERT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    BarSettings.TileName[0] = "First";
    SaveSettings(fp.platform(), state);
    BarSettings.TileName[0] = "Second";
    SaveSettings(fp.platform(), state);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), Joined(ExampleLines()));
    const auto triedInProgramFolder = std::count_if(fp.files.Writes().begin(), fp.files.Writes().end(),
                                                    [](const auto& w) { return w.path == ProgramFile; });
    EXPECT_EQ(triedInProgramFolder, 1);

    BarSettings = Defaults();
    ASSERT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings.TileName[0], "Second");

    // Moved back into a folder the user may now write: portable again.
    FakePlatform moved;
    moved.files.WriteFile(ProgramFile, *fp.files.ReadFile(UserFile));
    ASSERT_EQ(ReadSettingsFile(moved.files, moved.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings.TileName[0], "Second");
    BarSettings.TileName[0] = "Third";
    SaveSettings(moved.platform(), state);
    EXPECT_EQ(SplitLines(*moved.files.ReadFile(ProgramFile))[0], "Third");
    EXPECT_FALSE(moved.files.Exists(UserFolder));
}

// A save killed in the user's folder, before its first file there took its name, is settled as beside the program.
TEST_F(SettingsFileTest, AKilledFirstSaveInTheUsersFolderIsSettled) {
    const std::string temporary = std::string(UserFile) + ".1f4-1.tmp";
    fp.files.WriteFile(temporary, NumberedFile(39, "1"));
    SettleKilledSave(fp.files);
    EXPECT_EQ(fp.files.ReadFile(UserFile), NumberedFile(39, "1"));
    EXPECT_EQ(SettingsFilePath(fp.files), UserFile);
    EXPECT_FALSE(fp.files.Exists(ProgramFile));
}

// What saves killed after making their temporary files left behind: the next save removes what is a
// minute old, and leaves what is newer, which may be another copy's save under way (another session
// saving into the same folder). Other files stay.
TEST_F(SettingsFileTest, TheNextSaveRemovesTheTemporaryFilesOfKilledSavesOnceAMinuteOld) {
    const struct {
        const char* name;
        int seconds;  // since it was written
        bool kept;
    } files[] = {
        {"C:\\Tavolin\\Tavolin3.txt.tmp", 60, false},  // the name earlier versions wrote
        {"C:\\Tavolin\\Tavolin3.txt.1f4-2.tmp", 3600, false},
        {"C:\\Tavolin\\TAVOLIN3.TXT.1F4-3.TMP", 61, false},
        {"C:\\Tavolin\\Tavolin3.txt.2a0-1.tmp", 59, true},
        {"C:\\Tavolin\\Tavolin3.txt.2a0-2.tmp", 0, true},
        {"C:\\Tavolin\\Tavolin3.txt.bak", 3600, true},
        {"C:\\Tavolin\\Other.txt.1f4-2.tmp", 3600, true},
    };
    fp.files.WriteFile(ProgramFile, "old contents\r\n");
    for (const auto& f : files) {
        fp.files.WriteFile(f.name, "half a fi");
        fp.files.SetSecondsSinceWritten(f.name, f.seconds);
    }
    BarSettings = Defaults();
    SaveSettings(fp.platform(), state);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), ExampleFile());
    for (const auto& f : files) EXPECT_EQ(fp.files.Exists(f.name), f.kept) << f.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fp.files.HostPath("C:\\Tavolin")),
                            std::filesystem::directory_iterator()),
              5);
}

TEST_F(SettingsFileTest, TheSearchNeverTakesTheTemporaryFileForTheSettingsFile) {
    fp.files.WriteFile(TemporaryFile, NumberedFile(39, "1"));
    fp.files.SetSecondsSinceWritten(TemporaryFile, 60);
    BarSettings = Defaults();
    const BarSettingsRecord before = BarSettings;
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::NoFile);
    EXPECT_EQ(BarSettings, before);
    EXPECT_FALSE(fp.files.Exists(ProgramFile));

    fp.files.WriteFile(OldSettingsPath, "Old\r\n");
    EXPECT_NE(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::NoFile);
    EXPECT_EQ(BarSettings.TileName[0], "Old");
    EXPECT_FALSE(fp.files.Exists(TemporaryFile));
}

TEST_F(SettingsFileTest, RemovingTheLeftoverOfAKilledSaveKeepsTheSettingsFileAndAnotherCopysSave) {
    const std::string underWay = "C:\\Tavolin\\Tavolin3.txt.2a0-1.tmp";
    fp.files.WriteFile(ProgramFile, "kept\r\n");
    fp.files.WriteFile(TemporaryFile, NumberedFile(39, "1"));
    fp.files.SetSecondsSinceWritten(TemporaryFile, 60);
    fp.files.WriteFile(underWay, NumberedFile(39, "2"));
    SettleKilledSave(fp.files);
    EXPECT_FALSE(fp.files.Exists(TemporaryFile));
    EXPECT_EQ(fp.files.ReadFile(underWay), NumberedFile(39, "2"));
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), "kept\r\n");
    fp.files.SetSecondsSinceWritten(underWay, 60);
    SettleKilledSave(fp.files);
    EXPECT_FALSE(fp.files.Exists(underWay));
    SettleKilledSave(fp.files);  // nothing left to remove
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), "kept\r\n");
}

// A replace that moves the old file out of the way before the new one takes its name, killed in
// between, leaves no settings file and the whole new one under the temporary name.
TEST_F(SettingsFileTest, AKilledSaveWhoseOldFileIsGoneLeavesTheNewFileOnlyWhenItIsWhole) {
    const std::string whole = ExampleFile(1, "New");
    const std::string shortByOneByte = whole.substr(0, whole.size() - 1);
    const std::string lastLineMissing = whole.substr(0, whole.rfind("15759390"));
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {whole, whole},
        {Utf8Mark + "\xCE\xA9" + whole, Utf8Mark + "\xCE\xA9" + whole},
        {shortByOneByte, std::nullopt},
        {lastLineMissing, std::nullopt},
        {whole + "one line too many\r\n", std::nullopt},  // no save writes more lines
        {"", std::nullopt},
    };
    for (const auto& [leftover, settings] : cases) {
        SCOPED_TRACE(leftover.size());
        fp.files.Remove(ProgramFile);
        fp.files.WriteFile(TemporaryFile, leftover);
        fp.files.SetSecondsSinceWritten(TemporaryFile, 60);
        SettleKilledSave(fp.files);
        EXPECT_EQ(fp.files.ReadFile(ProgramFile), settings);
        EXPECT_FALSE(fp.files.Exists(TemporaryFile));
    }
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::NoFile);  // the last one was cut short

    fp.files.WriteFile(TemporaryFile, whole);
    SettleKilledSave(fp.files);
    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings.TileName[0], "New");
}

// Of several saves killed so, or under way in other copies, the newest whole one gives the settings
// file; the new ones stay, as they may be under way.
TEST_F(SettingsFileTest, WithoutASettingsFileTheNewestWholeTemporaryFileBecomesIt) {
    const struct {
        const char* name;
        std::string bytes;
        int seconds;
    } files[] = {
        {"C:\\Tavolin\\Tavolin3.txt.1f4-1.tmp", ExampleFile(1, "Oldest"), 120},
        {"C:\\Tavolin\\Tavolin3.txt.1f4-2.tmp", ExampleFile(1, "Newest"), 2},
        {"C:\\Tavolin\\Tavolin3.txt.2a0-1.tmp", ExampleFile(1, "Older"), 5},
        {"C:\\Tavolin\\Tavolin3.txt.2a0-2.tmp", "half a fi", 1},  // newer, but cut short
    };
    for (const auto& f : files) {
        fp.files.WriteFile(f.name, f.bytes);
        fp.files.SetSecondsSinceWritten(f.name, f.seconds);
    }
    SettleKilledSave(fp.files);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), ExampleFile(1, "Newest"));
    EXPECT_FALSE(fp.files.Exists(files[0].name));
    for (const auto& f : std::span(files).subspan(1)) EXPECT_EQ(fp.files.ReadFile(f.name), f.bytes) << f.name;
}

struct EncodingCase {
    const char* what;
    std::string firstLine;  // the bytes of line 1
    const char* name;       // TileName(0) as read
};

TEST_F(SettingsFileTest, AFileSavedAsUtf8ReadsAsUtf8AndAnAnsiFileAsBefore) {
    // The reader decides for the whole file: a mark means UTF-8, and without one the bytes must be
    // valid UTF-8 throughout, otherwise they are ANSI. In the row with the stray \xE9, the two
    // bytes of the accented letter are therefore read as two ANSI characters.
    const EncodingCase cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBFM\xC3\xBAsica", "M\xC3\xBAsica"},
        {"UTF-8 without a mark", "M\xC3\xBAsica", "M\xC3\xBAsica"},
        {"only ASCII after the mark", "\xEF\xBB\xBFMusic", "Music"},
        {"ANSI", "M\xFAsica", "M\xC3\xBAsica"},
        {"ANSI with the euro sign", "5 \x80", "5 \xE2\x82\xAC"},
        // "Ã©" in the ANSI code page is also UTF-8 for "é": the rare case the rule reads wrong
        {"ANSI that is also UTF-8", "Caf\xC3\xA9", "Caf\xC3\xA9"},
        // one byte that cannot be UTF-8 anywhere makes the whole file ANSI
        {"UTF-8 beside an ANSI byte", "M\xC3\xBAsica \xE9", "M\xC3\x83\xC2\xBAsica \xC3\xA9"},
        // the mark decides; a byte that is not UTF-8 after it stands for an unknown character
        {"a stray byte after the mark", "\xEF\xBB\xBFM\xFAsica", "M\xEF\xBF\xBDsica"},
    };
    for (const auto& c : cases) {
        std::string text = c.firstLine + "\r\n";
        for (int line = 2; line <= 39; ++line) text += (line == 24 ? std::string("&") : "7") + "\r\n";
        fp.files.WriteFile(ProgramFile, text);
        BarSettings = Defaults();
        EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete) << c.what;
        EXPECT_EQ(BarSettings.TileName[0], c.name) << c.what;
        EXPECT_EQ(BarSettings.TileName[1], "7") << c.what;
        EXPECT_EQ(BarSettings.TileColor[0], 7) << c.what;
        EXPECT_EQ(BarSettings.TileGlyph[0], "&&") << c.what;
    }
}

TEST_F(SettingsFileTest, AUtf8FileIsSavedBackInTheAnsiForm) {
    // Two bytes for each glyph here, one byte after the save. Every line fits the ANSI code page,
    // so the mark is dropped and the file shrinks.
    std::vector<std::string> utf8 = ExampleLines("\xC3\x8C");  // as Notepad saves it
    utf8[0] = "M\xC3\xBAsica";
    fp.files.WriteFile(ProgramFile, Utf8Mark + Joined(utf8));

    EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, state), ReadOutcome::Complete);
    EXPECT_EQ(BarSettings.TileName[0], "M\xC3\xBAsica");
    EXPECT_EQ(BarSettings.TileGlyph[0], "\xC3\x8C");  // "Ì" as the ANSI file gives it
    SaveSettings(fp.platform(), state);
    EXPECT_EQ(fp.files.ReadFile(ProgramFile), ExampleFile(1, "M\xFAsica"));
}

TEST_F(SettingsFileTest, AProgramFolderAtADriveRootUsesTheDoubledBackslash) {
    // A drive root already ends in a backslash and the path adds its own, which gives two in a
    // row. The file is still found under the ordinary path with one.
    fp.files.SetProgramFolder("C:\\");
    EXPECT_EQ(SettingsFilePath(fp.files), "C:\\\\Tavolin3.txt");
    BarSettings = Defaults();
    SaveSettings(fp.platform(), state);
    EXPECT_TRUE(fp.files.Exists("C:\\Tavolin3.txt"));
}

}  // namespace
}  // namespace tav
