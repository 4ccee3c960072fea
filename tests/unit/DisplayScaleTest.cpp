// The windows at the display scale of their monitor: sizes from twips at its DPI, fonts at that DPI in
// the windows' own painting and in their system controls, and a change of DPI while they are open.
#include <gtest/gtest.h>

#include <string>

#include "ConfigTestFixture.h"
#include "platform/PictureScales.h"
#include "ui/Line.h"

namespace tav {
namespace {

constexpr SizePx Screen{1920, 1200};
constexpr RectPx Whole{0, 0, Screen.width, Screen.height};

struct ScaleCase {
    int dpi;
    int barPx;        // the open bar's width on the right edge
    int settingsPx;   // the settings window's, grown
    SizePx panelPx;   // the clock panel's size
    int captionPx;    // the height of the charm captions' characters (11.25 pt)
    int glyphPx;      // a tile glyph's (38.25 pt)
};

// 96 DPI is the one-monitor layout of today; each other row is the same twips at its DPI. The right edge
// rounds on its own: 1590 twips take 132 pixels at 120 DPI there.
const ScaleCase Cases[] = {
    {96, 106, 345, {535, 138}, 15, 51},
    {120, 132, 431, {667, 172}, 19, 64},
    {144, 159, 517, {801, 207}, 23, 77},
    {192, 212, 690, {1068, 276}, 30, 102},
};

std::string Name(const ::testing::TestParamInfo<ScaleCase>& info) { return "Dpi" + std::to_string(info.param.dpi); }

// A right bar in English on a 1920 x 1200 monitor at the DPI.
class ScaledTest : public ConfigTest {
protected:
    explicit ScaledTest(int dpi) {
        os.desktop.monitors = {{Whole, Whole, dpi, true}};
        UiLanguage = "ENGLISH";
    }
    // Loads the bar and opens it by the notification icon to stay, at rest.
    void OpenBar() {
        LoadBar(RightBar, MoveCursor);
        os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
        os.timers.Advance(400);
    }
    // A right click on the open bar's background opens the settings window; it grows and slides in.
    void OpenSettings() {
        BarNative().Click(RightButton, {50, 5});
        os.timers.Advance(400);
    }
    fake::FakeWindow& Panel() { return *os.windows.FindByTitle(ClockPanel::Title); }
};

class DisplayScaleTest : public ScaledTest, public ::testing::WithParamInterface<ScaleCase> {
protected:
    DisplayScaleTest() : ScaledTest(GetParam().dpi) {}
};

TEST_P(DisplayScaleTest, WindowsTakeTheirTwipsAtTheMonitorsDpi) {
    const ScaleCase& c = GetParam();
    OpenBar();
    EXPECT_EQ(BarNative().Dpi(), c.dpi);
    EXPECT_EQ(BarNative().Bounds().width, c.barPx);
    EXPECT_EQ(BarNative().Bounds().left + BarNative().Bounds().width, Screen.width);
    EXPECT_EQ(Panel().Dpi(), c.dpi);
    EXPECT_EQ((SizePx{Panel().Bounds().width, Panel().Bounds().height}), c.panelPx);
    OpenSettings();
    EXPECT_EQ(SettingsNative().Dpi(), c.dpi);
    EXPECT_EQ(SettingsNative().Bounds().width, c.settingsPx);
    EXPECT_EQ(SettingsNative().Bounds().left + SettingsNative().Bounds().width, Screen.width);
}

TEST_P(DisplayScaleTest, TextIsDrawnAndMeasuredAtTheDpi) {
    const ScaleCase& c = GetParam();
    OpenBar();
    const fake::RecordingCanvas charms = BarNative().Paint();
    const fake::DrawCall* caption = charms.FindText("Search");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->fontPx, c.captionPx);
    // The tiles page: each glyph from the symbol font, which keeps drawing byte codes, at the DPI.
    BarProbe bar = Inside(CurrentBar());
    bar.charmsPage.SetVisible(false);
    bar.tilesPage.SetVisible(true);
    const fake::RecordingCanvas tiles = BarNative().Paint();
    const fake::DrawCall* glyph = tiles.FindText(bar.glyphs[0].Caption());
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(glyph->font.symbol);
    EXPECT_EQ(glyph->fontPx, c.glyphPx);
    // Every system control of the settings window has its font at the DPI.
    OpenSettings();
    ASSERT_FALSE(SettingsNative().Children().empty());
    for (const fake::FakeChild* child : SettingsNative().Children()) EXPECT_EQ(child->FontDpi(), c.dpi);
}

INSTANTIATE_TEST_SUITE_P(Scales, DisplayScaleTest, ::testing::ValuesIn(Cases), Name);

// Opened at 96 DPI, the windows are told the system moved them to 144 DPI (WM_DPICHANGED, as after the
// user changed the display scale).
class DpiChangeTest : public ScaledTest {
protected:
    DpiChangeTest() : ScaledTest(96) {}
    void NowAt144() { os.desktop.monitors = {{Whole, Whole, 144, true}}; }
};

TEST_F(DpiChangeTest, TheWindowTakesThePlaceSuggestedAndTheSizeOfItsTwips) {
    OpenBar();
    ASSERT_EQ(BarNative().Bounds(), (RectPx{1814, -1, 106, 1201}));
    NowAt144();
    BarNative().DpiChanged(144, {1700, -38, 170, 1000});
    EXPECT_EQ(BarNative().Bounds(), (RectPx{1700, -38, 159, 1802}));
    EXPECT_EQ(BarNative().Dpi(), 144);
    EXPECT_EQ(CurrentBar().Width(), OpenWidth);
}

// The bar's layout is made for its monitor's size in twips, which the new scale changes: an open bar closes,
// the closed one is laid out again at once, and the next opening stands on the edge at the new size.
class BarDpiChangeTest : public DpiChangeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BarDpiChangeTest, TheBarIsLaidOutAgainForItsMonitorAtTheNewScale) {
    const bool open = GetParam();
    if (open) {
        OpenBar();
    } else {
        LoadBar(RightBar, MoveCursor);
    }
    NowAt144();
    BarNative().DpiChanged(144, BarNative().Bounds());
    os.timers.Advance(1000);
    EXPECT_FALSE(BarNative().Visible());
    os.tray.Act(BarNative(), 1, fake::TrayGesture::LeftClick);
    os.timers.Advance(400);
    EXPECT_EQ(state.ScreenWidth, 19200);
    EXPECT_EQ(state.ScreenHeight, 12000);
    EXPECT_EQ(BarNative().Bounds().width, 159);
    EXPECT_EQ(BarNative().Bounds().left + BarNative().Bounds().width, Screen.width);
}

