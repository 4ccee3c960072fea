// The colour bar of the settings window: opening and closing it on a row, the palette, the RGB
// editor and its keys, the preview marker, the four targets with the file saved byte for byte, the
// window colour with its accent lines, field text that is no usable number, the descriptions and
// the press looks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ConfigTestFixture.h"
#include "platform/Input.h"

namespace tav {
namespace {

// Indexes of the buttons in lblColor and shpColor. The enum is unscoped so that a value converts
// to int and can be used directly as an index. Edit applies nothing; it only toggles the RGB
// editor, while the other four each apply the chosen colour and save.
enum Target : int { All = 0, Only = 1, Fond = 2, Edit = 3, Start = 4 };

// Each tile its own glyph colour, so that a change of one shows against the others.
constexpr Color TileColour(int i) { return 0x00102030u + 0x00010101u * static_cast<Color>(i); }

// The table cases by their names.
template <class Case>
    requires requires(const Case& c) { c.name; }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case structs. The constraint limits it to types with a `name`, and a failing case is then
// reported by that name instead of as a dump of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ConfigColourTest : public ConfigTest {
protected:
    SettingsWindowProbe OpenSettled(Interface language = English,
                                    const std::function<void(BarSettingsRecord&)>& edit = {}) {
        SettingsWindowProbe w = Open(RightBar, language, [&](BarSettingsRecord& s) {
            for (int i = 0; i < TileCount; ++i) s.TileColor[i] = static_cast<std::int32_t>(TileColour(i));
            if (edit) edit(s);
        });
        Settle();
        return w;
    }
    // The file with the tiles' own colours and the lines `changes` names.
    static std::string ColouredFile(const std::map<int, std::string>& changes = {}) {
        std::map<int, std::string> lines;
        for (int i = 0; i < TileCount; ++i) lines[15 + i] = std::to_string(TileColour(i));
        for (const auto& [number, text] : changes) lines[number] = text;
        return FileWith(RightBar, lines);
    }
    fake::FakeChild& Glyph(int row) { return ChildOf(Inside(Settings()).glyphBoxes[row]); }
    fake::FakeChild& Field(int j) { return ChildOf(Inside(Settings()).rgbFields[j]); }
    std::string Fields() {
        return Field(0).CurrentText() + "," + Field(1).CurrentText() + "," + Field(2).CurrentText();
    }
    // Replaces each field's text as a user would: select it all, then type over it or delete it.
    void TypeFields(const char* r, const char* g, const char* b) {
        const char* texts[] = {r, g, b};
        for (int j = 0; j < 3; ++j) {
            Field(j).Type(texts[j]);
            if (*texts[j] == '\0') Field(j).TypeChar(8);
        }
    }
    // Opens the bar on the row and its editor, and types the three fields.
    void EditColour(int row, const char* r, const char* g, const char* b) {
        Glyph(row).Click();
        ClickOn(Inside(Settings()).colourButtons[Edit]);
        TypeFields(r, g, b);
    }
    bool BarOpen() {
        SettingsWindowProbe w = Inside(Settings());
        return w.buttonStrip.Visible() && w.palette.Visible() && w.marker.Visible();
    }
    bool EditorOpen() { return Inside(Settings()).rgbEditor.Visible() && Field(0).Visible(); }
    // The glyph colours of the seven rows in the window and on the bar, and the Start charm's.
    void ExpectGlyphColours(const std::function<Color(int)>& colour, Color logo) {
        for (int i = 0; i < TileCount; ++i) {
            EXPECT_EQ(Inside(Settings()).glyphBoxes[i].ForeColor(), colour(i)) << i;
            EXPECT_EQ(ChildOf(Inside(Settings()).glyphBoxes[i]).ForeColor(), colour(i)) << i;
            EXPECT_EQ(Inside(CurrentBar()).glyphs[i].ForeColor(), colour(i)) << i;
        }
        EXPECT_EQ(Inside(CurrentBar()).glyphs[StartCharm].ForeColor(), logo);
    }
};

TEST_F(ConfigColourTest, AGlyphBoxOpensTheBarOverItsRowWithTheRowsColour) {
    SettingsWindowProbe w = OpenSettled(English, [](BarSettingsRecord& s) { s.TileColor[2] = 0x00E0E0E0; });
    EXPECT_FALSE(BarOpen());
    EXPECT_FALSE(w.rgbEditor.Visible());
    Glyph(2).Click();
    EXPECT_TRUE(BarOpen());
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(w.colourRow, 2);
    EXPECT_EQ(w.palette.Left(), 360);
    EXPECT_EQ(w.palette.Top(), 2 * 840);
    EXPECT_EQ(w.buttonStrip.Top(), 2 * 840 + 360);
    EXPECT_EQ(w.marker.Left(), 360);
    EXPECT_EQ(w.marker.Top(), 1320 + 2 * 840);
    EXPECT_EQ(Fields(), "224,224,224");
    EXPECT_EQ(w.marker.BackColor(), 0x00E0E0E0u);
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "+");
    // The strips lie over the row's boxes, which the system would otherwise draw on top of them;
    // the glyph box and the other rows stay.
    EXPECT_FALSE(ChildOf(w.nameBoxes[2]).Visible());
    EXPECT_FALSE(ChildOf(w.folderBoxes[2]).Visible());
    EXPECT_FALSE(ChildOf(w.swapBoxes[2]).Visible());
    EXPECT_TRUE(Glyph(2).Visible());
    EXPECT_TRUE(ChildOf(w.nameBoxes[1]).Visible());
    EXPECT_TRUE(ChildOf(w.folderBoxes[3]).Visible());
    // Opening saves nothing: the load's save is the only one.
    EXPECT_EQ(WritesSinceOpening(), 1);
    // The same box again closes it and gives the row its boxes back.
    Glyph(2).Click();
    EXPECT_FALSE(BarOpen());
    EXPECT_TRUE(ChildOf(w.nameBoxes[2]).Visible());
    EXPECT_TRUE(ChildOf(w.swapBoxes[2]).Visible());
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigColourTest, EnterInAGlyphBoxOpensAndClosesTheBarLikeAClick) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(1).TypeChar(13);
    EXPECT_TRUE(BarOpen());
    EXPECT_EQ(w.colourRow, 1);
    EXPECT_EQ(Fields(), "49,33,17");
    // The Enter is no glyph.
    EXPECT_EQ(w.glyphBoxes[1].Text(), BarSettings.TileGlyph[1]);
    Glyph(1).TypeChar(13);
    EXPECT_FALSE(BarOpen());
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigColourTest, TheBarHasThePaletteItsEditorAndItsButtonsInPlace) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(0).Click();
    const Color palette[] = {0x00FFFFFF, 0x0001182F, 0x0000004E, 0x0038004E, 0x004E002D, 0x0068001F, 0x004F1F01,
                             0x00614E01, 0x00014B01, 0x002B9C16, 0x001A6DE6, 0x001B1BB8, 0x006B1AB7, 0x00B81B69,
                             0x00B7571A, 0x00E39C56, 0x00AAAA00, 0x001EB982, 0x000A9ED4, 0x00B865D7};
    ASSERT_EQ(w.swatches.size(), 20u);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(w.swatches[k].BackColor(), palette[k]) << k;
        EXPECT_EQ(w.swatches[k].Left(), 360 * (k / 2)) << k;
        EXPECT_EQ(w.swatches[k].Top(), 195 * (k % 2)) << k;
        EXPECT_EQ(w.swatches[k].Width(), 375);
        EXPECT_EQ(w.swatches[k].Height(), 195);
    }
    EXPECT_EQ(w.palette.BackColor(), 0x00808080u);
    EXPECT_EQ(w.paletteBorder.BorderColor(), 0x00FFFFFFu);
    EXPECT_EQ(w.markerBorder.Width(), 255);
    EXPECT_EQ(w.markerBorder.Height(), 735);
    const int fieldLeft[] = {360, 1560, 2760};
    const int fieldWidth[] = {615, 615, 585};
    for (int j = 0; j < 3; ++j) {
        fake::FakeChild& field = Field(j);
        EXPECT_EQ(field.Kind(), ChildKind::Edit);
        EXPECT_EQ(field.Alignment(), TextAlign::Right);
        EXPECT_EQ(field.Font().face, "Segoe UI");
        EXPECT_EQ(field.Font().points, 12);
        EXPECT_EQ(field.ForeColor(), 0x00FFFFFFu);
        EXPECT_EQ(field.BackColor(), 0x00B8581Bu);
        EXPECT_EQ(w.rgbFields[j].Left(), fieldLeft[j]);
        EXPECT_EQ(w.rgbFields[j].Width(), fieldWidth[j]);
        EXPECT_FALSE(field.Visible()) << "the editor starts closed";
    }
    EXPECT_EQ(w.fieldCaptions[0].Caption(), "R:");
    EXPECT_EQ(w.fieldCaptions[1].Left(), 1200);
    EXPECT_EQ(w.fieldCaptions[2].Caption(), "B:");
    const int buttonLeft[] = {1260, 360, 3060, 0, 2160};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(w.colourButtons[n].Left(), buttonLeft[n]);
        EXPECT_EQ(w.buttonBorders[n].Left(), buttonLeft[n]);
        EXPECT_EQ(w.buttonBorders[n].Width(), w.colourButtons[n].Width());
        EXPECT_EQ(w.buttonBorders[n].BorderColor(), 0x00FFFFFFu);
    }
}

