// Settings files that no save of the program makes: what the reader takes from each, and that the bar
// loads from it, opens and closes, and leaves it as it is.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BarTestFixture.h"
#include "settings/Numbers.h"

namespace tav {
namespace {

const char* const ProgramFile = "C:\\Tavolin\\Tavolin3.txt";
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// The state the reader reads into: the defaults of the bar's load on an English Windows 10.
SharedState BeforeReading() {
    SharedState state;
    state.WindowsVersion = 10.0;
    state.UiLanguage = "ENGLISH";
    state.UserName = "ana";
    ApplyEarlyDefaults(state);
    ApplyTileAndColorDefaults(state);
    return state;
}
BarSettingsRecord Before() { return BeforeReading().BarSettings; }

// A complete file that differs from the defaults wherever a kept value would show.
BarSettingsRecord Saved() {
    BarSettingsRecord s = Before();
    s.BarSide = 1;
    s.ElementCount = 5;
    s.OpenMode = 0;
    s.ClockFormat = 1;
    s.OpenSpeed = 450;
    s.StartWithWindows = 1;
    s.LogoColor = 255;
    s.TileColor[3] = 0x0000FF00;
    return s;
}

std::vector<std::string> SavedLines(Locale& locale) { return SplitLines(SettingsText(Saved(), locale)); }

std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const auto& line : lines) text += line + end;
    return text;
}

// Lines 15-23, 31-35 and 37-39 hold numbers.
bool IsNumberLine(int line) { return (line >= 15 && line <= 23) || (line >= 31 && line <= 35) || line >= 37; }

std::string EveryNumber(Locale& locale, const std::string& value) {
    auto lines = SavedLines(locale);
    for (int line = 1; line <= 39; ++line) {
        if (IsNumberLine(line)) lines[line - 1] = value;
    }
    return Join(lines);
}

// Every number field holding `value`, StartWithWindows and LogoColor included.
void SetEveryNumber(BarSettingsRecord& e, std::int32_t value) {
    e.TileColor.fill(value);
    e.ConfigBackColor = e.BarSide = e.ElementCount = e.OpenMode = e.IconFontIndex = e.ClockFormat = value;
    e.ReservedSetting = value;
}

// The fields with a range after a number outside it in every one: each colour the one of its slot in a
// new installation, the left edge, the click and the 24-hour clock, and `count` for the number of tiles.
void TakenIntoRange(BarSettingsRecord& e, std::int32_t count) {
    e.TileColor.fill(0x00FFFFFF);
    e.ConfigBackColor = 0x00B8581B;
    e.LogoColor = 0x00F0781E;
    e.BarSide = e.OpenMode = e.ClockFormat = 1;
    e.ElementCount = count;
}

// The fields of the last three lines as the reader leaves them when it stops at line 38.
void StoppedAt38(BarSettingsRecord& e, const BarSettingsRecord& before) {
    e.StartWithWindows = before.StartWithWindows;
    e.LogoColor = before.LogoColor;
    e.OpenMode = DefaultOpenMode(10.0);
}

