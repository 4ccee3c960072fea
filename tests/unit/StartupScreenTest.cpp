#include "startup/StartupScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "StartupScreenProbe.h"
#include "bar/BarWindow.h"
#include "clock/ClockPanel.h"
#include "fake/FakePlatform.h"
#include "settings/BarSettings.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "startup/Restart.h"

namespace tav {
namespace {

using fake::FakeShell;
using fake::FakeWindow;
using fake::ProcessExited;

constexpr const char* FontFace = "Pictaro IT";
constexpr const char* FontMessage = "The font \"Pictaro IT\" is not installed...";
constexpr const char* NoNetworkText = "An Internet connection is needed to download, try again later.";

// Client pixels in the middle of the buttons (window coordinates in twips / 15).
constexpr PointPx DownloadButton{(120 + 4800 + 667) / 15, (4080 + 127) / 15};
constexpr PointPx RestartButton{(120 + 6240 + 667) / 15, (4080 + 127) / 15};
constexpr PointPx CloseButton{(7320 + 247) / 15, 247 / 15};
constexpr PointPx Elsewhere{20, 100};

constexpr int TickMs = 10;

class StartupScreenTest : public ::testing::Test {
protected:
    StartupScreen& Start() {
        app.Start();
        return *app.Startup();
    }
    FakeWindow* Window() const { return os.windows.FindByTitle("Tavolin - Start"); }
    // The start-up screen waiting on its information line.
    StartupScreen& StartWaiting() {
        StartupScreen& screen = Start();
        os.timers.Advance(21 * TickMs);
        return screen;
    }
    static bool ArrowShown(StartupScreen& screen) {
        const bool shown = Inside(screen).arrowRightHead.Visible();
        EXPECT_EQ(Inside(screen).arrowLeftHead.Visible(), shown);
        EXPECT_EQ(Inside(screen).arrowShaft.Visible(), shown);
        return shown;
    }

