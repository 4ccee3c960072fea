#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "BarProbe.h"
#include "bar/BarWindow.h"
#include "fake/FakePlatform.h"
#include "settings/BarSettings.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "startup/Restart.h"

namespace tav {
namespace {

using fake::FakePlatform;

// The icon's menu: Open, Settings, Restart, Quit.
constexpr std::size_t RestartItem = 2;

class BarLoadTest : public ::testing::Test {
protected:
    void SetUp() override { FreshProcess(app.State()); }

    // The shared state as the start-up screen leaves it in a new process, before the bar's first load.
    static void FreshProcess(SharedState& state) {
        state.WindowsVersion = 10.0;
        state.UiLanguage = "ENGLISH";
    }

    // A complete settings file written by the program itself, after `change` on the defaults. The
    // load that makes the defaults runs in a process of its own: the bar loaded next meets a fresh one.
    template <class Change>
    void WriteSettings(Change change) {
        Application scratch(fp.platform());
        FreshProcess(scratch.State());
        {
            BarWindow bar(scratch);
            bar.Load();
        }
        change(scratch.State().BarSettings);
        SaveSettings(fp.platform(), scratch.State());
        fp.tray.Clear();
    }

    BarWindow& LoadBar() { return app.LoadBar(); }
    fake::FakeWindow& BarNative() { return *fp.windows.FindByTitle("Tavolin"); }