struct BadFile {
    const char* what;
    std::function<std::string(Locale&)> bytes;
    ReadOutcome outcome;
    // Turns the settings of Saved() into those expected after the reading.
    std::function<void(BarSettingsRecord& e, const BarSettingsRecord& before)> expect;
    int tilesPage;       // the bar's tiles page height after its load, twips
    bool closedAtLeft0;  // the closed bar sits at Left 0: a left bar
};

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files = {
        {"empty", [](Locale&) { return std::string(); }, ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             e = {};
             e.OpenSpeed = before.OpenSpeed;
             StoppedAt38(e, before);
         },
         1500, false},
        {"20 lines", [](Locale& l) {
             auto lines = SavedLines(l);
             lines.resize(20);
             return Join(lines);
         },
         ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             e.TileColor[6] = e.ConfigBackColor = e.BarSide = 0;
             e.TileGlyph.fill("");
             e.ElementCount = e.IconFontIndex = e.ClockFormat = 0;
             e.ReservedSetting = 0;
             e.IconFontName.clear();
             e.OpenSpeed = before.OpenSpeed;
             StoppedAt38(e, before);
         },
         1500, false},
        {"10 000 lines", [](Locale& l) {
             auto lines = SavedLines(l);
             lines.resize(10000, "one line too many");
             return Join(lines);
         },
         ReadOutcome::Complete, [](BarSettingsRecord&, const BarSettingsRecord&) {}, 9000, true},
        {"a 1 MB caption", [](Locale& l) {
             auto lines = SavedLines(l);
             lines[0] = std::string(1 << 20, 'x');
             return Join(lines);
         },
         ReadOutcome::Complete,
         [](BarSettingsRecord& e, const BarSettingsRecord&) { e.TileName[0] = std::string(1 << 20, 'x'); }, 9000,
         true},
        {"a 1 MB number", [](Locale& l) {
             auto lines = SavedLines(l);
             lines[14] = std::string(1 << 20, '9');
             return Join(lines);
         },
         ReadOutcome::Complete, [](BarSettingsRecord& e, const BarSettingsRecord&) { e.TileColor[0] = 0x00FFFFFF; },
         9000, true},
        {"NUL and other binary bytes after every text and number", [](Locale& l) {
             auto lines = SavedLines(l);
             for (int line = 1; line <= 36; ++line) lines[line - 1] += std::string("\0\x01\x7F\xFF", 4);
             return Join(lines);
         },
         ReadOutcome::Complete,
         [](BarSettingsRecord& e, const BarSettingsRecord&) {
             const std::string junk("\0\x01\x7F\xC3\xBF", 5);  // 0xFF is "ÿ" in the ANSI code page
             for (auto* texts : {&e.TileName, &e.TileFolder, &e.TileGlyph}) {
                 for (std::string& text : *texts) text += junk;
             }
             e.IconFontName += junk;
         },
         9000, true},
        {"a binary file: every byte but CR", [](Locale&) {
             std::string bytes;
             for (int round = 0; round < 64; ++round) {
                 for (int b = 0; b < 256; ++b) {
                     if (b != '\r') bytes += static_cast<char>(b);
                 }
             }
             return bytes;
         },
         ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             const BarSettingsRecord empty = {};
             std::string all;
             for (int round = 0; round < 64; ++round) {
                 for (int b = 0; b < 256; ++b) {
                     if (b != '\r') all += static_cast<char>(b);
                 }
             }
             e = empty;
             e.TileName[0] = fake::FakeLocale().FromAnsi(all);
             e.OpenSpeed = before.OpenSpeed;
             StoppedAt38(e, before);
         },
         1500, false},
        // A lone LF belongs to its line's text, so the whole file is the first caption.
        {"LF line ends", [](Locale& l) { return Join(SavedLines(l), "\n"); }, ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             fake::FakeLocale locale;
             const std::string first = locale.FromAnsi(Join(SavedLines(locale), "\n"));
             e = {};
             e.TileName[0] = first;
             e.OpenSpeed = before.OpenSpeed;
             StoppedAt38(e, before);
         },
         1500, false},
        {"UTF-8 with a byte-order mark",
         [](Locale& l) { return "\xEF\xBB\xBF" + l.FromAnsi(SettingsText(Saved(), l)); }, ReadOutcome::Complete,
         [](BarSettingsRecord&, const BarSettingsRecord&) {}, 9000, true},
        {"every number negative", [](Locale& l) { return EveryNumber(l, "-5"); }, ReadOutcome::Complete,
         [](BarSettingsRecord& e, const BarSettingsRecord&) {
             SetEveryNumber(e, -5);
             e.OpenSpeed = e.StartWithWindows = -5;
             TakenIntoRange(e, 0);
         },
         1500, true},
        {"every number far beyond 32 bits", [](Locale& l) { return EveryNumber(l, "99999999999"); },
         ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             SetEveryNumber(e, Max32);
             e.ReservedSetting = 99999999999.0;
             e.OpenSpeed = before.OpenSpeed;
             TakenIntoRange(e, 6);
             StoppedAt38(e, before);
         },
         10500, true},
        {"every number beyond what a double holds", [](Locale& l) { return EveryNumber(l, "-1e400"); },
         ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             SetEveryNumber(e, std::numeric_limits<std::int32_t>::min());
             e.ReservedSetting = -std::numeric_limits<double>::max();
             e.OpenSpeed = before.OpenSpeed;
             TakenIntoRange(e, 0);
             StoppedAt38(e, before);
         },
         1500, true},
        {"every number a hexadecimal beyond 32 bits", [](Locale& l) { return EveryNumber(l, "&H1FFFFFFFF"); },
         ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             SetEveryNumber(e, -1);  // the digits wrap as a 32-bit integer
             e.OpenSpeed = before.OpenSpeed;
             TakenIntoRange(e, 0);
             StoppedAt38(e, before);
         },
         1500, true},
        {"only the logo colour beyond 32 bits", [](Locale& l) {
             auto lines = SavedLines(l);
             lines[38] = "4294967296";
             return Join(lines);
         },
         ReadOutcome::Complete, [](BarSettingsRecord& e, const BarSettingsRecord&) { e.LogoColor = 0x00F0781E; }, 9000,
         true},
        {"no number in any number field", [](Locale& l) { return EveryNumber(l, "abc"); },
         ReadOutcome::StoppedAtLine38,
         [](BarSettingsRecord& e, const BarSettingsRecord& before) {
             SetEveryNumber(e, 0);
             e.OpenSpeed = before.OpenSpeed;
             StoppedAt38(e, before);
         },
         1500, false},
    };
    return files;
}

