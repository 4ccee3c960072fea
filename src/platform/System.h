#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav {

struct OsVersion {
    unsigned major = 0;
    unsigned minor = 0;
};

class NativeWindow;

// The program's own version information, as its executable carries it.
struct ProgramVersion {
    std::string company;
    std::string product;
    unsigned major = 0, minor = 0, revision = 0;
};

enum class MessageIcon { Information, Error, Warning };

// The user's own folders that the default tiles open.
enum class UserFolder { Documents, Pictures, Music, Videos, Favorites };
inline constexpr int UserFolderCount = 5;

// A picture of the screen: rows from the top, three bytes a pixel (blue, green, red), each row padded
// to a multiple of four bytes, as a 24-bit Windows bitmap lays them out.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::size_t Stride() const { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }
    // Some pixels, and exactly as many bytes as the rows take.
    bool Whole() const {
        return width > 0 && height > 0 && pixels.size() == Stride() * static_cast<std::size_t>(height);
    }
};

// How writing a new file ended: NameTaken when a file of that name exists, which is left as it was.
enum class NewFile { Written, NameTaken, Failed };

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual std::optional<OsVersion> WindowsVersion() = 0;
    virtual std::optional<std::string> UserName() = 0;
    // Whether a network connection is up; nothing when the check itself is not available.
    virtual std::optional<bool> IsNetworkAlive() = 0;
    // The user's Pictures folder as the system reports it.
    virtual std::optional<std::string> PicturesFolder() = 0;
    // The user's Startup folder as the system reports it.
    virtual std::optional<std::string> StartupFolder() = 0;
    // The name the shell shows for one of the user's folders, in the user's language ("Dokumente");
    // nothing when the system cannot tell it.
    virtual std::optional<std::string> FolderDisplayName(UserFolder folder) = 0;
    // The version resource of the running executable.
    virtual std::optional<ProgramVersion> OwnVersion() = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                         MessageIcon icon) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool Ask(const NativeWindow* owner, const std::string& text, const std::string& title) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::optional<std::string> Text() = 0;
    virtual bool SetText(const std::string& utf8) = 0;
    // Puts the picture on the clipboard as a device-independent bitmap, in place of what it held.
    virtual bool SetBitmap(const ScreenImage& image) = 0;
};

class Power {
public:
    virtual ~Power() = default;
    // Ends the session and turns the computer off, or restarts it (ExitWindowsEx, with the shutdown
    // privilege enabled first).
    virtual bool ShutDown() = 0;
    virtual bool Restart() = 0;
    // Starts the system's shutdown command from the system folder, by its full path, in a minimised
    // window, with these arguments ("-s -t 0").
    virtual bool RunShutdownCommand(const std::string& arguments) = 0;
};

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The whole virtual screen as the user sees it now; nothing when it cannot be read.
    virtual std::optional<ScreenImage> Take() = 0;
    // Writes the picture as a new PNG file; a file already under that name is never replaced.
    virtual NewFile SaveAsPng(const ScreenImage& image, const std::string& path) = 0;
};

class Process {
public:
    virtual ~Process() = default;
    // Ends the process at once; nothing after the call runs on a real system.
    virtual void Exit(int code) = 0;
    // This process's id.
    virtual std::uint32_t Id() = 0;
    // What the process was started with after the program's own name (a user starts it with nothing;
    // a restart passes the process it replaces).
    virtual std::vector<std::string> Arguments() = 0;
    // Waits up to `waitMs` for the process `processId` to end, and does nothing else with it: at
    // most the right to wait on it is asked for.
    virtual void WaitForExit(std::uint32_t processId, unsigned waitMs) = 0;
    // Becomes the one running instance for this user session, waiting up to `waitMs` for the one that
    // runs to end; false while another runs, also one this process may not even open (an instance
    // started as administrator, seen from one that was not).
    virtual bool ClaimSingleInstance(unsigned waitMs) = 0;
    // Asks the running instance to open its bar, or to bring its start-up screen to the front; true when
    // a window of it took the request within `waitMs`, false when none did (the instance is still making
    // its first window, or it is ending, its windows gone or going with it).
    virtual bool SignalRunningInstance(unsigned waitMs) = 0;
    // Starts the program's own executable again as a new process, with `arguments`; false when it did
    // not start.
    virtual bool StartAgain(const std::string& arguments) = 0;
    // From now on a fault or failure that ends the process first writes its record to `path`, anew
    // each time, in the form startup/CrashRecord.h describes.
    virtual void RecordCrashesIn(const std::string& path) = 0;
};

}  // namespace tav
