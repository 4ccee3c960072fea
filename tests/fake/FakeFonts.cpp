#include "fake/FakeFonts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "fake/FakeFiles.h"
#include "fake/TextCoding.h"

namespace tav::fake {

namespace {

constexpr std::string_view PrivateFontFile = "Pictaro IT.ttf";
constexpr const char* PrivateFontFace = "Pictaro IT";

// Arial's advances in thousandths of the em, by ASCII character from the space; a letter with an
// accent takes its base letter's, and any other character the width of "n".
constexpr int AsciiAdvances[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   //  !"#$%&'()*+,-./
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // 0-9:;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P-Z[\]^_
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // `a-o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // p-z{|}~
constexpr int DefaultAdvance = 556;

char32_t BaseLetter(char32_t c) {
    static constexpr std::u32string_view accented = U"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäåçèéêëìíîïñòóôõöùúûü";
    static constexpr std::string_view bases = "AAAAAACEEEEIIIINOOOOOUUUUaaaaaaceeeeiiiinooooouuuu";
    const auto at = accented.find(c);
    return at == std::u32string_view::npos ? c : static_cast<char32_t>(bases[at]);
}

int Advance(char32_t c) {
    c = BaseLetter(c);
    if (c == U'ß') return 611;
    return c >= U' ' && c <= U'~' ? AsciiAdvances[c - U' '] : DefaultAdvance;
}

}  // namespace

FakeFonts::FakeFonts(FakeFiles& files) : files_(files) {}

std::set<std::string>::const_iterator FakeFonts::Find(std::string_view face) const {
    return std::find_if(installed_.begin(), installed_.end(),
                        [&](const std::string& installed) { return SameIgnoringCase(installed, face); });
}

std::string FakeFonts::ResolvedFace(const FontSpec& font) {
    const auto it = Find(font.face);
    return it == installed_.end() ? "Arial" : *it;
}

SizePx FakeFonts::MeasureText(const FontSpec& font, std::string_view utf8, int dpi) {
    const double px = font.points * dpi / 72.0;
    const std::u32string text = DecodeUtf8(utf8);
    const int height = static_cast<int>(std::lround(1.2 * px));
    if (!proportional) return {static_cast<int>(std::lround(0.55 * px * static_cast<double>(text.size()))), height};
    // GDI lays each glyph at a whole pixel's advance.
    const double scale = px / 1000.0 * (font.bold ? 1.1 : 1.0);
    long width = 0;
    for (const char32_t c : text) width += std::lround(Advance(c) * scale);
    return {static_cast<int>(width), height};
}

bool FakeFonts::AddPrivateFont(const std::string& path) {
    privateFontPaths_.push_back(path);
    const bool namedRight = path.size() >= PrivateFontFile.size() &&
                            SameIgnoringCase(std::string_view(path).substr(path.size() - PrivateFontFile.size()),
                                     PrivateFontFile);
    if (!namedRight || files_.Attributes(path) != FakeFiles::FileAttribute) return false;
    Install(PrivateFontFace);
    return true;
}

void FakeFonts::Install(const std::string& face) {
    if (!IsInstalled(face)) installed_.insert(face);
}

void FakeFonts::Uninstall(const std::string& face) {
    const auto it = Find(face);
    if (it != installed_.end()) installed_.erase(it);
}

bool FakeFonts::IsInstalled(const std::string& face) { return Find(face) != installed_.end(); }

}  // namespace tav::fake
