#pragma once
#include <functional>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "platform/System.h"

namespace tav::fake {

class FakeFiles;

class FakeSystemInfo final : public SystemInfo {
public:
    std::optional<OsVersion> WindowsVersion() override { return version; }
    std::optional<std::string> UserName() override { return userName; }
    std::optional<bool> IsNetworkAlive() override { return networkAlive; }
    std::optional<std::string> PicturesFolder() override { return picturesFolder; }
    std::optional<std::string> StartupFolder() override { return startupFolder; }
    std::optional<std::string> FolderDisplayName(UserFolder folder) override {
        return folderNames[static_cast<int>(folder)];
    }
    std::optional<ProgramVersion> OwnVersion() override { return ownVersion; }

    std::optional<OsVersion> version = OsVersion{10, 0};
    std::optional<std::string> userName = "ana";
    std::optional<bool> networkAlive = true;
    std::optional<std::string> picturesFolder = "C:\\Users\\ana\\Pictures";
    std::optional<std::string> startupFolder =
        "C:\\Users\\ana\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
    // As an English Windows 10 names them; a test sets another language's names, or none where the
    // system cannot tell them (before Windows 7).
    std::array<std::optional<std::string>, UserFolderCount> folderNames{"Documents", "Pictures", "Music", "Videos",
                                                                        "Favorites"};
    std::optional<ProgramVersion> ownVersion =
        ProgramVersion{"Orvano", "Tavolin", TAVOLIN_VERSION_MAJOR, TAVOLIN_VERSION_MINOR, TAVOLIN_VERSION_PATCH};
};

class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        bool hadOwner;
        const NativeWindow* owner;
    };
    void Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                 MessageIcon icon) override {
        messages.push_back({text, title, icon, owner != nullptr, owner});
        if (takeFocus) takeFocus();
        if (whileShown) whileShown();
    }
    bool Ask(const NativeWindow* owner, const std::string& text, const std::string& title) override {
        questions.push_back({text, title, MessageIcon::Information, owner != nullptr, owner});
        if (takeFocus) takeFocus();
        if (whileShown) whileShown();
        return answer;
    }
    std::vector<Shown> messages;
    // The questions asked (their icon is not recorded), and what the user answers: true for Yes.
    std::vector<Shown> questions;
    bool answer = false;
    // The box takes the keyboard focus from the control that has it; when the box closes, the system
    // gives it to the owner window, not back to that control (wired by FakePlatform).
    std::function<void()> takeFocus;
    // Runs while a box is up, before the user closes it (for what a user does meanwhile).
    std::function<void()> whileShown;
};

class FakeClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override {
        ++reads;
        return text;
    }
    bool SetText(const std::string& utf8) override {
        writes.push_back(utf8);
        if (!setTextResult) return false;
        text = utf8;
        return true;
    }
    // Every picture offered, also when another program holds the clipboard (`setBitmapResult` false).
    bool SetBitmap(const ScreenImage& image) override {
        bitmaps.push_back(image);
        if (!setBitmapResult) return false;
        text.reset();
        return true;
    }

    std::optional<std::string> text;  // nothing: the clipboard holds no text
    int reads = 0;
    std::vector<std::string> writes;
    bool setTextResult = true;
    std::vector<ScreenImage> bitmaps;
    bool setBitmapResult = true;
};

// Records the requests; nothing is ever shut down or started.
class FakePower final : public Power {
public:
    enum class Request { ShutDown, Restart, Command };
    bool ShutDown() override {
        requests.push_back(Request::ShutDown);
        return result;
    }
    bool Restart() override {
        requests.push_back(Request::Restart);
        return result;
    }
    bool RunShutdownCommand(const std::string& arguments) override {
        requests.push_back(Request::Command);
        commands.push_back(arguments);
        return result;
    }
    std::vector<Request> requests;
    std::vector<std::string> commands;
    bool result = true;
};

