// The Win32 file layer as it is, on the stand-in system, which answers as Windows does: a file that a
// virus scanner or another copy of the program holds for a moment, a full disk, a folder that
// Windows' ransomware protection guards.
#include "platform/win32/Win32Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "StandIn.h"

namespace tav {
namespace {

using Call = stand_in::System::Call;

const char* const Folder = "C:\\Tavolin";
const char* const Path = "C:\\Tavolin\\Tavolin3.txt";

class Win32FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        system.Reset();
        system.MakeFolder(Folder);
    }

    // The files in the program folder besides the settings file.
    std::vector<std::string> Others() const {
        std::vector<std::string> names = system.Names(Folder);
        std::erase(names, "Tavolin3.txt");
        return names;
    }
    DWORD Slept() const { return std::accumulate(system.sleeps.begin(), system.sleeps.end(), DWORD{0}); }

    stand_in::System& system = stand_in::TheSystem();
    Win32Files files;
};

// A scanner, the indexer or a sync client opens the file just written and lets it go a moment later.
TEST_F(Win32FilesTest, AFileHeldForAMomentIsReplacedOnceLetGo) {
    const struct {
        const char* what;
        DWORD share;
        DWORD forMs;
        WriteResult result;
        bool slept;
    } cases[] = {
        {"held without sharing for 600 ms", 0, 600, WriteResult::Written, true},
        {"held for reading only for a second", FILE_SHARE_READ, 1000, WriteResult::Written, true},
        {"held for 2 s, longer than the tries", 0, 2000, WriteResult::Failed, true},
        {"held, but letting it be deleted", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 2000,
         WriteResult::Written, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        system.WriteFile(Path, "old");
        system.Hold(Path, c.share, c.forMs);
        EXPECT_EQ(files.WriteReplacing(Path, "new"), c.result);
        EXPECT_EQ(system.ReadFile(Path), c.result == WriteResult::Written ? "new" : "old");
        EXPECT_TRUE(Others().empty());
        // One temporary file, kept between the tries, for about a second at most.
        EXPECT_EQ(system.calls[Call::CreateFile], 1);
        EXPECT_EQ(!system.sleeps.empty(), c.slept);
        if (c.result == WriteResult::Written) {
            EXPECT_GE(Slept(), c.slept ? c.forMs : 0);
        }
        EXPECT_LE(Slept(), 1100u);
    }
}

// Each answer the system gives while something holds the file, given a few times and then no more;
// given on and on, the save fails after about a second with the old file whole. Other failures are
// not tried again.
TEST_F(Win32FilesTest, AReplaceRefusedForAMomentIsTriedAgain) {
    const struct {
        const char* what;
        DWORD error;
        int times;
        WriteResult result;
        std::vector<DWORD> sleeps;
    } cases[] = {
        {"denied", ERROR_ACCESS_DENIED, 3, WriteResult::Written, {20, 40, 80}},
        {"a sharing violation", ERROR_SHARING_VIOLATION, 1, WriteResult::Written, {20}},
        {"a lock violation", ERROR_LOCK_VIOLATION, 2, WriteResult::Written, {20, 40}},
        {"the replaced file not removed", ERROR_UNABLE_TO_REMOVE_REPLACED, 6, WriteResult::Written,
         {20, 40, 80, 160, 300, 500}},
        // another copy's replace has the old file out of the way for a moment, also between the call's steps
        {"the replaced file not found", ERROR_FILE_NOT_FOUND, 1, WriteResult::Written, {20}},
        {"the call's handle to the file gone", ERROR_INVALID_HANDLE, 1, WriteResult::Written, {20}},
        {"a sharing violation on and on", ERROR_SHARING_VIOLATION, 7, WriteResult::Failed,
         {20, 40, 80, 160, 300, 500}},
        {"a device not ready", ERROR_NOT_READY, 1, WriteResult::Failed, {}},
        {"a full disk", ERROR_DISK_FULL, 1, WriteResult::DiskFull, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        system.WriteFile(Path, "old");
        system.FailNext(Call::ReplaceFile, c.error, c.times);
        EXPECT_EQ(files.WriteReplacing(Path, "new"), c.result);
        EXPECT_EQ(system.ReadFile(Path), c.result == WriteResult::Written ? "new" : "old");
        EXPECT_EQ(system.sleeps, c.sleeps);
        EXPECT_TRUE(Others().empty());
    }
}

// What no later try can change fails at once: a read-only file, a folder of the file's name.
TEST_F(Win32FilesTest, AReadOnlyFileOrAFolderOfItsNameFailsWithoutWaiting) {
    system.WriteFile(Path, "old");
    system.SetReadOnly(Path);
    EXPECT_EQ(files.WriteReplacing(Path, "new"), WriteResult::Failed);
    EXPECT_EQ(system.ReadFile(Path), "old");
    system.Reset();
    system.MakeFolder(Path);
    EXPECT_EQ(files.WriteReplacing(Path, "new"), WriteResult::Failed);
    EXPECT_FALSE(system.ReadFile(Path));
    EXPECT_TRUE(system.sleeps.empty());
    EXPECT_TRUE(Others().empty());
}

// Two copies of the program (two sessions, or two users of one shared copy) saving at the same moment:
// the other copy's whole save runs while this one writes its temporary file, or while it replaces.
TEST_F(Win32FilesTest, AnotherCopysSaveInTheMiddleOfThisOneLeavesBothWhole) {
    for (const Call during : {Call::WriteFile, Call::ReplaceFile}) {
        SCOPED_TRACE(during == Call::WriteFile ? "while it writes" : "while it replaces");
        SetUp();
        system.WriteFile(Path, "old");
        WriteResult other = WriteResult::Failed;
        bool absent = false;
        system.BeforeNext(during, [&] {
            const DWORD own = system.processId;
            system.processId = 0x2A0;
            other = Win32Files().WriteReplacing(Path, "other");
            absent = !system.Exists(Path);
            system.processId = own;
        });
        EXPECT_EQ(files.WriteReplacing(Path, "this"), WriteResult::Written);
        EXPECT_EQ(other, WriteResult::Written);
        EXPECT_FALSE(absent);
        EXPECT_EQ(system.ReadFile(Path), "this");
        EXPECT_TRUE(Others().empty());
    }
}

// The temporary files of other saves, a killed one's or one under way in another process (held open
// as it is written), are left as they are; a name some file has already is passed over.
TEST_F(Win32FilesTest, EachWriteMakesATemporaryFileOfItsOwnAndLeavesOthersAlone) {
    const std::vector<std::string> others = {"Tavolin3.txt.1f4-1.tmp", "Tavolin3.txt.2a0-1.tmp", "Tavolin3.txt.tmp"};
    for (const std::string& name : others) system.WriteFile(std::string(Folder) + "\\" + name, "another's");
    system.Hold(std::string(Folder) + "\\Tavolin3.txt.2a0-1.tmp", 0, 10'000);
    system.Hold(std::string(Folder) + "\\Tavolin3.txt.tmp", 0, 10'000);
    system.FailNext(Call::CreateFile, ERROR_FILE_EXISTS, 2);
    EXPECT_EQ(files.WriteReplacing(Path, "new"), WriteResult::Written);
    EXPECT_EQ(system.calls[Call::CreateFile], 3);
    EXPECT_EQ(system.ReadFile(Path), "new");
    EXPECT_EQ(Others(), others);
    for (const std::string& name : others) EXPECT_EQ(system.ReadFile(std::string(Folder) + "\\" + name), "another's");
    EXPECT_TRUE(system.sleeps.empty());
}

TEST_F(Win32FilesTest, ListsTheTemporaryFilesOfAPathWithTheTimeSinceTheirLastWrite) {
    system.WriteFile("C:\\Tavolin\\Tavolin3.txt", "settings");
    system.WriteFile("C:\\Tavolin\\Tavolin3.txt.1f4-1.tmp", "a");
    system.SetSecondsSinceWritten("C:\\Tavolin\\Tavolin3.txt.1f4-1.tmp", 90);
    system.WriteFile("C:\\Tavolin\\TAVOLIN3.TXT.TMP", "b");
    system.WriteFile("C:\\Tavolin\\Tavolin3.txt.bak", "c");
    system.MakeFolder("C:\\Tavolin\\Tavolin3.txt.2a0-1.tmp");
    system.WriteFile("C:\\Tavolin\\Other.txt.1f4-1.tmp", "d");
    system.nowMs += 5000;
    std::vector<TemporaryFile> found = files.TemporaryFiles(Path);
    ASSERT_EQ(found.size(), 2u);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    EXPECT_EQ(found[0].path, "C:\\Tavolin\\TAVOLIN3.TXT.TMP");
    EXPECT_EQ(found[0].secondsSinceWritten, 5);
    EXPECT_EQ(found[1].path, "C:\\Tavolin\\Tavolin3.txt.1f4-1.tmp");
    EXPECT_EQ(found[1].secondsSinceWritten, 95);
    EXPECT_TRUE(files.TemporaryFiles("C:\\Missing\\Tavolin3.txt").empty());
}

// A disk that is full to the byte answers ERROR_DISK_FULL, or ERROR_HANDLE_DISK_FULL on some volumes.
TEST_F(Win32FilesTest, EitherFullDiskErrorFailsTheSaveAsAFullDisk) {
    for (const DWORD error : {DWORD{ERROR_DISK_FULL}, DWORD{ERROR_HANDLE_DISK_FULL}}) {
        SCOPED_TRACE(error);
        SetUp();
        system.WriteFile(Path, "old");
        system.FillDisk(error);
        EXPECT_EQ(files.WriteReplacing(Path, "longer than the old file"), WriteResult::DiskFull);
        EXPECT_EQ(system.ReadFile(Path), "old");
        EXPECT_TRUE(Others().empty());
        // Where no new file may be made, the file is written in place, and has its bytes put back.
        system.DenyNewFiles(Folder);
        EXPECT_EQ(files.WriteReplacing(Path, "longer than the old file"), WriteResult::DiskFull);
        EXPECT_EQ(system.ReadFile(Path), "old");
        EXPECT_EQ(files.WriteReplacing(Path, "new"), WriteResult::Written);
        EXPECT_EQ(system.ReadFile(Path), "new");
    }
}

// Ransomware protection refuses a new file in a folder it guards as a missing folder would, or as a
// denied write; the permissions would allow it. A folder whose permissions refuse it is Refused, but a
// file held open there fails plainly: a later save may go through.
TEST_F(Win32FilesTest, ARefusalInAFolderWhosePermissionsAllowTheWriteIsBlocked) {
    const struct {
        const char* what;
        void (*arrange)(stand_in::System&);
        bool file;  // the settings file is there
        WriteResult result;
    } cases[] = {
        {"guarded, new files refused as not found",
         [](stand_in::System& s) { s.Protect("C:\\Tavolin", ERROR_FILE_NOT_FOUND); }, true, WriteResult::Blocked},
        {"guarded, new files refused as denied",
         [](stand_in::System& s) { s.Protect("C:\\Tavolin", ERROR_ACCESS_DENIED); }, true, WriteResult::Blocked},
        {"guarded, the first save", [](stand_in::System& s) { s.Protect("C:\\Tavolin", ERROR_ACCESS_DENIED); },
         false, WriteResult::Blocked},
        {"no new files by its permissions, the first save", [](stand_in::System& s) { s.DenyNewFiles("C:\\Tavolin"); },
         false, WriteResult::Refused},
        {"no new files by its permissions, a read-only file",
         [](stand_in::System& s) {
             s.DenyNewFiles("C:\\Tavolin");
             s.SetReadOnly(Path);
         },
         true, WriteResult::Refused},
        {"no new files by its permissions, a file held", [](stand_in::System& s) {
             s.DenyNewFiles("C:\\Tavolin");
             s.Hold(Path, 0, 10'000);
         }, true, WriteResult::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.file) system.WriteFile(Path, "old");
        c.arrange(system);
        EXPECT_EQ(files.WriteReplacing(Path, "new"), c.result);
        EXPECT_EQ(system.ReadFile(Path), c.file ? std::optional<std::string>("old") : std::nullopt);
        EXPECT_TRUE(Others().empty());
    }
    // A folder that is not there is no refusal.
    EXPECT_EQ(files.WriteReplacing("C:\\Missing\\Tavolin3.txt", "new"), WriteResult::Failed);
}

// On a network share the share's own permissions may refuse what the folder's allow: that is no sign of
// security software.
TEST_F(Win32FilesTest, ARefusalOnANetworkShareIsNoBlock) {
    system.networkDrives = L"Z";
    for (const std::string folder : {"Z:\\Tavolin", "\\\\server\\share\\Tavolin", "D:\\Tavolin"}) {
        SCOPED_TRACE(folder);
        const std::string path = folder + "\\Tavolin3.txt";
        system.WriteFile(path, "old");
        system.Protect(folder, ERROR_ACCESS_DENIED);
        EXPECT_EQ(files.WriteReplacing(path, "new"), folder[0] == 'D' ? WriteResult::Blocked : WriteResult::Refused);
        EXPECT_EQ(system.ReadFile(path), "old");
    }
}

TEST_F(Win32FilesTest, ReadsAFileOthersHoldOpenUnlessTheyShareNoReading) {
    system.WriteFile(Path, "settings");
    system.Hold(Path, FILE_SHARE_READ | FILE_SHARE_WRITE, 1000);
    EXPECT_EQ(files.Read(Path), "settings");
    system.Hold(Path, 0, 1000);
    EXPECT_EQ(files.Read(Path), std::nullopt);
    EXPECT_EQ(files.Read("C:\\Tavolin\\Missing.txt"), std::nullopt);
}

TEST_F(Win32FilesTest, TheProgramFolderAndNameComeFromTheModulesPath) {
    const struct {
        std::wstring module;
        const char* folder;
        const char* name;
    } cases[] = {
        {L"C:\\Tavolin\\Tavolin.exe", "C:\\Tavolin", "Tavolin"},
        {L"C:\\Tavolin.EXE", "C:\\", "Tavolin"},
        {L"D:\\Tools\\bar.com", "D:\\Tools", "bar.com"},
        {L"C:\\" + std::wstring(300, L'a') + L"\\Tavolin.exe", nullptr, "Tavolin"},
    };
    for (const auto& c : cases) {
        system.modulePath = c.module;
        const std::string folder = files.ProgramFolder();
        if (c.folder) {
            EXPECT_EQ(folder, c.folder);
        } else {
            EXPECT_EQ(folder, "C:\\" + std::string(300, 'a'));  // longer than MAX_PATH
        }
        EXPECT_EQ(files.ExecutableName(), c.name);
    }
}

}  // namespace
}  // namespace tav
