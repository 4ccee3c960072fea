#include "bar/ScreenShots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "fake/FakePlatform.h"

namespace tav {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string Pictures = "C:\\Users\\ana\\Pictures";
// The texts of a Spanish system.
const Texts SpanishTexts(LanguageNamed("SPANISH"));

std::string InPictures(int number) { return Pictures + "\\" + ShotFileName(number); }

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
        for (int n : c.present) fp.files.WriteFile(InPictures(n), "x");
        ScreenShots shots(fp.platform(), SpanishTexts);
        shots.CaptureScreen(nullptr);
        ASSERT_EQ(fp.capture.paths.size(), 1u) << c.name;
        EXPECT_EQ(fp.capture.paths[0], Pictures + "\\" + c.written) << c.name;
        EXPECT_TRUE(fp.dialogs.messages.empty()) << c.name;
    }
}

TEST(ScreenShots, EachCaptureTakesTheNextNameAndPutsItsPictureOnTheClipboardOnce) {
    fake::FakePlatform fp;
    ScreenShots shots(fp.platform(), SpanishTexts);
    for (int shot = 0; shot < 3; ++shot) shots.CaptureScreen(nullptr);
    EXPECT_THAT(fp.capture.paths, ElementsAre(InPictures(1), InPictures(2), InPictures(3)));
    EXPECT_TRUE(fp.files.Exists(InPictures(3)));
    EXPECT_EQ(fp.capture.takes, 3);
    ASSERT_EQ(fp.clipboard.bitmaps.size(), 3u);
    EXPECT_EQ(fp.clipboard.bitmaps[2].width, fp.capture.screen->width);
    EXPECT_EQ(fp.clipboard.bitmaps[2].height, fp.capture.screen->height);
    EXPECT_EQ(fp.clipboard.bitmaps[2].pixels, fp.capture.screen->pixels);
    // Nothing of the user's clipboard is read, and no text goes there.
    EXPECT_EQ(fp.clipboard.reads, 0);
    EXPECT_THAT(fp.clipboard.writes, IsEmpty());
}

// Another program makes a file under the chosen name between the probe and the save.
struct RaceCase {
    const char* name;
    std::vector<int> present;
    std::vector<int> takenMeanwhile;
    std::vector<int> tried;
};

TEST(ScreenShots, ANameTakenAfterTheProbeIsLeftAloneAndTheNextFreeNameIsWritten) {
    const RaceCase cases[] = {
        {"the first name", {}, {1}, {1, 2}},
        {"a gap", {1, 3}, {2}, {2, 4}},
        {"twice in a row", {}, {1, 2}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        fake::FakePlatform fp;
        for (int n : c.present) fp.files.WriteFile(InPictures(n), "x");
        std::vector<std::string> taken;
        for (int n : c.takenMeanwhile) taken.push_back(InPictures(n));
        fp.capture.beforeSave = [&](const std::string& path) {
            if (std::find(taken.begin(), taken.end(), path) != taken.end()) fp.files.WriteFile(path, "theirs");
        };
        ScreenShots shots(fp.platform(), SpanishTexts);
        shots.CaptureScreen(nullptr);
        std::vector<std::string> tried;
        for (int n : c.tried) tried.push_back(InPictures(n));
        EXPECT_EQ(fp.capture.paths, tried) << c.name;
        for (const auto& path : taken) EXPECT_EQ(fp.files.ReadFile(path), "theirs") << c.name;
        EXPECT_EQ(fp.files.ReadFile(tried.back()), std::string(fake::FakeScreenCapture::FileBytes)) << c.name;
        EXPECT_TRUE(fp.dialogs.messages.empty()) << c.name;
        EXPECT_EQ(fp.clipboard.bitmaps.size(), 1u) << c.name;
    }
}

TEST(ScreenShots, AClipboardThatAnotherProgramHoldsGoesWithoutThePictureSilently) {
    fake::FakePlatform fp;
    fp.clipboard.setBitmapResult = false;
    ScreenShots shots(fp.platform(), SpanishTexts);
    shots.CaptureScreen(nullptr);
    EXPECT_EQ(fp.clipboard.bitmaps.size(), 1u);
    EXPECT_THAT(fp.capture.paths, ElementsAre(InPictures(1)));
    EXPECT_TRUE(fp.files.Exists(InPictures(1)));
    EXPECT_TRUE(fp.dialogs.messages.empty());
}

TEST(ScreenShots, AnyFailureShowsError) {
    struct FailureCase {
        const char* name;
        void (*arrange)(fake::FakePlatform&);
        std::size_t clipboardBitmaps;  // the picture goes on the clipboard whenever one was taken
    };
    const FailureCase cases[] = {
        {"no Pictures folder known", [](fake::FakePlatform& fp) { fp.system.picturesFolder.reset(); }, 1},
        {"the folder is missing", [](fake::FakePlatform& fp) { fp.system.picturesFolder = "C:\\Elsewhere\\Pictures"; },
         1},
        {"the file cannot be written", [](fake::FakePlatform& fp) { fp.capture.failSave = true; }, 1},
        {"the screen cannot be read", [](fake::FakePlatform& fp) { fp.capture.screen.reset(); }, 0},
    };
    for (const auto& c : cases) {
        fake::FakePlatform fp;
        c.arrange(fp);
        ScreenShots shots(fp.platform(), SpanishTexts);
        shots.CaptureScreen(nullptr);
        ASSERT_EQ(fp.dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(fp.dialogs.messages[0].text, "Error.");
        EXPECT_EQ(fp.dialogs.messages[0].title, "Tavolin");
        EXPECT_EQ(fp.dialogs.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(fp.clipboard.bitmaps.size(), c.clipboardBitmaps) << c.name;
    }
}

TEST(ScreenShots, APicturesFolderOutsideUsersIsUsedAsTheSystemReportsIt) {
    fake::FakePlatform fp;
    fp.files.MakeFolder("C:\\Profiles\\ana\\Bilder");
    fp.system.picturesFolder = "C:\\Profiles\\ana\\Bilder";
    ScreenShots shots(fp.platform(), SpanishTexts);
    shots.CaptureScreen(nullptr);
    EXPECT_EQ(fp.capture.paths, std::vector<std::string>{"C:\\Profiles\\ana\\Bilder\\Snapvel.png"});
    EXPECT_TRUE(fp.dialogs.messages.empty());
}

}  // namespace
}  // namespace tav