TEST_F(ConfigColourTest, PaletteColourTenThenOnlyColoursThatRowAloneAndSaves) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(3).Click();
    ClickOn(w.swatches[10]);
    EXPECT_EQ(Fields(), "230,109,26");
    EXPECT_EQ(w.marker.BackColor(), 0x001A6DE6u);
    // Choosing applies nothing yet.
    EXPECT_EQ(w.glyphBoxes[3].ForeColor(), TileColour(3));
    EXPECT_EQ(WritesSinceOpening(), 1);
    const Color logo = Inside(CurrentBar()).glyphs[StartCharm].ForeColor();

    ClickOn(w.colourButtons[Only]);
    ExpectGlyphColours([](int i) { return i == 3 ? 0x001A6DE6u : TileColour(i); }, logo);
    EXPECT_FALSE(BarOpen());
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(File(), ColouredFile({{18, "1732070"}}));
}

struct TargetCase {
    const char* name;
    int target;
    // Runs on a copy of the settings, never on the live ones. It states the expected change
    // independently of the window's own code.
    std::function<void(BarSettingsRecord&)> saved;  // what the click changes, from the settings before it
    std::map<int, std::string> lines;               // and so in the file
};

class ConfigTargetTest : public ConfigColourTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ConfigTargetTest, AppliesToItsTargetOnlyThenClosesAndSaves) {
    const TargetCase& c = GetParam();
    SettingsWindowProbe w = OpenSettled();
    EditColour(2, "200", "100", "50");
    const Color chosen = Rgb(200, 100, 50);
    EXPECT_EQ(w.marker.BackColor(), chosen);
    BarSettingsRecord expected = BarSettings;
    c.saved(expected);