INSTANTIATE_TEST_SUITE_P(OpenOrClosed, BarDpiChangeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Open" : "Closed"; });

// Asked first for its size at the new DPI, the window answers what its twips make there, so that the
// rectangle the system then suggests is the one the window takes.
TEST_F(DpiChangeTest, TheWindowTellsTheSystemTheSizeItsTwipsMakeAtTheNewDpi) {
    OpenBar();
    for (const int dpi : {120, 144, 192}) {
        SCOPED_TRACE(dpi);
        const std::optional<SizePx> size = BarNative().ScaledSize(dpi);
        ASSERT_TRUE(size.has_value());
        const BarWindow& bar = CurrentBar();
        const RectPx laidOut = Scale{dpi}.PxRect(bar.Left(), bar.Top(), OpenWidth, bar.Height());
        EXPECT_EQ(*size, (SizePx{laidOut.width, laidOut.height}));
    }
    EXPECT_EQ(BarNative().ScaledSize(144), (SizePx{159, 1802}));
    const SizePx at192 = *BarNative().ScaledSize(192);
    NowAt144();
    BarNative().DpiChanged(192, {1708, -2, at192.width, at192.height});
    EXPECT_EQ(BarNative().Bounds(), (RectPx{1708, -2, at192.width, at192.height}));
}

TEST_F(DpiChangeTest, FontsAreMadeAgainAtTheNewDpi) {
    OpenBar();
    ASSERT_EQ(BarNative().Paint().FindText("Search")->fontPx, 15);
    NowAt144();
    BarNative().DpiChanged(144, BarNative().Bounds());
    EXPECT_EQ(BarNative().Paint().FindText("Search")->fontPx, 23);
}

TEST_F(DpiChangeTest, SystemControlsGetFontsAtTheNewDpiAndTheirPlaceInItsPixels) {
    OpenBar();
    OpenSettings();
    const fake::FakeChild& box = ChildOf(Inside(Settings()).nameBoxes[0]);
    const RectPx before = box.Bounds();
    ASSERT_EQ(box.FontDpi(), 96);
    NowAt144();
    SettingsNative().DpiChanged(144, SettingsNative().Bounds());
    for (const fake::FakeChild* child : SettingsNative().Children()) EXPECT_EQ(child->FontDpi(), 144);
    // The box is placed again in the new pixels: half as large again, within the pixel its edges round to.
    EXPECT_NEAR(box.Bounds().width, before.width * 1.5, 1.0);
}

// The primary monitor at 100 % and one right of it at 200 %, each 1280 x 800. The native window of a
// hidden bar stays where it was last shown, and its layout places it only when it shows: the system's
// messages about its DPI speak of where the native window is, not of where the layout has the bar.
class MonitorDpiChangeTest : public BarTest {
protected:
    static constexpr RectPx Left{0, 0, 1280, 800};
    static constexpr RectPx Right{1280, 0, 1280, 800};
    MonitorDpiChangeTest() { AtScales(96, 192); }
    void AtScales(int left, int right) {
        os.desktop.monitors = {{Left, Left, left, true}, {Right, Right, right, false}};
    }
    // The right bar open on the right monitor: 212 pixels wide at its right edge, down to its bottom.
    static constexpr RectPx OpenOnTheRight{2560 - 212, -2, 212, 802};
    void OpenOnTheRightMonitor() {
        Hold({2559, 400}, false, 100);
        Hold({2559, 400}, true, 100);
        Hold({2559, 400}, false, 400);
    }
};

// The system, whatever rectangle it suggests during the bar's own move, is answering that move.
TEST_F(MonitorDpiChangeTest, ASuggestionDuringTheBarsOwnMoveLeavesItWhereItPlacedItself) {
    LoadBar(RightBar, ClickMode);
    int sent = 0;
    BarNative().whilePlacing = [&] {
        const RectPx at = BarNative().Bounds();
        if (!BarNative().Visible() || at.left < Right.left || BarNative().Dpi() != 192 || sent > 0) return;
        // Where the window stood before the move, at the size the new scale gives it.
        ++sent;
        BarNative().DpiChanged(192, {1280 - 212, -1, 212, 880});
    };
    OpenOnTheRightMonitor();
    ASSERT_EQ(sent, 1);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(BarNative().Bounds(), OpenOnTheRight);
    EXPECT_EQ(Bar().Screen().bounds, Right);
    EXPECT_EQ(state.BarMonitor.bounds, Right);
}

// The closed bar moves to the right monitor when a press on its edge starts, and its native window stays
// hidden on the left one; there the user then sets 150 %.
TEST_F(MonitorDpiChangeTest, ASuggestionWhileTheBarIsHiddenLeavesItOnItsMonitor) {
    LoadBar(RightBar, MoveCursor);
    Hold({2559, 400}, true, 100);
    Hold({2559, 400}, false, 100);
    ASSERT_TRUE(IsClosed());
    ASSERT_EQ(state.BarMonitor.bounds, Right);
    AtScales(144, 192);
    BarNative().DpiChanged(144, {1280 - 159, -1, 159, 840});
    EXPECT_EQ(Bar().Screen().bounds, Right);
    Hold({2559, 0}, false, 650);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(BarNative().Bounds(), OpenOnTheRight);
    EXPECT_EQ(BarNative().Dpi(), 192);
}

// A new scale of the bar's own monitor while the bar is hidden: the monitors are read again and the bar is
// laid out for its monitor at that scale.
TEST_F(MonitorDpiChangeTest, AScaleChangedWhileTheBarIsHiddenIsTakenFromTheMonitorsReadAgain) {
    LoadBar(RightBar, ClickMode);
    OpenOnTheRightMonitor();
    ASSERT_TRUE(IsOpen());
    Hold({640, 400}, false, 400);
    ASSERT_TRUE(IsClosed());
    AtScales(96, 144);
    BarNative().DpiChanged(144, {2560 - 212, -1, 212, 880});
    EXPECT_EQ(state.BarMonitor, (Monitor{Right, Right, 144, false}));
    OpenOnTheRightMonitor();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(BarNative().Bounds(), (RectPx{2560 - 159, -2, 159, 802}));
    EXPECT_EQ(BarNative().Dpi(), 144);
}

// A line's width is given in pixels at 100 %: wider in proportion at a higher scale, never under a pixel.
TEST(LineWidthTest, FollowsTheScale) {
    const struct {
        int dpi, width, drawn;
    } cases[] = {{96, 3, 3}, {120, 1, 1}, {144, 1, 2}, {144, 3, 5}, {192, 3, 6}, {72, 1, 1}};
    for (const auto& c : cases) {
        fake::FakePlatform os;
        os.desktop.monitors = {{Whole, Whole, c.dpi, true}};
        Form form(os.platform(), "lines", false);
        form.Move(0, 0, 1500, 1500);
        Line line(form);
        line.SetPoints(0, 750, 1500, 750);
        line.SetBorderWidth(c.width);
        const fake::RecordingCanvas canvas = os.windows.FindByTitle("lines")->Paint();
        ASSERT_EQ(canvas.Count(fake::DrawCall::Kind::Line), 1);
        for (const fake::DrawCall& call : canvas.Calls()) {
            if (call.kind == fake::DrawCall::Kind::Line) {
                EXPECT_EQ(call.lineWidth, c.drawn) << c.dpi << " dpi, " << c.width;
            }
        }
    }
}

// Which of the pictures drawn at 100, 125, 150, 175 and 200 % a window at each DPI draws.
TEST(PictureScaleTest, TheOneForTheScaleOrTheNearestLargerOne) {
    const struct {
        int dpi;
        int percent;
    } cases[] = {{72, 100}, {96, 100}, {97, 125}, {120, 125}, {132, 150}, {144, 150},
                 {168, 175}, {180, 200}, {192, 200}, {240, 200}};
    for (const auto& c : cases) EXPECT_EQ(PictureScales[PictureScaleFor(c.dpi)], c.percent) << c.dpi << " dpi";
}

}  // namespace
}  // namespace tav
