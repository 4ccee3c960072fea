#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "settings/BarSettings.h"

namespace tav {

// A restart starts the program's executable again and ends, once the new process has started. The new
// process is handed the old one's id so that it can wait for the old one to end before it takes over
// as the running instance; a plain start waits for nothing.

// Starts the program's own executable again to replace this process; true when it started, and the
// caller then ends this one. When it cannot start, the user is told so in a message box owned by
// `owner`, in the state's language, and this process runs on.
[[nodiscard]] bool StartReplacement(Platform& platform, const SharedState& state, const NativeWindow& owner);

// The process this one replaces, when it was started by a restart. Only the exact form that
// StartReplacement passes counts; anything else is a plain start.
std::optional<std::uint32_t> ReplacedProcess(const std::vector<std::string>& arguments);

}  // namespace tav
