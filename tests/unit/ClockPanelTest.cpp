// The clock panel: its load, the refresh of the time, weekday and date, and where it stands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BarProbe.h"
#include "ClockPanelProbe.h"
#include "bar/BarWindow.h"
#include "clock/ClockPanel.h"
#include "fake/FakePlatform.h"
#include "settings/BarSettings.h"
#include "startup/Application.h"
#include "ui/WindowOpacity.h"

namespace tav {
namespace {

using ::testing::UnorderedElementsAre;

constexpr SizePx Screen{1280, 800};
constexpr int ScreenWidthTw = DefaultScale.Tw(Screen.width);
constexpr int ScreenHeightTw = DefaultScale.Tw(Screen.height);

class ClockPanelTest : public ::testing::Test {
protected:
    ClockPanelTest() {
        // What the bar's load leaves for the panel.
        UiLanguage = "ENGLISH";
        BarBackColor = Rgb(17, 17, 17);
        ScreenWidth = ScreenWidthTw;
        ScreenHeight = ScreenHeightTw;
        fp.desktop.SetScreenSize(Screen);
        state.BarMonitor = fp.desktop.monitors.front();
        At(15, 45);
    }

    void At(int hour, int minute) { fp.clock.now = fake::MakeDateTime(2026, 12, 21, hour, minute); }
    // What the user's locale writes for the day's name and for its day and month.
    void LocaleWrites(const std::string& weekday, const std::string& monthDay) {
        fp.locale.weekday = [weekday](const DateTime&) { return weekday; };
        fp.locale.monthDay = [monthDay](const DateTime&) { return monthDay; };
    }
    fake::FakeWindow& Window() { return *fp.windows.FindByTitle(ClockPanel::Title); }
    // The clock reads `then` from now on; the panel shows `time` after `ms` and not a millisecond before.
    void ExpectRefreshAfter(ClockPanel& panel, std::uint64_t ms, const DateTime& then, const std::string& time) {
        const std::string before = Inside(panel).time.Caption();
        fp.clock.now = then;
        fp.timers.Advance(ms - 1);
        EXPECT_EQ(Inside(panel).time.Caption(), before);
        fp.timers.Advance(1);
        EXPECT_EQ(Inside(panel).time.Caption(), time);
    }

