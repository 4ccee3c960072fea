// The tile rows: what arms the saving of each kind of box, the bar following names and glyphs, the
// folder placeholder, the glyph keys with "&", the glyph list's copy and the rows' controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

enum class Box { Name, Folder, Glyph };
enum class Arm { Nothing, ClickName, ClickFolder, LeftPressGlyph, RightPressGlyph };

struct ArmingCase {
    const char* name;
    Arm arm;      // done on row 0
    Box edited;   // on row 3
    bool saves;
};

class ConfigArmingTest : public ConfigTest, public ::testing::WithParamInterface<ArmingCase> {
protected:
    TextBox& BoxOf(SettingsWindowProbe& w, Box box, int row) {
        switch (box) {
            case Box::Name: return w.nameBoxes[row];
            case Box::Folder: return w.folderBoxes[row];
            case Box::Glyph: break;
        }
        return w.glyphBoxes[row];
    }
};

TEST_P(ConfigArmingTest, AChangeSavesAndReachesTheBarOnlyOnceItsKindWasArmed) {
    const ArmingCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    switch (c.arm) {
        case Arm::Nothing: break;
        case Arm::ClickName: ChildOf(w.nameBoxes[0]).Click(); break;
        case Arm::ClickFolder: ChildOf(w.folderBoxes[0]).Click(); break;
        case Arm::LeftPressGlyph: ChildOf(w.glyphBoxes[0]).MouseDown(LeftButton); break;
        case Arm::RightPressGlyph: ChildOf(w.glyphBoxes[0]).MouseDown(RightButton); break;
    }
    ASSERT_EQ(WritesSinceOpening(), 1);
    const std::string typed = c.edited == Box::Glyph ? "K" : c.edited == Box::Name ? "Fotos" : "D:\\Fotos";
    const std::string barName = Inside(CurrentBar()).captions[3].Caption();
    const std::string barGlyph = Inside(CurrentBar()).glyphs[3].Caption();
    ChildOf(BoxOf(w, c.edited, 3)).Type(typed);
    EXPECT_EQ(BoxOf(w, c.edited, 3).Text(), typed);
    const int line = c.edited == Box::Glyph ? 27 : c.edited == Box::Name ? 4 : 11;
    if (c.saves) {
        EXPECT_GT(WritesSinceOpening(), 1);
        EXPECT_EQ(File(), FileWith(RightBar, {{line, typed}}));
        const std::string stored = c.edited == Box::Name     ? BarSettings.TileName[3]
                                   : c.edited == Box::Folder ? BarSettings.TileFolder[3]
                                                             : BarSettings.TileGlyph[3];
        EXPECT_EQ(stored, typed);
    } else {
        EXPECT_EQ(WritesSinceOpening(), 1);
        EXPECT_EQ(File(), FileWith(RightBar));
    }
    const bool nameShown = c.saves && c.edited == Box::Name;
    const bool glyphShown = c.saves && c.edited == Box::Glyph;
    EXPECT_EQ(Inside(CurrentBar()).captions[3].Caption(), nameShown ? typed : barName);
    EXPECT_EQ(Inside(CurrentBar()).glyphs[3].Caption(), glyphShown ? typed : barGlyph);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigArmingTest,
    ::testing::Values(ArmingCase{"NameUnarmed", Arm::Nothing, Box::Name, false},
                      ArmingCase{"NameArmedInAnotherRow", Arm::ClickName, Box::Name, true},
                      ArmingCase{"NameNotArmedByAFolderClick", Arm::ClickFolder, Box::Name, false},
                      ArmingCase{"NameNotArmedByAGlyphPress", Arm::LeftPressGlyph, Box::Name, false},
                      ArmingCase{"FolderUnarmed", Arm::Nothing, Box::Folder, false},
                      ArmingCase{"FolderArmedInAnotherRow", Arm::ClickFolder, Box::Folder, true},
                      ArmingCase{"FolderNotArmedByANameClick", Arm::ClickName, Box::Folder, false},
                      ArmingCase{"GlyphUnarmed", Arm::Nothing, Box::Glyph, false},
                      ArmingCase{"GlyphArmedByALeftPress", Arm::LeftPressGlyph, Box::Glyph, true},
                      ArmingCase{"GlyphArmedByARightPress", Arm::RightPressGlyph, Box::Glyph, true},
                      ArmingCase{"GlyphNotArmedByANameClick", Arm::ClickName, Box::Glyph, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, AnUnarmedNameChangeIsStoredByTheNextSaveFromElsewhere) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ChildOf(w.nameBoxes[2]).Type("Fotos");
    ASSERT_EQ(WritesSinceOpening(), 1);
    ClickOn(w.optionButtons[ClockOption]);
    EXPECT_EQ(BarSettings.TileName[2], "Fotos");
    EXPECT_EQ(File(), FileWith(RightBar, {{3, "Fotos"}, {34, "1"}}));
}

TEST_F(ConfigTest, FillingTheRowsAtLoadSavesNothingThroughTheRows) {
    Open(RightBar, English, [](BarSettingsRecord& s) { s.TileGlyph[1] = "&&"; });
    EXPECT_EQ(WritesSinceOpening(), 1);
    EXPECT_EQ(File(), FileWith(RightBar, {{25, "&&"}}));
    EXPECT_EQ(Inside(Settings()).glyphBoxes[1].Text(), "&&");
}

struct PlaceholderCase {
    const char* name;
    const char* folder;
    const char* whileFocused;
};

class ConfigPlaceholderTest : public ConfigTest, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(ConfigPlaceholderTest, TheDriveCIsEmptiedWhileEditedAndComesBackWhenLeftEmpty) {
    const PlaceholderCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar, English, [&](BarSettingsRecord& s) { s.TileFolder[2] = c.folder; });
    Settle();
    ChildOf(w.folderBoxes[0]).Click();  // arms the folders
    const int writes = WritesSinceOpening();
    ChildOf(w.folderBoxes[2]).Focus();
    EXPECT_EQ(w.folderBoxes[2].Text(), c.whileFocused);
    const bool emptied = std::string(c.whileFocused).empty();
    EXPECT_EQ(WritesSinceOpening(), writes + (emptied ? 1 : 0));
    ChildOf(w.nameBoxes[2]).Focus();
    EXPECT_EQ(w.folderBoxes[2].Text(), emptied ? "C:\\" : c.folder);
    EXPECT_EQ(BarSettings.TileFolder[2], emptied ? "C:\\" : c.folder);
    EXPECT_EQ(File(), FileWith(RightBar, {{10, emptied ? "C:\\" : c.folder}}));
}

