// The settings window's opening: the width grows and the content slides in from the bar's edge; and
// the close watcher.
#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"

namespace tav {

namespace {

using namespace config;

constexpr int LeftEdgeFinalStep = 120;

}  // namespace

// The outer edge stays on the screen edge while the window grows towards the middle.
void SettingsWindow::GrowWidth() {
    const bool done = Width() >= OpenWidth;
    const int width = done ? OpenWidth : Width() + WidthStep;
    // One move: the window never reaches past the screen edge between the two.
    Move(LeftFor(width), Top(), width, Height());
    if (done) growTimer_.SetEnabled(false);
}

// The rows' and the option grid's system controls move with their frames in one go (as the window's
// pictures of them until the last step).
void SettingsWindow::SlideIn() {
    const ChildMoveBatch together(*this);
    Frame* frames[] = {&rowsFrame_, &optionsFrame_, &powerFrame_};
    if (leftEdge_ ? powerFrame_.Left() < PowerFrameLeft : powerFrame_.Left() > PowerFrameLeft) {
        for (Frame* frame : frames) frame->SetLeft(frame->Left() + (leftEdge_ ? SlideStep : -SlideStep));
        return;
    }
    if (leftEdge_ && optionsFrame_.Left() != OptionsFrameLeft) {
        optionsFrame_.SetLeft(optionsFrame_.Left() + LeftEdgeFinalStep);
    }
    // In place: the system controls show, all at once, with this step's moves.
    Native().DrawChildren(false);
    slideTimer_.SetEnabled(false);
    boxes_.CameIn();
}

// A left click beside the window's column closes it: pressed and released there. A press beside it
// released over the window is a drag from another program, such as files dropped on a row. The
// column is that of the edge the window opened on. A tick without a pointer reading (the lock screen or
// a UAC prompt has the input) does nothing.
void SettingsWindow::WatchClicks() {
    Input& input = Services().input;
    const std::optional<PointPx> p = input.CursorPos();
    if (!p) return;
    const ButtonReading left = input.LeftButton();
    const bool beside = Beside(*p);
    if (left.downNow) {
        if (!clickHeld_) pressedBeside_ = beside;
        clickHeld_ = true;
        return;
    }
    // A click shorter than one tick shows only as the press since the previous query.
    const bool released = clickHeld_ || left.pressedSinceLastRead;
    const bool pressed = clickHeld_ ? pressedBeside_ : beside;
    clickHeld_ = false;
    if (released && pressed && beside) app_.CloseSettingsWindow();
}

// Off the window's monitor, or inward of its column on that monitor's work area (the pixel column at
// 344 on the left already counts); between the column and the monitor's edge, over a taskbar there,
// is not beside.
bool SettingsWindow::Beside(PointPx p) const {
    const Monitor& monitor = Screen();
    if (!monitor.bounds.Contains(p)) return true;
    const int openWidthPx = Scaling().Px(OpenWidth);
    const int x = p.x - monitor.workArea.left;
    return leftEdge_ ? x >= openWidthPx - 1 : x < Scaling().Px(State().ScreenWidth) - openWidthPx;
}

}  // namespace tav
