#include "clock/ClockPanel.h"

#include <cstdio>

#include "settings/BarSettings.h"

namespace tav {

namespace {

constexpr int PanelHeight = 2070;
// The width the panel has until the first refresh sizes it to the date.
constexpr int DesignWidth = 7500;
constexpr int EdgeGap = 740;
constexpr int TextGap = 360;
constexpr int RightMargin = 580;
// The time label would move right to make room for a battery state picture; the program reads no
// battery, so that picture and the rest of the battery indicator never show and are not built.
constexpr int TimeLeft = 660;
constexpr Color TextColor = Rgb(240, 240, 240);

// The texts show minutes: the timer wakes when the next one begins, not in between.
unsigned MsToNextMinute(const DateTime& now) {
    return static_cast<unsigned>((60 - now.second) * 1000 - now.millisecond);
}

std::string TwoDigits(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

}  // namespace

ClockPanel::ClockPanel(Application& app)
    : Form(app.Services(), Title, true),
      minuteTimer_(app.Services().timers, MsToNextMinute(app.Services().clock.Now()), true),
      app_(app) {
    Move(0, 0, DesignWidth, PanelHeight);
    time_.SetTop(120);
    time_.SetFont({"Segoe UI Light", 63.75});
    weekday_.SetTop(420);
    weekday_.SetFont({"Segoe UI", 23.25});
    date_.SetTop(930);
    date_.SetFont({"Segoe UI", 24});
    for (Label* label : {&time_, &weekday_, &date_}) {
        label->SetBackStyle(BackStyle::Transparent);
        label->SetAutoSize(true);
    }
    enterTarget_.Move(120, 1680, 375, 315);
    enterTarget_.Click = [this] { app_.OpenHighlightedTile(); };
    minuteTimer_.OnTick = [this] { RefreshNow(); };
}

// The panel stands on the bar's monitor, in its work area.
void ClockPanel::Load() {
    StandOn(State().BarMonitor);
    PaintColours();
    SetTop(ScreenHeightTw() - Height() - EdgeGap);
    enterTarget_.SetLeft(-495);
    SetLeft(LeftFor(Width(), static_cast<int>(State().ScreenWidth)));
    PlaceLabels();
    date_.SetFont({"Segoe UI Semilight", date_.Font().points});
}

void ClockPanel::PaintColours() {
    const Color text = State().HighContrast ? State().HighContrast->windowText : TextColor;
    for (Label* label : {&time_, &weekday_, &date_}) label->SetForeColor(text);
    SetBackColor(State().BarBackColor);
}

void ClockPanel::PlaceLabels() {
    time_.SetLeft(TimeLeft);
    PlaceWeekdayAndDate();
}

void ClockPanel::PlaceWeekdayAndDate() {
    weekday_.SetLeft(time_.Left() + time_.Width() + TextGap);
    date_.SetLeft(weekday_.Left());
}

void ClockPanel::RefreshTexts() {
    Platform& os = Services();
    // Taken before the time is refreshed: only a refresh that leaves the time as it was resizes the panel.
    lastTimeText_ = time_.Caption();
    const DateTime now = os.clock.Now();
    if (State().BarSettings.ClockFormat == 0) {
        const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
        const std::string mediumTime = TwoDigits(hour12, now.minute) + " " + os.locale.TimeMarker(now.hour >= 12);
        ShowTime(mediumTime.substr(0, mediumTime.find(' ')));
    } else if (State().BarSettings.ClockFormat >= 1) {
        ShowTime(TwoDigits(now.hour, now.minute));
    }
    // The names of the day and the month are the user's locale's, whatever language the interface has.
    const std::string weekday = os.locale.Weekday(now);
    if (weekday.empty()) return;
    weekday_.SetCaption(weekday);
    if (!ShowDate(os.locale.MonthDay(now))) return;
    if (time_.Caption() != lastTimeText_) return;
    const int width = date_.Width() + date_.Left() + RightMargin;
    // One move for the width and, on the right of the screen, the left edge that keeps the gap.
    Move(LeftFor(width, ScreenWidthTw()), Top(), width, Height());
}

void ClockPanel::Show() {
    if (Visible()) return;
    SetVisible(true);
    RefreshNow();
}

// The refresh that changes the time text is followed at once by the one that fits the width to it.
void ClockPanel::RefreshNow() {
    RefreshTexts();
    if (time_.Caption() != lastTimeText_) RefreshTexts();
    AimAtNextMinute();
}

// A fresh countdown even when the interval is the one the timer has.
void ClockPanel::AimAtNextMinute() {
    minuteTimer_.SetEnabled(false);
    minuteTimer_.SetInterval(MsToNextMinute(Services().clock.Now()));
    minuteTimer_.SetEnabled(true);
}

void ClockPanel::ClockChanged() { RefreshNow(); }

// The panel stands in the bottom corner opposite the bar, `EdgeGap` from the screen's side edge; on
// the right of a screen `screenWidth` twips wide it grows to the left.
int ClockPanel::LeftFor(int width, int screenWidth) const {
    return State().IsLeftBar() ? screenWidth - width - EdgeGap : EdgeGap;
}

// The weekday and date follow the width of the time whenever its text changes.
void ClockPanel::ShowTime(const std::string& text) {
    if (text == time_.Caption()) return;
    time_.SetCaption(text);
    PlaceWeekdayAndDate();
}

// False when the locale gave no date; the date text then stays.
bool ClockPanel::ShowDate(const std::string& monthDay) {
    if (monthDay.empty()) return false;
    date_.SetCaption(monthDay);
    return true;
}

void ClockPanel::Resize() { Native().SetTopMost(); }

void ClockPanel::KeyDown(int keyCode, int shift) {
    (void)shift;
    if ((keyCode == VkReturn || keyCode == VkSpace) && enterTarget_.Click) enterTarget_.Click();
}

}  // namespace tav
