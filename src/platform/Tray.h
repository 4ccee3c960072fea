#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tav {

class NativeWindow;

// The notification-area icon: it shows the program icon and reports what the user does on it to its
// window (WindowEvents::OnTrayMessage).
class Tray {
public:
    virtual ~Tray() = default;
    // Adds the icon with its tip, its picture drawn for a notification area at `dpi`. False when the
    // notification area refuses it, as it does while Explorer is still starting at sign-in.
    virtual bool Add(NativeWindow& window, unsigned id, const std::string& tip, int dpi) = 0;
    // Asks the shell to report the icon as its newer versions do (NOTIFYICON_VERSION_4): after the
    // mouse's own messages, a click reports TraySelect and a right click TrayContextMenu; Enter or
    // Space on the icon reports TrayKeySelect, Shift+F10 or the menu key TrayContextMenu. Without it
    // those keys come as a click of the right button. False when the shell keeps the old way.
    virtual bool ReportSelections(NativeWindow& window, unsigned id) = 0;
    // Draws the icon's picture again for a notification area now at `dpi`.
    virtual bool Rescale(NativeWindow& window, unsigned id, int dpi) = 0;
    virtual bool Delete(NativeWindow& window, unsigned id) = 0;
    // Shows another tip on the icon the window added.
    virtual bool SetTip(NativeWindow& window, unsigned id, const std::string& tip) = 0;
    // Shows the icon's menu as the system draws menus, at the pointer when it is on the icon (a right
    // click), else beside the icon (its keys), and waits until the user chooses an item or dismisses the
    // menu (Escape, a click elsewhere). An "&" makes the letter after it the item's key; `defaultItem`
    // shows in bold, as what the icon's click does. The index of the item chosen, or nothing.
    virtual std::optional<std::size_t> ShowMenu(NativeWindow& window, unsigned id,
                                                const std::vector<std::string>& items, std::size_t defaultItem) = 0;
    // Gets what adding an icon needs ready ahead of the first Add, so that the icon comes at once; shows
    // nothing.
    virtual void Prepare() = 0;
};

}  // namespace tav