INSTANTIATE_TEST_SUITE_P(Rows, ConfigPlaceholderTest,
                         ::testing::Values(PlaceholderCase{"DriveRoot", "C:\\", ""},
                                           PlaceholderCase{"DriveOnly", "C:", ""},
                                           PlaceholderCase{"LowerCaseKept", "c:\\", "c:\\"},
                                           PlaceholderCase{"OtherDriveKept", "D:\\", "D:\\"},
                                           PlaceholderCase{"FolderKept", "C:\\Data", "C:\\Data"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, AFolderLeftEmptyBecomesTheDriveC) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ChildOf(w.folderBoxes[4]).Click();
    ChildOf(w.folderBoxes[4]).Type("");
    ChildOf(w.folderBoxes[4]).TypeChar(8);
    ASSERT_EQ(w.folderBoxes[4].Text(), "");
    ChildOf(w.nameBoxes[4]).Focus();
    EXPECT_EQ(w.folderBoxes[4].Text(), "C:\\");
    EXPECT_EQ(BarSettings.TileFolder[4], "C:\\");
}

struct GlyphKeyCase {
    const char* name;
    int code;          // the character typed into row 2's glyph box, which holds "Ì"; a code point
    const char* glyph; // the box afterwards
    bool swallowed;    // the box itself does not see the key
};

class ConfigGlyphKeyTest : public ConfigTest, public ::testing::WithParamInterface<GlyphKeyCase> {};

TEST_P(ConfigGlyphKeyTest, AKeyReplacesTheGlyphAndControlCharactersAreNeverStored) {
    const GlyphKeyCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ASSERT_EQ(w.glyphBoxes[2].Text(), "Ì");
    fake::FakeChild& box = ChildOf(w.glyphBoxes[2]);
    box.MouseDown(LeftButton);  // arms the glyphs
    EXPECT_EQ(box.Events().OnChar(c.code), c.swallowed);
    EXPECT_EQ(w.glyphBoxes[2].Text(), c.glyph);
    const bool changed = std::string(c.glyph) != "Ì";
    EXPECT_EQ(WritesSinceOpening(), changed ? 2 : 1);
    EXPECT_EQ(BarSettings.TileGlyph[2], changed ? c.glyph : "Ì");
    EXPECT_EQ(File(), FileWith(RightBar, {{26, c.glyph}}));
    EXPECT_EQ(Inside(CurrentBar()).glyphs[2].Caption(), changed ? c.glyph : "Ì");
    if (changed) { EXPECT_EQ(box.SelectionStart(), 1); }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ConfigGlyphKeyTest,
    ::testing::Values(GlyphKeyCase{"Letter", 'K', "K", true},
                      GlyphKeyCase{"ByteOfTheCodePage", 0xE0, "à", true},
                      GlyphKeyCase{"EuroSign", 0x20AC, "€", true},
                      GlyphKeyCase{"AmpersandDoubled", '&', "&&", true},
                      GlyphKeyCase{"CtrlZNotStored", 26, "Ì", true},
                      GlyphKeyCase{"CtrlJNotStored", 10, "Ì", true},
                      GlyphKeyCase{"TabNotStored", 9, "Ì", true},
                      GlyphKeyCase{"EscapeNotStored", 27, "Ì", true},
                      GlyphKeyCase{"EnterConsumed", 13, "Ì", true},
                      GlyphKeyCase{"BackspaceToTheBox", 8, "Ì", false},
                      GlyphKeyCase{"CopyToTheBox", 3, "Ì", false},
                      GlyphKeyCase{"PasteToTheBox", 22, "Ì", false},
                      GlyphKeyCase{"CutToTheBox", 24, "Ì", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, BackspaceAfterARightPressEmptiesTheGlyphEverywhere) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    fake::FakeChild& box = ChildOf(w.glyphBoxes[5]);
    box.MouseDown(RightButton);
    EXPECT_EQ(box.SelectionStart(), 0);
    EXPECT_EQ(box.SelectionLength(), 1);
    box.TypeChar(8);
    EXPECT_EQ(w.glyphBoxes[5].Text(), "");
    EXPECT_EQ(BarSettings.TileGlyph[5], "");
    EXPECT_EQ(Inside(CurrentBar()).glyphs[5].Caption(), "");
    EXPECT_EQ(File(), FileWith(RightBar, {{29, ""}}));
}

TEST_F(ConfigTest, AnAmpersandPastedIntoAGlyphBoxIsDoubledAndSavedOnce) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    fake::FakeChild& box = ChildOf(w.glyphBoxes[1]);
    box.MouseDown(RightButton);
    box.Paste("&");
    EXPECT_EQ(w.glyphBoxes[1].Text(), "&&");
    EXPECT_EQ(WritesSinceOpening(), 2);
    EXPECT_EQ(BarSettings.TileGlyph[1], "&&");
    EXPECT_EQ(Inside(CurrentBar()).glyphs[1].Caption(), "&&");
    // The file holds "&&" for the reader, which shows one ampersand.
    EXPECT_EQ(File(), FileWith(RightBar, {{25, "&&"}}));
}

TEST_F(ConfigTest, TheGlyphListCopiesOneCharacterAsText) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[IconsOption]);
    const int writes = WritesSinceOpening();
    for (const int code : {65, 0xCC, 0x80}) {
        ChildOf(w.iconList).Choose(code - 33);
        ChildOf(w.iconList).DoubleClick();
    }
    EXPECT_EQ(os.clipboard.writes, (std::vector<std::string>{"A", "Ì", "€"}));
    EXPECT_EQ(WritesSinceOpening(), writes);
    EXPECT_TRUE(ChildOf(w.iconList).Visible());
}

