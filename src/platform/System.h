#pragma once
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
    // The version resource of the running executable.
    virtual std::optional<ProgramVersion> OwnVersion() = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                         MessageIcon icon) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::optional<std::string> Text() = 0;
    virtual bool SetText(const std::string& utf8) = 0;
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
    // Writes the whole virtual screen as a PNG file.
    virtual bool SaveScreenAsPng(const std::string& path) = 0;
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
    // Becomes the one running instance for this user session at once; false while another runs.
    virtual bool ClaimSingleInstance() = 0;
    // Asks the running instance to open its bar, or to bring its start-up screen to the front.
    virtual void SignalRunningInstance() = 0;
};

}  // namespace tav
