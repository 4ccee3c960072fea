#include "startup/SystemFacts.h"

#include <optional>
#include <string>

#include "settings/Numbers.h"

namespace tav {

namespace {

// "major.minor" read as a number, with "." as the decimal point whatever the locale.
double WindowsVersionNumber(const std::optional<OsVersion>& version) {
    const OsVersion v = version.value_or(OsVersion{});
    return LeadingNumber(std::to_string(v.major) + "." + std::to_string(v.minor));
}

// Language names from the system are English words; only ASCII letters need raising.
std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

void ReadSystemFacts(Platform& platform, SharedState& state) {
    state.WindowsVersion = WindowsVersionNumber(platform.system.WindowsVersion());
    state.UiLanguage = UpperCase(platform.locale.EnglishLanguageName().value_or(""));
    state.Animations = platform.desktop.ShowsAnimations();
}

}  // namespace tav
