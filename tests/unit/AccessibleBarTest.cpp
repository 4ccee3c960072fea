// The bar's tiles and charms as UI Automation sees them: which are in the tree and in what order, their
// ids, names and screen rectangles, Invoke and focus, and the events a screen reader hears.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarTestFixture.h"

namespace tav {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Raised = fake::FakeWindow::RaisedEvent;
using OpenCall = fake::FakeShell::OpenCall;

constexpr HotKey WinShiftB{HotKeyWin | HotKeyShift, 'B'};

class AccessibleBarTest : public BarTest {
protected:
    // A right bar in click mode with `count` tiles shown (as ElementCount counts them, 0-6), and a screen
    // reader that runs from the start unless told there is none yet.
    void Load(int count, const std::string& language = "SPANISH", bool screenReader = true) {
        BarSettingsRecord record = Windows10Defaults();
        record.ElementCount = count;
        record.OpenMode = ClickMode;
        for (int i = 0; i < TileCount; ++i) {
            record.TileFolder[i] = "C:\\Tiles\\" + std::to_string(i);
            os.files.MakeFolder(record.TileFolder[i]);
            record.TileName[i] = "T" + std::to_string(i);
        }
        record.TileName[1] = "R&&D";
        os.files.WriteFile("C:\\Tavolin\\Tavolin3.txt", SettingsText(record, os.locale));
        WindowsVersion = 10.0;
        UiLanguage = language;
        os.input.SetCursor({Wpx / 2, Hpx / 2});
        app.LoadBar();
        if (screenReader) BarNative().AccessibleClientAsks();
        os.timers.Advance(250);
    }
    void OpenAndPaint() {
        OpenByTray();
        BarNative().Paint();
    }
    BarWindow& CurrentBar() { return *app.Bar(); }
    const AccessibleTree& Tree() { return BarNative().Accessible(); }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const AccessibleElement& e : Tree().elements) ids.push_back(e.automationId);
        return ids;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const AccessibleElement& e : Tree().elements) names.push_back(e.name);
        return names;
    }
    // The background above both pages: a click there switches them.
    void SwitchPage() {
        BarNative().Click(LeftButton, {50, 5});
        BarNative().Paint();
    }
};

TEST_F(AccessibleBarTest, TheShownTilesComeFirstThenTheFiveCharms) {
    Load(4);
    OpenAndPaint();
    EXPECT_THAT(Ids(), ElementsAre("tile0", "tile1", "tile2", "tile3", "tile4", "search", "share", "start", "devices",
                                   "settings"));
    // A caption's "&&" shows one ampersand, and so it reads.
    EXPECT_THAT(Names(),
                ElementsAre("T0", "R&D", "T2", "T3", "T4", "Buscar", "Compartir", "Inicio", "Dispositivos",
                            "Configuración"));
    std::vector<int> ids;
    for (const AccessibleElement& e : Tree().elements) {
        ids.push_back(e.id);
        EXPECT_TRUE(e.focusable) << e.automationId;
    }
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, SearchCharm, ShareCharm, StartCharm, DevicesCharm, SettingsCharm));
}

// Until a client asks, the bar describes nothing, whatever happens; the first client to ask finds it as
// it is, with no event for what was so before, and what changes from then on is described at once.
TEST_F(AccessibleBarTest, AScreenReaderThatComesLateFindsEverythingAndIsKeptUpToDate) {
    Load(2, "ENGLISH", false);
    ASSERT_TRUE(os.windows.PressHotKey(WinShiftB));  // the bar opens on its tiles, the focus on the first
    os.timers.Advance(400);
    BarNative().Key(VkDown);
    BarNative().Paint();
    ASSERT_EQ(CurrentBar().FocusedElement(), 1);
    EXPECT_EQ(BarNative().AccessibleTreeSets(), 0);
    EXPECT_THAT(Tree().elements, IsEmpty());

    BarNative().AccessibleClientAsks();
    EXPECT_THAT(Ids(), ElementsAre("tile0", "tile1", "tile2", "search", "share", "start", "devices", "settings"));
    EXPECT_THAT(Names(), ElementsAre("T0", "R&D", "T2", "Search", "Share", "Start", "Devices", "Settings"));
    ASSERT_NE(Tree().Focused(), nullptr);
    EXPECT_EQ(Tree().Focused()->automationId, "tile1");
    EXPECT_FALSE(Tree().Find(0)->offscreen);
    EXPECT_TRUE(Tree().Find(SearchCharm)->offscreen);
    const RectPx tile0 = Tree().Find(0)->bounds, tile1 = Tree().Find(1)->bounds;
    EXPECT_EQ(tile0.left, Wpx - 106);
    EXPECT_EQ(tile1, (RectPx{Wpx - 106, tile0.top + 100, 106, 100}));
    EXPECT_THAT(BarNative().AccessibleEvents(), IsEmpty());

    BarNative().Key(VkDown);
    EXPECT_EQ(Tree().Focused()->automationId, "tile2");
    EXPECT_THAT(BarNative().AccessibleEvents(), ElementsAre(Raised{AccessibleEvent::FocusChanged, 2}));
    SwitchPage();
    EXPECT_TRUE(Tree().Find(0)->offscreen);
    EXPECT_FALSE(Tree().Find(SearchCharm)->offscreen);
}

