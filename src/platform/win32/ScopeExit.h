#pragma once
#include <utility>

namespace tav {

// Runs `action` when the scope ends, however it ends: the clean-up of what holds no handle to own (an
// open clipboard, a locked memory block).
//
//     const auto closeClipboard = ScopeExit([] { ::CloseClipboard(); });
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) noexcept : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action_;
};

}  // namespace tav
