// The fakes carry rules that the windows' tests rely on; these tests pin those rules down.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fake/FakePlatform.h"
#include "fake/TextCoding.h"

namespace tav::fake {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A timer sink that logs "<name>@<time>" and then runs an optional action.
struct LoggingSink : TimerSink {
    // The sink keeps references to the clock and the log, so both must outlive it. In the
    // initializer list, std::move(name) moves from the parameter, which hides the member of the
    // same name.
    LoggingSink(FakeTimers& timers, std::vector<std::string>& log, std::string name)
        : timers(timers), log(log), name(std::move(name)) {}
    // The entry is logged before the action runs, so an action that looks at the log already finds
    // its own firing there. An action that throws still leaves its entry behind.
    void OnTimer() override {
        log.push_back(name + "@" + std::to_string(timers.Now()));
        if (action) action();
    }
    FakeTimers& timers;
    std::vector<std::string>& log;
    std::string name;
    // Empty by default. Tests assign it after starting the timers, because an action often needs
    // the handles that Start returned.
    std::function<void()> action;
};

// The declaration order matters: timers takes the address of windows, and the three sinks hold
// references to timers and log. Members are built top down and destroyed bottom up, so each one
// finds what it refers to alive.
class FakeTimersTest : public ::testing::Test {
protected:
    FakeWindowSystem windows;
    // The window system is handed over so that tasks posted to it can run between timer handlers
    // while Advance is going on.
    FakeTimers timers{&windows};
    std::vector<std::string> log;
    LoggingSink a{timers, log, "a"}, b{timers, log, "b"}, c{timers, log, "c"};
};

// At 60 all three timers are due. They were last rearmed in the order a, c (both at 30), b (at
// 40), yet they fire as a, b, c: a tie follows the order of the Start calls, not that of the
// rearming.
TEST_F(FakeTimersTest, FiresInTimeOrderWithTiesInStartOrder) {
    timers.Start(30, a);
    timers.Start(20, b);
    timers.Start(30, c);
    timers.Advance(60);
    EXPECT_THAT(log, ElementsAre("b@20", "a@30", "c@30", "b@40", "a@60", "b@60", "c@60"));
    EXPECT_EQ(timers.Now(), 60u);
}

// The clock stops at 30, 60 and 75. The second firing comes at 50, which is 25 after the first
// one, and not at 55, counted from where the first Advance ended. The last firing falls exactly on
// the end of an Advance and still belongs to it.
TEST_F(FakeTimersTest, RearmsFromFiringTimeAcrossSeparateAdvances) {
    timers.Start(25, a);
    timers.Advance(30);
    timers.Advance(30);
    timers.Advance(15);
    EXPECT_THAT(log, ElementsAre("a@25", "a@50", "a@75"));
}

// Both timers are due at 10 and a goes first, having been started first. Its Stop must count at
// once, even for a timer due at the same moment. The action runs again at 20 and 30, so stopping a
// handle that is already stopped has to be harmless.
TEST_F(FakeTimersTest, HandlerStoppingAnotherTimerDueNowPreventsItsFiring) {
    timers.Start(10, a);
    const Timers::Handle hb = timers.Start(10, b);
    a.action = [&] { timers.Stop(hb); };
    timers.Advance(30);
    EXPECT_THAT(log, ElementsAre("a@10", "a@20", "a@30"));
    EXPECT_FALSE(timers.IsRunning(hb));
}

// At 10 the handler replaces its own timer by one due at 60 and starts b, which then runs from 20
// on. At 60 a comes before b because it was started earlier; it stops itself and isn't started
// again, which leaves b alone running.
TEST_F(FakeTimersTest, HandlerRetimingItselfAndStartingAnother) {
    // Not const, unlike the handles elsewhere: the action stores the new handle here, so that the
    // firing at 60 stops the new timer and not the one that is already gone.
    Timers::Handle ha = timers.Start(10, a);
    a.action = [&] {
        timers.Stop(ha);
        // True at the first firing only, since the sink has just logged that firing. At 60 the log
        // holds six entries.
        if (log.size() == 1) {
            ha = timers.Start(50, a);  // the new countdown starts at the firing time
            timers.Start(5, b);        // shorter than SetTimer allows: runs every 10 ms
        }
    };
    timers.Advance(80);
    EXPECT_THAT(log, ElementsAre("a@10", "b@20", "b@30", "b@40", "b@50", "a@60", "b@60", "b@70", "b@80"));
    EXPECT_EQ(timers.RunningCount(), 1);
    // The timer is found under the 5 ms that was asked for, although it runs every 10 ms: the fake
    // keeps the requested interval apart from the effective one.
    EXPECT_EQ(timers.RunningWithInterval(5), 1);
}

// Both timers are due at 10, so the task could have waited for both handlers. It runs between them
// instead, as a message loop would take it, and a task may thus change what the next handler sees.
TEST_F(FakeTimersTest, PostedTasksRunAfterEachHandlerBeforeTheNextOne) {
    timers.Start(10, a);
    timers.Start(10, b);
    a.action = [&] { windows.Post([&] { log.push_back("task"); }); };
    timers.Advance(10);
    EXPECT_THAT(log, ElementsAre("a@10", "task", "b@10"));
}

// Zero stays free to mean "no timer", and a stopped handle isn't given out again for the next one,
// so an old handle kept by mistake can't reach the new timer. Asking for the interval of a stopped
// timer gives 0.
TEST_F(FakeTimersTest, HandlesAreDistinctAndNeverZero) {
    const Timers::Handle first = timers.Start(10, a);
    timers.Stop(first);
    const Timers::Handle second = timers.Start(10, a);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    EXPECT_FALSE(timers.IsRunning(first));
    EXPECT_EQ(timers.Interval(second), 10u);
    EXPECT_EQ(timers.Interval(first), 0u);
}

// The exception from the inner call passes through the handler and out of the outer Advance. By
// then the firing at 10 is logged and the clock stands at 10. The second Advance must therefore
// find the timer rearmed for 20 and must not take itself for a nested call.
TEST_F(FakeTimersTest, AdvanceInsideAHandlerIsRefused) {
    timers.Start(10, a);
    a.action = [&] { timers.Advance(10); };
    EXPECT_THROW(timers.Advance(10), std::logic_error);
    // The refusal leaves the clock usable.
    a.action = nullptr;
    timers.Advance(10);
    EXPECT_THAT(log, ElementsAre("a@10", "a@20"));
}

// The steps share one input and build on each other, so their order is part of the test: a press
// that one reading has reported must be missing from the next.
TEST(FakeInputTest, LeftButtonReportsDownAndPressSinceLastReading) {
    FakeInput input;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool down, pressed;
    };
    const std::vector<Step> steps = {
        {"up", [] {}, false, false},
        {"a click between two readings", [&] { input.ClickLeft(); }, false, true},
        {"the click is reported once", [] {}, false, false},
        {"went down", [&] { input.SetLeftButton(true); }, true, true},
        {"still down", [] {}, true, false},
        {"down again is no new press", [&] { input.SetLeftButton(true); }, true, false},
        {"released", [&] { input.SetLeftButton(false); }, false, false},
    };
    for (const Step& step : steps) {
        step.act();
        // Read exactly once per step. Reading clears the record of the press, so a second call
        // here would lose it.
        const ButtonReading reading = input.LeftButton();
        EXPECT_EQ(reading.downNow, step.down) << step.name;
        EXPECT_EQ(reading.pressedSinceLastRead, step.pressed) << step.name;
    }
}