    fake::FakePlatform os;
    Application app{os.platform()};
    BarSettingsRecord& BarSettings = app.State().BarSettings;
};

TEST_F(StartupScreenTest, OpensCentredAsTheFirstWindow) {
    os.desktop.SetScreenSize({1280, 800});
    StartupScreen& screen = Start();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->Visible());
    EXPECT_EQ(Window()->Bounds(), (RectPx{379, 251, 521, 297}));
    EXPECT_EQ(screen.BackColor(), Rgb(17, 17, 17));
    EXPECT_EQ(app.Bar(), nullptr);
    EXPECT_EQ(os.timers.RunningWithInterval(10), 1);
}

struct VersionCase {
    std::optional<OsVersion> reported;
    std::string decimalSeparator;
    double expected;
};

TEST_F(StartupScreenTest, ReadsTheWindowsVersionAsMajorPointMinorWhateverTheLocale) {
    const VersionCase cases[] = {
        {OsVersion{6, 1}, ".", 6.1},  {OsVersion{6, 1}, ",", 6.1}, {OsVersion{10, 0}, ",", 10.0},
        {OsVersion{5, 1}, ".", 5.1},  {OsVersion{6, 2}, ".", 6.2}, {std::nullopt, ".", 0.0},
    };
    for (const VersionCase& c : cases) {
        fake::FakePlatform fresh;
        fresh.system.version = c.reported;
        fresh.locale.decimalSeparator = c.decimalSeparator;
        Application application(fresh.platform());
        application.State().WindowsVersion = -1;
        application.Start();
        EXPECT_DOUBLE_EQ(application.State().WindowsVersion, c.expected)
            << (c.reported ? std::to_string(c.reported->major) + "." + std::to_string(c.reported->minor) : "failed");
    }
}

struct LanguageCase {
    std::optional<std::string> reported;
    std::string expected;
};

TEST_F(StartupScreenTest, TakesTheLanguageNameInUpperCase) {
    const LanguageCase cases[] = {
        {"English", "ENGLISH"}, {"english", "ENGLISH"}, {"eNGLISH", "ENGLISH"},
        {"Spanish", "SPANISH"}, {"", ""},               {std::nullopt, ""},
    };
    for (const LanguageCase& c : cases) {
        fake::FakePlatform fresh;
        fresh.locale.englishLanguageName = c.reported;
        Application application(fresh.platform());
        application.State().UiLanguage = "stale";
        application.Start();
        EXPECT_EQ(application.State().UiLanguage, c.expected) << c.reported.value_or("(failed)");
    }
}

TEST_F(StartupScreenTest, ClearsTheReservedSetting) {
    BarSettings.ReservedSetting = 42;
    Start();
    EXPECT_EQ(BarSettings.ReservedSetting, 0);
}

struct FontCase {
    const char* installed;  // nullptr: none
    bool missing;
};

TEST_F(StartupScreenTest, CountsTheFontMissingUnlessItsFaceNameMatchesExactly) {
    const FontCase cases[] = {
        {"Pictaro IT", false}, {"Pictaro it", true}, {"PICTARO IT", true}, {nullptr, true},
    };
    for (const FontCase& c : cases) {
        fake::FakePlatform fresh;
        if (c.installed) fresh.fonts.Install(c.installed);
        Application application(fresh.platform());
        application.Start();
        EXPECT_EQ(Inside(*application.Startup()).fontMissing, c.missing) << (c.installed ? c.installed : "(none)");
    }
}

TEST_F(StartupScreenTest, WithTheFontOpensTheBarOnTheTwentyFirstTickAndUnloads) {
    os.fonts.Install(FontFace);
    StartupScreen& screen = Start();
    os.timers.Advance(20 * TickMs);
    EXPECT_EQ(Inside(screen).progressTicks, 20);
    EXPECT_EQ(Inside(screen).progressLine.X2(), 15 + 20 * 400);
    EXPECT_EQ(app.Bar(), nullptr);
    EXPECT_FALSE(Inside(screen).infoLine.Visible());
    EXPECT_FALSE(ArrowShown(screen));

    os.timers.Advance(TickMs);
    ASSERT_NE(app.Bar(), nullptr);
    EXPECT_EQ(app.Bar()->Width(), 1);  // loaded and closed
    EXPECT_EQ(app.Startup(), nullptr);
    EXPECT_EQ(Window(), nullptr);
}

// The bar builds its hidden parts and reads the settings file in the ticks of the progress line. Its
// notification icon, its hot key and its timers wait for the start-up screen to close, and its clock
// panel for its first opening; until then a second start of the program, or Explorer's restart, is
// none of its business.
TEST_F(StartupScreenTest, TheBarLoadsBehindTheProgressLineAndStartsWhenTheScreenCloses) {
    os.fonts.Install(FontFace);
    SharedState saved;
    saved.WindowsVersion = 10.0;
    ApplyEarlyDefaults(saved);
    ApplyTileAndColorDefaults(saved);
    saved.BarSettings.BarSide = 1;
    saved.BarSettings.TileName[0] = "Música";
    const std::string settingsPath = "C:\\Tavolin\\Tavolin3.txt";
    os.files.WriteFile(settingsPath, SettingsText(saved.BarSettings, os.locale));
    const auto settingsReads = [&] { return std::count(os.files.Reads().begin(), os.files.Reads().end(), settingsPath); };
    StartupScreen& screen = Start();

    os.timers.Advance(TickMs);
    FakeWindow* bar = os.windows.FindByTitle("Tavolin");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(settingsReads(), 0);  // a tick makes the window and no more

    os.timers.Advance(19 * TickMs);
    ASSERT_EQ(os.windows.FindByTitle("Tavolin"), bar);
    EXPECT_EQ(Inside(screen).progressTicks, 20);
    EXPECT_EQ(Inside(screen).progressLine.X2(), 15 + 20 * 400);
    EXPECT_EQ(settingsReads(), 1);
    EXPECT_EQ(BarSettings.BarSide, 1);
    EXPECT_EQ(BarSettings.TileName[0], "Música");
    EXPECT_FALSE(bar->Visible());
    EXPECT_EQ(app.Bar(), nullptr);
    EXPECT_EQ(os.tray.IconCount(), 0);
    EXPECT_EQ(os.tray.prepares, 1);  // the icon's library is loaded in the idle time, the icon not shown
    EXPECT_TRUE(os.windows.hotKeyCalls.empty());
    EXPECT_EQ(os.timers.RunningCount(), 1);  // the progress line's alone
    EXPECT_EQ(os.windows.FindByTitle(ClockPanel::Title), nullptr);
    bar->OpenRequest();
    bar->TrayRecreated();
    EXPECT_FALSE(bar->Visible());
    EXPECT_EQ(os.tray.IconCount(), 0);
    EXPECT_EQ(app.Startup(), &screen);

    os.timers.Advance(TickMs);
    ASSERT_NE(app.Bar(), nullptr);
    EXPECT_EQ(os.windows.FindByTitle("Tavolin"), bar);
    EXPECT_EQ(app.Startup(), nullptr);
    EXPECT_TRUE(os.tray.HasIcon(*bar, 1));
    EXPECT_EQ(os.windows.hotKeyCalls.size(), 1u);
    EXPECT_EQ(os.timers.RunningWithInterval(100), 1);  // the edge watcher
    EXPECT_EQ(settingsReads(), 1);
    EXPECT_EQ(app.Bar()->Width(), 1);
    EXPECT_EQ(app.Bar()->Left(), 0);  // closed on the left edge the file asks for
    EXPECT_EQ(os.windows.FindByTitle(ClockPanel::Title), nullptr);
}

TEST_F(StartupScreenTest, WithoutTheFontWaitsOnTheInformationLine) {
    StartupScreen& screen = Start();
    os.timers.Advance(20 * TickMs);
    EXPECT_FALSE(Inside(screen).infoLine.Visible());

    os.timers.Advance(TickMs);
    EXPECT_TRUE(Inside(screen).infoLine.Visible());
    EXPECT_TRUE(ArrowShown(screen));
    EXPECT_EQ(Inside(screen).arrow.Left(), 5460);
    EXPECT_FALSE(Inside(screen).progressTimer.Enabled());

    os.timers.Advance(1000);
    EXPECT_EQ(Inside(screen).progressTicks, 20);
    EXPECT_EQ(app.Bar(), nullptr);
    EXPECT_EQ(os.windows.FindByTitle("Tavolin"), nullptr);  // no bar is built for nothing
    EXPECT_EQ(app.Startup(), &screen);
    const fake::RecordingCanvas painted = Window()->Paint();
    EXPECT_NE(painted.FindText(FontMessage), nullptr);
}

// Only the information line answers a key: the screen takes the keyboard when the line shows, and while
// the progress line runs the program that has the keyboard keeps it, also when the bar follows.
TEST_F(StartupScreenTest, TakesTheKeyboardOnlyWhenTheInformationLineShows) {
    for (const bool fontInstalled : {false, true}) {
        fake::FakePlatform fresh;
        if (fontInstalled) fresh.fonts.Install(FontFace);
        Application application(fresh.platform());
        application.Start();
        FakeWindow* window = fresh.windows.FindByTitle("Tavolin - Start");
        ASSERT_NE(window, nullptr);
        fresh.timers.Advance(20 * TickMs);
        EXPECT_EQ(window->ActivateCount(), 0) << fontInstalled;

        fresh.timers.Advance(TickMs);
        if (fontInstalled) {
            EXPECT_EQ(application.Startup(), nullptr);
            EXPECT_EQ(fresh.windows.FindByTitle("Tavolin")->ActivateCount(), 0);
        } else {
            EXPECT_EQ(window->ActivateCount(), 1);
        }
    }
}

struct ModifiersCase {
    const char* name;
    int shift;
};

// Alt+D comes to the window as a system key, apart from the others.
TEST_F(StartupScreenTest, DWithAnyModifiersDownloads) {
    const ModifiersCase cases[] = {{"D alone", 0},           {"Shift+D", ShiftKey},
                                   {"Ctrl+D", CtrlKey},      {"Alt+D", AltKey},
                                   {"Alt+Shift+D", AltKey | ShiftKey}, {"Ctrl+Alt+D", CtrlKey | AltKey}};
    for (const ModifiersCase& c : cases) {
        fake::FakePlatform fresh;
        Application application(fresh.platform());
        application.Start();
        FakeWindow& window = *fresh.windows.FindByTitle("Tavolin - Start");
        window.Key(VkD, c.shift);
        EXPECT_TRUE(fresh.shell.opens.empty()) << c.name << " before the information line";
        fresh.timers.Advance(21 * TickMs);
        window.Key(VkD, c.shift);
        EXPECT_EQ(fresh.shell.opens, (std::vector<FakeShell::OpenCall>{{TAVOLIN_FONT_URL, "open", true}})) << c.name;
        EXPECT_TRUE(Inside(*application.Startup()).downloadStarted) << c.name;
    }
}

// Alt+D makes no menu and no beep; Alt+F4 and the other system keys keep the system's handling.
TEST_F(StartupScreenTest, TakesAltDAndLeavesTheOtherSystemKeysToTheSystem) {
    constexpr int F4 = 0x73;
    StartWaiting();
    for (const int key : {int{VkD}, int{'E'}, F4, int{VkD}}) Window()->Key(key, AltKey);
    EXPECT_EQ(Window()->SystemKeysLeft(), (std::vector<int>{'E', F4}));
    EXPECT_EQ(os.shell.opens.size(), 2u);
}

TEST_F(StartupScreenTest, KeyDOnlyDownloadsWhileTheInformationLineShows) {
    StartupScreen& screen = Start();
    Window()->Key(VkD);
    os.timers.Advance(10 * TickMs);
    Window()->Key(VkD);
    EXPECT_TRUE(os.shell.opens.empty());
    EXPECT_FALSE(Inside(screen).downloadStarted);

    os.timers.Advance(11 * TickMs);
    Window()->Key('E');
    EXPECT_TRUE(os.shell.opens.empty());
    Window()->Key(VkD, 1);  // with Shift, as any modifiers
    EXPECT_EQ(os.shell.opens, (std::vector<FakeShell::OpenCall>{{TAVOLIN_FONT_URL, "open", true}}));
    EXPECT_TRUE(Inside(screen).downloadStarted);
    EXPECT_EQ(Inside(screen).arrow.Left(), 6900);
}

struct NetworkCase {
    std::optional<bool> alive;
    bool opened;
    bool message;
};

TEST_F(StartupScreenTest, DownloadChecksTheNetworkFirst) {
    const NetworkCase cases[] = {{true, true, false}, {false, false, true}, {std::nullopt, false, false}};
    for (const NetworkCase& c : cases) {
        fake::FakePlatform fresh;
        fresh.system.networkAlive = c.alive;
        Application application(fresh.platform());
        application.Start();
        fresh.timers.Advance(21 * TickMs);
        StartupScreen& screen = *application.Startup();
        fresh.windows.FindByTitle("Tavolin - Start")->Click(LeftButton, DownloadButton);

        const std::string label = c.alive ? (*c.alive ? "alive" : "down") : "no check";
        EXPECT_EQ(fresh.shell.opens.size(), c.opened ? 1u : 0u) << label;
        if (c.opened) {
            EXPECT_EQ(fresh.shell.opens[0], (FakeShell::OpenCall{TAVOLIN_FONT_URL, "open", true}));
        }
        EXPECT_EQ(Inside(screen).downloadStarted, c.opened) << label;
        EXPECT_EQ(Inside(screen).arrow.Left(), c.opened ? 6900 : 5460) << label;
        EXPECT_TRUE(ArrowShown(screen)) << label;
        ASSERT_EQ(fresh.dialogs.messages.size(), c.message ? 1u : 0u) << label;
        if (c.message) {
            const fake::FakeDialogs::Shown& shown = fresh.dialogs.messages[0];
            EXPECT_EQ(shown.text, NoNetworkText);
            EXPECT_EQ(shown.title, "Tavolin");
            EXPECT_EQ(shown.icon, MessageIcon::Information);
            EXPECT_TRUE(shown.hadOwner);
        }
        EXPECT_EQ(application.Startup(), &screen) << label;
    }
}

struct PressCase {
    const char* name;
    bool downloadFirst;
    PointPx at;
    bool arrowWhileHeld;
};

TEST_F(StartupScreenTest, HoldingTheButtonTheArrowPointsAtHidesTheArrow) {
    const PressCase cases[] = {
        {"DOWNLOAD before the download", false, DownloadButton, false},
        {"RESTART before the download", false, RestartButton, true},
        {"DOWNLOAD after the download", true, DownloadButton, true},
        {"RESTART after the download", true, RestartButton, false},
    };
    for (const PressCase& c : cases) {
        fake::FakePlatform fresh;
        Application application(fresh.platform());
        application.Start();
        fresh.timers.Advance(21 * TickMs);
        StartupScreen& screen = *application.Startup();
        FakeWindow& window = *fresh.windows.FindByTitle("Tavolin - Start");
        if (c.downloadFirst) window.Key(VkD);
        const Shape& shape = c.at == DownloadButton ? Inside(screen).downloadOutline : Inside(screen).restartOutline;
        const Shape& other = c.at == DownloadButton ? Inside(screen).restartOutline : Inside(screen).downloadOutline;

        window.MouseDown(LeftButton, c.at);
        EXPECT_EQ(shape.Style(), BackStyle::Opaque) << c.name;
        EXPECT_EQ(other.Style(), BackStyle::Transparent) << c.name;
        EXPECT_EQ(ArrowShown(screen), c.arrowWhileHeld) << c.name;

        window.MouseUp(LeftButton, Elsewhere);  // released off the button: no click
        EXPECT_EQ(shape.Style(), BackStyle::Transparent) << c.name;
        EXPECT_TRUE(ArrowShown(screen)) << c.name;
        EXPECT_EQ(fresh.shell.opens.size(), c.downloadFirst ? 1u : 0u) << c.name;
    }
}

TEST_F(StartupScreenTest, CloseButtonShowsItsBlackBackWhileHeld) {
    StartupScreen& screen = Start();
    EXPECT_EQ(Inside(screen).closeButton.Style(), BackStyle::Transparent);
    Window()->MouseDown(LeftButton, CloseButton);
    EXPECT_EQ(Inside(screen).closeButton.Style(), BackStyle::Opaque);
    EXPECT_EQ(Inside(screen).closeButton.BackColor(), Rgb(0, 0, 0));
    Window()->MouseUp(LeftButton, Elsewhere);
    EXPECT_EQ(Inside(screen).closeButton.Style(), BackStyle::Transparent);
    EXPECT_TRUE(os.process.exitCodes.empty());
}

TEST_F(StartupScreenTest, CloseEndsTheProcessAtOnce) {
    Start();
    EXPECT_THROW(Window()->Click(LeftButton, CloseButton), ProcessExited);
    EXPECT_EQ(os.process.exitCodes, std::vector<int>{0});
    EXPECT_TRUE(os.shell.opens.empty());
    EXPECT_TRUE(os.files.Writes().empty());
}

TEST_F(StartupScreenTest, RestartStartsTheOwnExecutableAndEnds) {
    StartWaiting();
    EXPECT_THROW(Window()->Click(LeftButton, RestartButton), ProcessExited);
    ASSERT_EQ(os.process.startedAgain.size(), 1u);
    // The new process is told to wait for this one, which still holds the instance.
    EXPECT_EQ(ReplacedProcess(fake::FakeProcess::Words(os.process.startedAgain[0])), os.process.id);
    EXPECT_TRUE(os.shell.opens.empty());
    EXPECT_EQ(os.process.exitCodes, std::vector<int>{0});
    EXPECT_FALSE(Window()->Visible());
}

// The new copy did not start: the screen waits on, as it was, and says so.
TEST_F(StartupScreenTest, ARestartWhoseNewCopyCannotStartKeepsTheScreenWaiting) {
    os.process.startAgainResult = false;
    StartupScreen& screen = StartWaiting();
    EXPECT_NO_THROW(Window()->Click(LeftButton, RestartButton));
    EXPECT_EQ(os.process.startedAgain.size(), 1u);
    EXPECT_TRUE(os.process.exitCodes.empty());
    EXPECT_EQ(app.Startup(), &screen);
    EXPECT_TRUE(Window()->Visible());
    EXPECT_TRUE(Inside(screen).infoLine.Visible());
    EXPECT_TRUE(ArrowShown(screen));
    ASSERT_EQ(os.dialogs.messages.size(), 1u);
    EXPECT_EQ(os.dialogs.messages[0].text, "Tavolin could not start again and keeps running.");
    EXPECT_EQ(os.dialogs.messages[0].title, "Tavolin");
    EXPECT_EQ(os.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(os.dialogs.messages[0].owner, Window());
}

struct OpenRequestCase {
    const char* name;
    int ticks;
};

// A second start of the program while the screen shows brings it to the front, and nothing else.
TEST_F(StartupScreenTest, ASecondStartBringsTheScreenToTheFront) {
    for (const OpenRequestCase& c : {OpenRequestCase{"during the progress line", 5},
                                     OpenRequestCase{"on the information line", 21}}) {
        fake::FakePlatform fresh;
        Application application{fresh.platform()};
        application.Start();
        fresh.timers.Advance(c.ticks * TickMs);
        FakeWindow* window = fresh.windows.FindByTitle("Tavolin - Start");
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_TRUE(window->Request().receivesOpenRequests) << c.name;
        const int before = window->ActivateCount();
        window->OpenRequest();
        EXPECT_EQ(window->ActivateCount(), before + 1) << c.name;
        EXPECT_TRUE(window->Visible()) << c.name;
        EXPECT_EQ(application.Bar(), nullptr) << c.name;
        EXPECT_TRUE(fresh.process.exitCodes.empty()) << c.name;
        EXPECT_TRUE(fresh.shell.opens.empty()) << c.name;
    }
}

struct ShippedFontCase {
    const char* name;
    bool file;
    bool folder;
    bool missing;
};

TEST_F(StartupScreenTest, LoadsTheFontFileBesideTheProgramBeforeTheProbe) {
    const ShippedFontCase cases[] = {
        {"file beside the exe", true, false, false},
        {"nothing there", false, false, true},
        {"a folder of that name", false, true, true},
    };
    for (const ShippedFontCase& c : cases) {
        fake::FakePlatform fresh;
        const std::string path = "C:\\Tavolin\\Pictaro IT.ttf";
        if (c.file) fresh.files.WriteFile(path, "font");
        if (c.folder) fresh.files.MakeFolder(path);
        Application application(fresh.platform());
        application.Start();
        EXPECT_EQ(fresh.fonts.PrivateFontPaths(), c.file ? std::vector<std::string>{path} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(Inside(*application.Startup()).fontMissing, c.missing) << c.name;
        fresh.timers.Advance(21 * TickMs);
        EXPECT_EQ(application.Bar() != nullptr, !c.missing) << c.name;
    }
}

struct DrawnText {
    const char* text;
    FontSpec font;
};

TEST_F(StartupScreenTest, PaintsItsSpanishTextsInTheirFonts) {
    StartWaiting();
    const fake::RecordingCanvas painted = Window()->Paint();
    const DrawnText expected[] = {
        {"Orvano", {"Segoe UI", 11.25}},
        {"Tavolin", {"Segoe UI Semibold", 26.25, true}},
        {"x", {"Calibri Light", 18}},
        {FontMessage, {"Arial", 9.75}},
        {"DOWNLOAD", {"Arial", 9.75}},
        {"RESTART", {"Arial", 9.75}},
    };
    for (const DrawnText& e : expected) {
        const fake::DrawCall* call = painted.FindText(e.text);
        ASSERT_NE(call, nullptr) << e.text;
        EXPECT_EQ(call->font, e.font) << e.text;
        EXPECT_EQ(call->color, Rgb(255, 255, 255)) << e.text;
    }
    EXPECT_EQ(painted.FindText("Sample"), nullptr);
    int invertingOutlines = 0;
    for (const fake::DrawCall& call : painted.Calls()) {
        if (call.kind == fake::DrawCall::Kind::Rectangle && call.rop == Rop2::MaskPenNot && !call.filled) {
            ++invertingOutlines;
        }
    }
    EXPECT_EQ(invertingOutlines, 2);
}

// The tip control loads the system's library for it: a screen that appears under the pointer away from
// its close button, and a pointer that crosses the screen elsewhere, must not make it.
TEST_F(StartupScreenTest, GivesItsCloseTipOnlyOnceThePointerComesOverTheButton) {
    Start();
    Window()->Paint();
    EXPECT_TRUE(Window()->ToolTips().empty());
    Window()->MouseMove(0, {260, 150});
    Window()->MouseMove(0, {487, 16});
    Window()->MouseMove(0, {504, 33});
    EXPECT_TRUE(Window()->ToolTips().empty());
    Window()->MouseMove(0, {504, 16});
    const std::vector<ToolTip> closeTip{{{488, 0, 33, 33}, " Close "}};
    EXPECT_EQ(Window()->ToolTips(), closeTip);
    // Once given, the tips stay with the window wherever the pointer goes.
    Window()->MouseMove(0, {260, 150});
    Window()->Paint();
    EXPECT_EQ(Window()->ToolTips(), closeTip);
}

}  // namespace
}  // namespace tav