    fake::FakePlatform fp;
    Application app{fp.platform()};
    // The application's shared state, under the names the windows use.
    SharedState& state = app.State();
    BarSettingsRecord& BarSettings = state.BarSettings;
    std::string& UiLanguage = state.UiLanguage;
    Color& BarBackColor = state.BarBackColor;
    float& ScreenWidth = state.ScreenWidth;
    float& ScreenHeight = state.ScreenHeight;
};

TEST_F(ClockPanelTest, LoadsHiddenTopMostWithTheBarsBackgroundAndTheFonts) {
    ClockPanel& panel = app.Clock();
    EXPECT_FALSE(Window().Visible());
    EXPECT_TRUE(Window().Request().topMost);
    EXPECT_EQ(panel.BackColor(), Rgb(17, 17, 17));
    EXPECT_EQ(panel.Height(), 2070);
    EXPECT_EQ(Inside(panel).enterTarget.Left(), -495);
    struct Expected {
        const Label& label;
        int top;
        FontSpec font;
    };
    const Expected labels[] = {{Inside(panel).time, 120, {"Segoe UI Light", 63.75}},
                               {Inside(panel).weekday, 420, {"Segoe UI", 23.25}},
                               {Inside(panel).date, 930, {"Segoe UI Semilight", 24}}};
    for (const Expected& e : labels) {
        EXPECT_EQ(e.label.Top(), e.top);
        EXPECT_EQ(e.label.Font(), e.font);
        EXPECT_EQ(e.label.ForeColor(), Rgb(240, 240, 240));
        EXPECT_EQ(e.label.Style(), BackStyle::Transparent);
    }
}

TEST_F(ClockPanelTest, TouchingTheUnloadedPanelLoadsItAndUnloadingDestroysIt) {
    EXPECT_EQ(app.LoadedClock(), nullptr);
    SetWindowOpacity(app.Clock(), 1);
    ASSERT_NE(app.LoadedClock(), nullptr);
    EXPECT_EQ(Window().Alpha(), 1);
    EXPECT_FALSE(Window().Visible());
    EXPECT_EQ(fp.timers.RunningWithInterval(60000), 1);  // at 15:45:00, to 15:46

    app.UnloadClock();
    EXPECT_EQ(app.LoadedClock(), nullptr);
    EXPECT_EQ(fp.windows.FindByTitle(ClockPanel::Title), nullptr);
    EXPECT_EQ(fp.timers.RunningWithInterval(60000), 0);

    // A new load starts from nothing: no texts until its first refresh.
    EXPECT_EQ(Inside(app.Clock()).time.Caption(), "");
    EXPECT_EQ(fp.windows.CreatedCount(), 2);
}

TEST_F(ClockPanelTest, TimeText) {
    struct Case {
        int clockFormat, hour, minute;
        const char* pm;
        const char* shown;
    };
    const Case cases[] = {
        {0, 15, 45, "PM", "03:45"}, {1, 15, 45, "PM", "15:45"},  {5, 15, 45, "PM", "15:45"},
        {0, 0, 5, "PM", "12:05"},   {0, 12, 0, "PM", "12:00"},   {1, 0, 5, "PM", "00:05"},
        {0, 21, 7, "p. m.", "09:07"},  // only the part before the first space
    };
    ClockPanel& panel = app.Clock();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        BarSettings.ClockFormat = c.clockFormat;
        fp.locale.pmMarker = c.pm;
        At(c.hour, c.minute);
        panel.RefreshTexts();
        EXPECT_EQ(Inside(panel).time.Caption(), c.shown);
    }
}

// The names of the day and month are the locale's, whatever language the interface has: a German
// interface with English formats shows the English date, an English one with German formats the German.
TEST_F(ClockPanelTest, WeekdayAndDateAreTheLocalesInAnyInterfaceLanguage) {
    const struct {
        const char* language;
        const char* weekday;
        const char* monthDay;
    } cases[] = {
        {"ENGLISH", "Monday", "December 21"},      {"ENGLISH", "Montag", "21. Dezember"},
        {"GERMAN", "Monday", "December 21"},       {"GERMAN", "Montag", "21. Dezember"},
        {"SPANISH", "lunes", "21 de diciembre"},   {"FRENCH", "lundi", "21 décembre"},
        {"JAPANESE", "月曜日", "12月21日"},
    };
    ClockPanel& panel = app.Clock();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.monthDay);
        UiLanguage = c.language;
        LocaleWrites(c.weekday, c.monthDay);
        panel.RefreshTexts();
        EXPECT_EQ(Inside(panel).weekday.Caption(), c.weekday);
        EXPECT_EQ(Inside(panel).date.Caption(), c.monthDay);
    }
}

TEST_F(ClockPanelTest, NoDateFromTheLocaleKeepsTheTextsShown) {
    const struct {
        const char* what;
        const char* weekday;  // what the locale writes on the second refresh
        const char* monthDay;
        const char* weekdayShown;
    } cases[] = {
        {"no day and month", "Friday", "", "Friday"},
        {"nothing at all", "", "", "Monday"},  // the weekday stays too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocaleWrites("Monday", "December 21");
        ClockPanel& panel = app.Clock();
        panel.RefreshTexts();
        LocaleWrites(c.weekday, c.monthDay);
        panel.RefreshTexts();
        EXPECT_EQ(Inside(panel).weekday.Caption(), c.weekdayShown);
        EXPECT_EQ(Inside(panel).date.Caption(), "December 21");
        app.UnloadClock();
    }
}

TEST_F(ClockPanelTest, WeekdayAndDateStandRightOfTheTime) {
    ClockPanel& panel = app.Clock();
    EXPECT_EQ(Inside(panel).time.Left(), 660);
    EXPECT_EQ(Inside(panel).weekday.Left(), 660 + 360);  // no time text yet
    panel.RefreshTexts();
    ASSERT_GT(Inside(panel).time.Width(), 0);
    EXPECT_EQ(Inside(panel).weekday.Left(), 660 + Inside(panel).time.Width() + 360);
    EXPECT_EQ(Inside(panel).date.Left(), Inside(panel).weekday.Left());
}