TEST_F(AccessibleBarTest, CharmsReadInEnglishWhereTheBarIsEnglish) {
    Load(0, "ENGLISH");
    OpenAndPaint();
    EXPECT_THAT(Names(), ElementsAre("T0", "Search", "Share", "Start", "Devices", "Settings"));
}

// The tiles beyond the count lie below the tile frame's edge: not in the tree at all.
struct CountCase {
    int count;
    std::vector<std::string> tiles;
};

class AccessibleBarCountTest : public AccessibleBarTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AccessibleBarCountTest, HiddenTilesAreLeftOut) {
    Load(GetParam().count);
    OpenAndPaint();
    std::vector<std::string> expected = GetParam().tiles;
    for (const char* charm : {"search", "share", "start", "devices", "settings"}) expected.emplace_back(charm);
    EXPECT_THAT(Ids(), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Counts, AccessibleBarCountTest,
                         ::testing::Values(CountCase{0, {"tile0"}}, CountCase{2, {"tile0", "tile1", "tile2"}},
                                           CountCase{6, {"tile0", "tile1", "tile2", "tile3", "tile4", "tile5",
                                                         "tile6"}}),
                         [](const auto& info) { return "Count" + std::to_string(info.param.count); });

// Of the two pages one is on the screen; the other stays in the tree for a screen reader to reach.
TEST_F(AccessibleBarTest, ThePageNotShownIsOffTheScreenAndNeverUnderThePointer) {
    Load(4);  // five tiles: the tile page covers the charm page cell for cell
    OpenAndPaint();
    const auto offscreen = [this](int id) { return Tree().Find(id)->offscreen; };
    EXPECT_TRUE(offscreen(0));
    EXPECT_FALSE(offscreen(SearchCharm));
    const RectPx cell = Tree().Find(SearchCharm)->bounds;
    const PointPx middle{cell.left + cell.width / 2, cell.top + cell.height / 2};
    ASSERT_NE(Tree().At(middle), nullptr);
    EXPECT_EQ(Tree().At(middle)->id, SearchCharm);

    SwitchPage();
    EXPECT_FALSE(offscreen(0));
    EXPECT_TRUE(offscreen(SearchCharm));
    ASSERT_NE(Tree().At(middle), nullptr);
    EXPECT_EQ(Tree().At(middle)->id, 0);
    EXPECT_EQ(Tree().At({0, 0}), nullptr);
}

TEST_F(AccessibleBarTest, EverythingIsOffTheScreenOnceTheBarHasClosed) {
    Load(1);
    OpenAndPaint();
    BarNative().AccessibleInvoke(0);
    os.timers.Advance(500);
    ASSERT_FALSE(CurrentBar().Visible());
    for (const AccessibleElement& e : Tree().elements) EXPECT_TRUE(e.offscreen) << e.automationId;
}

// Parent, first and last child come from the root; next and previous walk this order and stop at its ends.
TEST_F(AccessibleBarTest, NavigationRunsThroughTheTilesIntoTheCharms) {
    Load(1);
    OpenAndPaint();
    const struct {
        int from, step;
        int to;  // -1: none
    } cases[] = {{0, 1, 1}, {1, 1, SearchCharm}, {SearchCharm, -1, 1}, {0, -1, -1}, {SettingsCharm, 1, -1},
                 {4, 1, -1}};
    for (const auto& c : cases) {
        const AccessibleElement* to = Tree().Sibling(c.from, c.step);
        EXPECT_EQ(to ? to->id : -1, c.to) << c.from << " by " << c.step;
    }
}

struct InvokeCase {
    const char* name;
    int id;
    std::vector<OpenCall> opens;
    bool capture;
};

class AccessibleBarInvokeTest : public AccessibleBarTest, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(AccessibleBarInvokeTest, InvokeDoesWhatALeftClickDoesAndIsAnnounced) {
    const InvokeCase& c = GetParam();
    Load(2);
    OpenAndPaint();
    BarNative().AccessibleInvoke(c.id);
    EXPECT_EQ(os.shell.opens, c.opens);
    EXPECT_EQ(CurrentBar().OwesScreenshot(), c.capture);
    EXPECT_THAT(BarNative().AccessibleEvents(), ElementsAre(Raised{AccessibleEvent::Invoked, c.id}));
    EXPECT_TRUE(Inside(CurrentBar()).fadeOutTimer.Enabled()) << "the bar closes as after a click";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AccessibleBarInvokeTest,
    ::testing::Values(InvokeCase{"Tile", 1, {{"C:\\Tiles\\1", "", true}}, false},
                      InvokeCase{"Search", SearchCharm, {{"search-ms:", "", true}}, false},
                      InvokeCase{"Share", ShareCharm, {}, true},
                      InvokeCase{"Settings", SettingsCharm, {{"C:\\Windows\\System32\\control.exe", "", true}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessibleBarTest, AHiddenTileCannotBeInvokedNorFocused) {
    Load(2);
    OpenAndPaint();
    BarNative().AccessibleInvoke(5);
    BarNative().AccessibleFocus(5);
    EXPECT_THAT(os.shell.opens, IsEmpty());
    EXPECT_EQ(CurrentBar().FocusedElement(), std::nullopt);
    EXPECT_THAT(BarNative().AccessibleEvents(), IsEmpty());
}

TEST_F(AccessibleBarTest, FocusMovesWhereTheClientAsksAndEachMoveIsAnnounced) {
    Load(2);
    OpenAndPaint();
    EXPECT_EQ(Tree().Focused(), nullptr);
    BarNative().AccessibleFocus(DevicesCharm);
    EXPECT_EQ(CurrentBar().FocusedElement(), DevicesCharm);
    ASSERT_NE(Tree().Focused(), nullptr);
    EXPECT_EQ(Tree().Focused()->automationId, "devices");
    BarNative().AccessibleFocus(DevicesCharm);  // no move, no event
    BarNative().AccessibleFocus(2);
    BarNative().Paint();
    EXPECT_EQ(Tree().Focused()->id, 2);
    EXPECT_THAT(BarNative().AccessibleEvents(),
                ElementsAre(Raised{AccessibleEvent::FocusChanged, DevicesCharm}, Raised{AccessibleEvent::FocusChanged, 2}));
}

// The bar opens on a 1920 x 1200 monitor's right edge; its tile and charm cells are 1590 x 1500 twips in
// screen pixels, the window standing at y = -15 twips.
struct RectCase {
    int dpi;
    RectPx tile0, tile1, settings;
};

class AccessibleBarScaleTest : public AccessibleBarTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(AccessibleBarScaleTest, RectanglesAreScreenPixelsAtTheMonitorsDpi) {
    const RectCase& c = GetParam();
    os.desktop.monitors = {{{0, 0, 1920, 1200}, {0, 0, 1920, 1200}, c.dpi, true}};
    Load(4);
    OpenAndPaint();
    EXPECT_EQ(Tree().Find(0)->bounds, c.tile0);
    EXPECT_EQ(Tree().Find(1)->bounds, c.tile1);
    EXPECT_EQ(Tree().Find(SettingsCharm)->bounds, c.settings);
}

INSTANTIATE_TEST_SUITE_P(Dpi, AccessibleBarScaleTest,
                         ::testing::Values(RectCase{96, {1814, 362, 106, 100}, {1814, 462, 106, 100},
                                                    {1814, 762, 106, 100}},
                                           RectCase{144, {1761, 242, 159, 150}, {1761, 392, 159, 150},
                                                    {1761, 842, 159, 150}}),
                         [](const auto& info) { return "Dpi" + std::to_string(info.param.dpi); });

}  // namespace
}  // namespace tav
