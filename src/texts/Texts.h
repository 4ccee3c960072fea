#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/TextId.h"

namespace tav {

// The program's name: the title of its message boxes and of the bar window, the same in every language.
inline constexpr const char* ProgramName = "Tavolin";

// One language of the interface.
struct Language {
    // Its form of a text; nullptr where the language has none yet, and the Spanish one shows.
    const char* (*text)(TextId id);
    // The date the clock panel shows, from the words of the system's long date (split at spaces);
    // nothing when the long date lacks a word the language's form needs.
    std::optional<std::string> (*shortDate)(const std::vector<std::string>& longDateWords);
};

// The language of the interface for the language the system names, in English and upper case
// ("ENGLISH").
const Language& LanguageNamed(std::string_view systemLanguage);

// The texts of one language, looked up by what they are.
class Texts {
public:
    explicit Texts(const Language& language) : language_(&language) {}

    std::string operator()(TextId id) const;
    // The text with each "{}" of it replaced by the next of `values`.
    std::string Format(TextId id, std::initializer_list<std::string_view> values) const;
    std::optional<std::string> ShortDate(const std::vector<std::string>& longDateWords) const {
        return language_->shortDate(longDateWords);
    }

private:
    const Language* language_;
};

// The decimal digits a word starts with, as a number without leading zeros; "0" when it has none.
std::string NumberAtStart(std::string_view word);

}  // namespace tav
