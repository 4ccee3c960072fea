#include "texts/Texts.h"

#include <utility>

namespace tav {

// Each language's table (texts/<Language>.cpp), and the system's languages that choose one. Spanish,
// the program's first language, is every other language's, and it has every text.
extern const Language English, Spanish;
namespace {
constexpr std::pair<std::string_view, const Language*> Chosen[] = {{"ENGLISH", &English}};
}  // namespace

const Language& LanguageNamed(std::string_view systemLanguage) {
    for (const auto& [name, language] : Chosen) {
        if (name == systemLanguage) return *language;
    }
    return Spanish;
}

std::string Texts::operator()(TextId id) const {
    const char* text = language_->text(id);
    return text ? text : Spanish.text(id);
}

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

std::string NumberAtStart(std::string_view word) {
    std::string_view::size_type end = 0;
    while (end < word.size() && word[end] >= '0' && word[end] <= '9') ++end;
    const auto first = word.find_first_not_of('0');
    if (first == std::string_view::npos || first >= end) return "0";
    return std::string(word.substr(first, end - first));
}

}  // namespace tav
