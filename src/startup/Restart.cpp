#include "startup/Restart.h"

#include <charconv>
#include <string_view>

namespace tav {

namespace {

constexpr std::string_view RestartSwitch = "/restart";

}  // namespace

bool StartReplacement(Platform& platform, const SharedState& state, const NativeWindow& owner) {
    if (platform.process.StartAgain(std::string(RestartSwitch) + " " + std::to_string(platform.process.Id()))) {
        return true;
    }
    platform.dialogs.Message(&owner, state.Text(TextId::RestartFailed), ProgramName, MessageIcon::Warning);
    return false;
}

std::optional<std::uint32_t> ReplacedProcess(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 || arguments[0] != RestartSwitch) return std::nullopt;
    const std::string& digits = arguments[1];
    // Only what std::to_string writes for an id: decimal digits, no sign, no leading zero, no 0.
    if (digits.empty() || digits[0] == '0') return std::nullopt;
    std::uint32_t id = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return id;
}

}  // namespace tav