TEST_F(ClockPanelTest, WidthFollowsTheDateInTheRefreshAfterTheTimeChanged) {
    ClockPanel& panel = app.Clock();
    const int loadWidth = panel.Width();
    panel.RefreshTexts();  // the time text appears: the width waits
    EXPECT_EQ(panel.Width(), loadWidth);
    panel.RefreshTexts();
    const int shortDateWidth = Inside(panel).date.Left() + Inside(panel).date.Width() + 580;
    EXPECT_EQ(panel.Width(), shortDateWidth);

    At(15, 46);
    LocaleWrites("Wednesday", "September 30");
    panel.RefreshTexts();
    EXPECT_EQ(panel.Width(), shortDateWidth);
    panel.RefreshTexts();
    EXPECT_EQ(panel.Width(), Inside(panel).date.Left() + Inside(panel).date.Width() + 580);
    EXPECT_GT(panel.Width(), shortDateWidth);
}

TEST_F(ClockPanelTest, StandsAtTheBottomCornerOppositeTheBar) {
    struct Case {
        int barSide;
        bool fromLeft;  // the gap of 740 twips is kept from the left edge, else from the right one
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.barSide);
        BarSettings.BarSide = c.barSide;
        ClockPanel& panel = app.Clock();
        auto gap = [&](int screenWidth) {
            return c.fromLeft ? panel.Left() : screenWidth - panel.Left() - panel.Width();
        };
        EXPECT_EQ(panel.Top(), ScreenHeightTw - 2070 - 740);
        EXPECT_EQ(gap(ScreenWidthTw), 740);
        panel.RefreshTexts();
        panel.RefreshTexts();
        EXPECT_EQ(gap(ScreenWidthTw), 740);
        EXPECT_EQ(Window().Bounds().top, DefaultScale.Px(ScreenHeightTw - 2070 - 740));
        app.UnloadClock();
    }
}

TEST_F(ClockPanelTest, StaysTopMostWhenItsSizeChanges) {
    ClockPanel& panel = app.Clock();
    panel.RefreshTexts();
    const int before = Window().TopMostCount();
    panel.RefreshTexts();  // the width now follows the date
    EXPECT_EQ(Window().TopMostCount(), before + 1);
}

// The width that fits the date the panel shows.
int FittedWidth(ClockPanel& panel) { return Inside(panel).date.Left() + Inside(panel).date.Width() + 580; }

// The texts change once a minute: the panel's timer wakes when the next minute begins, refreshes the
// time and fits the width to it in the same tick.
TEST_F(ClockPanelTest, RefreshesWhenTheNextMinuteBegins) {
    BarSettings.ClockFormat = 1;
    fp.clock.now = fake::MakeDateTime(2026, 12, 21, 15, 45, 40);
    fp.clock.now.millisecond = 250;
    ClockPanel& panel = app.Clock();
    panel.RefreshTexts();
    // The panel does not look at the clock before the minute is over.
    ExpectRefreshAfter(panel, 19750, fake::MakeDateTime(2026, 12, 21, 10, 0, 0), "10:00");
    EXPECT_EQ(panel.Width(), FittedWidth(panel));
    // And from there every 60 s.
    ExpectRefreshAfter(panel, 60000, fake::MakeDateTime(2026, 12, 21, 10, 1, 0), "10:01");
}

// A time set by the user or the system, and the wake-up after sleep (when no timer ran), refresh the
// panel at once and aim its timer at the new time's next minute.
TEST_F(ClockPanelTest, RefreshesAtOnceWhenTheLocalTimeJumps) {
    struct Case {
        const char* what;
        std::uint64_t sleptMs;  // the virtual time that passed before the change
    };
    for (const Case c : {Case{"time set", 5000}, Case{"resume", 0}}) {
        SCOPED_TRACE(c.what);
        BarSettings.ClockFormat = 1;
        fp.clock.now = fake::MakeDateTime(2026, 12, 21, 15, 45, 10);
        ClockPanel& panel = app.Clock();
        panel.RefreshTexts();
        fp.timers.Advance(c.sleptMs);
        fp.clock.now = fake::MakeDateTime(2026, 12, 22, 8, 7, 30);
        Window().ClockChange();
        EXPECT_EQ(Inside(panel).time.Caption(), "08:07");
        EXPECT_EQ(Inside(panel).date.Caption(), "December 22");
        EXPECT_EQ(panel.Width(), FittedWidth(panel));
        ExpectRefreshAfter(panel, 30000, fake::MakeDateTime(2026, 12, 22, 8, 8, 0), "08:08");
        app.UnloadClock();
    }
}

