// The tiles, the charms and the bar's background: their looks under the mouse, their actions,
// the settings window's ways in, the page toggle and hold-to-quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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

// Drives the bar as a user would, with native mouse and key events at the centres of its controls,
// and checks what follows. Results are read through a probe of the bar's inside and from the fakes
// that record shell calls, message boxes, screenshots, tray icons and the process's exit. Time
// moves only when a test advances the fake timers, so each fade and delay is checked to its 10 ms
// step. The fixture opens the bar on its charms page, and a test that clicks tiles must switch
// pages first. Parameterised suites repeat one check over actions, tile lines, click sequences and
// buttons.
constexpr Color Normal = Rgb(17, 17, 17);
constexpr Color Hover = Rgb(50, 50, 50);
constexpr Color Pressed = Rgb(60, 60, 60);
// The colour of a charm's shape under an unpressed pointer. A charm with no pointer over it shows
// no shape at all, so no colour stands for that state.
constexpr Color CharmRest = Rgb(50, 50, 50);
constexpr Color CharmPressed = Rgb(70, 70, 70);

// GoogleTest builds a new fixture for each test, so pages, timers and recorded calls never carry
// over from one test to the next. Within one test they do, which the row tables below rely on.
class ButtonsTest : public BarTest {
protected:
    // The side and the mode must be loaded before the tray opens the bar. Every test body then
    // starts with an open bar whose charms page shows.
    ButtonsTest() {
        LoadBar(RightBar, ClickMode);
        OpenByTray();
    }

    // The background at the top of the bar, above both pages.
    static PointPx Background() { return {50, 5}; }

    // The 0 means that no button is held during the move. The pressed state comes from Down alone,
    // so a move after Down still finds the control pressed.
    void Move(const Control& c) { BarNative().MouseMove(0, Centre(c)); }
    void Down(const Control& c, int button = LeftButton) { BarNative().MouseDown(button, Centre(c)); }
    void Up(const Control& c, int button = LeftButton) { BarNative().MouseUp(button, Centre(c)); }
    void Click(const Control& c, int button = LeftButton) { BarNative().Click(button, Centre(c)); }
    // A background click toggles the pages, so this works only from the charms page; a second call
    // would go back to the charms and fail the check. ASSERT_TRUE leaves only this helper, and the
    // calling test goes on.
    void ShowTiles() {
        BarNative().Click(LeftButton, Background());
        ASSERT_TRUE(Inside(Bar()).tilesPage.Visible());
    }

    // The glyph label's and the top strip's backgrounds and whether the highlight shows.
    struct TileLook {
        Color glyph;
        Color strip;
        bool shape;
        // EXPECT_EQ needs this to compare a whole look at once, so a wrong strip or highlight
        // fails as surely as a wrong glyph colour.
        friend bool operator==(const TileLook&, const TileLook&) = default;
    };
    // One tile has the same index in all three arrays. The probe is taken anew on each call, so
    // the look is the one at that moment.
    TileLook LookOf(int tile) {
        const BarProbe bar = Inside(Bar());
        return {bar.glyphs[tile].BackColor(), bar.topStrips[tile].BackColor(), bar.highlights[tile].Visible()};
    }
    // The highlight of a charm: nothing while hidden, else its colour.
    std::optional<Color> ShapeOf(int charm) {
        const Shape& shape = Inside(Bar()).highlights[charm];
        // The fill and the border must match even while the shape is hidden, so this check stands
        // before the early return.
        EXPECT_EQ(shape.FillColor(), shape.BorderColor());
        if (!shape.Visible()) return std::nullopt;
        return shape.FillColor();
    }
    // The result follows the charms' index order, one entry for each from Search to Settings.
    // Start's top strip gets no entry, since pointing at it lights Start's own shape.
    std::vector<std::optional<Color>> CharmShapes() {
        std::vector<std::optional<Color>> shapes;
        for (int c = SearchCharm; c <= SettingsCharm; ++c) shapes.push_back(ShapeOf(c));
        return shapes;
    }
};