    ClickOn(w.colourButtons[c.target]);
    EXPECT_FALSE(BarOpen());
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "+");
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(w.glyphBoxes[i].ForeColor(), static_cast<Color>(expected.TileColor[i])) << i;
        EXPECT_EQ(Inside(CurrentBar()).glyphs[i].ForeColor(), static_cast<Color>(expected.TileColor[i])) << i;
    }
    EXPECT_EQ(Inside(CurrentBar()).glyphs[StartCharm].ForeColor(), static_cast<Color>(expected.LogoColor));
    EXPECT_EQ(w.window.BackColor(), static_cast<Color>(expected.ConfigBackColor));
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(File(), ColouredFile(c.lines));
}

// The same colour as Rgb(200, 100, 50), worked out as 3276800 + 25600 + 200 = 3302600, the number
// the file lines below carry. It is signed because the settings record holds its colours as
// std::int32_t.
constexpr std::int32_t Chosen = 50 * 65536 + 100 * 256 + 200;

INSTANTIATE_TEST_SUITE_P(
    Targets, ConfigTargetTest,
    ::testing::Values(TargetCase{"All", All,
                                 [](BarSettingsRecord& s) {
                                     for (std::int32_t& colour : s.TileColor) colour = Chosen;
                                 },
                                 {{15, "3302600"}, {16, "3302600"}, {17, "3302600"}, {18, "3302600"},
                                  {19, "3302600"}, {20, "3302600"}, {21, "3302600"}}},
                      TargetCase{"Only", Only, [](BarSettingsRecord& s) { s.TileColor[2] = Chosen; },
                                 {{17, "3302600"}}},
                      TargetCase{"Fond", Fond, [](BarSettingsRecord& s) { s.ConfigBackColor = Chosen; },
                                 {{22, "3302600"}}},
                      TargetCase{"Start", Start, [](BarSettingsRecord& s) { s.LogoColor = Chosen; },
                                 {{39, "3302600"}}}),
    [](const auto& info) { return info.param.name; });

// The logo colour saved is the one the settings hold, whatever colour the bar's logo label shows.
TEST_F(ConfigColourTest, EverySaveWritesTheLogoColourOfTheSettingsNotOfTheBarsLabel) {
    SettingsWindowProbe w = OpenSettled();
    Inside(CurrentBar()).glyphs[StartCharm].SetForeColor(Rgb(1, 2, 3));
    Glyph(3).Click();
    ClickOn(w.swatches[10]);
    ClickOn(w.colourButtons[Only]);
    EXPECT_EQ(File(), ColouredFile({{18, "1732070"}}));
}

TEST_F(ConfigColourTest, AllColoursTheRowsHiddenByTheElementCountToo) {
    SettingsWindowProbe w = OpenSettled(English, [](BarSettingsRecord& s) { s.ElementCount = 1; });
    ASSERT_FALSE(w.glyphBoxes[6].Visible());
    Glyph(0).Click();
    ClickOn(w.swatches[11]);
    ClickOn(w.colourButtons[All]);
    for (int i = 0; i < TileCount; ++i) EXPECT_EQ(BarSettings.TileColor[i], 0x001B1BB8) << i;
}

struct ThemeCase {
    const char* name;
    const char *r, *g, *b;
    // The expected values follow one rule for each channel. line1 is the channel plus 30, or minus
    // 30 where adding would pass 255; side is 50 below line1, but not below 0. In "Edges", 225
    // gives 255 and 205, 226 gives 196 and 146, and 20 gives 50 and 0.
    Color line1, side;
};

