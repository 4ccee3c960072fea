#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Tray.h"

namespace tav::fake {

class FakeWindow;

// What the user does on a notification icon, and how the shell reports it (Shell_NotifyIcon's
// documentation).
enum class TrayGesture {
    LeftClick,   // the button's down and up, then TraySelect once the shell reports selections
    RightClick,  // the button's down and up, then TrayContextMenu
    Enter,       // Enter or Space on the icon reached with Win+B and the arrows: TrayKeySelect, else a right click
    MenuKey,     // the menu key or Shift+F10 there: TrayContextMenu, else a right click
};

// The notification area. Like Shell_NotifyIcon, adding an icon that is there or deleting one that
// is not fails. Icons belong to a window handle and outlive their window, as a stale icon does
// after an unclean exit. The windows must be FakeWindows.
class FakeTray final : public Tray {
public:
    struct Call {
        enum class Kind { Add, Delete, SetTip };
        Kind kind;
        unsigned id;
        std::string tip;  // Add and SetTip only
        const NativeWindow* window;
        unsigned windowHandle;
        bool succeeded;
    };

    bool Add(NativeWindow& window, unsigned id, const std::string& tip, int dpi) override;
    bool ReportSelections(NativeWindow& window, unsigned id) override;
    bool Rescale(NativeWindow& window, unsigned id, int dpi) override;
    bool Delete(NativeWindow& window, unsigned id) override;
    // Fails for an icon that is not there, as NIM_MODIFY does.
    bool SetTip(NativeWindow& window, unsigned id, const std::string& tip) override;
    // Records the menu and answers with menuChoice, as the user's pick.
    std::optional<std::size_t> ShowMenu(NativeWindow& window, unsigned id, const std::vector<std::string>& items,
                                        std::size_t defaultItem) override;
    void Prepare() override { ++prepares; }

    bool HasIcon(const FakeWindow& window, unsigned id) const;
    int IconCount() const { return static_cast<int>(icons_.size()); }
    // The tip of the icon, or an empty text when it is not shown.
    std::string TipOf(const FakeWindow& window, unsigned id) const;
    // The DPI the icon's picture was drawn for, or 0 when it is not shown.
    int DpiOf(const FakeWindow& window, unsigned id) const;
    // The system drops every icon, as when Explorer restarts.
    void Clear() { icons_.clear(); }

    // The user acts on the icon of `window`: the window gets the messages the shell sends for the
    // gesture, in order. False, with nothing sent, when the window has no such icon shown.
    bool Act(FakeWindow& window, unsigned id, TrayGesture gesture);

    // Every Add and Delete, in order.
    std::vector<Call> calls;
    int prepares = 0;
    // When set, every call fails and changes nothing (no notification area yet).
    bool fail = false;
    // When set, the shell keeps every icon in the old way, which reports only the mouse's messages.
    bool refuseSelections = false;

    struct Menu {
        unsigned id;
        std::vector<std::string> items;
        std::size_t defaultItem;
    };
    // Every menu shown, in order.
    std::vector<Menu> menus;
    // The item the user picks from the next menus; nothing: Escape or a click beside the menu.
    std::optional<std::size_t> menuChoice;

private:
    struct Icon {
        std::string tip;
        int dpi = 0;
        bool selections = false;  // ReportSelections took
    };
    using Key = std::pair<unsigned, unsigned>;  // window handle, icon id
    const Icon* Find(const FakeWindow& window, unsigned id) const;

    std::map<Key, Icon> icons_;
};

}  // namespace tav::fake
