#pragma once
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Shell.h"

namespace tav::fake {

class FakeShell final : public Shell {
public:
    struct OpenCall {
        // Most opens pass no parameters; only a program started with some names them.
        OpenCall(std::string target, std::string verb, bool hadOwner, std::string parameters = {})
            : target(std::move(target)), verb(std::move(verb)), hadOwner(hadOwner), parameters(std::move(parameters)) {}
        std::string target;
        std::string verb;
        bool hadOwner;
        std::string parameters;
        // The parameters as the started program reads them (words without quotes or spaces).
        std::vector<std::string> Arguments() const {
            std::vector<std::string> words;
            std::istringstream text(parameters);
            for (std::string word; text >> word;) words.push_back(word);
            return words;
        }
        friend bool operator==(const OpenCall&, const OpenCall&) = default;
    };
    struct AboutCall {
        std::string title;
        std::string text;
        friend bool operator==(const AboutCall&, const AboutCall&) = default;
    };

    bool Open(const NativeWindow* owner, const std::string& target, const std::string& verb = {},
              const std::string& parameters = {}) override {
        opens.push_back({target, verb, owner != nullptr, parameters});
        return openResult;
    }
    void About(const NativeWindow* owner, const std::string& title, const std::string& otherText) override {
        (void)owner;
        abouts.push_back({title, otherText});
    }

    std::vector<OpenCall> opens;
    std::vector<AboutCall> abouts;
    bool openResult = true;
};

}  // namespace tav::fake