TEST_F(ButtonsTest, ATileLooksHoveredPressedAndAtRestAsThePointerMovesPressesAndReleases) {
    ShowTiles();
    BarProbe bar = Inside(Bar());
    // Both labels have the bar's own colour and the highlight is hidden; a tile looks the same
    // before the pointer comes and after a release.
    const TileLook rest{Normal, Normal, false};
    struct Row {
        const char* what;
        std::function<void()> act;
        TileLook tile2, tile3;
    };
    // The rows are one continuous session, and each starts from the state the row before it left.
    // Moving on tile 3 gives Pressed only because the previous row pressed it. A release returns
    // the tile to rest though the pointer is still on it; the next move over a tile lights it
    // again.
    const Row rows[] = {
        {"over tile 2", [&] { Move(bar.glyphs[2]); }, {Hover, Hover, false}, rest},
        {"over tile 3", [&] { Move(bar.glyphs[3]); }, rest, {Hover, Hover, false}},
        {"over tile 2's caption", [&] { Move(bar.captions[2]); }, {Hover, Hover, false}, rest},
        {"over tile 3's top strip", [&] { Move(bar.topStrips[3]); }, rest, {Hover, Hover, false}},
        {"press tile 3", [&] { Down(bar.glyphs[3]); }, rest, {Pressed, Pressed, true}},
        {"move on it pressed", [&] { Move(bar.glyphs[3]); }, rest, {Pressed, Pressed, true}},
        {"release", [&] { Up(bar.glyphs[3]); }, rest, rest},
        {"over tile 2 again", [&] { Move(bar.glyphs[2]); }, {Hover, Hover, false}, rest},
        {"over the background", [&] { BarNative().MouseMove(0, Background()); }, rest, rest},
        {"press tile 2's caption", [&] { Down(bar.captions[2]); }, {Pressed, Pressed, true}, rest},
        {"release it", [&] { Up(bar.captions[2]); }, rest, rest},
        {"press tile 3's top strip", [&] { Down(bar.topStrips[3]); }, rest, {Pressed, Pressed, true}},
        {"release it", [&] { Up(bar.topStrips[3]); }, rest, rest},
    };
    // Both tiles are read after every step, so a look left behind on the tile the pointer has just
    // left is caught too.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_EQ(LookOf(2), row.tile2);
        EXPECT_EQ(LookOf(3), row.tile3);
    }
    // Read after the last release, while the highlight is hidden: its fill is a colour of its own,
    // neither Hover (50) nor Pressed (60).
    EXPECT_EQ(Inside(Bar()).highlights[2].FillColor(), Rgb(30, 30, 30));
}

TEST_F(ButtonsTest, ACharmShowsItsShapeUnderThePointerDarkerWhilePressedAndHidesItOnRelease) {
    BarProbe bar = Inside(Bar());
    using Shapes = std::vector<std::optional<Color>>;
    const std::optional<Color> off;
    struct Row {
        const char* what;
        std::function<void()> act;
        Shapes shapes;  // Search, Share, Start, Devices, Settings
    };
    // The order matters here as well. Pressing a glyph, or Start's top strip, gives CharmPressed,
    // but pressing the Settings caption leaves the shape at CharmRest. A caption lights its charm
    // without taking the pressed colour.
    const Row rows[] = {
        {"over Search", [&] { Move(bar.glyphs[SearchCharm]); }, {CharmRest, off, off, off, off}},
        {"over Share", [&] { Move(bar.glyphs[ShareCharm]); }, {off, CharmRest, off, off, off}},
        {"over Start's top strip", [&] { Move(bar.glyphs[StartCharmStrip]); }, {off, off, CharmRest, off, off}},
        {"over Devices", [&] { Move(bar.glyphs[DevicesCharm]); }, {off, off, off, CharmRest, off}},
        {"over Devices' caption", [&] { Move(bar.captions[DevicesCharm]); }, {off, off, off, CharmRest, off}},
        {"press Devices", [&] { Down(bar.glyphs[DevicesCharm]); }, {off, off, off, CharmPressed, off}},
        {"release", [&] { Up(bar.glyphs[DevicesCharm]); }, {off, off, off, off, off}},
        {"press Start's top strip", [&] { Down(bar.glyphs[StartCharmStrip]); }, {off, off, CharmPressed, off, off}},
        {"release", [&] { Up(bar.glyphs[StartCharmStrip]); }, {off, off, off, off, off}},
        {"press Settings' caption", [&] { Down(bar.captions[SettingsCharm]); }, {off, off, off, off, CharmRest}},
        {"release", [&] { Up(bar.captions[SettingsCharm]); }, {off, off, off, off, off}},
        {"over Devices again", [&] { Move(bar.glyphs[DevicesCharm]); }, {off, off, off, CharmRest, off}},
        {"over Search", [&] { Move(bar.glyphs[SearchCharm]); }, {CharmRest, off, off, off, off}},
        {"over the background", [&] { BarNative().MouseMove(0, Background()); }, {off, off, off, off, off}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        // Comparing all five shapes shows that at most one is lit at a time: moving from Devices
        // to Search must light one and clear the other in the same step.
        EXPECT_EQ(CharmShapes(), row.shapes);
    }
}

TEST_F(ButtonsTest, ShowPlainLookExceptClearsEveryGlyphLabelButTheOneNamed) {
    BarProbe bar = Inside(Bar());
    // Every label gets the hover colour first, so that a label the call fails to clear stands out.
    for (int i = 0; i <= SettingsCharm; ++i) bar.glyphs[i].SetBackColor(Hover);
    bar.ShowPlainLookExcept(4);
    for (int i = 0; i <= SettingsCharm; ++i) {
        EXPECT_EQ(bar.glyphs[i].BackColor(), i == 4 ? Hover : Normal) << i;
        // Top strips are read for the tiles only. Tile 4's strip must be plain like the others,
        // although its glyph label keeps Hover.
        if (i < TileCount) {
            EXPECT_EQ(bar.topStrips[i].BackColor(), Normal) << i;
        }
    }
}

// One action index with what it should leave behind: a shell target, a pending screenshot or
// neither.
struct EjectCase {
    int index;
    const char* target;  // nothing opened when null
    bool capture;
};

class EjectTest : public ButtonsTest, public ::testing::WithParamInterface<EjectCase> {};

TEST_P(EjectTest, RunsTheActionOfItsIndexAndStartsClosingTheBar) {
    const EjectCase& c = GetParam();
    ASSERT_TRUE(Inside(Bar()).keepOpen);
    // The action is run by its index without a click, so the tiles' actions can be tested while
    // the charms page shows.
    Bar().RunAction(c.index);
    if (c.target != nullptr) {
        EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{c.target, "", true}));
    } else {
        EXPECT_THAT(os.shell.opens, IsEmpty());
    }
    EXPECT_EQ(Inside(Bar()).capturePending, c.capture);
    // These hold for every index, even one with no action: the bar lets go of being kept open and
    // starts to fade.
    EXPECT_FALSE(Inside(Bar()).keepOpen);
    EXPECT_TRUE(Inside(Bar()).fadeOutTimer.Enabled());
    // The fade takes 130 ms from a fully open bar, so 200 ms is enough to see it closed.
    os.timers.Advance(200);
    EXPECT_TRUE(IsClosed());
}