struct PathCase {
    const char* name;
    const char* windowsPath;
    // Separated by forward slashes and relative to the scratch folder of drive C; empty for the
    // root itself.
    const char* hostRelative;
};

// Names the case in test listings; CTest's names cannot hold the backslashes of the paths.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class FakeFilesPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(FakeFilesPathTest, MapsOntoTheScratchDrive) {
    FakeFiles files;
    // Creates the folders along with the file, in this spelling. The cases that differ only in
    // case need these names to match against; the other paths don't exist, and HostPath maps them
    // all the same.
    files.WriteFile("C:\\Program Files\\Tavolin\\Tavolin3.txt", "x");
    const std::string relative = GetParam().hostRelative;
    // Appending an empty path would add a trailing separator and make the result unequal to the
    // root, so the root case compares with Root() directly.
    EXPECT_EQ(files.HostPath(GetParam().windowsPath), relative.empty() ? files.Root() : files.Root() / relative);
}

// Dots are resolved from left to right: in "C:\a\.\..\b\" the "." is dropped, ".." takes away "a",
// and "b" is left once the trailing separator is gone.
INSTANTIATE_TEST_SUITE_P(
    Paths, FakeFilesPathTest,
    ::testing::Values(
        PathCase{"Plain", "C:\\a\\b.txt", "a/b.txt"},
        PathCase{"LowerCaseDrive", "c:\\a\\b.txt", "a/b.txt"},
        PathCase{"DoubledBackslashAfterRoot", "C:\\\\Tavolin3.txt", "Tavolin3.txt"},
        PathCase{"MixedAndRepeatedSeparators", "C:/a//b\\\\c", "a/b/c"},
        PathCase{"DotsAndTrailingBackslash", "C:\\a\\.\\..\\b\\", "b"},
        PathCase{"DotDotStopsAtRoot", "C:\\..\\x", "x"},
        PathCase{"Root", "C:\\", ""},
        // existing names keep their own spelling, as Windows matches them
        PathCase{"CaseOfExistingNames", "C:\\PROGRAM FILES\\tavolin\\TAVOLIN3.TXT",
                 "Program Files/Tavolin/Tavolin3.txt"},
        PathCase{"NewNameUnderExistingFolder", "C:\\program files\\New\\x.txt", "Program Files/New/x.txt"}));

TEST(FakeFilesTest, PathsOffDriveCMapToNothing) {
    FakeFiles files;
    // In turn: a drive that hasn't been added, a relative path, a path relative to the drive's
    // current folder, a network share, a character that Windows forbids in names, and a drive
    // without its root.
    for (const char* path : {"D:\\x.txt", "x.txt", "C:x.txt", "\\\\server\\share\\x.txt", "C:\\a|b.txt", "C:"}) {
        EXPECT_EQ(files.WriteReplacing(path, "x"), WriteResult::Failed) << path;
        EXPECT_EQ(files.Attributes(path), std::nullopt) << path;
        // The calls the program makes report a bad path through their results. HostPath is there
        // for tests, so it throws and a mistyped path in a test shows up at once.
        EXPECT_THROW(files.HostPath(path), std::invalid_argument) << path;
    }
}

