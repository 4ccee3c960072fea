// The icon font: an entry of the font list, a font typed by name into the custom-font box, and the
// warning for a name no installed font has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

constexpr int OtherEntry = 4;
constexpr int Enter = 13;
constexpr int Backspace = 8;

class ConfigFontTest : public ConfigTest {
protected:
    // The font every glyph box, the glyph list and the bar's tile glyphs have, in the portable
    // controls and in the system's.
    void ExpectIconFont(SettingsWindowProbe& w, const std::string& face, bool symbol) {
        for (int i = 0; i < TileCount; ++i) {
            EXPECT_EQ(w.glyphBoxes[i].Font().face, face) << "glyph box " << i;
            EXPECT_EQ(ChildOf(w.glyphBoxes[i]).Font().face, face) << "glyph box " << i;
            EXPECT_EQ(w.glyphBoxes[i].Font().symbol, symbol) << "glyph box " << i;
            EXPECT_EQ(w.glyphBoxes[i].Font().points, 12.75) << "glyph box " << i;
            EXPECT_EQ(Inside(CurrentBar()).glyphs[i].Font().face, face) << "bar glyph " << i;
            EXPECT_EQ(Inside(CurrentBar()).glyphs[i].Font().symbol, symbol) << "bar glyph " << i;
            EXPECT_EQ(Inside(CurrentBar()).glyphs[i].Font().points, 38.25) << "bar glyph " << i;
        }
        EXPECT_EQ(w.iconList.Font().face, face);
        EXPECT_EQ(ChildOf(w.iconList).Font().face, face);
        EXPECT_EQ(w.iconList.Font().points, 27.75);
    }

    // Opens the window on `index`/`name`, lets it settle and picks "Other...".
    SettingsWindowProbe OpenTheCustomBox(Interface language, int index = 1, const char* name = "Wingdings") {
        SettingsWindowProbe w = Open(RightBar, language, [&](BarSettingsRecord& s) {
            s.IconFontIndex = index;
            s.IconFontName = name;
        });
        Settle();
        ClickOn(w.optionButtons[FontOption]);
        ChildOf(w.fontList).Choose(OtherEntry);
        return w;
    }
};

struct EntryCase {
    int entry;
    const char* face;
};

class ConfigFontEntryTest : public ConfigFontTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ConfigFontEntryTest, AnEntryOfTheListChangesEveryGlyphAtOnceAndSavesIndexAndName) {
    const EntryCase& c = GetParam();
    // From another font than the one picked.
    SettingsWindowProbe w = Open(RightBar, English, [&](BarSettingsRecord& s) {
        s.IconFontIndex = c.entry == 3 ? 0 : 3;
        s.IconFontName = c.entry == 3 ? "Webdings" : "Wingdings 3";
    });
    Settle();
    ClickOn(w.optionButtons[FontOption]);
    ChildOf(w.fontList).Choose(c.entry);
    EXPECT_EQ(BarSettings.IconFontIndex, c.entry);
    EXPECT_EQ(BarSettings.IconFontName, c.face);
    ExpectIconFont(w, c.face, true);
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(File(), FileWith(RightBar, {{33, std::to_string(c.entry)}, {36, c.face}}));
    // The list stays open for another choice; the custom-font box does not open.
    EXPECT_TRUE(ChildOf(w.fontList).Visible());
    EXPECT_FALSE(w.typedFontFrame.Visible());
}

INSTANTIATE_TEST_SUITE_P(Entries, ConfigFontEntryTest,
                         ::testing::Values(EntryCase{0, "Webdings"}, EntryCase{1, "Wingdings"},
                                           EntryCase{2, "Wingdings 2"}, EntryCase{3, "Wingdings 3"}),
                         [](const auto& info) { return "Entry" + std::to_string(info.param.entry); });

TEST_F(ConfigFontTest, OtherOpensTheCustomBoxWithTheCurrentFontSelectedAndSavesIndexFourAlone) {
    SettingsWindowProbe w = OpenTheCustomBox(English);
    EXPECT_TRUE(w.typedFontFrame.Visible());
    EXPECT_TRUE(ChildOf(w.typedFontBox).Visible());
    // In the list's place: the system's list would stand above it.
    EXPECT_FALSE(ChildOf(w.fontList).Visible());
    EXPECT_EQ(w.typedFontBox.Text(), "Wingdings");
    EXPECT_TRUE(ChildOf(w.typedFontBox).Focused());
    EXPECT_EQ(ChildOf(w.typedFontBox).SelectionStart(), 0);
    EXPECT_EQ(ChildOf(w.typedFontBox).SelectionLength(), 9);
    EXPECT_TRUE(w.closeFrame.Visible());
    EXPECT_EQ(w.closeFrame.Left(), 4440);
    EXPECT_EQ(w.closeFrame.Top(), 360);
    EXPECT_EQ(w.lastOption, FontOption);
    ExpectIconFont(w, "Wingdings", true);
    EXPECT_EQ(File(), FileWith(RightBar, {{33, "4"}, {36, "Wingdings"}}));
    EXPECT_EQ(WritesSinceOpening(), 2);
}

struct TypedCase {
    const char* name;
    const char* typed;
};