// Share opens nothing but asks for a screenshot. Start's strip index and -1 do neither, yet still
// close the bar; a click on the strip reaches Start's folder, as the click cases below show, but
// its index passed straight to RunAction does not.
INSTANTIATE_TEST_SUITE_P(
    EveryIndex, EjectTest,
    ::testing::Values(EjectCase{0, "C:\\Tiles\\0", false}, EjectCase{3, "C:\\Tiles\\3", false},
                      EjectCase{6, "C:\\Tiles\\6", false}, EjectCase{SearchCharm, "search-ms:", false},
                      EjectCase{ShareCharm, nullptr, true},
                      EjectCase{StartCharm, "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs", false},
                      EjectCase{DevicesCharm, "C:\\Windows\\System32\\devmgmt.msc", false},
                      EjectCase{SettingsCharm, "C:\\Windows\\System32\\control.exe", false},
                      EjectCase{StartCharmStrip, nullptr, false}, EjectCase{-1, nullptr, false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so a minus sign
        // cannot appear. With one name for all negative indexes, a second negative case would
        // clash with the first.
        const int index = info.param.index;
        return index < 0 ? std::string("Negative") : "Index" + std::to_string(index);
    });

TEST_F(ButtonsTest, AClickOnATileGlyphOpensTheTilesFolderWhateverItsCharacters) {
    ShowTiles();
    BarSettings.TileFolder[4] = "C:\\Users\\ana\\Música ñ";
    // The folder must exist in the fake file system, because a tile opens only a path that is
    // there.
    os.files.MakeFolder(BarSettings.TileFolder[4]);
    Click(Inside(Bar()).glyphs[4]);
    EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{"C:\\Users\\ana\\Música ñ", "", true}));
}