// Writing the file also makes its folder, so "C:\Data" exists without a call of its own. A missing
// path gives no value rather than an attribute of 0, and reading a folder gives no value either.
TEST(FakeFilesTest, AttributesTellFilesFromFolders) {
    FakeFiles files;
    files.WriteFile("C:\\Data\\notes.txt", "abc");
    EXPECT_EQ(files.Attributes("C:\\Data"), FakeFiles::DirectoryAttribute);
    EXPECT_EQ(files.Attributes("C:\\Data\\notes.txt"), FakeFiles::FileAttribute);
    EXPECT_EQ(files.Attributes("C:\\Data\\missing.txt"), std::nullopt);
    EXPECT_EQ(files.Attributes(files.ProgramFolder()), FakeFiles::DirectoryAttribute);
    EXPECT_EQ(files.Read("c:\\data\\NOTES.txt"), "abc");
    EXPECT_EQ(files.Read("C:\\Data"), std::nullopt);
}

// The target is named in another case than the existing file, and the bytes hold a line break and
// a NUL. The content must come back byte for byte, which is why the string is built with its
// length of 7: without it the text would end at the NUL.
TEST(FakeFilesTest, WriteReplacingReplacesTheFileAndLeavesNoTemporary) {
    FakeFiles files;
    files.WriteFile("C:\\Tavolin\\Tavolin3.txt", "old");
    EXPECT_EQ(files.WriteReplacing("C:\\Tavolin\\tavolin3.txt", std::string("new\r\n\0x", 7)), WriteResult::Written);
    EXPECT_EQ(files.ReadFile("C:\\Tavolin\\Tavolin3.txt"), std::string("new\r\n\0x", 7));
    // A single entry rules out two things at once: a temporary file left behind, and a second file
    // created under the lower-case spelling on a host that tells cases apart.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.HostPath("C:\\Tavolin")),
                            std::filesystem::directory_iterator()),
              1);
    // Only the program's own writes count. The setup through WriteFile doesn't.
    EXPECT_EQ(files.WriteCount(), 1);
}

TEST(FakeFilesTest, FailedWritesLeaveTheOldFile) {
    struct Case {
        const char* path;
        const char* why;
        WriteResult result;
    };
    // Refused is the answer for missing rights, also further down in the denied folder. A missing
    // folder, or a target that is itself a folder, gives Failed, and for "C:\Locked" this goes
    // before the denial.
    for (const Case& c : {Case{"C:\\Locked\\Tavolin3.txt", "denied folder", WriteResult::Refused},
                          Case{"C:\\Locked\\Sub\\Tavolin3.txt", "below a denied folder", WriteResult::Refused},
                          Case{"C:\\Missing\\Tavolin3.txt", "missing folder", WriteResult::Failed},
                          Case{"C:\\Locked", "a folder", WriteResult::Failed}}) {
        FakeFiles files;
        files.WriteFile("C:\\Locked\\Tavolin3.txt", "old");
        files.WriteFile("C:\\Locked\\Sub\\Tavolin3.txt", "old");
        files.DenyWrites("c:\\LOCKED");
        EXPECT_EQ(files.WriteReplacing(c.path, "new"), c.result) << c.why;
        EXPECT_EQ(files.ReadFile("C:\\Locked\\Tavolin3.txt"), "old") << c.why;
        EXPECT_EQ(files.ReadFile("C:\\Locked\\Sub\\Tavolin3.txt"), "old") << c.why;
        // A failed write must not create the folder it was missing.
        EXPECT_FALSE(files.Exists("C:\\Missing")) << c.why;
        // An attempt that fails is recorded like any other. The assertion ends the test on a
        // mismatch because the following check indexes the list.
        ASSERT_EQ(files.Writes().size(), 1u);
        EXPECT_FALSE(files.Writes()[0].succeeded);
        EXPECT_FALSE(files.Remove("C:\\Locked\\Tavolin3.txt"));
    }
}

// Replacing normally needs a new file beside the old one. Where the folder takes none, an existing
// file is overwritten in place, while a name that doesn't exist yet is refused. Removing needs no
// new file and still works.
TEST(FakeFilesTest, AFolderThatTakesNoNewFilesLetsItsFilesBeWrittenInPlaceAndRemoved) {
    FakeFiles files;
    files.WriteFile("C:\\Shared\\Tavolin3.txt", "old");
    files.WriteFile("C:\\Shared\\Sub\\Tavolin3.txt", "old");
    files.DenyNewFiles("C:\\Shared");
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Tavolin3.txt", "new"), WriteResult::Written);
    EXPECT_EQ(files.ReadFile("C:\\Shared\\Tavolin3.txt"), "new");
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Sub\\Tavolin3.txt", "new"), WriteResult::Written);
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Other.txt", "new"), WriteResult::Refused);
    EXPECT_FALSE(files.Exists("C:\\Shared\\Other.txt"));
    EXPECT_TRUE(files.TemporaryFiles("C:\\Shared\\Tavolin3.txt").empty());
    EXPECT_TRUE(files.Remove("C:\\Shared\\Tavolin3.txt"));
    // The denial is tied to its folder: a new file in the root of the drive is still allowed.
    EXPECT_EQ(files.WriteReplacing("C:\\Elsewhere.txt", "new"), WriteResult::Written);
}

