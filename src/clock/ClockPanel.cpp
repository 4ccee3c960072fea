#include "clock/ClockPanel.h"

#include <cstdio>
#include <optional>
#include <vector>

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

// Split at every occurrence of `separator`: an empty text has no parts, and neighbouring
// separators give empty parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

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
    : Form(app.Services(), Title, true), tmrDate(app.Services().timers, MsToNextMinute(app.Services().clock.Now()), true),
      app_(app) {
    Move(0, 0, DesignWidth, PanelHeight);
    Label1.SetTop(120);
    Label1.SetFont({"Segoe UI Light", 63.75});
    Label2.SetTop(420);
    Label2.SetFont({"Segoe UI", 23.25});
    Label3.SetTop(930);
    Label3.SetFont({"Segoe UI", 24});
    for (Label* label : {&Label1, &Label2, &Label3}) {
        label->SetBackStyle(BackStyle::Transparent);
        label->SetAutoSize(true);
    }
    cmdIntro.Move(120, 1680, 375, 315);
    cmdIntro.Click = [this] { app_.OpenHighlightedTile(); };
    tmrDate.OnTick = [this] { RefreshNow(); };
}

// The panel stands on the bar's monitor, in its work area.
void ClockPanel::Load() {
    StandOn(State().BarMonitor);
    for (Label* label : {&Label1, &Label2, &Label3}) label->SetForeColor(TextColor);
    SetBackColor(State().BarBackColor);
    SetTop(ScreenHeightTw() - Height() - EdgeGap);
    cmdIntro.SetLeft(-495);
    SetLeft(LeftFor(Width(), static_cast<int>(State().ScreenWidth)));
    eClock();
    Label3.SetFont({"Segoe UI Semilight", Label3.Font().points});
}

void ClockPanel::eClock() {
    Label1.SetLeft(TimeLeft);
    eAcomodo();
}

void ClockPanel::eAcomodo() {
    Label2.SetLeft(Label1.Left() + Label1.Width() + TextGap);
    Label3.SetLeft(Label2.Left());
}

void ClockPanel::BDate() {
    Platform& os = Services();
    // Taken before the time is refreshed: only a refresh that leaves the time as it was resizes the panel.
    LastTimeText = Label1.Caption();
    const DateTime now = os.clock.Now();
    if (State().BarSettings.ClockFormat == 0) {
        const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
        const std::string mediumTime = TwoDigits(hour12, now.minute) + " " + os.locale.TimeMarker(now.hour >= 12);
        ShowTime(mediumTime.substr(0, mediumTime.find(' ')));
    } else if (State().BarSettings.ClockFormat >= 1) {
        ShowTime(TwoDigits(now.hour, now.minute));
    }
    const std::string longDate = os.locale.LongDate(now);
    const std::vector<std::string> beforeComma = Split(longDate, ',');
    if (beforeComma.empty()) return;
    Label2.SetCaption(beforeComma[0]);
    if (!ShowDate(longDate)) return;
    if (Label1.Caption() != LastTimeText) return;
    const int width = Label3.Width() + Label3.Left() + RightMargin;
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
    BDate();
    if (Label1.Caption() != LastTimeText) BDate();
    AimAtNextMinute();
}

// A fresh countdown even when the interval is the one the timer has.
void ClockPanel::AimAtNextMinute() {
    tmrDate.SetEnabled(false);
    tmrDate.SetInterval(MsToNextMinute(Services().clock.Now()));
    tmrDate.SetEnabled(true);
}

void ClockPanel::ClockChanged() { RefreshNow(); }

// The panel stands in the bottom corner opposite the bar, `EdgeGap` from the screen's side edge; on
// the right of a screen `screenWidth` twips wide it grows to the left.
int ClockPanel::LeftFor(int width, int screenWidth) const {
    return State().IsLeftBar() ? screenWidth - width - EdgeGap : EdgeGap;
}

// The weekday and date follow the width of the time whenever its text changes.
void ClockPanel::ShowTime(const std::string& text) {
    if (text == Label1.Caption()) return;
    Label1.SetCaption(text);
    eAcomodo();
}

// False when the long date lacks a word the language's rule needs; the date text then stays.
bool ClockPanel::ShowDate(const std::string& longDate) {
    const std::optional<std::string> date = State().InterfaceTexts().ShortDate(Split(longDate, ' '));
    if (!date) return false;
    Label3.SetCaption(*date);
    return true;
}

void ClockPanel::Resize() { Native().SetTopMost(); }

void ClockPanel::KeyDown(int keyCode, int shift) {
    (void)shift;
    if ((keyCode == VkReturn || keyCode == VkSpace) && cmdIntro.Click) cmdIntro.Click();
}

}  // namespace tav