class ConfigThemeTest : public ConfigColourTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ConfigThemeTest, FondPaintsTheWindowAndDerivesItsLines) {
    const ThemeCase& c = GetParam();
    SettingsWindowProbe w = OpenSettled(English, [](BarSettingsRecord& s) { s.ConfigBackColor = 0x00203040; });
    ASSERT_EQ(w.window.BackColor(), 0x00203040u);
    EditColour(1, c.r, c.g, c.b);
    ClickOn(w.colourButtons[Fond]);
    const Color theme = Rgb(std::stoi(c.r), std::stoi(c.g), std::stoi(c.b));
    EXPECT_EQ(w.windowColour, theme);
    EXPECT_EQ(w.accentLine.BorderColor(), c.line1);
    EXPECT_EQ(w.sideLine.BorderColor(), c.side);
    EXPECT_EQ(w.window.BackColor(), theme);
    for (const Frame* frame : {&w.rgbEditor, &w.buttonStrip, &w.rowsFrame, &w.optionsFrame, &w.powerFrame,
                               &w.closeFrame, &w.typedFontFrame}) {
        EXPECT_EQ(frame->BackColor(), theme);
    }
    EXPECT_EQ(w.descriptionLine.BackColor(), theme);
    for (const NativeControl* box : {static_cast<const NativeControl*>(&w.typedFontBox),
                                     static_cast<const NativeControl*>(&w.iconList)}) {
        EXPECT_EQ(ChildOf(*box).BackColor(), theme);
    }
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Field(j).BackColor(), theme);
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(ChildOf(w.nameBoxes[i]).BackColor(), theme);
        EXPECT_EQ(ChildOf(w.folderBoxes[i]).BackColor(), theme);
        EXPECT_EQ(ChildOf(w.swapBoxes[i]).BackColor(), theme);
        // The glyph boxes keep their own dark background.
        EXPECT_EQ(ChildOf(w.glyphBoxes[i]).BackColor(), 0x00111111u);
    }
    EXPECT_EQ(w.palette.BackColor(), 0x00808080u);
    EXPECT_EQ(BarSettings.ConfigBackColor, static_cast<std::int32_t>(theme));
    EXPECT_EQ(File(), ColouredFile({{22, std::to_string(theme)}}));
}

INSTANTIATE_TEST_SUITE_P(Colours, ConfigThemeTest,
                         ::testing::Values(ThemeCase{"DesignBlue", "27", "88", "184", Rgb(57, 118, 214), Rgb(7, 68, 164)},
                                           ThemeCase{"White", "255", "255", "255", Rgb(225, 225, 225),
                                                     Rgb(175, 175, 175)},
                                           ThemeCase{"Black", "0", "0", "0", Rgb(30, 30, 30), Rgb(0, 0, 0)},
                                           ThemeCase{"Edges", "225", "226", "20", Rgb(255, 196, 50),
                                                     Rgb(205, 146, 0)}),
                         [](const auto& info) { return info.param.name; });

constexpr Color NearBlackInk = Rgb(32, 32, 32);

class ConfigInkTest : public ConfigColourTest {
protected:
    // Every text and border of the window and of its pop-ups, by what it is, with the colour it is drawn in.
    static std::vector<std::pair<std::string, Color>> Inks(SettingsWindowProbe& w) {
        std::vector<std::pair<std::string, Color>> inks;
        const auto add = [&](const std::string& name, Color colour) { inks.emplace_back(name, colour); };
        const auto addEach = [&](const std::string& name, const auto& controls, auto colourOf) {
            for (std::size_t i = 0; i < controls.size(); ++i) add(name + std::to_string(i), colourOf(controls[i]));
        };
        const auto border = [](const auto& c) { return c.BorderColor(); };
        const auto fore = [](const auto& c) { return c.ForeColor(); };
        const auto boxText = [](const NativeControl& c) { return ChildOf(c).ForeColor(); };
        add("title", w.title.ForeColor());
        addEach("row border ", w.rowBorders, border);
        addEach("row line ", w.rowLines, border);
        addEach("name box ", w.nameBoxes, boxText);
        addEach("folder box ", w.folderBoxes, boxText);
        addEach("backup button ", w.backupButtons, fore);
        addEach("colour button ", w.colourButtons, fore);
        addEach("colour button border ", w.buttonBorders, border);
        add("palette border", w.paletteBorder.BorderColor());
        addEach("field border ", w.fieldBorders, border);
        addEach("field caption ", w.fieldCaptions, fore);
        addEach("field ", w.rgbFields, boxText);
        add("marker border", w.markerBorder.BorderColor());
        addEach("option ", w.optionButtons, fore);
        addEach("option border ", w.optionBorders, border);
        add("typed font border", w.typedFontBorder.BorderColor());
        add("typed font box", boxText(w.typedFontBox));
        add("icon list", boxText(w.iconList));
        add("close border", w.closeBorder.BorderColor());
        add("close button", w.closeButton.ForeColor());
        add("description line", w.descriptionLine.ForeColor());
        addEach("power button ", w.powerButtons, fore);
        addEach("power border ", w.powerBorders, border);
        return inks;
    }

