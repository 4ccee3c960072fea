// High contrast on the bar and the clock panel: the system's colours from the load on and as the system
// turns it on, changes its theme and turns it off; the user's colours back after it and never saved
// over; the hover and the focus mark in the system's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "BarTestFixture.h"
#include "ClockPanelProbe.h"

namespace tav {
namespace {

using fake::DrawCall;
using fake::HighContrastBlack;
using fake::HighContrastWhite;

// Each tile a glyph colour of its own and a logo colour, so that a colour the bar lost shows.
constexpr Color UserTileColour(int i) { return Rgb(200, 40 + 10 * i, 90); }
constexpr Color UserLogo = Rgb(10, 120, 230);

class HighContrastTest : public BarTest {
protected:
    HighContrastTest() {
        editSettings = [](BarSettingsRecord& s) {
            for (int i = 0; i < TileCount; ++i) s.TileColor[i] = static_cast<std::int32_t>(UserTileColour(i));
            s.LogoColor = static_cast<std::int32_t>(UserLogo);
        };
    }

    void LoadAndOpen() {
        LoadBar(RightBar, ClickMode);
        OpenByTray();
        ASSERT_NE(app.LoadedClock(), nullptr);
    }

    // The system turns high contrast on with these colours, or off.
    void SystemTurns(const std::optional<SystemColours>& colours) {
        os.desktop.highContrast = colours;
        os.windows.ChangeSystemColours();
    }

    std::optional<PictureColours> PaintedCharmColours() {
        const fake::RecordingCanvas painted = BarNative().Paint();
        const auto& calls = painted.Calls();
        const auto image = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) {
            return c.kind == DrawCall::Kind::Image && c.image == ImageId::CharmStrip;
        });
        EXPECT_NE(image, calls.end());
        return image == calls.end() ? std::nullopt : image->pictureColours;
    }

    void ExpectSystemColours(const SystemColours& c) {
        BarProbe bar = Inside(Bar());
        EXPECT_EQ(Bar().BackColor(), c.window);
        for (const Frame* frame : {&bar.background, &bar.tilesPage, &bar.charmsPage}) EXPECT_EQ(frame->BackColor(), c.window);
        for (int i = 0; i < TileCount; ++i) {
            EXPECT_EQ(bar.glyphs[i].ForeColor(), c.windowText) << "tile " << i;
            EXPECT_EQ(bar.glyphs[i].BackColor(), c.window) << "tile " << i;
            EXPECT_EQ(bar.topStrips[i].BackColor(), c.window) << "tile " << i;
        }
        EXPECT_EQ(bar.glyphs[StartCharm].ForeColor(), c.windowText) << "the Start logo";
        for (int i = 0; i < ButtonCount; ++i) EXPECT_EQ(bar.captions[i].ForeColor(), c.windowText) << "caption " << i;
        EXPECT_EQ(PaintedCharmColours(), (PictureColours{c.window, c.windowText}));
        ClockPanelProbe clock = Inside(*app.LoadedClock());
        EXPECT_EQ(app.LoadedClock()->BackColor(), c.window);
        for (const Label* label : {&clock.time, &clock.weekday, &clock.date}) EXPECT_EQ(label->ForeColor(), c.windowText);
    }

    void ExpectOwnColours() {
        BarProbe bar = Inside(Bar());
        EXPECT_EQ(Bar().BackColor(), Rgb(17, 17, 17));
        for (int i = 0; i < TileCount; ++i) {
            EXPECT_EQ(bar.glyphs[i].ForeColor(), UserTileColour(i)) << "tile " << i;
            EXPECT_EQ(bar.captions[i].ForeColor(), Rgb(160, 160, 160)) << "tile " << i;
        }
        for (int c = FirstCharm; c <= LastCharm; ++c) EXPECT_EQ(bar.captions[c].ForeColor(), Rgb(180, 180, 180));
        EXPECT_EQ(bar.glyphs[StartCharm].ForeColor(), UserLogo);
        EXPECT_EQ(PaintedCharmColours(), std::nullopt);
        EXPECT_EQ(app.LoadedClock()->BackColor(), Rgb(17, 17, 17));
        EXPECT_EQ(Inside(*app.LoadedClock()).time.ForeColor(), Rgb(240, 240, 240));
    }
};

