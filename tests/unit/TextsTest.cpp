#include "texts/Texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tav {
namespace {

const Texts English(LanguageNamed("ENGLISH"));

// The interface languages with a table of their own.
constexpr const char* Languages[] = {"ENGLISH", "SPANISH", "GERMAN", "FRENCH", "ITALIAN", "PORTUGUESE"};

// The last id of TextId: the ids run from 0 to it.
constexpr TextId LastText = TextId::KeyboardRefused;

TEST(Texts, TheInterfaceLanguageChoosesTheTableAndAnyOtherLanguageGetsEnglish) {
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"ENGLISH", "Configuration"}, {"SPANISH", "Configuración"}, {"GERMAN", "Einstellungen"},
                 {"FRENCH", "Configuration"},  {"ITALIAN", "Configurazione"}, {"PORTUGUESE", "Configuração"},
                 {"JAPANESE", "Configuration"}, {"", "Configuration"},        {"German", "Configuration"}};
    for (const auto& c : cases) EXPECT_EQ(Texts(LanguageNamed(c.language))(TextId::SettingsTitle), c.title) << c.language;
}

// A text a table lacks would show empty; one copied from another table would show that language.
TEST(Texts, EveryTableHasItsOwnFormOfEveryText) {
    for (const char* language : Languages) {
        const Texts texts(LanguageNamed(language));
        for (int id = 0; id <= static_cast<int>(LastText); ++id) {
            EXPECT_NE(texts(static_cast<TextId>(id)), "") << language << " text " << id;
        }
    }
    // The texts that were Spanish in the English interface, and the close button's tip that said "open".
    EXPECT_EQ(English(TextId::TrayTip), "Open/Restore");
    EXPECT_EQ(English.Format(TextId::GlyphBoxTip, {"2"}), " Symbol 2. ");
    EXPECT_EQ(English(TextId::BackupTip), " Back up the settings here. ");
    EXPECT_EQ(English(TextId::ClosePopupTip), " Close the list. ");
    EXPECT_EQ(Texts(LanguageNamed("SPANISH"))(TextId::ClosePopupTip), " Cerrar la lista. ");
}

// A text the same as the Spanish one, but for the few that both languages write alike, is Spanish by
// accident. Portuguese writes many of its words as Spanish does and is left out.
TEST(Texts, NoSpanishTextShowsInAnotherLanguage) {
    const Texts spanish(LanguageNamed("SPANISH"));
    const std::set<std::string> alike = {"R", "R:", "G:", "B:", "R {}, G {}, B {}", "Error.", "No", "Videos"};
    for (const char* language : {"ENGLISH", "GERMAN", "FRENCH", "ITALIAN"}) {
        const Texts texts(LanguageNamed(language));
        for (int id = 0; id <= static_cast<int>(LastText); ++id) {
            const std::string own = spanish(static_cast<TextId>(id));
            if (alike.contains(own)) continue;
            EXPECT_NE(texts(static_cast<TextId>(id)), own) << language << " text " << id;
        }
    }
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
        {"too many values", TextId::GlyphBoxTip, {"3", "4"}, " Symbol 3. "},
    };
    for (const auto& c : cases) EXPECT_EQ(English.Format(c.id, c.values), c.text) << c.what;
}

// Each pattern keeps the markers its values fill.
TEST(Texts, EveryLanguagesPatternsHaveTheMarkersOfTheEnglishOnes) {
    const auto markers = [](const std::string& text) {
        int count = 0;
        for (auto at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2)) ++count;
        return count;
    };
    for (const char* language : Languages) {
        const Texts texts(LanguageNamed(language));
        for (int id = 0; id <= static_cast<int>(LastText); ++id) {
            const auto text = static_cast<TextId>(id);
            EXPECT_EQ(markers(texts(text)), markers(English(text))) << language << " text " << id;
        }
    }
}

}  // namespace
}  // namespace tav