class BadSettingsInputTest : public BarTest {};

TEST_F(BadSettingsInputTest, TheReaderTakesFromEachBadFileWhatItsLineRulesGive) {
    for (const BadFile& file : BadFiles()) {
        SCOPED_TRACE(file.what);
        fake::FakePlatform fp;
        fp.files.WriteFile(ProgramFile, file.bytes(fp.locale));
        SharedState reading = BeforeReading();
        BarSettingsRecord expected = Saved();
        file.expect(expected, reading.BarSettings);
        EXPECT_EQ(ReadSettingsFile(fp.files, fp.locale, reading), file.outcome);
        const BarSettingsRecord& read = reading.BarSettings;
        EXPECT_TRUE(read == expected);
        // A few fields by name, so that a failure shows where the record differs.
        EXPECT_EQ(read.TileName[0].size(), expected.TileName[0].size());
        EXPECT_EQ(read.OpenSpeed, expected.OpenSpeed);
        EXPECT_EQ(read.ElementCount, expected.ElementCount);
        EXPECT_EQ(read.LogoColor, expected.LogoColor);
    }
}

TEST_F(BadSettingsInputTest, TheBarLoadsFromEachBadFileOpensClosesAndLeavesTheFileAsItWas) {
    for (const BadFile& file : BadFiles()) {
        SCOPED_TRACE(file.what);
        fake::FakePlatform fp;
        fp.desktop.SetScreenSize({Wpx, Hpx});
        const std::string bytes = file.bytes(fp.locale);
        fp.files.WriteFile(ProgramFile, bytes);
        fp.input.SetCursor({Wpx / 2, Hpx / 2});
        Application application(fp.platform());
        application.State().WindowsVersion = 10.0;
        application.State().UiLanguage = "ENGLISH";
        BarWindow& bar = application.LoadBar();
        fp.timers.Advance(250);
        EXPECT_EQ(Inside(bar).tilesPage.Height(), file.tilesPage);
        EXPECT_EQ(bar.Left() == 0, file.closedAtLeft0);
        auto& window = *fp.windows.FindByTitle("Tavolin");
        EXPECT_TRUE(fp.tray.HasIcon(window, 1));

        fp.tray.Act(window, 1, fake::TrayGesture::LeftClick);  // opens the bar to stay while the pointer is elsewhere
        fp.timers.Advance(1000);
        EXPECT_TRUE(bar.Visible());
        EXPECT_EQ(bar.Width(), OpenWidth);
        (void)window.Paint();
        fp.input.SetCursor({Wpx / 2, Hpx / 2});
        fp.input.SetLeftButton(true);  // a press far from the bar ends its stay
        fp.timers.Advance(200);
        fp.input.SetLeftButton(false);
        fp.timers.Advance(1000);
        EXPECT_FALSE(bar.Visible());
        EXPECT_EQ(bar.Width(), ClosedWidth);

        EXPECT_EQ(fp.files.ReadFile(ProgramFile), bytes);
        EXPECT_TRUE(fp.files.Writes().empty());
        EXPECT_TRUE(fp.dialogs.messages.empty());
    }
}

// Where the settings file should be there is something that cannot be read as one.
TEST_F(BadSettingsInputTest, AFolderNamedLikeTheSettingsFileCountsAsNoFileAndStays) {
    os.files.MakeFolder(ProgramFile);
    WindowsVersion = 10.0;
    UiLanguage = "ENGLISH";
    BarWindow& bar = app.LoadBar();
    EXPECT_EQ(Inside(bar).tilesPage.Height(), 7500);  // the defaults: five tiles
    EXPECT_EQ(BarSettings.TileName[1], "Documents");
    EXPECT_EQ(os.files.Attributes(ProgramFile), fake::FakeFiles::DirectoryAttribute);
    EXPECT_TRUE(os.files.Writes().empty());
    EXPECT_TRUE(os.dialogs.messages.empty());
}

TEST_F(BadSettingsInputTest, AReadOnlySettingsFileIsReadAsAnyOther) {
    fake::FakeLocale locale;
    os.files.WriteFile(ProgramFile, SettingsText(Saved(), locale));
    os.files.SetReadOnly(ProgramFile);
    WindowsVersion = 10.0;
    UiLanguage = "ENGLISH";
    BarWindow& bar = app.LoadBar();
    EXPECT_EQ(bar.Left(), 0);
    EXPECT_EQ(BarSettings.OpenSpeed, 450);
    EXPECT_EQ(os.files.ReadFile(ProgramFile), SettingsText(Saved(), locale));
}

}  // namespace
}  // namespace tav
