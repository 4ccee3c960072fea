// Builds a settings record from arbitrary bytes, as the program may hold it, writes it as a save does
// and reads the file back, under Windows-1252 (which lacks most characters: they would become "?") and
// a locale whose decimal separator is ",". Whatever the texts hold, the file read back gives the same
// record, but for the two changes the writer makes on purpose: a line break inside a text becomes a
// space, and a glyph "&" is read back as "&&", the form the labels show.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fake/FakeLocale.h"
#include "fake/TextCoding.h"
#include "settings/Numbers.h"
#include "settings/SettingsFile.h"

namespace {

constexpr double WindowsVersion = 10.0;

// Characters from every kind the writer has to tell apart: ASCII with the line breaks, the code
// page's own letters and signs, its five undefined bytes, and characters it lacks (the no-break space
// and "É" among the first, whose bytes together are UTF-8; U+FEFF, the mark itself).
char32_t Character(FuzzedDataProvider& data) {
    static constexpr char32_t beyond[] = {0x0100, 0x0260, 0x03A9, 0x0416, 0x4E2D, 0xFEFF, 0xFFFD, 0x1F600};
    static constexpr char32_t undefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0: return data.ConsumeIntegralInRange<char32_t>(1, 0x7F);
        case 1: return data.ConsumeIntegralInRange<char32_t>(0xA0, 0xFF);
        case 2: return tav::fake::Cp1252ToUnicode(data.ConsumeIntegralInRange<unsigned char>(0x80, 0x9F));
        case 3: return undefined[data.ConsumeIntegralInRange<std::size_t>(0, std::size(undefined) - 1)];
        default: return beyond[data.ConsumeIntegralInRange<std::size_t>(0, std::size(beyond) - 1)];
    }
}

std::string Text(FuzzedDataProvider& data) {
    std::string text;
    for (int length = data.ConsumeIntegralInRange(0, 12); length > 0; --length) {
        tav::fake::AppendUtf8(text, Character(data));
    }
    return text;
}

std::int32_t Colour(FuzzedDataProvider& data) { return data.ConsumeIntegralInRange<std::int32_t>(0, 0x00FFFFFF); }

// The text as the file keeps it.
std::string OnOneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    tav::BarSettingsRecord record;
    for (std::string& name : record.TileName) name = Text(data);
    for (std::string& folder : record.TileFolder) folder = Text(data);
    for (std::int32_t& colour : record.TileColor) colour = Colour(data);
    record.ConfigBackColor = Colour(data);
    record.BarSide = data.ConsumeIntegralInRange(0, 1);
    for (std::string& glyph : record.TileGlyph) glyph = Text(data);
    record.ElementCount = data.ConsumeIntegralInRange(0, tav::TileCount - 1);
    record.OpenMode = data.ConsumeIntegralInRange(0, 1);
    record.IconFontIndex = data.ConsumeIntegral<std::int32_t>();
    record.ClockFormat = data.ConsumeIntegralInRange(0, 1);
    // Only ever read from a file, so one of the numbers a line's leading number can give.
    record.ReservedSetting = tav::LeadingNumber(data.ConsumeRandomLengthString(24));
    record.IconFontName = Text(data);
    record.OpenSpeed = data.ConsumeIntegral<std::int32_t>();
    record.StartWithWindows = data.ConsumeIntegral<std::int16_t>();
    record.LogoColor = Colour(data);

    tav::fake::FakeLocale locale;
    locale.decimalSeparator = ",";
    tav::BarSettingsRecord read;
    const std::string file = tav::SettingsText(record, locale);
    if (tav::ParseSettings(file, locale, WindowsVersion, read) != tav::ReadOutcome::Complete) std::abort();

    tav::BarSettingsRecord expected = record;
    for (auto* texts : {&expected.TileName, &expected.TileFolder, &expected.TileGlyph}) {
        for (std::string& text : *texts) text = OnOneLine(text);
    }
    expected.IconFontName = OnOneLine(expected.IconFontName);
    for (std::string& glyph : expected.TileGlyph) {
        if (glyph == "&") glyph = "&&";
    }
    if (!(read == expected)) std::abort();
    return 0;
}