class ConfigTypedFontTest : public ConfigFontTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ConfigTypedFontTest, EnterAppliesAnInstalledFontKeepsIndexFourAndSavesTheName) {
    const TypedCase& c = GetParam();
    SettingsWindowProbe w = OpenTheCustomBox(English);
    const int writes = WritesSinceOpening();
    fake::FakeChild& box = ChildOf(w.typedFontBox);
    box.Type(c.typed);
    // The other keys only edit the text.
    EXPECT_EQ(WritesSinceOpening(), writes);
    box.TypeChar(Enter);
    EXPECT_EQ(box.CurrentText(), c.typed);  // the Enter itself is swallowed
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_EQ(BarSettings.IconFontIndex, 4);
    EXPECT_EQ(BarSettings.IconFontName, c.typed);
    ExpectIconFont(w, c.typed, false);
    EXPECT_EQ(WritesSinceOpening(), writes + 1);
    EXPECT_EQ(File(), FileWith(RightBar, {{33, "4"}, {36, c.typed}}));
    // The box, its close button and the list close.
    EXPECT_FALSE(w.typedFontFrame.Visible());
    EXPECT_FALSE(ChildOf(w.typedFontBox).Visible());
    EXPECT_FALSE(w.closeFrame.Visible());
    EXPECT_FALSE(ChildOf(w.fontList).Visible());
}

INSTANTIATE_TEST_SUITE_P(Typed, ConfigTypedFontTest,
                         ::testing::Values(TypedCase{"Webdings", "Webdings"},
                                           // installed faces match whatever their case
                                           TypedCase{"LowerCase", "arial"},
                                           TypedCase{"WithABlank", "Segoe UI"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFontTest, APrivateFontOfTheProgramCountsAsInstalled) {
    os.files.WriteFile("C:\\Tavolin\\Pictaro IT.ttf", "font");
    ASSERT_TRUE(os.fonts.AddPrivateFont("C:\\Tavolin\\Pictaro IT.ttf"));
    SettingsWindowProbe w = OpenTheCustomBox(English);
    ChildOf(w.typedFontBox).Type("Pictaro IT");
    ChildOf(w.typedFontBox).TypeChar(Enter);
    EXPECT_EQ(BarSettings.IconFontName, "Pictaro IT");
    EXPECT_TRUE(os.dialogs.messages.empty());
}

struct UnknownCase {
    const char* name;
    Interface language;
    const char* typed;
    const char* message;
};

class ConfigUnknownFontTest : public ConfigFontTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(ConfigUnknownFontTest, ANameNoInstalledFontHasWarnsAndChangesAndSavesNothing) {
    const UnknownCase& c = GetParam();
    SettingsWindowProbe w = OpenTheCustomBox(c.language);
    const BarSettingsRecord settings = BarSettings;
    const int writes = WritesSinceOpening();
    // The user closes the box with a click, which lies beside the window.
    os.dialogs.whileShown = [&] {
        os.input.SetCursor(Wpx / 2, Hpx / 2);
        os.input.ClickLeft();
    };
    ChildOf(w.typedFontBox).Type(c.typed);
    if (std::string(c.typed).empty()) ChildOf(w.typedFontBox).TypeChar(Backspace);  // the whole text is selected
    ChildOf(w.typedFontBox).TypeChar(Enter);
    ASSERT_EQ(os.dialogs.messages.size(), 1u);
    EXPECT_EQ(os.dialogs.messages[0].text, c.message);
    EXPECT_EQ(os.dialogs.messages[0].title, "Tavolin");
    EXPECT_EQ(os.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(os.dialogs.messages[0].hadOwner);
    EXPECT_EQ(WritesSinceOpening(), writes);
    EXPECT_EQ(File(), FileWith(RightBar, {{33, "4"}, {36, "Wingdings"}}));
    EXPECT_EQ(BarSettings, settings);
    ExpectIconFont(w, "Wingdings", true);
    // The box stays open with the typed text, for another try.
    EXPECT_TRUE(w.typedFontFrame.Visible());
    EXPECT_TRUE(w.closeFrame.Visible());
    EXPECT_EQ(w.typedFontBox.Text(), c.typed);
    // That click does not close the window.
    os.timers.Advance(100);
    EXPECT_NE(app.Settings(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Unknown, ConfigUnknownFontTest,
    ::testing::Values(
        UnknownCase{"English", English, "Comic Fantasy",
                    "This font is not available on your computer, try another."},
        UnknownCase{"Spanish", Spanish, "Comic Fantasy", "Esta fuente no está disponible en su equipo, intente otra."},
        // the system would list every family for an empty name
        UnknownCase{"Empty", English, "", "This font is not available on your computer, try another."},
        // on the list, but not on this system
        UnknownCase{"ListedButMissing", Spanish, "Wingdings 2",
                    "Esta fuente no está disponible en su equipo, intente otra."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFontTest, TheCloseButtonHidesTheCustomBoxAndKeepsWhatWasSaved) {
    SettingsWindowProbe w = OpenTheCustomBox(English);
    const std::string file = File();
    ChildOf(w.typedFontBox).Type("Arial");
    ClickOn(w.closeButton);
    EXPECT_FALSE(w.typedFontFrame.Visible());
    EXPECT_FALSE(ChildOf(w.fontList).Visible());
    EXPECT_FALSE(w.closeFrame.Visible());
    EXPECT_EQ(File(), file);
    EXPECT_EQ(BarSettings.IconFontName, "Wingdings");
}

class ConfigFontListTest : public ConfigFontTest, public ::testing::WithParamInterface<Interface> {};

TEST_P(ConfigFontListTest, TheEntriesAreTheFourFontsAndOtherInTheLanguage) {
    SettingsWindowProbe w = Open(RightBar, GetParam());
    const std::vector<std::string> entries{"Webdings", "Wingdings", "Wingdings 2", "Wingdings 3",
                                           GetParam() == English ? "Other..." : "Otro..."};
    EXPECT_EQ(ChildOf(w.fontList).Items(), entries);
    EXPECT_EQ(ChildOf(w.fontList).Font().face, "Segoe UI");
    EXPECT_EQ(ChildOf(w.fontList).Font().points, 9.75);
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfigFontListTest, ::testing::Values(English, Spanish),
                         [](const auto& info) { return info.param == English ? "English" : "Spanish"; });

}  // namespace
}  // namespace tav
