#pragma once
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace tav::fake {

class FakeShell final : public Shell {
public:
    struct OpenCall {
        std::string target;
        std::string verb;
        bool hadOwner = false;
        friend bool operator==(const OpenCall&, const OpenCall&) = default;
    };
    struct AboutCall {
        std::string title;
        std::string text;
        friend bool operator==(const AboutCall&, const AboutCall&) = default;
    };

    bool Open(const NativeWindow* owner, const std::string& target, const std::string& verb = {}) override {
        opens.push_back({target, verb, owner != nullptr});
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