TEST(FakeFilesTest, AWriteFailingAfterSomeBytesFailsOnceAndLeavesTheOldFile) {
    FakeFiles files;
    files.WriteFile("C:\\Shared\\Tavolin3.txt", "old");
    // Of the three bytes of "new" two go through before the write breaks off, so a careless writer
    // would leave "ne" behind.
    files.FailNextWriteAfter(2);
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Tavolin3.txt", "new"), WriteResult::Failed);
    EXPECT_EQ(files.ReadFile("C:\\Shared\\Tavolin3.txt"), "old");
    EXPECT_TRUE(files.TemporaryFiles("C:\\Shared\\Tavolin3.txt").empty());
    // only the next write fails
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Tavolin3.txt", "new"), WriteResult::Written);
    EXPECT_EQ(files.ReadFile("C:\\Shared\\Tavolin3.txt"), "new");

    // Now the write can only go into the file itself. The failure strikes when old bytes have
    // already been overwritten, so the old content has to be restored, whereas before it was
    // enough to drop the temporary file.
    files.DenyNewFiles("C:\\Shared");
    files.FailNextWriteAfter(3);  // all the bytes, then the failure
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Tavolin3.txt", "other"), WriteResult::Failed);
    EXPECT_EQ(files.ReadFile("C:\\Shared\\Tavolin3.txt"), "new");  // written in place, then put back
}

