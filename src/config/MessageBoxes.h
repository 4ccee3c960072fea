#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Form.h"

namespace tav::config {

// The settings window's message boxes, each owned by the window and modal to it. One raised before the
// window has come in waits until it has: the window then stands whole and the bar has gone. After each,
// the keyboard focus goes back to the box the user was typing in.
class MessageBoxes final : public Dialogs {
public:
    // `afterEach` runs once a box has closed and the focus is back.
    MessageBoxes(Form& window, std::function<void()> afterEach);

    void Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                 MessageIcon icon) override;
    bool Ask(const NativeWindow* owner, const std::string& text, const std::string& title) override;
    // The window has come in: the boxes held until now are shown.
    void CameIn();
    // While a box is up and until the focus is back: the focus moves then are not the user's.
    bool Showing() const { return showing_; }
    // The window's services, with these boxes for the system's.
    Platform& Services() { return services_; }

private:
    struct Held {
        const NativeWindow* owner;
        std::string text, title;
        MessageIcon icon;
    };
    void Show(const Held& box);
    void Around(const std::function<void()>& box);

    Form& window_;
    std::function<void()> afterEach_;
    Platform services_;
    std::vector<Held> held_;
    bool cameIn_ = false;
    bool showing_ = false;
};

}  // namespace tav::config
