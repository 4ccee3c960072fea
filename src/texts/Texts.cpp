#include "texts/Texts.h"

#include <utility>

namespace tav {

// Each language's table (texts/<Language>.cpp), and the system's languages that choose one.
extern const Language English, Spanish, German, French, Italian, Portuguese;
namespace {
constexpr std::pair<std::string_view, const Language*> Chosen[] = {
    {"ENGLISH", &English}, {"SPANISH", &Spanish}, {"GERMAN", &German},
    {"FRENCH", &French},   {"ITALIAN", &Italian}, {"PORTUGUESE", &Portuguese}};
}  // namespace

const Language& LanguageNamed(std::string_view systemLanguage) {
    for (const auto& [name, language] : Chosen) {
        if (name == systemLanguage) return *language;
    }
    return English;
}

std::string Texts::operator()(TextId id) const { return language_->text(id); }

std::string Texts::Format(TextId id, std::initializer_list<std::string_view> values) const {
    const std::string pattern = (*this)(id);
    std::string text;
    std::string::size_type from = 0;
    for (const std::string_view value : values) {
        const auto at = pattern.find("{}", from);
        if (at == std::string::npos) break;
        text.append(pattern, from, at - from).append(value);
        from = at + 2;
    }
    return text.append(pattern, from);
}

}  // namespace tav
