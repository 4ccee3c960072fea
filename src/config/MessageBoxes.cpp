// The settings window's message boxes: owned by the window, held until it has come in, and followed
// by the keyboard focus going back where it was.
#include "config/SettingsWindow.h"

namespace tav {

namespace {

Platform WithDialogs(const Platform& p, Dialogs& dialogs) {
    return {p.windows, p.timers, p.input, p.shell,     p.tray,  p.files,   p.fonts,  p.locale,
            p.clock,   p.system, dialogs, p.clipboard, p.power, p.capture, p.process, p.desktop};
}

}  // namespace

SettingsWindow::MessageBoxes::MessageBoxes(SettingsWindow& window)
    : window_(window), services_(WithDialogs(window.Services(), *this)) {}

void SettingsWindow::MessageBoxes::Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                               MessageIcon icon) {
    Held box{owner, text, title, icon};
    if (cameIn_) {
        Show(box);
    } else {
        held_.push_back(std::move(box));
    }
}

void SettingsWindow::MessageBoxes::CameIn() {
    cameIn_ = true;
    std::vector<Held> held;
    held.swap(held_);
    for (const Held& box : held) Show(box);
}

// A question is the user's own doing, at the window that stands: it is asked at once.
bool SettingsWindow::MessageBoxes::Ask(const NativeWindow* owner, const std::string& text, const std::string& title) {
    bool yes = false;
    Around([&] { yes = window_.Services().dialogs.Ask(owner, text, title); });
    return yes;
}

void SettingsWindow::MessageBoxes::Show(const Held& box) {
    Around([&] { window_.Services().dialogs.Message(box.owner, box.text, box.title, box.icon); });
}

// The box takes the keyboard; when it closes the system gives it to the window, not to the control
// that had it.
void SettingsWindow::MessageBoxes::Around(const std::function<void()>& box) {
    NativeControl* typing = window_.FocusedControl();
    showing_ = true;
    box();
    if (typing) typing->SetFocus();
    showing_ = false;
    window_.ForgetClicks();
}

}  // namespace tav