// A full disk has two limits. Without room for an entry no temporary file can be made; with room
// for one, only a file of no bytes fits. In place, the limit is the file's present size of three
// bytes: "longer" needs six and fails, "new" and "ab" fit.
TEST(FakeFilesTest, AFullDiskRefusesNewFilesAndGrowthButNotARewriteWithinTheFilesSize) {
    struct Case {
        const char* what;
        // When true, a new file can still be created on the full disk, but no byte fits into it.
        bool roomForNewFiles;
        bool noNewFiles;  // the folder refuses new files for want of rights
        const char* bytes;
        WriteResult result;
        const char* file;  // afterwards
    };
    // The second row matters to callers: "ab" would fit into the old file, but a full disk doesn't
    // lead to writing in place. Only missing rights for new files do, as the last three rows show.
    const Case cases[] = {
        {"no room at all", false, false, "longer", WriteResult::DiskFull, "old"},
        {"no room at all, a shorter file", false, false, "ab", WriteResult::DiskFull, "old"},
        {"room for an entry", true, false, "longer", WriteResult::DiskFull, "old"},
        {"room for an entry, a file of no bytes", true, false, "", WriteResult::Written, ""},
        {"in place, longer", false, true, "longer", WriteResult::DiskFull, "old"},
        {"in place, as long", false, true, "new", WriteResult::Written, "new"},
        {"in place, shorter", false, true, "ab", WriteResult::Written, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFiles files;
        files.WriteFile("C:\\Shared\\Tavolin3.txt", "old");
        if (c.noNewFiles) files.DenyNewFiles("C:\\Shared");
        files.FillDisk(c.roomForNewFiles);
        EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Tavolin3.txt", c.bytes), c.result);
        EXPECT_EQ(files.ReadFile("C:\\Shared\\Tavolin3.txt"), c.file);
        EXPECT_TRUE(files.TemporaryFiles("C:\\Shared\\Tavolin3.txt").empty());
    }
}

// The mark belongs to the file and not to its folder, so a new neighbour can still be written. The
// attributes combine as bits, and a replacement gives Failed here, not the Refused of a denied
// folder.
TEST(FakeFilesTest, AReadOnlyFileIsReadButNeitherReplacedNorRemoved) {
    FakeFiles files;
    files.WriteFile("C:\\Shared\\Tavolin3.txt", "old");
    files.SetReadOnly("c:/shared/TAVOLIN3.TXT");
    EXPECT_EQ(files.Attributes("C:\\Shared\\Tavolin3.txt"), FakeFiles::FileAttribute | FakeFiles::ReadOnlyAttribute);
    EXPECT_EQ(files.Read("C:\\Shared\\Tavolin3.txt"), "old");
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Tavolin3.txt", "new"), WriteResult::Failed);
    EXPECT_FALSE(files.Remove("C:\\Shared\\Tavolin3.txt"));
    EXPECT_EQ(files.ReadFile("C:\\Shared\\Tavolin3.txt"), "old");
    EXPECT_EQ(files.WriteReplacing("C:\\Shared\\Other.txt", "new"), WriteResult::Written);
}

// As CreateDirectory: one folder, under one that exists, and only where the user may add one.
TEST(FakeFilesTest, CreatesAFolderWhereNewFilesMayBeMade) {
    FakeFiles files;
    EXPECT_EQ(files.UserAppDataFolder(), "C:\\Users\\ana\\AppData\\Roaming");
    // The folder exists from the start, so a test can create a program folder below it without any
    // setup.
    EXPECT_EQ(files.Attributes(*files.UserAppDataFolder()), FakeFiles::DirectoryAttribute);
    EXPECT_TRUE(files.CreateFolder("C:\\Users\\ana\\AppData\\Roaming\\Tavolin"));
    EXPECT_EQ(files.Attributes("C:\\Users\\ana\\AppData\\Roaming\\Tavolin"), FakeFiles::DirectoryAttribute);
    EXPECT_TRUE(files.CreateFolder("c:\\users\\ANA\\appdata\\roaming\\tavolin"));  // there already
    EXPECT_FALSE(files.CreateFolder("C:\\Missing\\Tavolin"));
    EXPECT_FALSE(files.Exists("C:\\Missing"));
    files.WriteFile("C:\\Data\\notes.txt", "abc");
    // The name exists but belongs to a file, so this isn't the success that an existing folder
    // gives.
    EXPECT_FALSE(files.CreateFolder("C:\\Data\\notes.txt"));
    files.DenyWrites("C:\\Locked");
    files.DenyNewFiles("C:\\Shared");
    EXPECT_FALSE(files.CreateFolder("C:\\Locked\\Tavolin"));
    EXPECT_FALSE(files.CreateFolder("C:\\Shared\\Tavolin"));
    EXPECT_FALSE(files.CreateFolder("\\\\server\\share\\Tavolin"));
}

// Two names count: the path followed by ".tmp", and the path followed by one non-empty part
// without dots and ".tmp", both in any case. "a.b" has a dot too many, ".." has an empty part, and
// the last one is a folder, so three of the five candidates are left out.
TEST(FakeFilesTest, ListsTheTemporaryFilesOfAPathWithTheirAge) {
    FakeFiles files;
    files.WriteFile("C:\\Shared\\Tavolin3.txt.1-1.tmp", "a");
    files.WriteFile("C:\\Shared\\tavolin3.TXT.TMP", "b");
    files.SetSecondsSinceWritten("C:\\Shared\\tavolin3.TXT.TMP", 90);
    files.WriteFile("C:\\Shared\\Tavolin3.txt", "c");
    files.WriteFile("C:\\Shared\\Tavolin3.txt.a.b.tmp", "d");
    files.WriteFile("C:\\Shared\\Tavolin3.txt..tmp", "e");
    files.MakeFolder("C:\\Shared\\Tavolin3.txt.2-1.tmp");
    std::vector<TemporaryFile> found = files.TemporaryFiles("c:/shared/Tavolin3.txt");
    // The order of a directory listing isn't defined. Sorted by bytes, the capital "T" comes
    // before the small "t".
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    ASSERT_EQ(found.size(), 2u);
    // The folder part is spelled as the caller gave it, the file name as it stands on the disk.
    EXPECT_EQ(found[0].path, "c:/shared/Tavolin3.txt.1-1.tmp");
    // The ages come from a running clock, so the limits leave a second for the time the test
    // itself takes.
    EXPECT_LE(found[0].secondsSinceWritten, 1);
    EXPECT_EQ(found[1].path, "c:/shared/tavolin3.TXT.TMP");
    EXPECT_GE(found[1].secondsSinceWritten, 90);
    EXPECT_LE(found[1].secondsSinceWritten, 91);
    EXPECT_TRUE(files.TemporaryFiles("C:\\Missing\\Tavolin3.txt").empty());
}

// Blocked is a result of its own, apart from the Refused for missing rights, so callers can tell
// the two apart. It covers existing files, new ones and subfolders, while reading goes on working
// and the parent folder stays writable.
TEST(FakeFilesTest, AProtectedFolderBlocksEveryWriteOfTheProgramThere) {
    FakeFiles files;
    files.WriteFile("C:\\Users\\ana\\Documents\\Tavolin\\Tavolin3.txt", "old");
    files.ProtectFolder("C:\\Users\\ana\\Documents");
    EXPECT_EQ(files.WriteReplacing("C:\\Users\\ana\\Documents\\Tavolin\\Tavolin3.txt", "new"), WriteResult::Blocked);
    EXPECT_EQ(files.WriteReplacing("C:\\Users\\ana\\Documents\\New.txt", "new"), WriteResult::Blocked);
    EXPECT_FALSE(files.Remove("C:\\Users\\ana\\Documents\\Tavolin\\Tavolin3.txt"));
    EXPECT_EQ(files.Read("C:\\Users\\ana\\Documents\\Tavolin\\Tavolin3.txt"), "old");
    EXPECT_EQ(files.WriteReplacing("C:\\Users\\ana\\Tavolin3.txt", "new"), WriteResult::Written);
}

TEST(FakeFilesTest, ScratchDriveGoesAwayWithTheFake) {
    // Lives outside the inner scope, so that the path can still be looked up after the fake is
    // destroyed.
    std::filesystem::path root;
    {
        FakeFiles files;
        files.WriteFile("C:\\a\\b.txt", "x");
        root = files.Root();
        EXPECT_TRUE(std::filesystem::exists(root / "a" / "b.txt"));
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(FakeFilesTest, AnAddedDriveIsAScratchFolderOfItsOwn) {
    std::filesystem::path root;
    {
        FakeFiles files;
        // The letter is taken in either case. Until this call a path on D maps to nothing, as E
        // still does below.
        files.AddDrive('d');
        EXPECT_EQ(files.Attributes("D:\\"), FakeFiles::DirectoryAttribute);
        EXPECT_EQ(files.Attributes("E:\\"), std::nullopt);
        files.MakeFolder("D:\\Backup");
        EXPECT_EQ(files.WriteReplacing("d:\\backup\\x.txt", "on D"), WriteResult::Written);
        EXPECT_EQ(files.ReadFile("D:\\Backup\\x.txt"), "on D");
        EXPECT_FALSE(files.Exists("C:\\Backup"));
        // ".." stops at the drive's root.
        EXPECT_EQ(files.HostPath("D:\\..\\Backup"), files.HostPath("D:\\Backup"));
        // Denying the whole of C must not reach the other drive; D gets its own denial afterwards.
        files.DenyWrites("C:\\");
        EXPECT_EQ(files.WriteReplacing("D:\\y.txt", "still"), WriteResult::Written);
        files.DenyWrites("D:\\Backup");
        EXPECT_EQ(files.WriteReplacing("D:\\Backup\\x.txt", "denied"), WriteResult::Refused);
        root = files.HostPath("D:\\");
        EXPECT_NE(root, files.Root());
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    // Each byte becomes exactly one code point, the NUL and the bytes without a character of their
    // own included.
    EXPECT_EQ(DecodeUtf8(utf8).size(), 256u);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

// Code page 1252 differs from Latin-1 only from 0x80 to 0x9F. Five bytes there have no character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D), and Windows maps them to the control codes of the same value,
// which is what makes the round trip possible.
TEST(Cp1252Test, MapsLikeWindows) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
    };
    for (const Case& c : {Case{0x41, U'A'}, Case{0x80, 0x20AC}, Case{0x81, 0x0081}, Case{0x8D, 0x008D},
                          Case{0x8F, 0x008F}, Case{0x90, 0x0090}, Case{0x9D, 0x009D}, Case{0x92, 0x2019},
                          Case{0x9F, 0x0178}, Case{0xA0, 0x00A0}, Case{0xCC, 0x00CC}, Case{0xFF, 0x00FF}}) {
        // Printed as an int, since an unsigned char would appear in the message as a raw
        // character.
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.unicode) << int(c.byte);
    }
    EXPECT_EQ(Utf8ToCp1252("a€ñ"), "a\x80\xF1");
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape. Each code point that can't be mapped becomes one "?", so the four bytes of the emoji
    // give a single one.
    EXPECT_EQ(Utf8ToCp1252("Ω\xFF" "b😀"), "??b?");  // unmappable, broken UTF-8, outside the BMP
}

// A window handler that records what it gets and can run an action.
struct RecordingEvents : WindowEvents {
    void OnPaint(Canvas& canvas) override { canvas.DrawText({0, 0, 10, 10}, "hi", {}, 0, TextAlign::Left); }
    void OnMouseDown(int button, int, PointPx p) override { Log("down", button, p); }
    // For a move the number logged is the set of buttons held, not the one button that changed.
    void OnMouseMove(int buttons, int, PointPx p) override { Log("move", buttons, p); }
    void OnMouseUp(int button, int, PointPx p) override { Log("up", button, p); }
    void OnKeyDown(int key, int) override { log.push_back("key " + std::to_string(key)); }
    // Logs first and then runs the action, so whatever the action or a task it posts adds to the
    // log comes after the event.
    void Log(const char* what, int button, PointPx p) {
        log.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(p.x) + "," +
                      std::to_string(p.y));
        if (onMouse) onMouse();
    }
    std::vector<std::string> log;
    // Runs after mouse events only; keys are logged without it.
    std::function<void()> onMouse;
};

// Each message is followed by the tasks it posted, so the first task runs before the button goes
// up. A click whose tasks ran only at the end would log both ups and downs first.
TEST(FakeWindowSystemTest, ClickIsDownThenUpWithPostedTasksBetween) {
    FakeWindowSystem windows;
    RecordingEvents events;
    auto window = windows.Create({"bar", {0, 0, 10, 10}}, events);
    events.onMouse = [&] { windows.Post([&] { events.log.push_back("task"); }); };
    windows.FindByTitle("bar")->Click(RightButton, {3, 4});
    EXPECT_THAT(events.log, ElementsAre("down 2 3,4", "task", "up 2 3,4", "task"));
}

// The task destroys the window while Click is still running, between down and up. Click has to
// notice this and drop the second message, and the window system must no longer list the window.
TEST(FakeWindowSystemTest, WindowDestroyedByAPostedTaskGetsNoMoreMessages) {
    FakeWindowSystem windows;
    RecordingEvents events;
    std::unique_ptr<NativeWindow> window = windows.Create({"settings", {}}, events);
    events.onMouse = [&] { windows.Post([&] { window.reset(); }); };
    windows.FindByTitle("settings")->Click(LeftButton, {1, 1});
    EXPECT_THAT(events.log, ElementsAre("down 1 1,1"));
    EXPECT_EQ(windows.FindByTitle("settings"), nullptr);
    EXPECT_THAT(windows.Windows(), IsEmpty());
}

TEST(FakeWindowSystemTest, TheForegroundGoesToAWindowAsTheRuleAllows) {
    FakeWindowSystem windows;
    RecordingEvents events;
    auto bar = windows.Create({"bar", {0, 0, 10, 10}}, events);
    auto panel = windows.Create({"panel", {0, 0, 10, 10}}, events);
    FakeWindow& first = *windows.FindByTitle("bar");
    FakeWindow& second = *windows.FindByTitle("panel");
    // Nothing has been set up yet: by default a window may take the foreground at any time.
    EXPECT_TRUE(first.Activate());
    EXPECT_EQ(windows.Foreground(), &first);

    windows.foregroundRule = FakeWindowSystem::ForegroundRule::WhileHandlingInput;
    EXPECT_FALSE(second.Activate());
    EXPECT_EQ(windows.Foreground(), &first);
    bool taken = false;
    // Both windows report to the same events object, so this runs whichever of them gets the
    // input. Here the first is moved over and the second takes the foreground: what counts is that
    // some input is being handled, not whose it is.
    events.onMouse = [&] { taken = second.Activate(); };
    first.MouseMove(0, {1, 1});
    EXPECT_TRUE(taken);
    EXPECT_EQ(windows.Foreground(), &second);
    // Posted tasks run inside the input's handling, as the message loop runs them before the next input.
    windows.ForegroundElsewhere();
    events.onMouse = [&] { windows.Post([&] { taken = first.Activate(); }); };
    second.MouseDown(LeftButton, {1, 1});
    EXPECT_TRUE(taken);

    windows.foregroundRule = FakeWindowSystem::ForegroundRule::Never;
    events.onMouse = [&] { taken = second.Activate(); };
    first.MouseUp(LeftButton, {1, 1});
    // The variable was true before the input, so a false value also shows that the handler ran and
    // was turned down.
    EXPECT_FALSE(taken);
    EXPECT_EQ(windows.Foreground(), &first);
    panel.reset();
    bar.reset();
    // The foreground window has been destroyed, and the system must forget it rather than keep a
    // dangling pointer.
    EXPECT_EQ(windows.Foreground(), nullptr);
}

// Titles needn't be unique. Once the newer "bar" is gone, the lookup falls back to the older one,
// while the count of created windows still includes the destroyed one.
TEST(FakeWindowSystemTest, FindByTitleGivesTheNewestLiveWindow) {
    FakeWindowSystem windows;
    RecordingEvents events;
    auto first = windows.Create({"bar", {}}, events);
    auto other = windows.Create({"clock", {}}, events);
    auto second = windows.Create({"bar", {}}, events);
    EXPECT_EQ(windows.FindByTitle("bar"), second.get());
    second.reset();
    EXPECT_EQ(windows.FindByTitle("bar"), first.get());
    EXPECT_EQ(windows.FindByTitle("nothing"), nullptr);
    EXPECT_EQ(windows.CreatedCount(), 3);
}

// Values outside 0 to 255 are dropped, not clamped: -1 doesn't become 0, and 256 leaves no second
// 255 in the history. The first valid value makes the window layered.
TEST(FakeWindowTest, LayeredAlphaOutsideTheByteRangeIsIgnored) {
    FakeWindowSystem windows;
    RecordingEvents events;
    auto native = windows.Create({"clock", {}}, events);
    FakeWindow& window = *windows.FindByTitle("clock");
    EXPECT_FALSE(window.Layered());
    for (int alpha : {1, -1, 256, 255, 0}) window.SetLayeredAlpha(alpha);
    EXPECT_TRUE(window.Layered());
    EXPECT_EQ(window.Alpha(), 0);
    EXPECT_THAT(window.AlphaHistory(), ElementsAre(1, 255, 0));
}

TEST(FakeWindowTest, PaintReturnsTheRecordOfTheCanvas) {
    FakeWindowSystem windows;
    RecordingEvents events;
    auto native = windows.Create({"bar", {}}, events);
    // Kept in a local because FindText returns a pointer into the canvas, which must stay alive
    // while it is used.
    const RecordingCanvas canvas = windows.FindByTitle("bar")->Paint();
    EXPECT_THAT(canvas.TextsDrawn(), ElementsAre("hi"));
    ASSERT_NE(canvas.FindText("hi"), nullptr);
    EXPECT_EQ(canvas.FindText("hi")->rect, (RectPx{0, 0, 10, 10}));
}

TEST(FakeDesktopTest, MonitorOfARectangleIsTheOneWithItsLargestPartElseTheNearest) {
    FakeDesktop desktop;
    // Rectangles are left, top, width and height, so the right monitor spans the columns 1280 to
    // 2303 and is 32 rows shorter than the left one.
    const RectPx left{0, 0, 1280, 800}, right{1280, 0, 1024, 768};
    desktop.monitors = {{left, left, 96, true}, {right, right, 192, false}};
    const struct {
        RectPx rect;
        RectPx monitor;
    } cases[] = {
        {{100, 100, 50, 50}, left},
        {{1200, 100, 200, 50}, right},    // 120 columns on the right one, 80 on the left
        {{1180, 100, 200, 50}, left},     // 100 and 100: the first of equals
        {{2000, 780, 100, 100}, right},   // under the smaller one, on none: the nearest
        {{1100, 900, 100, 100}, left},
        {{-500, -500, 10, 10}, left},
    };
    for (const auto& c : cases) {
        const std::optional<Monitor> found = desktop.MonitorOf(c.rect);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->bounds, c.monitor) << c.rect.left << "," << c.rect.top;
    }
    // Without monitors there is no nearest one either, so the result is empty and callers have to
    // allow for that.
    desktop.monitors.clear();
    EXPECT_EQ(desktop.MonitorOf({0, 0, 10, 10}), std::nullopt);
}

