// The edge watcher, which opens and closes the bar, and the slide and fade animations.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "bar/BarLook.h"
#include "bar/BarWindow.h"
#include "bar/FullScreen.h"
#include "clock/ClockPanel.h"
#include "settings/BarSettings.h"
#include "ui/WindowOpacity.h"

namespace tav {

namespace {

using namespace bar;

constexpr int SlideStep = 120;
constexpr int SlideFinalStep = 30;
constexpr int FadeInStep = 10;
constexpr int FadeOutStep = 20;
constexpr int FadeInDoneLevel = 240;
constexpr int FadeOutDoneLevel = 20;

// How far the click band keeps from the corners and how far a drag must go, at the 450 twips and 750
// twips that are 30 and 50 pixels at 100 %.
constexpr int ClickBandMargin = 450;
constexpr int DragDistance = 750;

// A monitor's edge on the bar's side, in screen pixels at that monitor's scale. The pointer stops at the
// monitor's edges, so the column, the corners and the click band are the monitor's; the bar stands in
// its work area, so "beyond the bar" is measured from there. An edge another monitor lies beyond, at
// the pointer's height, is no edge: the pointer passes it.
struct Edge {
    bool left;
    const Monitor& monitor;  // of no size when the pointer lies on no monitor: then nothing is on the edge
    Scale scale;
    const MonitorList& monitors;

