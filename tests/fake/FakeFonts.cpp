#include "fake/FakeFonts.h"

#include <algorithm>
#include <cmath>

#include "fake/FakeFiles.h"
#include "fake/TextCoding.h"

namespace tav::fake {

namespace {

constexpr std::string_view PrivateFontFile = "Pictaro IT.ttf";
constexpr const char* PrivateFontFace = "Pictaro IT";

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
    const auto codePoints = static_cast<double>(DecodeUtf8(utf8).size());
    return {static_cast<int>(std::lround(0.55 * px * codePoints)), static_cast<int>(std::lround(1.2 * px))};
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
