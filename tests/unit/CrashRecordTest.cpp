#include "startup/CrashRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake/FakePlatform.h"
#include "startup/Program.h"

namespace tav {
namespace {

constexpr const char* RecordPath = "C:\\Tavolin\\Tavolin-crash.txt";
// A record as a fault leaves it.
constexpr const char* Record =
    "Tavolin ended unexpectedly.\r\n"
    "Exception: 0xC0000005\r\n"
    "Address: Tavolin.exe+0x00001A2B\r\n"
    "Version: 4.0.26\r\n"
    "Time: 2026-12-22 15:12:40\r\n";
constexpr const char* ToldAt = "Told at the next start: 2026-12-22 15:30:00\r\n";

// Starts the program as the user does, and leaves it running.
std::unique_ptr<Application> Start(fake::FakePlatform& fp) { return RunTavolin(fp.platform()); }

TEST(CrashRecord, EveryStartArmsTheRecordBesideTheSettingsFileFirst) {
    for (const bool first : {true, false}) {
        fake::FakePlatform fp;
        fp.files.SetProgramFolder("C:\\Apps\\Barra");
        fp.process.claimResult = first;
        if (first) {
            const auto application = Start(fp);
        } else {
            EXPECT_THROW((void)Start(fp), fake::ProcessExited);
        }
        EXPECT_EQ(fp.process.crashRecordPath, "C:\\Apps\\Barra\\Tavolin-crash.txt") << (first ? "first" : "second");
    }
}

struct RecordCase {
    const char* name;
    std::optional<std::string> record;
    bool told;
};

// The record is told at one start only, and marked told with the time; a new fault writes a new record,
// which is told in its turn. Nothing else is written.
TEST(CrashRecord, TheNextStartTellsOfARecordOnceAndMarksIt) {
    const RecordCase cases[] = {
        {"no record", std::nullopt, false},
        {"a record not told", Record, true},
        {"a record told at a start before", std::string(Record) + ToldAt, false},
        {"a record cut short by the end of the process", "Tavolin ended unexpectedly.\r\nExcep", true},
    };
    for (const RecordCase& c : cases) {
        fake::FakePlatform fp;
        if (c.record) fp.files.WriteFile(RecordPath, *c.record);
        {
            const auto application = Start(fp);
            ASSERT_NE(application, nullptr) << c.name;
            ASSERT_EQ(fp.dialogs.messages.size(), c.told ? 1u : 0u) << c.name;
            EXPECT_NE(application->Startup(), nullptr) << c.name;
        }
        if (c.told) {
            const fake::FakeDialogs::Shown& shown = fp.dialogs.messages[0];
            EXPECT_EQ(shown.text, "Tavolin ended unexpectedly the last time. There is a record of it in "
                                  "'C:\\Tavolin\\Tavolin-crash.txt'.")
                << c.name;
            EXPECT_EQ(shown.title, "Tavolin");
            EXPECT_EQ(shown.icon, MessageIcon::Warning);
            const std::string cut = *c.record;
            EXPECT_EQ(fp.files.ReadFile(RecordPath), cut + (cut.ends_with("\r\n") ? "" : "\r\n") + ToldAt) << c.name;
            ASSERT_EQ(fp.files.Writes().size(), 1u) << c.name;
            EXPECT_EQ(fp.files.Writes()[0].path, RecordPath) << c.name;
        } else {
            EXPECT_EQ(fp.files.ReadFile(RecordPath), c.record) << c.name;
            EXPECT_TRUE(fp.files.Writes().empty()) << c.name;
        }

        // The start after: nothing to tell.
        const auto again = Start(fp);
        EXPECT_EQ(fp.dialogs.messages.size(), c.told ? 1u : 0u) << c.name << ", again";
    }
}

TEST(CrashRecord, ARecordWrittenAnewByAnotherFaultIsToldAgainInTheSystemsLanguage) {
    fake::FakePlatform fp;
    fp.locale.englishLanguageName = "Spanish";
    fp.files.WriteFile(RecordPath, std::string(Record) + ToldAt);
    (void)Start(fp);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    fp.files.WriteFile(RecordPath, Record);
    (void)Start(fp);
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    EXPECT_EQ(fp.dialogs.messages[0].text, "Tavolin se cerró de forma inesperada la última vez. Hay un registro en "
                                           "'C:\\Tavolin\\Tavolin-crash.txt'.");
}

// A second start hands over at once: the running instance told of the record already, or will.
TEST(CrashRecord, ASecondStartTellsNothing) {
    fake::FakePlatform fp;
    fp.files.WriteFile(RecordPath, Record);
    fp.process.claimResult = false;
    EXPECT_THROW((void)Start(fp), fake::ProcessExited);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_EQ(fp.files.ReadFile(RecordPath), Record);
}

}  // namespace
}  // namespace tav
