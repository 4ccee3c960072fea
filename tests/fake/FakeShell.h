#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace tav::fake {

class FakeFiles;

// Records what the program asked the shell for. A shortcut is a small file on the fake drive that
// names its target, written where a real one could be written. An item opened by OpenItem is recorded
// among the opens, without a verb; as on Windows, it fails where the fake drive has
// nothing at its path.
class FakeShell final : public Shell {
public:
    explicit FakeShell(FakeFiles& files) : files_(files) {}

    struct OpenCall {
        std::string target;
        std::string verb;
        bool hadOwner;
        friend bool operator==(const OpenCall&, const OpenCall&) = default;
    };
    struct AboutCall {
        std::string title;
        std::string firstLine;
        std::string text;
        friend bool operator==(const AboutCall&, const AboutCall&) = default;
    };

    bool Open(const NativeWindow* owner, const std::string& target, const std::string& verb = {}) override {
        opens.push_back({target, verb, owner != nullptr});
        return openResult;
    }
    bool OpenItem(const NativeWindow* owner, const std::string& path) override;
    void About(const NativeWindow* owner, const std::string& title, const std::string& firstLine,
               const std::string& otherText) override {
        (void)owner;
        abouts.push_back({title, firstLine, otherText});
    }

    bool CreateShortcut(const std::string& linkPath, const std::string& targetPath) override;
    bool StartupShortcutDisabled(const std::string& linkName) override {
        return disabledStartupShortcuts.contains(linkName);
    }
    bool EnableStartupShortcut(const std::string& linkName) override;

    struct ShortcutCall {
        std::string link;
        std::string target;
        friend bool operator==(const ShortcutCall&, const ShortcutCall&) = default;
    };
    // The content of the file a shortcut to `target` is.
    static std::string ShortcutBytes(const std::string& target) { return "shortcut to " + target; }

    std::vector<OpenCall> opens;
    std::vector<AboutCall> abouts;
    std::vector<ShortcutCall> shortcuts;
    bool openResult = true;
    bool shortcutResult = true;
    // The shortcuts the user turned off in the system's list of start-up apps, by file name.
    std::set<std::string> disabledStartupShortcuts;
    // When set, that list keeps every mark (the registry refuses the change).
    bool keepStartupMarks = false;

private:
    FakeFiles& files_;
};

}  // namespace tav::fake