    FakePlatform fp;
    Application app{fp.platform()};
    const SharedState& state = app.State();
};

TEST_F(BarLoadTest, WithoutASettingsFileTheClosedBarSitsOnTheRightEdgeWithFiveTiles) {
    fp.desktop.SetScreenSize({1280, 800});
    BarWindow& bar = LoadBar();
    EXPECT_EQ(bar.Left(), 1280 * 15 - 4125);
    EXPECT_EQ(bar.Top(), -15);
    EXPECT_EQ(bar.Width(), 1);
    EXPECT_EQ(bar.Height(), 800 * 15 + 15);  // down to the work area's bottom
    EXPECT_EQ(Inside(bar).tilesPage.Height(), 7500);
    EXPECT_EQ(Inside(bar).tilesPage.Top(), 6000 - 3750 + 190);
    EXPECT_EQ(Inside(bar).charmsPage.Top(), 6000 - 3750 + 190);
    EXPECT_EQ(Inside(bar).background.Height(), bar.Height());
    EXPECT_TRUE(Inside(bar).charmsPage.Visible());
    EXPECT_FALSE(Inside(bar).tilesPage.Visible());
    EXPECT_EQ(state.SmallScreen, 0);
    EXPECT_EQ(state.ScreenWidth, 19200.f);
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(Inside(bar).glyphs[i].Caption(), "Ì");
        EXPECT_EQ(Inside(bar).glyphs[i].Font().face, "Webdings");
        EXPECT_EQ(Inside(bar).glyphs[i].ForeColor(), 0x00FFFFFFu);
        EXPECT_EQ(Inside(bar).glyphs[i].BackColor(), 0x00111111u);
        EXPECT_EQ(Inside(bar).captions[i].ForeColor(), 0x00A0A0A0u);
    }
    EXPECT_EQ(Inside(bar).captions[0].Caption(), "ana");
    EXPECT_EQ(Inside(bar).captions[4].Caption(), "Videos");
    EXPECT_EQ(Inside(bar).glyphs[StartCharm].ForeColor(), 0x00F0781Eu);
    EXPECT_EQ(Inside(bar).glyphs[StartCharm].Font().face, "Pictaro it");
    EXPECT_EQ(Inside(bar).userName.Caption(), "ana");
    EXPECT_EQ(state.BarSettings.OpenMode, 1);
    EXPECT_FALSE(fp.files.Exists(SettingsFilePath(fp.files)));  // loading never writes the file
}

// On a first start the tiles are named as the shell names their folders, also in a language the
// interface has no table for; a name the system does not give is the interface's word.
TEST_F(BarLoadTest, AFirstStartNamesTheTilesAsTheShellNamesTheirFolders) {
    fp.system.folderNames = {"ドキュメント", "ピクチャ", "ミュージック", std::nullopt, "お気に入り"};
    app.State().UiLanguage = "JAPANESE";
    BarWindow& bar = app.LoadBar();
    const char* names[] = {"ana", "ドキュメント", "ピクチャ", "ミュージック", "Videos", "Empty", "Empty"};
    for (int i = 0; i < TileCount; ++i) EXPECT_EQ(Inside(bar).captions[i].Caption(), names[i]) << i;
}

TEST_F(BarLoadTest, CharmCaptionsFollowTheLanguage) {
    const std::pair<const char*, std::array<const char*, 5>> cases[] = {
        {"ENGLISH", {"Search", "Share", "Start", "Devices", "Settings"}},
        {"SPANISH", {"Buscar", "Compartir", "Inicio", "Dispositivos", "Configuración"}},
        {"GERMAN", {"Suchen", "Teilen", "Start", "Geräte", "Einstellungen"}},
        {"english", {"Search", "Share", "Start", "Devices", "Settings"}},  // no table's name: English
    };
    for (const auto& [language, captions] : cases) {
        Application other(fp.platform());
        FreshProcess(other.State());
        other.State().UiLanguage = language;
        BarWindow& bar = other.LoadBar();
        for (int c = 0; c < 5; ++c) EXPECT_EQ(Inside(bar).captions[FirstCharm + c].Caption(), captions[c]) << language;
    }
}

struct ScreenCase {
    int heightPx;
    int fileCount;
    int smallScreen;
    int tilesPageHeight;
    int countAfterLoad;
};

TEST_F(BarLoadTest, SmallScreensClampTheTileCount) {
    const ScreenCase cases[] = {
        {600, 6, 1, 7500, 4},    // below 9255 twips applying the settings clamps again after the second reading
        {667, 6, 1, 7500, 6},    // 10005 twips: small, but the second reading keeps 6
        {800, 6, 0, 10500, 6},
        {800, 2, 0, 4500, 2},
        {800, 9, 0, 10500, 6},    // the file's count is taken into 0..6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heightPx);
        fp.desktop.SetScreenSize({1280, c.heightPx});
        WriteSettings([&](BarSettingsRecord& s) { s.ElementCount = c.fileCount; });
        Application other(fp.platform());
        FreshProcess(other.State());
        BarWindow& bar = other.LoadBar();
        EXPECT_EQ(other.State().SmallScreen, c.smallScreen);
        EXPECT_EQ(Inside(bar).tilesPage.Height(), c.tilesPageHeight);
        EXPECT_EQ(other.State().BarSettings.ElementCount, c.countAfterLoad);
    }
}

// The tiles whose captions the open bar draws inside the tiles page.
int TilesShown(BarWindow& bar, fake::FakeWindow& window, const BarSettingsRecord& settings) {
    bar.SetWidth(1590);
    bar.SetVisible(true);
    Inside(bar).charmsPage.SetVisible(false);
    Inside(bar).tilesPage.SetVisible(true);
    const auto canvas = window.Paint();
    int shown = 0;
    for (int i = 0; i < TileCount; ++i) {
        const auto* caption = canvas.FindText(settings.TileName[i]);
        if (caption == nullptr || !caption->clip) continue;
        const RectPx& box = caption->rect;
        const RectPx& clip = *caption->clip;
        if (box.top < clip.top + clip.height && clip.top < box.top + box.height) ++shown;
    }
    return shown;
}

TEST_F(BarLoadTest, TheFirstLoadOnALargeScreenShowsAsManyTilesAsTheFileAsks) {
    struct Case {
        int fileCount;
        int tilesPageHeight;
    };
    for (const Case c : {Case{4, 7500}, Case{5, 9000}, Case{6, 10500}}) {
        SCOPED_TRACE(c.fileCount);
        fp.desktop.SetScreenSize({1920, 1080});
        WriteSettings([&](BarSettingsRecord& s) {
            s.ElementCount = c.fileCount;
            for (int i = 0; i < TileCount; ++i) s.TileName[i] = "Tile " + std::to_string(i);
        });
        Application other(fp.platform());
        FreshProcess(other.State());
        BarWindow& bar = other.LoadBar();
        EXPECT_EQ(other.State().SmallScreen, 0);
        EXPECT_EQ(other.State().BarSettings.ElementCount, c.fileCount);
        EXPECT_EQ(Inside(bar).tilesPage.Height(), c.tilesPageHeight);
        EXPECT_EQ(TilesShown(bar, BarNative(), other.State().BarSettings), c.fileCount + 1);
    }
}

TEST_F(BarLoadTest, TheCornerRestTimerFollowsTheOpeningDelay) {
    const std::pair<int, unsigned> cases[] = {{50, 10}, {100, 10}, {101, 1}, {300, 200}, {5000, 4900}, {6000, 600}};
    for (const auto& [speed, interval] : cases) {
        WriteSettings([&, speed = speed](BarSettingsRecord& s) { s.OpenSpeed = speed; });
        Application other(fp.platform());
        FreshProcess(other.State());
        EXPECT_EQ(Inside(other.LoadBar()).restTimer.Interval(), interval) << speed;
    }
}

TEST_F(BarLoadTest, TheIconFontIndexChoosesTheGlyphFont) {
    const std::pair<int, const char*> cases[] = {{0, "Webdings"}, {1, "Wingdings"}, {2, "Wingdings 2"},
                                                 {3, "Wingdings 3"}, {4, "Marlett"}, {5, "Webdings"}};
    for (const auto& [index, face] : cases) {
        WriteSettings([index = index](BarSettingsRecord& s) {
            s.IconFontIndex = index;
            s.IconFontName = "Marlett";
        });
        Application other(fp.platform());
        FreshProcess(other.State());
        EXPECT_EQ(Inside(other.LoadBar()).glyphs[3].Font().face, face) << index;
    }
}

TEST_F(BarLoadTest, AGlyphAmpersandFromTheFileShowsAsOneAmpersand) {
    WriteSettings([](BarSettingsRecord& s) { s.TileGlyph[2] = "&"; });
    BarWindow& bar = LoadBar();
    EXPECT_EQ(Inside(bar).glyphs[2].Caption(), "&&");
    bar.SetWidth(1590);
    Inside(bar).tilesPage.SetVisible(true);
    const auto canvas = BarNative().Paint();
    EXPECT_NE(canvas.FindText("&"), nullptr);
}

// The load sets the file's values twice, around the defaults that name the user: what a file cut short
// lacks keeps those defaults, and what it holds wins over them.
TEST_F(BarLoadTest, AFileCutShortKeepsTheDefaultsOfWhatItLacksAndTheFilesOwnValuesOfTheRest) {
    struct Case {
        std::size_t lines;  // of the saved file's 39
        std::int32_t openSpeed;
        std::int16_t startWithWindows;
    };
    // 38 lines: no logo colour; 36: an older file, without the opening delay and what follows it.
    for (const Case c : {Case{38, 450, 1}, Case{36, 300, 0}}) {
        SCOPED_TRACE(c.lines);
        WriteSettings([](BarSettingsRecord& s) {
            s.TileName[0] = "From the file";
            s.OpenMode = 1 - DefaultOpenMode(10.0);
            s.OpenSpeed = 450;
            s.StartWithWindows = 1;
            s.LogoColor = 0x123456;
        });
        const std::vector<std::string> lines = SplitLines(*fp.files.ReadFile("C:\\Tavolin\\Tavolin3.txt"));
        std::string cut;
        for (std::size_t n = 0; n < c.lines; ++n) cut += lines[n] + "\r\n";
        fp.files.WriteFile("C:\\Tavolin\\Tavolin3.txt", cut);

        Application other(fp.platform());
        FreshProcess(other.State());
        (void)other.LoadBar();
        const BarSettingsRecord& loaded = other.State().BarSettings;
        EXPECT_EQ(loaded.TileName[0], "From the file");
        EXPECT_EQ(loaded.OpenMode, DefaultOpenMode(10.0));
        EXPECT_EQ(loaded.OpenSpeed, c.openSpeed);
        EXPECT_EQ(loaded.StartWithWindows, c.startWithWindows);
        EXPECT_EQ(loaded.LogoColor, DefaultLogoColor);
    }
}

TEST_F(BarLoadTest, TheTrayIconIsAddedOnLoadAgainAfterExplorerRestartsAndRemovedOnUnload) {
    {
        Application other(fp.platform());
        FreshProcess(other.State());
        BarWindow& bar = other.LoadBar();
        auto& window = BarNative();
        EXPECT_TRUE(fp.tray.HasIcon(window, 1));
        EXPECT_EQ(fp.tray.TipOf(window, 1), "Open/Restore");
        fp.tray.Clear();  // Explorer restarted: its icons are gone
        window.TrayRecreated();
        EXPECT_TRUE(fp.tray.HasIcon(window, 1));
        (void)bar;
    }
    EXPECT_EQ(fp.tray.IconCount(), 0);
}

// The broadcast also comes while the old notification area still holds the icon, which refuses a second
// add of it: the icon is taken out first, so that the add puts it in afresh.
TEST_F(BarLoadTest, ABroadcastOfANewNotificationAreaThatFindsTheIconStillThereAddsItAfresh) {
    LoadBar();
    auto& window = BarNative();
    ASSERT_EQ(fp.tray.calls.size(), 1u);
    window.TrayRecreated();
    ASSERT_EQ(fp.tray.calls.size(), 3u);
    EXPECT_EQ(fp.tray.calls[1].kind, fake::FakeTray::Call::Kind::Delete);
    EXPECT_EQ(fp.tray.calls[2].kind, fake::FakeTray::Call::Kind::Add);
    EXPECT_TRUE(fp.tray.calls[2].succeeded);
    EXPECT_EQ(fp.tray.IconCount(), 1);
    EXPECT_EQ(fp.tray.TipOf(window, 1), "Open/Restore");
}

// Not through the shell, whose zone check may stop the new copy at a prompt.
TEST_F(BarLoadTest, RestartFromTheTrayIconsMenuRestartsTheProgram) {
    LoadBar();
    auto& window = BarNative();
    fp.tray.menuChoice = RestartItem;
    EXPECT_THROW(fp.tray.Act(window, 1, fake::TrayGesture::RightClick), fake::ProcessExited);
    EXPECT_EQ(fp.tray.IconCount(), 0);
    ASSERT_EQ(fp.process.startedAgain.size(), 1u);
    // The new process is told to wait for this one, which still holds the instance.
    EXPECT_EQ(ReplacedProcess(fake::FakeProcess::Words(fp.process.startedAgain[0])), fp.process.id);
    EXPECT_TRUE(fp.shell.opens.empty());
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_EQ(fp.process.exitCodes, std::vector<int>{0});
}

// The system refused the new copy (or its executable is gone from the folder): the program runs on
// with its icon, says so, and the next Restart tries again.
TEST_F(BarLoadTest, ARestartWhoseNewCopyCannotStartKeepsTheProgramRunning) {
    fp.process.startAgainResult = false;
    fp.tray.menuChoice = RestartItem;
    BarWindow& bar = LoadBar();
    auto& window = BarNative();
    EXPECT_NO_THROW(fp.tray.Act(window, 1, fake::TrayGesture::RightClick));
    EXPECT_EQ(fp.process.startedAgain.size(), 1u);
    EXPECT_TRUE(fp.process.exitCodes.empty());
    EXPECT_EQ(fp.tray.IconCount(), 1);
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    const fake::FakeDialogs::Shown& shown = fp.dialogs.messages[0];
    EXPECT_EQ(shown.text, "Tavolin could not start again and keeps running.");
    EXPECT_EQ(shown.title, "Tavolin");
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(shown.owner, &window);

    fp.tray.Act(window, 1, fake::TrayGesture::LeftClick);
    fp.timers.Advance(1000);
    EXPECT_TRUE(bar.Visible());
    fp.process.startAgainResult = true;
    EXPECT_THROW(fp.tray.Act(window, 1, fake::TrayGesture::RightClick), fake::ProcessExited);
    EXPECT_EQ(fp.process.startedAgain.size(), 2u);
    EXPECT_EQ(fp.tray.IconCount(), 0);
}

TEST_F(BarLoadTest, TheFirstOpeningSlidesTheCharmsInWhereverThePointerRests) {
    WriteSettings([](BarSettingsRecord& s) { s.BarSide = 1; });
    BarWindow& bar = LoadBar();
    EXPECT_FALSE(bar.Visible());
    fp.input.SetCursor(13, 32);  // over the left bar's column: no tick closes the bar first
    fp.timers.Advance(300);
    fp.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    fp.timers.Advance(1000);
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Width(), 1590);
    EXPECT_EQ(Inside(bar).charmsPage.Left(), 0);
    EXPECT_NE(BarNative().Paint().FindText("Search"), nullptr);
}

TEST_F(BarLoadTest, EveryResizeKeepsTheBarTopMost) {
    BarWindow& bar = LoadBar();
    const int before = BarNative().TopMostCount();
    bar.SetWidth(1590);
    bar.SetLeft(100);
    EXPECT_EQ(BarNative().TopMostCount(), before + 1);
}

}  // namespace
}  // namespace tav