// Takes `screen` as the picture and saves a small stand-in file on the fake drive, where a missing or
// denied folder fails as it would for a real capture and an existing file is left alone; the file is
// not among the program's own writes (FakeFiles::Writes).
class FakeScreenCapture final : public ScreenCapture {
public:
    static constexpr std::string_view FileBytes = "\x89PNG\r\n\x1a\n";
    explicit FakeScreenCapture(FakeFiles& files) : files_(files) {}
    std::optional<ScreenImage> Take() override;
    NewFile SaveAsPng(const ScreenImage& image, const std::string& path) override;

    // A 2x2 picture; nothing: the screen cannot be read.
    std::optional<ScreenImage> screen = ScreenImage{2, 2, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}};
    int takes = 0;
    // Runs as the screen is read, to look at what is on it then.
    std::function<void()> onTake;
    std::vector<std::string> paths;  // every save asked for, in order
    bool failSave = false;
    // Runs as a save begins, as another program that makes a file of the chosen name would.
    std::function<void(const std::string& path)> beforeSave;

private:
    FakeFiles& files_;
};

// What Process::Exit throws in the tests: code after a real Exit never runs.
struct ProcessExited {
    int code;
};

// Keeps, in order, what the program asked of the process, so that a test sees which came first. Another
// instance of the program may run beside it, and answers as a real one does: while it holds the
// instance, a claim fails; it takes open requests once its first window stands, none while it ends;
// it may end while this process waits for it.
class FakeProcess final : public Process {
public:
    struct Wait {
        std::uint32_t processId;
        unsigned waitMs;
        friend bool operator==(const Wait&, const Wait&) = default;
    };
    enum class Call { WaitForExit, ClaimSingleInstance, SignalRunningInstance, StartAgain, Exit };

    // Records the code and throws ProcessExited.
    [[noreturn]] void Exit(int code) override;
    std::uint32_t Id() override { return id; }
    std::vector<std::string> Arguments() override { return arguments; }
    void WaitForExit(std::uint32_t processId, unsigned waitMs) override {
        calls.push_back(Call::WaitForExit);
        waits.push_back({processId, waitMs});
    }
    // Waits pass on the other instance's clock: it may end, or make its first window, meanwhile.
    bool ClaimSingleInstance(unsigned waitMs) override {
        calls.push_back(Call::ClaimSingleInstance);
        claimWaits.push_back(waitMs);
        if (claimResult) return true;
        waitedForOtherMs += waitMs;
        return otherEndsAfterMs && waitedForOtherMs >= *otherEndsAfterMs;
    }
    // A request no window takes waits out its time.
    bool SignalRunningInstance(unsigned waitMs) override {
        calls.push_back(Call::SignalRunningInstance);
        ++signals;
        if (otherAnswersAfterMs && waitedForOtherMs >= *otherAnswersAfterMs) return true;
        waitedForOtherMs += waitMs;
        return false;
    }
    bool StartAgain(const std::string& startArguments) override {
        calls.push_back(Call::StartAgain);
        startedAgain.push_back(startArguments);
        return startAgainResult;
    }
    void RecordCrashesIn(const std::string& path) override { crashRecordPath = path; }

    // The started copy's arguments as it reads them (words without quotes or spaces).
    static std::vector<std::string> Words(const std::string& text);

    std::uint32_t id = 4242;
    std::vector<std::string> arguments;
    std::vector<Call> calls;
    std::vector<Wait> waits;
    std::vector<int> exitCodes;
    // False: another instance holds the instance when the program starts.
    bool claimResult = true;
    // How long the other instance takes to make its first window, from the program's start; nothing: it
    // takes no open request at all (it is ending, or hangs).
    std::optional<unsigned> otherAnswersAfterMs = 0;
    // How long the other instance takes to end and give up the instance; nothing: it does not end.
    std::optional<unsigned> otherEndsAfterMs;
    // Every claim's wait, and how long the program has waited for the other instance so far (claims and
    // unanswered requests).
    std::vector<unsigned> claimWaits;
    unsigned waitedForOtherMs = 0;
    int signals = 0;
    // The arguments of every start of the program's executable, and whether a start succeeds (false:
    // the system refused it, or the executable is gone).
    std::vector<std::string> startedAgain;
    bool startAgainResult = true;
    // Where a crash would leave its record, once the program said.
    std::optional<std::string> crashRecordPath;
};

}  // namespace tav::fake
