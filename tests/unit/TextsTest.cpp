#include "texts/Texts.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

const Texts English(LanguageNamed("ENGLISH"));
const Texts Spanish(LanguageNamed("SPANISH"));

TEST(Texts, TheSystemsLanguageChoosesTheTableAndAnyOtherLanguageGetsSpanish) {
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"ENGLISH", "Configuration"}, {"SPANISH", "Configuración"}, {"GERMAN", "Configuración"},
                 {"", "Configuración"}, {"English", "Configuración"}};
    for (const auto& c : cases) EXPECT_EQ(Texts(LanguageNamed(c.language))(TextId::SettingsTitle), c.title) << c.language;
}

TEST(Texts, ATextALanguageLacksShowsInSpanish) {
    EXPECT_EQ(English(TextId::TrayTip), "Abrir/Restaurar");
    EXPECT_EQ(English(TextId::Seconds), " segs");
    EXPECT_EQ(English(TextId::ShareCharm), "Share");
}

TEST(Texts, APatternTakesItsValuesInOrderAndLeavesThemAsTheyAre) {
    const struct {
        const char* what;
        TextId id;
        std::initializer_list<std::string_view> values;
        const char* text;
    } cases[] = {
        {"one value", TextId::SaveDiskFull, {"C:\\Tavolin"}, "Unable to save configuration, the disk of 'C:\\Tavolin' is full."},
        {"a value that holds the marker", TextId::SaveDiskFull, {"C:\\{}"}, "Unable to save configuration, the disk of 'C:\\{}' is full."},
        {"several values", TextId::SwatchName, {"1", "22", "255"}, "R 1, G 22, B 255"},
        {"too few values", TextId::SwatchName, {"1"}, "R 1, G {}, B {}"},
        {"too many values", TextId::GlyphBoxTip, {"3", "4"}, " Figura 3. "},
    };
    for (const auto& c : cases) EXPECT_EQ(English.Format(c.id, c.values), c.text) << c.what;
}

TEST(Texts, EachLanguageTakesTheDateFromItsOwnFormOfTheLongDate) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(English.ShortDate(Words{"Monday,", "December", "07,", "2026"}), "December 7");
    EXPECT_EQ(English.ShortDate(Words{"Monday,", "December"}), std::nullopt);
    EXPECT_EQ(Spanish.ShortDate(Words{"lunes,", "07", "de", "diciembre", "de", "2026"}), "7 de diciembre");
    EXPECT_EQ(Spanish.ShortDate(Words{"lunes,", "07", "de"}), std::nullopt);
}

}  // namespace
}  // namespace tav
