#pragma once
#include <string>

namespace tav {

class NativeWindow;

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a file, folder or URL with its default verb (or `verb`), shown normally. A target longer
    // than the system's shell takes fails, as one that does not exist does.
    virtual bool Open(const NativeWindow* owner, const std::string& target, const std::string& verb = {}) = 0;
    // Opens the file or folder at `path`, a fully qualified path, as Explorer opens it, and only that
    // item: where nothing is at the path, nothing opens (Open would start the program whose name is
    // the path with ".exe" added).
    virtual bool OpenItem(const NativeWindow* owner, const std::string& path) = 0;
    // The system About box with the program icon: `title` in its title bar, then below the system's lines
    // `firstLine`, which must stay in sight, and `otherText` after it.
    virtual void About(const NativeWindow* owner, const std::string& title, const std::string& firstLine,
                       const std::string& otherText) = 0;
    // Writes a shell link at `linkPath` that starts `targetPath`, replacing one that is there.
    virtual bool CreateShortcut(const std::string& linkPath, const std::string& targetPath) = 0;
    // Whether the user turned the Startup folder's shortcut `linkName` ("Tavolin.lnk") off in the
    // system's list of start-up apps (Settings > Apps > Startup, Task Manager): that keeps the shortcut
    // and marks it disabled, and the shortcut then starts nothing, also when it is written again.
    virtual bool StartupShortcutDisabled(const std::string& linkName) = 0;
    // Takes that mark away, as turning the app on in that list does; false when it stays.
    virtual bool EnableStartupShortcut(const std::string& linkName) = 0;
};

}  // namespace tav