// Enter on the clock panel opens the tile the pointer last showed hovered on the bar; a pressed tile
// or the pointer off the tiles leaves none hovered, and the first tile opens.
TEST_F(ButtonsTest, EnterOnTheClockPanelOpensTheTileThePointerIsOver) {
    BarProbe bar = Inside(Bar());
    struct Row {
        const char* what;
        std::function<void()> act;
        int opened;
    };
    // Each row changes what the pointer last did, and the number is the tile Enter should open.
    // Pressing tile 3 replaces its hover with the pressed look, so Enter opens tile 0, not 3. The
    // row after it must release tile 3 before tile 1 can be hovered.
    const Row rows[] = {
        {"over tile 4", [&] { Move(bar.glyphs[4]); }, 4},
        {"over tile 2's caption", [&] { Move(bar.captions[2]); }, 2},
        {"pressed on tile 3",
         [&] {
             Move(bar.glyphs[3]);
             Down(bar.glyphs[3]);
         },
         0},
        {"released and over tile 1's top strip",
         [&] {
             Up(bar.glyphs[3]);
             Move(bar.topStrips[1]);
         },
         1},
        {"over the background", [&] { BarNative().MouseMove(0, Background()); }, 0},
    };
    ShowTiles();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        // Calls from the row before are dropped, so ElementsAre sees just the one this Enter
        // makes.
        os.shell.opens.clear();
        ClockNative()->Key(VkReturn);
        EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{"C:\\Tiles\\" + std::to_string(row.opened), "", true}));
        // The fade-out is switched off so that opening a tile in one row does not close the bar
        // for the rows after it.
        bar.fadeOutTimer.SetEnabled(false);
    }
}

// The shell may refuse a folder that is there (one the user has no rights to); the tile then closes
// the bar as after any other click, and the shell has said why.
TEST_F(ButtonsTest, ATileWhoseFolderTheShellRefusesClosesTheBarAsAnyOther) {
    // The fake still records the call but reports failure, so the test can check both the attempt
    // and what the bar does next.
    os.shell.openResult = false;
    ShowTiles();
    Click(Inside(Bar()).glyphs[1]);
    EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{"C:\\Tiles\\1", "", true}));
    // No box of the program's own is expected here, unlike for a line that names nothing, which
    // never reaches the shell.
    EXPECT_THAT(os.dialogs.messages, IsEmpty());
    EXPECT_FALSE(Inside(Bar()).keepOpen);
    os.timers.Advance(200);
    EXPECT_TRUE(IsClosed());
}

// A tile opens what its line names in full and is there, nothing else: the shell would take a line that
// names nothing as a program's name and run the program of that name with ".exe" added, beside it or in
// the current folder. Such a line opens nothing, and a box says so; the bar closes as after any click.
struct TileLineCase {
    const char* name;
    std::string line;
    bool opens;
};

class TileLineTest : public ButtonsTest, public ::testing::WithParamInterface<TileLineCase> {};

TEST_P(TileLineTest, OpensOnlyAFullPathThatIsThereAndSaysSoOfAnyOther) {
    const TileLineCase& c = GetParam();
    // The three programs are bait: with ".exe" added, the lines "C:\probe\Gone", "C:\probe\Tool"
    // and "Documents" would match them. The text file is there to show that a tile may also open a
    // file, not just a folder.
    os.files.WriteFile("C:\\probe\\Gone.exe", "MZ");
    os.files.WriteFile("C:\\probe\\Tool.exe", "MZ");
    os.files.WriteFile("C:\\Tavolin\\Documents.exe", "MZ");
    os.files.WriteFile("C:\\Users\\ana\\Notas.txt", "dropped here");
    ShowTiles();
    BarSettings.TileFolder[2] = c.line;
    Click(Inside(Bar()).glyphs[2]);
    if (c.opens) {
        EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{c.line, "", true}));
        EXPECT_THAT(os.dialogs.messages, IsEmpty());
    } else {
        EXPECT_THAT(os.shell.opens, IsEmpty());
        ASSERT_EQ(os.dialogs.messages.size(), 1u);
        // The box quotes the line exactly as it was set, so "Documents" gives "The folder
        // 'Documents' cannot be found."
        EXPECT_EQ(os.dialogs.messages[0].text, "The folder '" + c.line + "' cannot be found.");
        EXPECT_EQ(os.dialogs.messages[0].title, "Tavolin");
        EXPECT_EQ(os.dialogs.messages[0].owner, &BarNative());
    }
    EXPECT_FALSE(Inside(Bar()).keepOpen);
    os.timers.Advance(200);
    EXPECT_TRUE(IsClosed());
    // Counted again after the close, so a second box shown during the fade-out would fail here.
    EXPECT_EQ(os.dialogs.messages.size(), c.opens ? 0u : 1u);
}

