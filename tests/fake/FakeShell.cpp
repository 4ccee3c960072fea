#include "fake/FakeShell.h"

#include "fake/FakeFiles.h"

namespace tav::fake {

bool FakeShell::OpenItem(const NativeWindow* owner, const std::string& path) {
    opens.push_back({path, "", owner != nullptr});
    return openResult && files_.Attributes(path).has_value();
}

bool FakeShell::EnableStartupShortcut(const std::string& linkName) {
    if (!keepStartupMarks) disabledStartupShortcuts.erase(linkName);
    return !disabledStartupShortcuts.contains(linkName);
}

bool FakeShell::CreateShortcut(const std::string& linkPath, const std::string& targetPath) {
    shortcuts.push_back({linkPath, targetPath});
    return shortcutResult && files_.WriteAsSystem(linkPath, ShortcutBytes(targetPath)) == WriteResult::Written;
}

}  // namespace tav::fake