TEST_F(ConfigTest, AClipboardHeldByAnotherProgramIsNoFailure) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[IconsOption]);
    os.clipboard.setTextResult = false;
    os.clipboard.text = "kept";
    ChildOf(w.iconList).Choose(65 - 33);
    ChildOf(w.iconList).DoubleClick();
    EXPECT_EQ(os.clipboard.writes.size(), 1u);
    EXPECT_EQ(os.clipboard.text, "kept");
    EXPECT_TRUE(os.dialogs.messages.empty());
    EXPECT_NE(app.Settings(), nullptr);
}

TEST_F(ConfigTest, TheCloseButtonClosesTheGlyphListWithItsPressLook) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[IconsOption]);
    ASSERT_TRUE(w.closeFrame.Visible());
    SettingsNative().MouseDown(LeftButton, Centre(w.closeButton));
    EXPECT_EQ(w.closeButton.Style(), BackStyle::Opaque);
    EXPECT_EQ(w.closeButton.ForeColor(), 0x00000000u);
    SettingsNative().MouseUp(LeftButton, Centre(w.closeButton));
    EXPECT_EQ(w.closeButton.Style(), BackStyle::Transparent);
    EXPECT_EQ(w.closeButton.ForeColor(), 0x00FFFFFFu);
    EXPECT_FALSE(w.iconList.Visible());
    EXPECT_FALSE(w.closeFrame.Visible());
}