    // The description line takes `description` where given (high contrast's grey), else `ink`.
    static void ExpectInk(SettingsWindowProbe& w, Color ink, std::optional<Color> description = std::nullopt) {
        for (const auto& [name, colour] : Inks(w)) {
            EXPECT_EQ(colour, name == "description line" ? description.value_or(ink) : ink) << name;
        }
    }
};

struct InkCase {
    const char* name;
    Color window, ink;
};

class ConfigInkTableTest : public ConfigInkTest, public ::testing::WithParamInterface<InkCase> {};

TEST_P(ConfigInkTableTest, TextsAndBordersTakeWhiteOrNearBlackWhicheverStandsOutMore) {
    const InkCase& c = GetParam();
    SettingsWindowProbe w = OpenSettled(English, [&](BarSettingsRecord& s) {
        s.ConfigBackColor = static_cast<std::int32_t>(c.window);
    });
    ASSERT_EQ(w.window.BackColor(), c.window);
    ExpectInk(w, c.ink);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ConfigInkTableTest,
    ::testing::Values(InkCase{"DesignBlue", Rgb(27, 88, 184), 0x00FFFFFF}, InkCase{"White", 0x00FFFFFF, NearBlackInk},
                      InkCase{"Black", 0, 0x00FFFFFF}, InkCase{"Yellow", Rgb(255, 255, 0), NearBlackInk},
                      InkCase{"LightGrey", Rgb(200, 200, 200), NearBlackInk},
                      // Just dark enough for white: 4.5 against white, 3.6 against near-black.
                      InkCase{"MiddleGrey", Rgb(119, 119, 119), 0x00FFFFFF},
                      // Just light enough for near-black: 4.0 against white, 4.1 against near-black.
                      InkCase{"Red", Rgb(255, 0, 0), NearBlackInk}, InkCase{"DarkRed", Rgb(200, 0, 0), 0x00FFFFFF}),
    [](const auto& info) { return info.param.name; });

// The tile's white given to the window at once, as a click on a glyph box then on the window's button
// does: the window turns white, its texts dark, and back to white ones on a dark colour.
TEST_F(ConfigInkTest, TheTilesWhiteForTheWindowLeavesEveryCaptionReadable) {
    SettingsWindowProbe w = OpenSettled(English, [](BarSettingsRecord& s) { s.TileColor[2] = 0x00FFFFFF; });
    Glyph(2).Click();
    ClickOn(w.colourButtons[Fond]);
    ASSERT_EQ(w.window.BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(BarSettings.ConfigBackColor, 0x00FFFFFF);
    ExpectInk(w, NearBlackInk);
    // A press shows white on the button's own dark colour; the release gives the dark ink back.
    Glyph(2).Click();
    tav::Label& button = w.colourButtons[All];
    SettingsNative().MouseDown(LeftButton, Centre(button));
    EXPECT_EQ(button.ForeColor(), 0x00FFFFFFu);
    SettingsNative().MouseUp(LeftButton, {2, 2});
    EXPECT_EQ(button.ForeColor(), NearBlackInk);
    ClickOn(w.swatches[2]);
    ClickOn(w.colourButtons[Fond]);
    ASSERT_EQ(w.window.BackColor(), Rgb(78, 0, 0));
    ExpectInk(w, 0x00FFFFFF);
}

// High contrast on when the window opens: every text and border in the system's text colour on its
// window colour, the glyph boxes on its button face and the description in its grey. The colours the
// colour bar gives while it is on are saved, and the colours on screen never are; when it goes, the
// window shows the user's colours again, those given meanwhile too.
TEST_F(ConfigInkTest, HighContrastPaintsTheWindowInTheSystemsColoursAndSavesTheUsers) {
    os.desktop.highContrast = fake::HighContrastWhite;
    const SystemColours& c = *os.desktop.highContrast;
    SettingsWindowProbe w = OpenSettled();
    EXPECT_EQ(w.window.BackColor(), c.window);
    ExpectInk(w, c.windowText, c.grayText);
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(w.glyphBoxes[i].BackColor(), c.buttonFace) << i;
        EXPECT_EQ(ChildOf(w.glyphBoxes[i]).ForeColor(), c.windowText) << i;
    }
    EXPECT_EQ(w.sideLine.BorderColor(), c.windowText);

    Glyph(3).Click();
    ClickOn(w.swatches[10]);
    ClickOn(w.colourButtons[Only]);
    EXPECT_EQ(ChildOf(w.glyphBoxes[3]).ForeColor(), c.windowText);
    EXPECT_EQ(File(), ColouredFile({{18, "1732070"}}));
    Glyph(2).Click();
    ClickOn(w.swatches[2]);
    ClickOn(w.colourButtons[Fond]);
    EXPECT_EQ(w.window.BackColor(), c.window);
    ExpectInk(w, c.windowText, c.grayText);
    EXPECT_EQ(File(), ColouredFile({{18, "1732070"}, {22, "78"}}));

    os.desktop.highContrast.reset();
    os.windows.ChangeSystemColours();
    EXPECT_EQ(w.window.BackColor(), Rgb(78, 0, 0));
    ExpectInk(w, 0x00FFFFFF);
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(w.glyphBoxes[i].BackColor(), 0x00111111u) << i;
        EXPECT_EQ(ChildOf(w.glyphBoxes[i]).ForeColor(), i == 3 ? 0x001A6DE6u : TileColour(i)) << i;
    }
    EXPECT_EQ(w.descriptionLine.ForeColor(), 0x00FFFFFFu);
    EXPECT_EQ(File(), ColouredFile({{18, "1732070"}, {22, "78"}}));
}

