#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/TextId.h"

namespace tav {

// The program's name: the title of its message boxes and of the bar window, the same in every language.
inline constexpr const char* ProgramName = "Tavolin";

// One language of the interface: its form of every text.
struct Language {
    const char* (*text)(TextId id);
};

// The language of the interface for the user's interface language as the system names it, in English
// and upper case ("GERMAN"); English for a language the program has no table for.
const Language& LanguageNamed(std::string_view systemLanguage);

// The texts of one language, looked up by what they are.
class Texts {
public:
    explicit Texts(const Language& language) : language_(&language) {}

    std::string operator()(TextId id) const;
    // The text with each "{}" of it replaced by the next of `values`.
    std::string Format(TextId id, std::initializer_list<std::string_view> values) const;

private:
    const Language* language_;
};

}  // namespace tav
