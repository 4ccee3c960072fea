#pragma once
#include <string>

namespace tav {

class NativeWindow;

// The notification-area icon: it shows the program icon and reports mouse messages to its
// window (WindowEvents::OnTrayMessage).
class Tray {
public:
    virtual ~Tray() = default;
    virtual bool Add(NativeWindow& window, unsigned id, const std::string& tip) = 0;
    virtual bool Delete(NativeWindow& window, unsigned id) = 0;
    // Shows another tip on the icon the window added.
    virtual bool SetTip(NativeWindow& window, unsigned id, const std::string& tip) = 0;
    // Gets what adding an icon needs ready ahead of the first Add, so that the icon comes at once; shows
    // nothing.
    virtual void Prepare() = 0;
};

}  // namespace tav