struct ThemeCase {
    const char* name;
    SystemColours colours;
};
void PrintTo(const ThemeCase& c, std::ostream* out) { *out << c.name; }

class HighContrastThemeTest : public HighContrastTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(HighContrastThemeTest, OnAtTheStartTheBarAndTheClockPanelTakeTheSystemsColours) {
    os.desktop.highContrast = GetParam().colours;
    LoadAndOpen();
    ExpectSystemColours(GetParam().colours);
}

// Under the pointer a frame of the highlight colour shows around the button, where the merged grey of
// the own look would not show on a white window; the focus mark is of the text colour.
TEST_P(HighContrastThemeTest, TheHoverAndTheFocusMarkShowInTheSystemsColours) {
    const SystemColours& c = GetParam().colours;
    os.desktop.highContrast = c;
    LoadAndOpen();
    BarProbe bar = Inside(Bar());
    for (const int button : {SearchCharm, 1}) {
        Bar().FocusElement(button);
        BarNative().MouseMove(0, Centre(bar.glyphs[button]));
        const Shape& frame = button < TileCount ? bar.hoverFrames[button] : bar.highlights[button];
        ASSERT_TRUE(frame.Visible()) << button;
        EXPECT_EQ(frame.BorderColor(), c.highlight);
        EXPECT_NE(c.highlight, c.window);
        const Shape& mark = bar.focusMarks[button];
        ASSERT_TRUE(mark.Visible()) << button;
        EXPECT_EQ(mark.BorderColor(), c.windowText);
        // Neither is merged away: both are drawn as they are, and the merged highlight adds nothing.
        const fake::RecordingCanvas painted = BarNative().Paint();
        int frames = 0, marks = 0;
        for (const DrawCall& call : painted.Calls()) {
            if (call.kind != DrawCall::Kind::Rectangle) continue;
            if (call.rop == Rop2::MergePen) {
                EXPECT_EQ(call.fill | call.color, 0u) << button;
            }
            if (call.rop != Rop2::CopyPen || call.filled) continue;
            frames += call.color == c.highlight ? 1 : 0;
            marks += call.color == c.windowText ? 1 : 0;
        }
        EXPECT_GE(frames, 1) << button;
        EXPECT_GE(marks, 1) << button;
        BarNative().MouseMove(0, {50, 5});
        EXPECT_FALSE(frame.Visible()) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, HighContrastThemeTest,
                         ::testing::Values(ThemeCase{"Black", HighContrastBlack}, ThemeCase{"White", HighContrastWhite}),
                         [](const auto& info) { return std::string(info.param.name); });

// The system turns it on, changes its theme and turns it off while the bar is open: the windows follow
// each time, the user's colours come back, and nothing is written.
TEST_F(HighContrastTest, TheBarFollowsHighContrastOnAndOffAndSavesNothing) {
    LoadAndOpen();
    ExpectOwnColours();
    const int writes = os.files.WriteCount();
    SystemTurns(HighContrastBlack);
    ExpectSystemColours(HighContrastBlack);
    SystemTurns(HighContrastWhite);
    ExpectSystemColours(HighContrastWhite);
    SystemTurns(std::nullopt);
    ExpectOwnColours();
    EXPECT_EQ(os.files.WriteCount(), writes);
    for (int i = 0; i < TileCount; ++i) EXPECT_EQ(static_cast<Color>(BarSettings.TileColor[i]), UserTileColour(i));
    EXPECT_EQ(static_cast<Color>(BarSettings.LogoColor), UserLogo);
}

// Without high contrast the hover is the merged grey as ever, and no frame shows.
TEST_F(HighContrastTest, WithoutHighContrastTheHoverFrameNeverShows) {
    LoadAndOpen();
    BarProbe bar = Inside(Bar());
    BarNative().MouseMove(0, Centre(bar.glyphs[SearchCharm]));
    EXPECT_TRUE(bar.highlights[SearchCharm].Visible());
    for (int i = 0; i < TileCount; ++i) EXPECT_FALSE(bar.hoverFrames[i].Visible()) << i;
}

}  // namespace
}  // namespace tav