// Turned on while the window is open, it repaints at once, and a press shows in the highlight colour,
// the button's own colour left as it was for the day high contrast goes.
TEST_F(ConfigInkTest, HighContrastTurnedOnWhileOpenRepaintsAndShowsPressesInTheHighlight) {
    SettingsWindowProbe w = OpenSettled();
    const int writes = WritesSinceOpening();
    os.desktop.highContrast = fake::HighContrastBlack;
    os.windows.ChangeSystemColours();
    const SystemColours& c = *os.desktop.highContrast;
    EXPECT_EQ(w.window.BackColor(), c.window);
    ExpectInk(w, c.windowText, c.grayText);
    EXPECT_EQ(WritesSinceOpening(), writes);
    Glyph(2).Click();
    tav::Label& button = w.colourButtons[All];
    const Color own = button.BackColor();
    SettingsNative().MouseDown(LeftButton, Centre(button));
    EXPECT_EQ(button.ForeColor(), c.highlight);
    EXPECT_EQ(button.BackColor(), own);
    SettingsNative().MouseUp(LeftButton, {2, 2});
    EXPECT_EQ(button.ForeColor(), c.windowText);
}

// Field text the preview reads as its leading number, and what a target button then does with it.
struct FieldCase {
    const char* name;
    const char *r, *g, *b;
    Color preview;
    // Tells which of the next two members counts: `applied` is read only when this is true,
    // `refusedField` only when it is false. The zero in the other one is a filler.
    bool applies;
    Color applied;
    int refusedField;  // the field a refused click shows, with its text selected
};

class ConfigFieldTextTest : public ConfigColourTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ConfigFieldTextTest, NeverFailsTheWindow) {
    const FieldCase& c = GetParam();
    SettingsWindowProbe w = OpenSettled();
    EditColour(4, c.r, c.g, c.b);
    EXPECT_EQ(w.marker.BackColor(), c.preview);
    // With the editor closed too: a refused click opens it on the field at fault.
    ClickOn(w.colourButtons[Edit]);
    ASSERT_FALSE(w.rgbEditor.Visible());
    ClickOn(w.colourButtons[Only]);
    if (c.applies) {
        EXPECT_EQ(w.glyphBoxes[4].ForeColor(), c.applied);
        EXPECT_EQ(BarSettings.TileColor[4], static_cast<std::int32_t>(c.applied));
        EXPECT_FALSE(BarOpen());
        EXPECT_EQ(WritesSinceOpening(), 2);
        EXPECT_EQ(File(), ColouredFile({{19, std::to_string(c.applied)}}));
    } else {
        EXPECT_EQ(w.glyphBoxes[4].ForeColor(), TileColour(4));
        EXPECT_TRUE(BarOpen());
        EXPECT_TRUE(EditorOpen());
        EXPECT_EQ(w.colourButtons[Edit].Caption(), "-");
        fake::FakeChild& field = Field(c.refusedField);
        EXPECT_TRUE(field.Focused());
        EXPECT_EQ(field.SelectionStart(), 0);
        EXPECT_EQ(field.SelectionLength(), static_cast<int>(field.CurrentText().size()));
        EXPECT_EQ(WritesSinceOpening(), 1);
    }
}