// The second clip reaches from 40 to 140 across and from 20 to 120 down. Cut by the first it ends
// at 100 and 50, which leaves 60 by 30. Pushes and pops are recorded as calls too, so the two
// fills stand at positions 2 and 5 of six.
TEST(RecordingCanvasTest, EachCallCarriesTheIntersectionOfThePushedClips) {
    RecordingCanvas canvas;
    canvas.PushClip({0, 0, 100, 50});
    canvas.PushClip({40, 20, 100, 100});
    canvas.FillRect({0, 0, 5, 5}, 1);
    canvas.PopClip();
    canvas.PopClip();
    canvas.FillRect({0, 0, 5, 5}, 2);
    ASSERT_EQ(canvas.Calls().size(), 6u);
    EXPECT_EQ(canvas.Calls()[2].clip, (RectPx{40, 20, 60, 30}));
    EXPECT_EQ(canvas.Calls()[5].clip, std::nullopt);
    // The clips are balanced by now, so one more pop is a mistake of the caller and throws.
    EXPECT_THROW(canvas.PopClip(), std::logic_error);
}

// An icon is known by its window and number together. The refused second Add leaves the first tip
// in place, and failed calls are recorded along with the successful ones, four in all.
TEST(FakeTrayTest, AddingTwiceOrDeletingAMissingIconFails) {
    FakeWindowSystem windows;
    RecordingEvents events;
    auto native = windows.Create({"bar", {}}, events);
    FakeWindow& window = *windows.FindByTitle("bar");
    FakeTray tray;
    EXPECT_TRUE(tray.Add(window, 1, "Abrir/Restaurar", 96));
    EXPECT_FALSE(tray.Add(window, 1, "again", 96));
    EXPECT_EQ(tray.TipOf(window, 1), "Abrir/Restaurar");
    EXPECT_TRUE(tray.Delete(window, 1));
    EXPECT_FALSE(tray.Delete(window, 1));
    EXPECT_EQ(tray.IconCount(), 0);
    ASSERT_EQ(tray.calls.size(), 4u);
    EXPECT_FALSE(tray.calls[1].succeeded);
}

