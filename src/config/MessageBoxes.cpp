#include "config/MessageBoxes.h"

#include "ui/NativeControl.h"

namespace tav::config {

namespace {

Platform WithDialogs(const Platform& p, Dialogs& dialogs) {
    return {p.windows, p.timers, p.input, p.shell,     p.tray,  p.files,   p.fonts,  p.locale,
            p.clock,   p.system, dialogs, p.clipboard, p.power, p.capture, p.process, p.desktop};
}

}  // namespace

MessageBoxes::MessageBoxes(Form& window, std::function<void()> afterEach)
    : window_(window), afterEach_(std::move(afterEach)), services_(WithDialogs(window.Services(), *this)) {}

void MessageBoxes::Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                           MessageIcon icon) {
    Held box{owner, text, title, icon};
    if (cameIn_) {
        Show(box);
    } else {
        held_.push_back(std::move(box));
    }
}

void MessageBoxes::CameIn() {
    cameIn_ = true;
    std::vector<Held> held;
    held.swap(held_);
    for (const Held& box : held) Show(box);
}

// A question is the user's own doing, at the window that stands: it is asked at once.
bool MessageBoxes::Ask(const NativeWindow* owner, const std::string& text, const std::string& title) {
    bool yes = false;
    Around([&] { yes = window_.Services().dialogs.Ask(owner, text, title); });
    return yes;
}

void MessageBoxes::Show(const Held& box) {
    Around([&] { window_.Services().dialogs.Message(box.owner, box.text, box.title, box.icon); });
}

// The box takes the keyboard; when it closes the system gives it to the window, not to the control
// that had it.
void MessageBoxes::Around(const std::function<void()>& box) {
    NativeControl* typing = window_.FocusedControl();
    showing_ = true;
    box();
    if (typing) typing->SetFocus();
    showing_ = false;
    afterEach_();
}

}  // namespace tav::config