// Whole numbers outside 0 to 255 are clamped and still applied: 300 and 70000 give 255, -5 gives
// 0. Halves round to the even neighbour, 12.5 to 12 and 13.5 to 14. Text that is not entirely a
// decimal number still previews, "12ab" as 12 and an empty field as 0, but the target button
// refuses it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigFieldTextTest,
    ::testing::Values(FieldCase{"RedAbove255", "300", "0", "0", 0x000000FF, true, 0x000000FF, 0},
                      FieldCase{"BeyondSixteenBits", "0", "70000", "0", 0x0000FF00, true, 0x0000FF00, 0},
                      FieldCase{"Negative", "-5", "10", "20", Rgb(0, 10, 20), true, Rgb(0, 10, 20), 0},
                      FieldCase{"HalfRoundsToEven", "12.5", "13.5", "7", Rgb(12, 14, 7), true, Rgb(12, 14, 7), 0},
                      FieldCase{"Blanks", " 7 ", "8", "9", Rgb(7, 8, 9), true, Rgb(7, 8, 9), 0},
                      FieldCase{"Empty", "1", "", "3", Rgb(1, 0, 3), false, 0, 1},
                      FieldCase{"Letters", "1", "2", "abc", Rgb(1, 2, 0), false, 0, 2},
                      FieldCase{"NumberThenLetters", "12ab", "2", "3", Rgb(12, 2, 3), false, 0, 0},
                      FieldCase{"HexadecimalReadsInThePreviewOnly", "&HFF", "0", "0", Rgb(255, 0, 0), false, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(ConfigColourTest, TheAppliedNumberIsReadInTheUsersLocale) {
    os.locale.decimalSeparator = ",";
    SettingsWindowProbe w = OpenSettled();
    EditColour(0, "10,6", "0", "0");
    // The preview's leading number stops at the comma; the applied one is read as the user writes it.
    EXPECT_EQ(w.marker.BackColor(), Rgb(10, 0, 0));
    ClickOn(w.colourButtons[Only]);
    EXPECT_EQ(w.glyphBoxes[0].ForeColor(), Rgb(11, 0, 0));
}

// A hand-edited colour beyond 0x00FFFFFF ends the window's load before that row, so it never reaches
// the fields; the rows the load did not fill are never saved over the file.
// A number in the file that is no colour stands for white, a tile's colour in a new installation.
TEST_F(ConfigColourTest, AColourBeyondTheRangeInTheFileOpensAsWhite) {
    SettingsWindowProbe w = OpenSettled(English, [](BarSettingsRecord& s) { s.TileColor[3] = 0x01000000; });
    Glyph(3).Click();
    EXPECT_EQ(Fields(), "255,255,255");
    ClickOn(w.swatches[9]);
    ClickOn(w.colourButtons[Only]);
    EXPECT_EQ(w.glyphBoxes[3].ForeColor(), 0x002B9C16u);
    EXPECT_FALSE(BarOpen());
    EXPECT_EQ(SplitLines(File())[17], "2858006");
}

TEST_F(ConfigColourTest, EnterCyclesTheFieldsWithTheirTextSelected) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(0).Click();
    ClickOn(w.colourButtons[Edit]);
    TypeFields("11", "222", "3");
    Field(0).Focus();
    for (const int next : {1, 2, 0, 1}) {
        const int from = (next + 2) % 3;
        Field(from).TypeChar(13);
        EXPECT_TRUE(Field(next).Focused()) << next;
        EXPECT_FALSE(Field(from).Focused()) << next;
        EXPECT_EQ(Field(next).SelectionStart(), 0);
        EXPECT_EQ(Field(next).SelectionLength(), static_cast<int>(Field(next).CurrentText().size()));
    }
    // The Enter is consumed and the other keys reach the field.
    EXPECT_EQ(Fields(), "11,222,3");
    Field(1).TypeChar('4');
    EXPECT_EQ(Field(1).CurrentText(), "4");
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigColourTest, CtrlPlusTogglesTheEditorFromTheGlyphBoxAndTheFields) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(3).Click();
    Glyph(3).PressKey(VkOemPlus, CtrlKey);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "-");
    EXPECT_TRUE(Field(0).Focused());
    EXPECT_EQ(Field(0).SelectionStart(), static_cast<int>(Field(0).CurrentText().size()));
    EXPECT_EQ(Field(0).SelectionLength(), 0);
    // Only Ctrl alone with the plus key counts.
    for (const int shift : {0, CtrlKey | ShiftKey, CtrlKey | AltKey}) {
        Field(2).PressKey(VkOemPlus, shift);
        EXPECT_TRUE(EditorOpen()) << shift;
    }
    Field(2).PressKey(VkOemPlus, CtrlKey);
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "+");
    EXPECT_TRUE(BarOpen());
    // The button does the same.
    ClickOn(w.colourButtons[Edit]);
    EXPECT_TRUE(EditorOpen());
    ClickOn(w.colourButtons[Edit]);
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigColourTest, CtrlPlusInAGlyphBoxWithoutAnOpenBarDoesNothing) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(1).PressKey(VkOemPlus, CtrlKey);
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_FALSE(BarOpen());
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "+");
    EXPECT_FALSE(Field(0).Focused());
    // After a bar was opened and closed again, too.
    Glyph(1).Click();
    Glyph(1).Click();
    Glyph(1).PressKey(VkOemPlus, CtrlKey);
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "+");
}