// Faces match in any case and come back in their installed spelling. A private font becomes usable
// only after it has been added successfully; until then its name falls back to Arial.
TEST(FakeFontsTest, ResolvesInstalledFacesInTheirSpellingAndOthersToArial) {
    FakePlatform fp;
    EXPECT_EQ(fp.fonts.ResolvedFace({"wingdings"}), "Wingdings");
    EXPECT_EQ(fp.fonts.ResolvedFace({"Pictaro IT"}), "Arial");
    EXPECT_FALSE(fp.fonts.AddPrivateFont("C:\\Tavolin\\Pictaro IT.ttf"));  // no such file yet
    fp.files.WriteFile("C:\\Tavolin\\Other.ttf", "font");
    // This file exists and holds the same bytes as the one accepted below, so it is the path that
    // decides.
    EXPECT_FALSE(fp.fonts.AddPrivateFont("C:\\Tavolin\\Other.ttf"));
    fp.files.WriteFile("C:\\Tavolin\\Pictaro IT.ttf", "font");
    EXPECT_TRUE(fp.fonts.AddPrivateFont("C:\\Tavolin\\Pictaro IT.ttf"));
    EXPECT_EQ(fp.fonts.ResolvedFace({"Pictaro IT"}), "Pictaro IT");
    // All three attempts are listed, the two failed ones included.
    EXPECT_EQ(fp.fonts.PrivateFontPaths().size(), 3u);
}