// A full path needs both a drive and a backslash after its colon. "\Tiles\3" lacks the drive and
// "C:Tiles\3" the backslash, so both depend on the current drive or folder and are refused, though
// C:\Tiles\3 is there. The longest line has 3 + 99997 = 100000 characters and must end in the same
// box as any other missing path.
INSTANTIATE_TEST_SUITE_P(
    Lines, TileLineTest,
    ::testing::Values(TileLineCase{"AFolderThatIsThere", "C:\\Tiles\\3", true},
                      TileLineCase{"AFolderWithASlashAtItsEnd", "C:\\Tiles\\3\\", true},
                      TileLineCase{"AFileDroppedOnTheTile", "C:\\Users\\ana\\Notas.txt", true},
                      TileLineCase{"AGoneFolderBesideAProgramOfItsName", "C:\\probe\\Gone", false},
                      TileLineCase{"AProgramWithoutItsExtension", "C:\\probe\\Tool", false},
                      TileLineCase{"ARelativeLine", "Documents", false},
                      TileLineCase{"ALineFromTheCurrentDrivesRoot", "\\Tiles\\3", false},
                      TileLineCase{"ALineFromTheCurrentFolderOfADrive", "C:Tiles\\3", false},
                      TileLineCase{"AnAddress", "https://example.org", false},
                      TileLineCase{"AnEmptyLine", "", false},
                      TileLineCase{"ALineLongerThanAnyPath", "C:\\" + std::string(99997, 'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Hidden windows leave the screen when the system next draws it, so the screen is read a while later.
TEST_F(ButtonsTest, TheShareCharmReadsTheScreenAMomentAfterTheFadeOutHasHiddenTheBarAndThePanel) {
    std::vector<bool> shownAtTake;
    // The callback runs at the moment the screen is read, so it records whether the bar or the
    // clock panel was in the picture then, not what is visible when the test looks later.
    os.capture.onTake = [&] { shownAtTake.push_back(BarNative().Visible() || app.LoadedClock() != nullptr); };
    Click(Inside(Bar()).glyphs[ShareCharm]);
    EXPECT_TRUE(Inside(Bar()).capturePending);
    os.timers.Advance(120);  // twelve fade-out steps from level 241 down to 1
    EXPECT_TRUE(Bar().Visible());
    // The thirteenth step takes the level from 1 to nothing and hides the bar, 130 ms after the
    // click.
    os.timers.Advance(10);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(app.LoadedClock(), nullptr);
    EXPECT_EQ(os.capture.takes, 0);
    // The delay after hiding is 100 ms: nothing is read at 90, and the next 10 ms step takes the
    // picture.
    os.timers.Advance(90);
    EXPECT_EQ(os.capture.takes, 0);
    EXPECT_TRUE(Inside(Bar()).capturePending);
    os.timers.Advance(10);
    EXPECT_THAT(shownAtTake, ElementsAre(false));
    EXPECT_THAT(os.capture.paths, ElementsAre("C:\\Users\\ana\\Pictures\\Snapvel.png"));
    EXPECT_EQ(os.clipboard.bitmaps.size(), 1u);
    EXPECT_FALSE(Inside(Bar()).capturePending);
    // A further second shows that the timer does not fire again: one click gives one picture and
    // one copy on the clipboard.
    os.timers.Advance(1000);
    EXPECT_EQ(os.capture.takes, 1);
    EXPECT_EQ(os.clipboard.bitmaps.size(), 1u);
}

TEST_F(ButtonsTest, ShareClicksInARowSaveTheSeriesWithOnePictureEach) {
    for (int shot = 1; shot <= 5; ++shot) {
        // The fixture has already opened the bar for the first shot; each later one must open it
        // again, since the shot before closed it.
        if (shot > 1) OpenByTray();
        ASSERT_TRUE(IsOpen()) << shot;
        Click(Inside(Bar()).glyphs[ShareCharm]);
        // One round needs 130 ms of fade and 100 ms of delay, 230 in all, so 400 ms leaves the bar
        // closed and the picture taken.
        os.timers.Advance(400);
        EXPECT_EQ(os.capture.takes, shot);
    }
    // The first file has no number and the second is "(2)", so no picture overwrites an earlier
    // one.
    EXPECT_THAT(os.capture.paths,
                ElementsAre("C:\\Users\\ana\\Pictures\\Snapvel.png", "C:\\Users\\ana\\Pictures\\Snapvel (2).png",
                            "C:\\Users\\ana\\Pictures\\Snapvel (3).png", "C:\\Users\\ana\\Pictures\\Snapvel (4).png",
                            "C:\\Users\\ana\\Pictures\\Snapvel (5).png"));
    EXPECT_EQ(os.clipboard.bitmaps.size(), 5u);
}

// With the pointer beyond the bar the watcher closes the closed bar again on every tick; that must
// not hold the screenshot back.
TEST_F(ButtonsTest, TheWatcherClosingTheClosedBarAgainDoesNotPutTheScreenshotOff) {
    Click(Inside(Bar()).glyphs[ShareCharm]);
    // The middle of the screen lies beyond the bar, which sets the watcher to closing it on its
    // ticks.
    os.input.SetCursor(Wpx / 2, Hpx / 2);
    os.timers.Advance(130);
    ASSERT_TRUE(IsClosed());
    // Exactly the 100 ms of the delay. Had each repeated close restarted the wait, nothing would
    // have been taken by now.
    os.timers.Advance(100);
    EXPECT_EQ(os.capture.takes, 1);
    EXPECT_FALSE(Inside(Bar()).capturePending);
}

// A bar opened again before the screen was read would be in the picture: the screenshot waits for
// that bar's close, and is taken once.
TEST_F(ButtonsTest, ABarOpenedAgainWhileTheScreenshotWaitsPutsItOffUntilItClosesAgain) {
    std::vector<bool> shownAtTake;
    os.capture.onTake = [&] { shownAtTake.push_back(BarNative().Visible() || app.LoadedClock() != nullptr); };
    Click(Inside(Bar()).glyphs[ShareCharm]);
    os.timers.Advance(130);
    ASSERT_TRUE(IsClosed());
    // Half of the 100 ms delay has passed when the bar comes back.
    os.timers.Advance(50);
    OpenByTray();
    ASSERT_TRUE(IsOpen());
    // Far longer than the delay, yet nothing is read while the bar is open, and the request stays
    // pending rather than being dropped.
    os.timers.Advance(1000);
    EXPECT_EQ(os.capture.takes, 0);
    EXPECT_TRUE(Inside(Bar()).capturePending);
    // Any action that closes the bar lets the waiting screenshot go ahead; Search asks for none
    // itself, so the one picture is still Share's.
    Click(Inside(Bar()).glyphs[SearchCharm]);
    os.timers.Advance(130);
    ASSERT_TRUE(IsClosed());
    os.timers.Advance(90);
    EXPECT_EQ(os.capture.takes, 0);  // the wait counts from this close
    os.timers.Advance(10);
    EXPECT_THAT(shownAtTake, ElementsAre(false));
    EXPECT_THAT(os.capture.paths, ElementsAre("C:\\Users\\ana\\Pictures\\Snapvel.png"));
    EXPECT_FALSE(Inside(Bar()).capturePending);
    os.timers.Advance(1000);
    EXPECT_EQ(os.capture.takes, 1);
}

// The screen shows the bar again if it comes back before the delay ends; hidden again, the bar is drawn
// away only with the screen's next drawing, so the delay counts from that last hiding.
TEST_F(ButtonsTest, ABarShownAndHiddenAgainWithinTheScreenshotsDelayPutsItOffFromTheLastHiding) {
    std::vector<bool> shownAtTake;
    os.capture.onTake = [&] { shownAtTake.push_back(BarNative().Visible() || app.LoadedClock() != nullptr); };
    Click(Inside(Bar()).glyphs[ShareCharm]);
    os.timers.Advance(130);
    ASSERT_TRUE(IsClosed());
    os.timers.Advance(20);
    // The gesture is sent straight to the tray icon and followed by a single 10 ms step, so the
    // bar is barely visible when Escape sends it back.
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(10);  // the fade-in's first step shows it
    ASSERT_TRUE(BarNative().Visible());
    BarNative().Key(VkEscape);
    os.timers.Advance(10);  // and the fade-out's first hides it again
    ASSERT_TRUE(IsClosed());
    // Counted from the click, the bar is hidden at 130 ms, shown at 160 and hidden again at 170. A
    // delay from the first hiding would end at 230, inside this wait, which runs to 260; counted
    // from the last one, the picture is due at 270.
    os.timers.Advance(90);
    EXPECT_EQ(os.capture.takes, 0);
    os.timers.Advance(10);
    EXPECT_EQ(os.capture.takes, 1);
    EXPECT_THAT(shownAtTake, ElementsAre(false));
    EXPECT_FALSE(Inside(Bar()).capturePending);
}

// Which target a sequence of presses and releases on the bar's controls opens.
struct PressEvent {
    bool down;
    // The cases below write 1 for the left button and 2 for the right.
    int button;
    // Selects the array that the index is looked up in. Start's top strip is among the glyphs, at
    // 12, not among the tiles' strips.
    enum Target { Glyph, Caption, Strip } target;
    int index;
};

struct ClickCase {
    const char* name;
    std::vector<PressEvent> events;
    std::vector<std::string> opened;
    bool opensSettings;  // the settings window opened instead, and the bar started closing
};

class ClickTest : public ButtonsTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    // The index is cast to an unsigned type, so it must not be negative. Glyph is handled by the
    // default branch, which also gives the compiler a return on every path.
    const Control& TargetOf(const PressEvent& e) {
        switch (e.target) {
            case PressEvent::Caption: return Inside(Bar()).captions[static_cast<std::size_t>(e.index)];
            case PressEvent::Strip: return Inside(Bar()).topStrips[static_cast<std::size_t>(e.index)];
            default: return Inside(Bar()).glyphs[static_cast<std::size_t>(e.index)];
        }
    }
};

// Presses and releases are sent one by one instead of as whole clicks, so a button can go down on
// one control and come up on another.
TEST_P(ClickTest, OpensWhatTheClickBelongsTo) {
    const ClickCase& c = GetParam();
    for (const PressEvent& e : c.events) {
        if (e.down) {
            Down(TargetOf(e), e.button);
        } else {
            Up(TargetOf(e), e.button);
        }
    }
    std::vector<std::string> opened;
    for (const OpenCall& call : os.shell.opens) opened.push_back(call.target);
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(c.opensSettings, app.Settings() != nullptr);
    // When nothing was opened, the fade-out must run exactly if the settings window was expected.
    // A press on Search released on Devices opens nothing, so the timer must be off and the bar
    // stays. When a target was opened this line does not test the timer, and the keepOpen check
    // below covers the close.
    EXPECT_EQ(c.opensSettings, opened.empty() && Inside(Bar()).fadeOutTimer.Enabled());
    if (!opened.empty() || c.opensSettings) {
        EXPECT_FALSE(Inside(Bar()).keepOpen);
    }
}

constexpr const char* Search = "search-ms:";
constexpr const char* ControlPanel = "C:\\Windows\\System32\\control.exe";
constexpr const char* Devices = "C:\\Windows\\System32\\devmgmt.msc";
constexpr const char* Start = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";

// By their expected targets, glyph 7 is Search, 10 Devices, 11 Settings and 12 Start's strip. The
// button makes no difference on Search, but on the Settings glyph a right click opens the settings
// window; on the Settings caption it opens the control panel like a left click.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(
        ClickCase{"LeftOnSearch", {{true, 1, PressEvent::Glyph, 7}, {false, 1, PressEvent::Glyph, 7}}, {Search}, false},
        ClickCase{"RightOnSearch", {{true, 2, PressEvent::Glyph, 7}, {false, 2, PressEvent::Glyph, 7}}, {Search}, false},
        ClickCase{"OnStartsTopStrip", {{true, 1, PressEvent::Glyph, 12}, {false, 1, PressEvent::Glyph, 12}}, {Start},
                  false},
        ClickCase{"LeftOnSettings", {{true, 1, PressEvent::Glyph, 11}, {false, 1, PressEvent::Glyph, 11}},
                  {ControlPanel}, false},
        ClickCase{"RightOnSettingsOpensTheSettingsWindow",
                  {{true, 2, PressEvent::Glyph, 11}, {false, 2, PressEvent::Glyph, 11}}, {}, true},
        ClickCase{"RightOnSettingsCaption", {{true, 2, PressEvent::Caption, 11}, {false, 2, PressEvent::Caption, 11}},
                  {ControlPanel}, false},
        ClickCase{"OnDevicesCaption", {{true, 1, PressEvent::Caption, 10}, {false, 1, PressEvent::Caption, 10}},
                  {Devices}, false},
        ClickCase{"PressedOnOneReleasedOnAnother", {{true, 1, PressEvent::Glyph, 7}, {false, 1, PressEvent::Glyph, 10}},
                  {}, false},
        // A right press on the Settings glyph that ends elsewhere belongs to no click: the next
        // left click on another charm runs that charm, and one on Settings opens the control panel.
        ClickCase{"RightPressOnSettingsThenLeftClickOnSearch",
                  {{true, 2, PressEvent::Glyph, 11},
                   {false, 2, PressEvent::Glyph, 10},
                   {true, 1, PressEvent::Glyph, 7},
                   {false, 1, PressEvent::Glyph, 7}},
                  {Search}, false},
        ClickCase{"RightPressOnSettingsThenLeftClickOnStartsTopStrip",
                  {{true, 2, PressEvent::Glyph, 11},
                   {false, 2, PressEvent::Glyph, 7},
                   {true, 1, PressEvent::Glyph, 12},
                   {false, 1, PressEvent::Glyph, 12}},
                  {Start}, false},
        ClickCase{"RightPressOnSettingsThenLeftClickOnSettings",
                  {{true, 2, PressEvent::Glyph, 11},
                   {false, 2, PressEvent::Glyph, 10},
                   {true, 1, PressEvent::Glyph, 11},
                   {false, 1, PressEvent::Glyph, 11}},
                  {ControlPanel}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonsTest, RightPressOnSettingsDoesNotTurnTheNextTileClickIntoTheSettingsWindow) {
    Down(Inside(Bar()).glyphs[SettingsCharm], RightButton);
    // The press began on the Settings glyph, so this release completes no click there, and the
    // right press must be forgotten by the time the tile is clicked.
    BarNative().MouseUp(RightButton, Background());
    ShowTiles();
    Click(Inside(Bar()).glyphs[2]);
    EXPECT_THAT(os.shell.opens, ElementsAre(OpenCall{"C:\\Tiles\\2", "", true}));
}

TEST_F(ButtonsTest, ALeftClickOnTheBackgroundSwitchesPagesAndLeavesTheBarOpen) {
    BarProbe bar = Inside(Bar());
    EXPECT_TRUE(bar.charmsPage.Visible());
    EXPECT_FALSE(bar.tilesPage.Visible());
    // Starting from the charms, three clicks show the tiles, the charms and the tiles again; just
    // one page is visible after each.
    for (bool tiles : {true, false, true}) {
        BarNative().Click(LeftButton, Background());
        EXPECT_EQ(bar.tilesPage.Visible(), tiles);
        EXPECT_EQ(bar.charmsPage.Visible(), !tiles);
    }
    // The click clears keepOpen but starts no close, so the bar is still open a second later.
    EXPECT_FALSE(bar.keepOpen);
    os.timers.Advance(1000);
    EXPECT_TRUE(IsOpen());
    EXPECT_THAT(os.shell.opens, IsEmpty());
}

TEST_F(ButtonsTest, ARightClickOnTheBackgroundOpensTheSettingsWindowAndClosesTheBar) {
    BarNative().Click(RightButton, Background());
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_TRUE(app.Settings()->Visible());
    // The right click must not toggle the pages as a left one does.
    EXPECT_TRUE(Inside(Bar()).charmsPage.Visible());
    EXPECT_FALSE(Inside(Bar()).keepOpen);
    EXPECT_TRUE(Inside(Bar()).fadeOutTimer.Enabled());
    os.timers.Advance(200);
    EXPECT_TRUE(IsClosed());
}

class HoldTest : public ButtonsTest, public ::testing::WithParamInterface<int> {};

TEST_P(HoldTest, HoldingAButtonOnTheBackgroundForASecondEndsTheProgramWithoutItsIcon) {
    // Opening the bar may already have raised it, so the count is compared with its value just
    // before the press.
    const int topMost = BarNative().TopMostCount();
    BarNative().MouseDown(GetParam(), Background());
    EXPECT_EQ(BarNative().TopMostCount(), topMost + 1);
    EXPECT_TRUE(Inside(Bar()).holdToQuitTimer.Enabled());
    // At 990 ms the icon is still there; the step that completes the 1000 ms ends the program.
    os.timers.Advance(990);
    EXPECT_EQ(os.tray.IconCount(), 1);
    // The fake process cannot really exit, so it throws, and the exception comes out through the
    // timer's Advance. The checks after it see what was done before the exit: code 0 recorded and
    // the tray icon already removed, since a dead process would leave it behind.
    EXPECT_THROW(os.timers.Advance(10), fake::ProcessExited);
    EXPECT_THAT(os.process.exitCodes, ElementsAre(0));
    EXPECT_EQ(os.tray.IconCount(), 0);
}

TEST_P(HoldTest, AReleaseWithinTheSecondDoesNotEndIt) {
    BarNative().MouseDown(GetParam(), Background());
    // Released 100 ms short of the second. The 3000 ms that follow show that the hold was
    // cancelled and not merely put off.
    os.timers.Advance(900);
    BarNative().MouseUp(GetParam(), Background());
    EXPECT_FALSE(Inside(Bar()).holdToQuitTimer.Enabled());
    os.timers.Advance(3000);
    EXPECT_THAT(os.process.exitCodes, IsEmpty());
    EXPECT_EQ(os.tray.IconCount(), 1);
}

// Both hold tests run for each of the three buttons, six tests in all, since holding any of them
// should quit.
INSTANTIATE_TEST_SUITE_P(EveryButton, HoldTest, ::testing::Values(LeftButton, RightButton, MiddleButton));

}  // namespace
}  // namespace tav
