// Feeds arbitrary bytes to the settings reader. Besides finding crashes under the sanitizers it
// checks that the numbers with a range end in it, that a file with the UTF-8 mark gives UTF-8 texts,
// and that a record, once written and read back, stays the same through further round trips.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/SettingsFile.h"
#include "settings/Utf8.h"

namespace {

// Only a file cut short depends on it, through its opening mode.
constexpr double WindowsVersion = 10.0;

// Bytes pass through unchanged, like a single-byte code page that maps every byte.
class ByteLocale final : public tav::Locale {
public:
    std::optional<std::string> EnglishLanguageName() override { return "English"; }
    std::string DecimalSeparator() override { return "."; }
    std::string Weekday(const tav::DateTime&) override { return {}; }
    std::string MonthDay(const tav::DateTime&) override { return {}; }
    std::string TimeMarker(bool pm) override { return pm ? "PM" : "AM"; }
    std::string ToAnsi(std::string_view text) override { return std::string(text); }
    std::string FromAnsi(std::string_view text) override { return std::string(text); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteLocale locale;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    tav::BarSettingsRecord first;
    (void)tav::ParseSettings(input, locale, WindowsVersion, first);
    // Whatever the file holds, the numbers with a range are read into it.
    auto isColor = [](std::int32_t value) { return value >= 0 && value <= 0x00FFFFFF; };
    for (const std::int32_t color : first.TileColor) {
        if (!isColor(color)) std::abort();
    }
    if (!isColor(first.ConfigBackColor) || !isColor(first.LogoColor)) std::abort();
    if (first.ElementCount < 0 || first.ElementCount >= tav::TileCount) std::abort();
    for (const std::int32_t flag : {first.BarSide, first.OpenMode, first.ClockFormat}) {
        if (flag != 0 && flag != 1) std::abort();
    }
    // After the UTF-8 mark the texts are UTF-8 whatever the bytes were.
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (input.substr(0, mark.size()) == mark) {
        for (const auto* texts : {&first.TileName, &first.TileFolder, &first.TileGlyph}) {
            for (const std::string& text : *texts) {
                if (!tav::CheckUtf8(text).wellFormed) std::abort();
            }
        }
        if (!tav::CheckUtf8(first.IconFontName).wellFormed) std::abort();
    }
    tav::BarSettingsRecord second;
    if (tav::ParseSettings(tav::SettingsText(first, locale), locale, WindowsVersion, second) != tav::ReadOutcome::Complete) std::abort();

    const std::string written = tav::SettingsText(second, locale);
    if (tav::SplitLines(written).size() != 39) std::abort();
    tav::BarSettingsRecord third;
    if (tav::ParseSettings(written, locale, WindowsVersion, third) != tav::ReadOutcome::Complete) std::abort();
    if (!(third == second) || tav::SettingsText(third, locale) != written) std::abort();
    return 0;
}