TEST(FakeFontsTest, MeasuresByPointSizeAndCodePoints) {
    FakePlatform fp;
    // 12 pt is 16 px at 96 DPI: 8.8 px a character, 19.2 px a line; 24 px at 144 DPI.
    EXPECT_EQ(fp.fonts.MeasureText({"Arial", 12}, "abcde", 96), (SizePx{44, 19}));
    // Seven bytes in UTF-8 but five characters, so the width equals that of "abcde".
    EXPECT_EQ(fp.fonts.MeasureText({"Arial", 12}, "ñandú", 96), (SizePx{44, 19}));
    EXPECT_EQ(fp.fonts.MeasureText({"Arial", 12}, "abcde", 144), (SizePx{66, 29}));
}

// The dates include a leap day and a one-digit day, which is written without a leading zero. An
// impossible month gives an empty text instead of an exception.
TEST(FakeLocaleTest, DefaultDatesAreEnglishWithTheWeekdayOfTheDate) {
    FakeLocale locale;
    EXPECT_EQ(locale.Weekday(MakeDateTime(2026, 12, 22)), "Tuesday");
    EXPECT_EQ(locale.MonthDay(MakeDateTime(2026, 12, 22)), "December 22");
    EXPECT_EQ(locale.Weekday(MakeDateTime(2024, 2, 29)), "Thursday");
    EXPECT_EQ(locale.MonthDay(MakeDateTime(2024, 2, 29)), "February 29");
    EXPECT_EQ(locale.Weekday(MakeDateTime(2000, 1, 1)), "Saturday");
    EXPECT_EQ(locale.MonthDay(MakeDateTime(2000, 1, 1)), "January 1");
    EXPECT_EQ(locale.MonthDay(DateTime{2026, 13, 1}), "");  // no such date
}

// The real call never returns. Throwing gives the same effect inside a test, and the code is
// recorded before the throw, so it can be checked afterwards.
TEST(FakeProcessTest, ExitThrowsSoThatNothingAfterItRuns) {
    FakeProcess process;
    bool after = false;
    EXPECT_THROW(
        {
            process.Exit(3);
            after = true;
        },
        ProcessExited);
    EXPECT_FALSE(after);
    EXPECT_THAT(process.exitCodes, ElementsAre(3));
}

TEST(FakeScreenCaptureTest, WritesANewStandInFileWhereTheFolderAllowsAndNeverOverAnother) {
    FakePlatform fp;
    const ScreenImage image = *fp.capture.Take();
    EXPECT_EQ(fp.capture.SaveAsPng(image, "C:\\Users\\ana\\Pictures\\Snapvel.png"), NewFile::Written);
    EXPECT_EQ(fp.files.ReadFile("C:\\Users\\ana\\Pictures\\Snapvel.png"), std::string(FakeScreenCapture::FileBytes));
    // A missing folder isn't created, and the result differs from that of a name already in use,
    // so a caller can tell when another name is worth trying.
    EXPECT_EQ(fp.capture.SaveAsPng(image, "C:\\Nowhere\\Snapvel.png"), NewFile::Failed);
    fp.files.WriteFile("C:\\Users\\ana\\Pictures\\Other.png", "theirs");
    EXPECT_EQ(fp.capture.SaveAsPng(image, "C:\\Users\\ana\\Pictures\\Other.png"), NewFile::NameTaken);
    EXPECT_EQ(fp.files.ReadFile("C:\\Users\\ana\\Pictures\\Other.png"), "theirs");
    // Every attempt leaves its path here, whatever its result.
    EXPECT_EQ(fp.capture.paths.size(), 3u);
    // Saved images don't pass through the program's counted text writes, so tests can check the
    // two apart.
    EXPECT_EQ(fp.files.WriteCount(), 0);
}

}  // namespace
}  // namespace tav::fake