    int Right() const { return monitor.bounds.left + monitor.bounds.width; }
    int Bottom() const { return monitor.bounds.top + monitor.bounds.height; }
    int Column() const { return left ? monitor.bounds.left : Right() - 1; }
    bool OuterAt(int y) const { return !monitors.Covers({left ? monitor.bounds.left - 1 : Right(), y}); }
    bool OnColumn(PointPx p) const { return p.x == Column() && monitor.bounds.Contains(p) && OuterAt(p.y); }
    bool OnCorner(PointPx p) const { return OnColumn(p) && (p.y == monitor.bounds.top || p.y == Bottom() - 1); }
    bool InClickBand(PointPx p) const {
        const int margin = scale.Px(ClickBandMargin);
        return p.y > monitor.bounds.top + margin && p.y < Bottom() - 1 - margin;
    }
    bool DragReached(PointPx p) const {
        const int distance = scale.Px(DragDistance);
        return left ? p.x >= Column() + distance : p.x <= Column() - distance;
    }
    // Off the monitor, or inward of the bar's columns; the left bar's last pixel column already counts
    // as beyond. Between the bar and the monitor's edge (over a taskbar there) is not beyond.
    bool Beyond(PointPx p) const {
        if (!monitor.bounds.Contains(p)) return true;
        const RectPx& work = monitor.workArea;
        const int barWidth = scale.Px(OpenWidth);
        return left ? p.x >= work.left + barWidth - 1 : p.x < work.left + work.width - barWidth;
    }
};

// A timer interval, held within 0 to 65535 ms: the longest rest any timer here waits.
unsigned IntervalMs(int ms) { return static_cast<unsigned>(std::clamp(ms, 0, 65535)); }

// While a game, a video or a slide show fills the monitor, the edge belongs to it: a gesture there is
// meant for it. Asked only when a gesture would open the bar, so that the bar is back as soon as the
// program has gone, and the idle poll asks nothing.
bool EdgeTakenOver(Platform& os, const Monitor& monitor) {
    return FullScreenProgramOn(os.desktop, os.process.Id(), monitor.bounds);
}

}  // namespace

void BarWindow::WireWatcher() {
    watchTimer_.OnTick = [this] { WatchEdge(); };
    restTimer_.OnTick = [this] { RestElapsed(); };
    slideTimer_.OnTick = [this] { Slide(); };
    fadeInTimer_.OnTick = [this] { FadeIn(); };
    fadeOutTimer_.OnTick = [this] { FadeOut(); };
    sessionWatchTimer_.OnTick = [this] { WatchSession(); };
}

// At sign-in, when the program starts with Windows, the system's session service may not take the
// request yet: it is asked again every ten seconds until it does.
void BarWindow::WatchSession() { sessionWatchTimer_.SetEnabled(!Native().WatchSessionLock()); }

// The lock screen covers every monitor and the pointer is not the desktop's: from the lock to the unlock
// the watcher rests, and a corner rest under way ends, so that nothing opens behind the lock screen.
void BarWindow::OnSessionLockChanged(bool locked) {
    watchTimer_.SetEnabled(!locked);
    if (locked) restTimer_.SetEnabled(false);
}

// A tick without a pointer reading (the lock screen or a UAC prompt has the input) does nothing: the
// pointer is not on this desktop, and no place stands for it.
void BarWindow::WatchEdge() {
    Input& input = Services().input;
    const BarSettingsRecord& s = State().BarSettings;
    const std::optional<PointPx> reading = input.CursorPos();
    if (!reading) return;
    const PointPx p = *reading;
    MonitorList& monitors = app_.Monitors();
    const Monitor* under = monitors.At(p);
    FollowMonitors();
    const Monitor* watched = EdgeMonitor(under);
    const Monitor none;
    const Monitor& monitor = watched ? *watched : none;
    const Edge edge{State().IsLeftBar(), monitor, monitor == Screen() ? Scaling() : Scale{monitor.dpi}, monitors};

    const ButtonReading left = input.LeftButton();
    // Armed only by a column visit with the button up the whole tick, so a press that began
    // elsewhere never counts as an edge click.
    if (!left.downNow && !left.pressedSinceLastRead && edge.OnColumn(p)) edgeArmed_ = true;

    if (left.downNow) {
        if (edge.OnColumn(p)) {
            // The press may start a drag: the closed bar stands on this monitor from now on.
            if (IsClosed()) MoveToMonitor(edge.monitor);
            edgePressed_ = true;
            if (edgeArmed_ && s.OpenMode >= 1 && edge.InClickBand(p)) {
                if (!EdgeTakenOver(Services(), edge.monitor)) OpenFromEdge(edge.monitor);
                edgeArmed_ = false;
            }
        } else {
            edgeArmed_ = false;
        }
        if (edge.Beyond(p)) keepOpen_ = false;
    } else {
        edgePressed_ = false;
        restTimer_.SetInterval(IntervalMs(s.OpenSpeed));
    }

    if (s.OpenMode == 0) {
        if (edgePressed_ && edge.DragReached(p)) {
            if (EdgeTakenOver(Services(), edge.monitor)) {
                // The drag went to the program; only a new press on the edge asks again.
                edgePressed_ = false;
            } else {
                keepOpen_ = true;
                OpenFromEdge(edge.monitor);
            }
        }
        restTimer_.SetEnabled(edge.OnCorner(p));
    }

    if (!keepOpen_ && edge.Beyond(p)) {
        restTimer_.SetEnabled(false);
        fadeInTimer_.SetEnabled(false);
        // A bar that is closed and hidden already leaves the fade-out nothing to do; not starting it
        // keeps the idle poll down to the pointer and the button.
        if (!IsAtRest()) fadeOutTimer_.SetEnabled(true);
    }

    CouplePanel();
}

bool BarWindow::IsShownOpen() const { return Visible() && !IsClosed() && !fadeOutTimer_.Enabled(); }

void BarWindow::StartClosing() {
    keepOpen_ = false;
    restTimer_.SetEnabled(false);
    fadeInTimer_.SetEnabled(false);
    fadeOutTimer_.SetEnabled(true);
}

// Closed, hidden, without the panel and without a screenshot to take: what the fade-out's last step
// leaves behind.
bool BarWindow::IsAtRest() const {
    return IsClosed() && !Visible() && level_ <= FadeOutDoneLevel && !capturePending_ &&
           app_.LoadedClock() == nullptr;
}

// The clock panel is on the screen exactly while the bar is not closed.
void BarWindow::CouplePanel() {
    if (IsClosed()) {
        if (app_.LoadedClock() != nullptr) app_.UnloadClock();
        return;
    }
    SetVisible(true);
    ClockPanel& panel = app_.Clock();
    panel.RefreshTexts();
    panel.Show();
}

// A bar opened from a corner keeps keepOpen_ as it was, so it closes again once the pointer leaves.
// The timer runs from the load in either mode, and in click mode no tick stops it: it must not
// open the bar there, where only a click may. A rest that a full-screen program keeps from opening
// the bar starts again with the next tick on the corner.
void BarWindow::RestElapsed() {
    const std::optional<PointPx> p = Services().input.CursorPos();
    const Monitor* monitor = p ? EdgeMonitor(app_.Monitors().At(*p)) : nullptr;
    if (State().BarSettings.OpenMode == 0 && monitor != nullptr && !EdgeTakenOver(Services(), *monitor)) {
        OpenFromEdge(*monitor);
    }
    restTimer_.SetEnabled(false);
}

const Monitor* BarWindow::EdgeMonitor(const Monitor* underPointer) const {
    return IsClosed() && !edgePressed_ ? underPointer : &Screen();
}

// A closed bar opens on the monitor of the gesture.
void BarWindow::OpenFromEdge(const Monitor& monitor) {
    if (IsClosed()) MoveToMonitor(monitor);
    StartSlideIn();
    fadeInTimer_.SetEnabled(true);
}

// Without animations the content stands in place from the start, and the slide's first tick ends it.
void BarWindow::StartSlideIn() {
    if (Visible()) return;
    const int start = !State().Animations ? 0 : State().IsLeftBar() ? -OpenWidth : OpenWidth;
    tilesPage_.SetLeft(start);
    background_.SetLeft(start);
    charmsPage_.SetLeft(tilesPage_.Left());
    slideTimer_.SetEnabled(true);
}

// From either side the content moves 13 steps of 120 twips and one of 30 and stops at 0.
void BarWindow::Slide() {
    const int left = tilesPage_.Left();
    const bool leftBar = State().IsLeftBar();
    if (leftBar ? left >= 0 : left <= 0) {
        slideTimer_.SetEnabled(false);
        return;
    }
    const int step = std::abs(left) >= SlideStep ? SlideStep : SlideFinalStep;
    const int move = leftBar ? step : -step;
    tilesPage_.SetLeft(left + move);
    background_.SetLeft(background_.Left() + move);
    charmsPage_.SetLeft(tilesPage_.Left());
}

// Without animations the first tick takes the level to its end and ends the fade: the bar and the panel
// appear as they stay. The bar is widened and placed before it shows, so that the first tick's frame is
// already the bar in its place.
void BarWindow::FadeIn() {
    const bool fading = level_ < FadeInDoneLevel;
    if (fading) SetWidth(OpenWidth);
    StandOnEdge();
    SetVisible(true);
    if (fading) {
        SetOpacityLevel(State().Animations ? level_ + FadeInStep : FadeInDoneLevel);
        if (State().Animations) return;
    }
    // The bar goes fully opaque; the level, and with it the panel, stays where it is.
    edgePressed_ = false;
    SetWindowOpacity(*this, 255);
    fadeInTimer_.SetEnabled(false);
}

// Without animations, as the fade-in, in one tick.
void BarWindow::FadeOut() {
    if (level_ > FadeOutDoneLevel) {
        SetWidth(OpenWidth);
        SetOpacityLevel(State().Animations ? level_ - FadeOutStep : FadeOutDoneLevel);
        if (State().Animations) return;
    }
    const bool hiding = Visible();
    SetVisible(false);
    SetWidth(ClosedWidth);
    ForgetFocus();
    if (app_.LoadedClock() != nullptr) app_.UnloadClock();
    // Hidden windows leave the screen only when the system next draws it, so the Share charm's
    // screenshot waits a moment, counted from the last time the bar went.
    if (capturePending_) {
        if (hiding) screenshotTimer_.SetEnabled(false);
        screenshotTimer_.SetEnabled(true);
    }
    fadeOutTimer_.SetEnabled(false);
}

// A bar opened again meanwhile would be in the picture: the screenshot then waits for its next close.
void BarWindow::TakePendingShot() {
    screenshotTimer_.SetEnabled(false);
    if (Visible()) return;
    shots_.CaptureScreen(&Native());
    capturePending_ = false;
}

void BarWindow::TakeOverScreenshot() {
    capturePending_ = true;
    fadeOutTimer_.SetEnabled(true);
}

void BarWindow::SetOpacityLevel(int level) {
    if (level == level_) return;
    level_ = level;
    SetWindowOpacity(*this, level_);
    SetWindowOpacity(app_.Clock(), level_);
}

// The tray icon's left click and a second start of the program: the bar opens and stays open.
// A closed bar opens on the monitor under the pointer, which is on the icon or wherever the user works.
void BarWindow::OpenToStay() {
    if (IsClosed()) MoveToMonitor(HomeMonitor());
    keepOpen_ = true;
    StartSlideIn();
    fadeInTimer_.SetEnabled(true);
}

}  // namespace tav