TEST_F(ConfigColourTest, ClosingTheBarOnItsRowDropsTheChoice) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(2).Click();
    ClickOn(w.swatches[15]);
    ClickOn(w.colourButtons[Edit]);
    Glyph(2).Click();
    EXPECT_FALSE(BarOpen());
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "+");
    ExpectGlyphColours(TileColour, Inside(CurrentBar()).glyphs[StartCharm].ForeColor());
    EXPECT_EQ(WritesSinceOpening(), 1);
    EXPECT_EQ(File(), ColouredFile());
    // Opened again, it starts from the row's own colour with the editor closed.
    Glyph(2).Click();
    EXPECT_EQ(Fields(), "50,34,18");
    EXPECT_EQ(w.marker.BackColor(), TileColour(2));
    EXPECT_FALSE(w.rgbEditor.Visible());
}

TEST_F(ConfigColourTest, AnotherRowsGlyphBoxMovesTheBarAndRefillsTheFields) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(1).Click();
    ClickOn(w.swatches[4]);
    ClickOn(w.colourButtons[Edit]);
    Glyph(4).Click();
    EXPECT_TRUE(BarOpen());
    EXPECT_EQ(w.colourRow, 4);
    EXPECT_EQ(w.palette.Top(), 4 * 840);
    EXPECT_EQ(w.marker.Top(), 1320 + 4 * 840);
    EXPECT_FALSE(w.rgbEditor.Visible());
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "+");
    EXPECT_EQ(Fields(), "52,36,20");
    EXPECT_EQ(w.marker.BackColor(), TileColour(4));
    EXPECT_TRUE(ChildOf(w.nameBoxes[1]).Visible());
    EXPECT_FALSE(ChildOf(w.nameBoxes[4]).Visible());
    EXPECT_EQ(WritesSinceOpening(), 1);
}

TEST_F(ConfigColourTest, TheButtonsDescribeThemselvesAndRestartTheLineOnlyBetweenButtons) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(0).Click();
    struct Step {
        int button;
        const char* caption;
        bool restarts;
    };
    const Step steps[] = {{All, "All folders", true},       {All, "All folders", false},
                          {Only, "This folder", true},      {All, "All folders", true},
                          {Fond, "Color settings", true},   {Edit, "Edit color", true},
                          {Edit, "Edit color", false},      {Start, "Windows logo", true}};
    for (const Step& step : steps) {
        os.timers.Advance(200);
        ASSERT_EQ(w.descriptionLine.Left(), 480);
        MoveOver(w.colourButtons[step.button]);
        EXPECT_EQ(w.descriptionLine.Caption(), step.caption) << step.button;
        EXPECT_EQ(w.descriptionLine.Left(), step.restarts ? 2400 : 480) << step.button;
        EXPECT_EQ(w.ShownDescription(), step.button + 8);
    }
}

TEST_F(ConfigColourTest, SpanishCaptionsAndDescriptions) {
    SettingsWindowProbe w = OpenSettled(Spanish);
    Glyph(0).Click();
    const char* captions[] = {"Todos", "Sólo", "Tema", "+", "Inicio"};
    const char* tips[] = {"Todas las carpetas", "Ésta carpeta", "Color de la configuración", "Editar color",
                          "Logo de Windows"};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(w.colourButtons[n].Caption(), captions[n]);
        MoveOver(w.colourButtons[n]);
        EXPECT_EQ(w.descriptionLine.Caption(), tips[n]);
    }
    ClickOn(w.colourButtons[Edit]);
    EXPECT_EQ(w.colourButtons[Edit].Caption(), "-");
}

TEST_F(ConfigColourTest, APressShowsEachButtonsOwnBackColourWithTextThatReadsOnIt) {
    SettingsWindowProbe w = OpenSettled();
    Glyph(0).Click();
    const Color pressed[] = {Rgb(47, 24, 1), Rgb(78, 0, 0), 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF};
    const Color text[] = {0x00FFFFFF, 0x00FFFFFF, 0, 0, 0};
    for (int n = 0; n < 5; ++n) {
        tav::Label& button = w.colourButtons[n];
        SettingsNative().MouseDown(LeftButton, Centre(button));
        EXPECT_EQ(button.Style(), BackStyle::Opaque) << n;
        EXPECT_EQ(button.ForeColor(), text[n]) << n;
        EXPECT_EQ(button.BackColor(), pressed[n]) << n;
        // Released outside the button: no click, nothing applied.
        SettingsNative().MouseUp(LeftButton, {2, 2});
        EXPECT_EQ(button.Style(), BackStyle::Transparent) << n;
        EXPECT_EQ(button.ForeColor(), 0x00FFFFFFu) << n;
    }
    EXPECT_EQ(WritesSinceOpening(), 1);
}

}  // namespace
}  // namespace tav