// The panel loads hidden with the bar and may wait there long; when it shows it refreshes at once
// and counts to the next minute from then.
TEST_F(ClockPanelTest, ShowingTheHiddenPanelRefreshesItAtOnce) {
    BarSettings.ClockFormat = 1;
    fp.clock.now = fake::MakeDateTime(2026, 12, 21, 15, 45, 10);
    ClockPanel& panel = app.Clock();
    fp.clock.now = fake::MakeDateTime(2026, 12, 21, 15, 45, 45);
    fp.timers.Advance(35000);
    panel.Show();
    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Inside(panel).time.Caption(), "15:45");
    EXPECT_EQ(panel.Width(), FittedWidth(panel));
    ExpectRefreshAfter(panel, 15000, fake::MakeDateTime(2026, 12, 21, 15, 46, 0), "15:46");
}

TEST_F(ClockPanelTest, PaintsOnlyTimeWeekdayAndDate) {
    ClockPanel& panel = app.Clock();
    panel.RefreshTexts();
    const fake::RecordingCanvas painted = Window().Paint();
    EXPECT_THAT(painted.TextsDrawn(), UnorderedElementsAre("03:45", "Monday", "December 21"));
    EXPECT_EQ(painted.Count(fake::DrawCall::Kind::Image), 0);
}

TEST_F(ClockPanelTest, EnterOrSpaceOpensTheHighlightedTile) {
    struct Case {
        std::vector<int> hovered;
        int key;
        int opened;  // the tile whose folder opens; -1 for none
    };
    const Case cases[] = {
        {{3}, VkReturn, 3},
        {{}, VkReturn, 0},
        {{5, 2}, VkSpace, 2},  // the first in tile order
        {{4}, VkD, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        BarWindow& bar = app.LoadBar();
        for (int i = 0; i < TileCount; ++i) {
            BarSettings.TileFolder[i] = "C:\\Tile" + std::to_string(i);
            fp.files.MakeFolder(BarSettings.TileFolder[i]);
        }
        for (int i : c.hovered) Inside(bar).ShowLook(i, BarProbe::Look::Hover);
        app.Clock();
        fp.shell.opens.clear();
        Window().Key(c.key);
        if (c.opened < 0) {
            EXPECT_TRUE(fp.shell.opens.empty());
            EXPECT_FALSE(Inside(bar).fadeOutTimer.Enabled());
        } else {
            ASSERT_EQ(fp.shell.opens.size(), 1u);
            EXPECT_EQ(fp.shell.opens[0].target, BarSettings.TileFolder[c.opened]);
            EXPECT_TRUE(Inside(bar).fadeOutTimer.Enabled());
        }
        for (int i : c.hovered) Inside(bar).ShowLook(i, BarProbe::Look::Plain);
        Inside(bar).fadeOutTimer.SetEnabled(false);
    }
}

// The bar keeps which tile is hovered: a label that only looks hovered, as a restyled bar might
// paint it, does not choose the tile.
TEST_F(ClockPanelTest, EnterReadsTheHoveredTileFromTheBarNotFromALabelsColour) {
    BarWindow& bar = app.LoadBar();
    for (int i = 0; i < TileCount; ++i) {
        BarSettings.TileFolder[i] = "C:\\Tile" + std::to_string(i);
        fp.files.MakeFolder(BarSettings.TileFolder[i]);
    }
    Inside(bar).glyphs[3].SetBackColor(Rgb(50, 50, 50));
    app.Clock();
    Window().Key(VkReturn);
    ASSERT_EQ(fp.shell.opens.size(), 1u);
    EXPECT_EQ(fp.shell.opens[0].target, "C:\\Tile0");
}

TEST_F(ClockPanelTest, EnterWithoutTheBarDoesNothing) {
    app.Clock();
    Window().Key(VkReturn);
    EXPECT_TRUE(fp.shell.opens.empty());
}

}  // namespace
}  // namespace tav
