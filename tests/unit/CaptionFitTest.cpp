// Every caption of every window, in every language, measured against its box at 100 % with the
// widths of a proportional face: a caption wider than its box would show cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestFixture.h"
#include "SettingsWindowProbe.h"
#include "config/OptionGrid.h"
#include "startup/StartupScreen.h"
#include "ui/Label.h"

namespace tav {
namespace {

constexpr int Dpi = 96;

constexpr const char* Languages[] = {"ENGLISH", "SPANISH", "GERMAN", "FRENCH", "ITALIAN", "PORTUGUESE"};

// The system's English name of a language ("German"), from the program's upper-case one.
std::string SystemName(std::string language) {
    for (std::size_t i = 1; i < language.size(); ++i) language[i] = static_cast<char>(language[i] - 'A' + 'a');
    return language;
}

class CaptionFitTest : public ConfigTest, public ::testing::WithParamInterface<const char*> {
protected:
    CaptionFitTest() { os.fonts.proportional = true; }

    // The caption set in the label's own font fits inside it.
    void ExpectFits(const Label& label, const std::string& caption, const std::string& where) {
        const int width = os.fonts.MeasureText(label.Font(), caption, Dpi).width;
        EXPECT_LE(width, DefaultScale.Px(label.Width())) << where << ": \"" << caption << "\"";
    }

    // Every label with a caption in the container and in the frames inside it; one of no width only
    // holds a text, as the bar's hidden user name does, and shows none.
    void ExpectAllFit(const Container& container, const std::string& where) {
        for (const Control* control : container.Children()) {
            const auto* label = dynamic_cast<const Label*>(control);
            if (label && !label->Caption().empty() && label->Width() > 0) {
                ExpectFits(*label, label->Caption(), where);
            }
            if (const auto* inner = dynamic_cast<const Container*>(control)) ExpectAllFit(*inner, where);
        }
    }

    // A first start in the language: the bar with its default tiles and the settings window open on it.
    SettingsWindowProbe OpenFirstStart() {
        WindowsVersion = 10.0;
        UiLanguage = GetParam();
        os.input.SetCursor(Wpx / 2, Hpx / 2);
        app.LoadBar();
        os.timers.Advance(250);
        BarNative().Click(RightButton, {50, 5});
        return Inside(Settings());
    }

    Texts Text() const { return Texts(LanguageNamed(GetParam())); }
};

TEST_P(CaptionFitTest, TheBarsAndTheSettingsWindowsCaptionsFitTheirBoxes) {
    SettingsWindowProbe w = OpenFirstStart();
    ExpectAllFit(CurrentBar(), "bar");
    ExpectAllFit(Settings(), "settings window");

    // The texts an option or the description line shows only after a click or a pointer over something.
    const Texts text = Text();
    const struct {
        int option;
        std::vector<std::string> captions;
    } values[] = {
        {OpenModeOption, {text(TextId::MoveCursorMode), text(TextId::ClickMode)}},
        {SideOption, {text(TextId::LeftSide), text(TextId::RightSide)}},
        {StartupOption, {text(TextId::Yes), text(TextId::No)}},
        {SpeedOption, {"0.1" + text(TextId::Seconds), "1" + text(TextId::OneSecond)}},
    };
    for (const auto& value : values) {
        for (const std::string& caption : value.captions) ExpectFits(w.optionButtons[value.option], caption, "option");
    }
    // At its full width, once it has grown.
    const Label& line = w.descriptionLine;
    ASSERT_EQ(line.Width(), 3975);
    for (const TextId meaning :
         {TextId::IconsMeaning, TextId::FontMeaning, TextId::OpenModeMeaning, TextId::ClockMeaning,
          TextId::CountMeaning, TextId::SideMeaning, TextId::SpeedMeaning, TextId::StartupMeaning,
          TextId::AllColourMeaning, TextId::OnlyColourMeaning, TextId::WindowColourMeaning,
          TextId::EditColourMeaning, TextId::LogoColourMeaning, TextId::ShutDownMeaning, TextId::RestartMeaning}) {
        ExpectFits(line, text(meaning), "description line");
    }
}

// Without the symbol font the screen waits on its information line, with every caption it has.
TEST_P(CaptionFitTest, TheStartupScreensCaptionsFitTheirBoxes) {
    const std::string language = GetParam();
    os.locale.englishLanguageName = SystemName(language);
    app.Start();
    os.timers.Advance(21 * 10);
    ASSERT_NE(app.Startup(), nullptr);
    ASSERT_EQ(app.State().UiLanguage, language);
    ExpectAllFit(*app.Startup(), "start-up screen");
}

// The notification area keeps 127 characters of an icon's tip, the rest is cut.
TEST_P(CaptionFitTest, TheIconsTipWithItsLongestNoteFitsTheNotificationArea) {
    const Texts text = Text();
    for (const TextId note : {TextId::HotKeyTaken, TextId::KeyboardRefused}) {
        const std::string tip = text(TextId::TrayTip) + "\n" + text(note);
        EXPECT_LE(fake::DecodeUtf8(tip).size(), 127u) << tip;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest, ::testing::ValuesIn(Languages));

}  // namespace
}  // namespace tav
