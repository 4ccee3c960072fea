#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Tray.h"

namespace tav::fake {

class FakeWindow;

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

    bool Add(NativeWindow& window, unsigned id, const std::string& tip) override;
    bool Delete(NativeWindow& window, unsigned id) override;
    // Fails for an icon that is not there, as NIM_MODIFY does.
    bool SetTip(NativeWindow& window, unsigned id, const std::string& tip) override;
    void Prepare() override { ++prepares; }

    bool HasIcon(const FakeWindow& window, unsigned id) const;
    int IconCount() const { return static_cast<int>(icons_.size()); }
    // The tip of the icon, or an empty text when it is not shown.
    std::string TipOf(const FakeWindow& window, unsigned id) const;
    // The system drops every icon, as when Explorer restarts.
    void Clear() { icons_.clear(); }

    std::vector<Call> calls;
    int prepares = 0;
    // When set, every call fails and changes nothing (no notification area yet).
    bool fail = false;

private:
    using Key = std::pair<unsigned, unsigned>;  // window handle, icon id
    std::map<Key, std::string> icons_;
};

}  // namespace tav::fake
