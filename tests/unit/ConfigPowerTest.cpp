// The power buttons, recorded by the fake and never run, and the About box in both languages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConfigTestFixture.h"
#include "Version.h"

namespace tav {
namespace {

using ::testing::ElementsAre;
using Request = fake::FakePower::Request;

// Clicks the power buttons and presses the settings window's background, then compares what the
// fake platform recorded with the expected requests, commands and About texts. Open writes the
// settings file, loads the bar and opens the window, and Settle ends the slide-in before any
// pointer input. A power click leaves through an exception, so its records are read after that
// exception has been caught.
struct PowerCase {
    const char* name;
    int index;
    Request request;
    const char* arguments;
};

class ConfigPowerTest : public ConfigTest, public ::testing::WithParamInterface<PowerCase> {};

// Neither the request nor the command forces the other programs closed (the command's -f, which a
// time-out above 0 would also imply): they may ask to save, and the user may cancel the end there, so
// the program does not end itself and its window stays.
TEST_P(ConfigPowerTest, EndsTheSessionWithoutForceAndStaysUntilItEnds) {
    const PowerCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.powerButtons[c.index]);
    EXPECT_THAT(os.power.requests, ElementsAre(c.request, Request::Command));
    EXPECT_THAT(os.power.commands, ElementsAre(c.arguments));
    EXPECT_TRUE(os.process.exitCodes.empty());
    EXPECT_NE(app.Settings(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfigPowerTest,
                         ::testing::Values(PowerCase{"ShutDown", 0, Request::ShutDown, "-s -t 0"},
                                           PowerCase{"Restart", 1, Request::Restart, "-r -t 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, APowerButtonRunsTheCommandAlsoWhenTheSessionCannotEnd) {
    os.power.result = false;
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.powerButtons[0]);
    EXPECT_THAT(os.power.commands, ElementsAre("-s -t 0"));
}

TEST_F(ConfigTest, ThePowerButtonsDescribeThemselves) {
    SettingsWindowProbe w = Open(RightBar, Spanish);
    Settle();
    MoveOver(w.powerButtons[0]);
    EXPECT_EQ(w.descriptionLine.Caption(), "Apagar equipo");
    EXPECT_EQ(w.ShownDescription(), 13);
    MoveOver(w.powerButtons[1]);
    EXPECT_EQ(w.descriptionLine.Caption(), "Reiniciar equipo");
    EXPECT_EQ(w.ShownDescription(), 14);
    EXPECT_EQ(w.powerButtons[1].Caption(), "Reiniciar");
}

struct AboutCase {
    const char* name;
    Interface language;
    const char* text;
};

class ConfigAboutTest : public ConfigTest, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(ConfigAboutTest, ARightPressOnTheBackgroundShowsTheVersionFromTheProgramsOwnResource) {
    const AboutCase& c = GetParam();
    SettingsWindowProbe w = Open(LeftBar, c.language);
    Settle();
    SettingsNative().MouseDown(RightButton, {2, 400});
    ASSERT_EQ(os.shell.abouts.size(), 1u);
    EXPECT_EQ(os.shell.abouts[0], (fake::FakeShell::AboutCall{"Tavolin", c.text}));
    // Also on the frames' backgrounds and on the title, each on the press.
    SettingsNative().MouseDown(RightButton, Centre(w.title));
    const PointPx inFrame{DefaultScale.Px(w.optionsFrame.Left() + 100), DefaultScale.Px(w.optionsFrame.Top() + 100)};
    SettingsNative().MouseDown(RightButton, inFrame);
    EXPECT_EQ(os.shell.abouts.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfigAboutTest,
                         ::testing::Values(
                             AboutCase{"English", English, "Orvano\r\nTavolin: Version " TAVOLIN_VERSION_TEXT},
                             AboutCase{"Spanish", Spanish, "Orvano\r\nTavolin: Versión " TAVOLIN_VERSION_TEXT}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, TheAboutTextFollowsTheVersionResource) {
    os.system.ownVersion = ProgramVersion{"Orvano", "Tavolin", 5, 1, 7};
    Open(RightBar);
    Settle();
    SettingsNative().MouseDown(RightButton, {DefaultScale.Px(Settings().Width() - 60), 400});
    ASSERT_EQ(os.shell.abouts.size(), 1u);
    EXPECT_EQ(os.shell.abouts[0].text, "Orvano\r\nTavolin: Version 5.1.7");
}

TEST_F(ConfigTest, ALeftPressOnTheBackgroundShowsNothing) {
    Open(RightBar);
    Settle();
    SettingsNative().Click(LeftButton, {2, 400});
    SettingsNative().MouseDown(RightButton, Centre(Inside(Settings()).optionButtons[ClockOption]));
    EXPECT_TRUE(os.shell.abouts.empty());
}

}  // namespace
}  // namespace tav
