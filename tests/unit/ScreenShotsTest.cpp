#include "bar/ScreenShots.h"

#include <gtest/gtest.h>

#include "fake/FakePlatform.h"

namespace tav {
namespace {

const std::string Pictures = "C:\\Users\\ana\\Pictures";

struct NamingCase {
    const char* name;
    std::vector<int> present;
    const char* written;
};

TEST(ScreenShots, TheFirstFreeNameOfTheSeriesIsWritten) {
    const NamingCase cases[] = {
        {"none present", {}, "Snapvel.png"},
        {"the first present", {1}, "Snapvel (2).png"},
        {"a gap at 2", {1, 3}, "Snapvel (2).png"},
        {"only numbered files", {2, 3}, "Snapvel.png"},
        {"a run", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Snapvel (11).png"},
    };
    for (const auto& c : cases) {
        fake::FakePlatform fp;
        for (int n : c.present) fp.files.WriteFile(Pictures + "\\" + ShotFileName(n), "x");
        ScreenShots shots(fp.platform());
        shots.CaptureScreen(nullptr);
        ASSERT_EQ(fp.capture.paths.size(), 1u) << c.name;
        EXPECT_EQ(fp.capture.paths[0], Pictures + "\\" + c.written) << c.name;
        EXPECT_TRUE(fp.dialogs.messages.empty()) << c.name;
    }
}

TEST(ScreenShots, ASecondCaptureTakesTheNextName) {
    fake::FakePlatform fp;
    ScreenShots shots(fp.platform());
    shots.CaptureScreen(nullptr);
    shots.CaptureScreen(nullptr);
    EXPECT_EQ(fp.capture.paths, (std::vector<std::string>{Pictures + "\\Snapvel.png", Pictures + "\\Snapvel (2).png"}));
    EXPECT_TRUE(fp.files.Exists(Pictures + "\\Snapvel (2).png"));
    EXPECT_EQ(fp.clipboard.reads + static_cast<int>(fp.clipboard.writes.size()), 0);  // the clipboard is left alone
}

TEST(ScreenShots, AnyFailureShowsError) {
    struct FailureCase {
        const char* name;
        void (*arrange)(fake::FakePlatform&);
    };
    const FailureCase cases[] = {
        {"no Pictures folder known", [](fake::FakePlatform& fp) { fp.system.picturesFolder.reset(); }},
        {"the folder is missing", [](fake::FakePlatform& fp) { fp.system.picturesFolder = "C:\\Elsewhere\\Pictures"; }},
        {"the capture fails", [](fake::FakePlatform& fp) { fp.capture.fail = true; }},
    };
    for (const auto& c : cases) {
        fake::FakePlatform fp;
        c.arrange(fp);
        ScreenShots shots(fp.platform());
        shots.CaptureScreen(nullptr);
        ASSERT_EQ(fp.dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(fp.dialogs.messages[0].text, "Error.");
        EXPECT_EQ(fp.dialogs.messages[0].title, "Tavolin");
        EXPECT_EQ(fp.dialogs.messages[0].icon, MessageIcon::Error);
    }
}

TEST(ScreenShots, APicturesFolderOutsideUsersIsUsedAsTheSystemReportsIt) {
    fake::FakePlatform fp;
    fp.files.MakeFolder("C:\\Profiles\\ana\\Bilder");
    fp.system.picturesFolder = "C:\\Profiles\\ana\\Bilder";
    ScreenShots shots(fp.platform());
    shots.CaptureScreen(nullptr);
    EXPECT_EQ(fp.capture.paths, std::vector<std::string>{"C:\\Profiles\\ana\\Bilder\\Snapvel.png"});
    EXPECT_TRUE(fp.dialogs.messages.empty());
}

}  // namespace
}  // namespace tav