// The close button stands in a white border of its own size, as the other buttons of the window do.
TEST_F(ConfigTest, TheCloseButtonHasAWhiteBorderOfItsSize) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    ClickOn(w.optionButtons[IconsOption]);
    const PointTw at = w.closeButton.FormPosition();
    const RectPx button = DefaultScale.PxRect(at.x, at.y, 375, 375);
    ASSERT_EQ(w.closeButton.Width(), 375);
    ASSERT_EQ(w.closeButton.Height(), 375);
    const fake::RecordingCanvas canvas = SettingsNative().Paint();
    const auto& calls = canvas.Calls();
    const bool bordered = std::any_of(calls.begin(), calls.end(), [&](const fake::DrawCall& call) {
        return call.kind == fake::DrawCall::Kind::Rectangle && call.rect == button && call.color == 0x00FFFFFFu &&
               !call.filled;
    });
    EXPECT_TRUE(bordered);
}

struct RowPlace {
    const char* name;
    std::function<const Control&(SettingsWindowProbe&, int)> control;
    int left, top, width, height;  // twips from the row's origin
};

class ConfigRowPlaceTest : public ConfigTest, public ::testing::WithParamInterface<RowPlace> {};

TEST_P(ConfigRowPlaceTest, EachRowHoldsItsControlsAtTheirPlaces) {
    const RowPlace& c = GetParam();
    SettingsWindowProbe w = Open(RightBar);
    for (int i = 0; i < TileCount; ++i) {
        const Control& control = c.control(w, i);
        EXPECT_EQ(&control.Parent(), static_cast<Container*>(&w.rowsFrame));
        EXPECT_EQ(control.Left(), c.left) << i;
        EXPECT_EQ(control.Top(), c.top + 840 * i) << i;
        EXPECT_EQ(control.Width(), c.width) << i;
        EXPECT_EQ(control.Height(), c.height) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigRowPlaceTest,
    ::testing::Values(
        RowPlace{"GlyphBox", [](SettingsWindowProbe& w, int i) -> const Control& { return w.glyphBoxes[i]; }, 10, 10,
                 345, 345},
        RowPlace{"NameBox", [](SettingsWindowProbe& w, int i) -> const Control& { return w.nameBoxes[i]; }, 420, 10,
                 2825, 345},
        RowPlace{"CheckBox", [](SettingsWindowProbe& w, int i) -> const Control& { return w.swapBoxes[i]; }, 3330, 60,
                 255, 255},
        RowPlace{"BackupButton", [](SettingsWindowProbe& w, int i) -> const Control& { return w.backupButtons[i]; },
                 3600, 0, 375, 375},
        RowPlace{"FolderBox", [](SettingsWindowProbe& w, int i) -> const Control& { return w.folderBoxes[i]; }, 70,
                 370, 3890, 345}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, TheGlyphBoxesShowTheGlyphInItsColourOnDarkGrey) {
    SettingsWindowProbe w = Open(RightBar, English, [](BarSettingsRecord& s) {
        s.IconFontIndex = 1;
        s.TileColor[3] = 0x0000FF;
    });
    fake::FakeChild& glyph = ChildOf(w.glyphBoxes[3]);
    EXPECT_EQ(glyph.BackColor(), 0x00111111u);
    EXPECT_EQ(glyph.ForeColor(), 0x000000FFu);
    EXPECT_EQ(glyph.Alignment(), TextAlign::Center);
    EXPECT_EQ(glyph.Font().face, "Wingdings");
    EXPECT_EQ(glyph.Font().points, 12.75);
    EXPECT_EQ(ChildOf(w.folderBoxes[3]).Font().face, "Segoe UI");
    EXPECT_EQ(ChildOf(w.folderBoxes[3]).Font().points, 12.75);
    EXPECT_EQ(w.iconList.Font().points, 27.75);
}

TEST_F(ConfigTest, TheRowsTakeDropsAndShowTheirTips) {
    SettingsWindowProbe w = Open(RightBar);
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(ChildOf(w.glyphBoxes[i]).ToolTip(), " Symbol " + std::to_string(i + 1) + ". ");
        EXPECT_TRUE(ChildOf(w.nameBoxes[i]).AcceptsFiles());
        EXPECT_TRUE(ChildOf(w.folderBoxes[i]).AcceptsFiles());
        EXPECT_FALSE(ChildOf(w.glyphBoxes[i]).AcceptsFiles());
        EXPECT_EQ(ChildOf(w.nameBoxes[i]).Limit(), i == 0 ? 14 : 12);
        EXPECT_EQ(ChildOf(w.glyphBoxes[i]).Limit(), 1);
        EXPECT_EQ(ChildOf(w.folderBoxes[i]).Limit(), 0);
    }
    EXPECT_EQ(w.closeButton.ToolTipText(), " Close the list. ");
}

}  // namespace
}  // namespace tav
