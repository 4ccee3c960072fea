// The settings window from the keyboard: the whole Tab order both ways and round, the boxes entered
// from it, Enter and Space on each kind of drawn element, Escape in each state, the power buttons'
// question with both answers, the focus mark and the drawn elements' names and places.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ConfigTestFixture.h"
#include "platform/Input.h"

namespace tav {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Request = fake::FakePower::Request;

// The table cases by their names.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ConfigKeysTest : public ConfigTest {
public:
    using ConfigTest::ChildOf;

    SettingsWindowProbe OpenSettled(Interface language = English,
                                    const std::function<void(BarSettingsRecord&)>& edit = {}) {
        SettingsWindowProbe w = Open(RightBar, language, edit);
        Settle();
        return w;
    }

    // A key goes down where the keyboard is: in the system control that has the focus, else in the
    // window itself.
    void Press(int key, int shift = 0) {
        if (NativeControl* focused = Settings().FocusedControl()) {
            ChildOf(*focused).PressKey(key, shift);
        } else {
            SettingsNative().Key(key, shift);
        }
    }

    // What has the focus: a system control by its kind and row, a drawn element by its name.
    std::string Focus() {
        SettingsWindowProbe w = Inside(Settings());
        const NativeControl* box = w.window.FocusedControl();
        for (int i = 0; i < TileCount; ++i) {
            if (box == &w.glyphBoxes[i]) return "glyph " + std::to_string(i);
            if (box == &w.nameBoxes[i]) return "name " + std::to_string(i);
            if (box == &w.swapBoxes[i]) return "check " + std::to_string(i);
            if (box == &w.folderBoxes[i]) return "folder " + std::to_string(i);
        }
        for (int j = 0; j < 3; ++j) {
            if (box == &w.rgbFields[j]) return "rgb " + std::to_string(j);
        }
        if (box == &w.fontList) return "font list";
        if (box == &w.typedFontBox) return "font box";
        if (box == &w.iconList) return "glyph list";
        if (box) return "another box";
        if (const std::optional<int> drawn = w.FocusedDrawnElement()) return w.DrawnElementName(*drawn);
        return "nothing";
    }

    // The focus after each of `count` presses of Tab (Shift+Tab with `shift`).
    std::vector<std::string> Walk(int count, int shift = 0) {
        std::vector<std::string> seen;
        for (int n = 0; n < count; ++n) {
            Press(VkTab, shift);
            seen.push_back(Focus());
        }
        return seen;
    }

    void TabTo(const std::string& target) {
        for (int n = 0; n < 80 && Focus() != target; ++n) Press(VkTab);
        ASSERT_EQ(Focus(), target);
    }

    // The five rows the defaults show, each glyph, name, check box, backup button and folder.
    static std::vector<std::string> DefaultOrder() {
        std::vector<std::string> order;
        for (int i = 0; i < 5; ++i) {
            const std::string row = std::to_string(i);
            for (const std::string& stop : {"glyph " + row, "name " + row, "check " + row,
                                            std::string("R: Back up the settings here"), "folder " + row}) {
                order.push_back(stop);
            }
        }
        for (const char* stop : {"Icons", "Font", "Opening mode: Click", "Clock format: /12", "Number of elements: 5, -",
                                 "Number of elements: 5, +", "Side of the bar: Right", "Opening speed: 0.3 secs, -",
                                 "Opening speed: 0.3 secs, +", "Start with Windows: No", "Shut down: Turn off computer",
                                 "Restart: Restart computer"}) {
            order.emplace_back(stop);
        }
        return order;
    }
};

TEST_F(ConfigKeysTest, TabGoesRoundEveryBoxAndDrawnElementInReadingOrder) {
    OpenSettled();
    ASSERT_EQ(Focus(), "nothing");
    std::vector<std::string> expected = DefaultOrder();
    expected.push_back("glyph 0");  // and round again
    EXPECT_THAT(Walk(static_cast<int>(expected.size())), ElementsAreArray(expected));
}

TEST_F(ConfigKeysTest, ShiftTabGoesTheOtherWayFromTheLast) {
    OpenSettled();
    std::vector<std::string> expected = DefaultOrder();
    std::reverse(expected.begin(), expected.end());
    expected.push_back("Restart: Restart computer");
    EXPECT_THAT(Walk(static_cast<int>(expected.size()), ShiftKey), ElementsAreArray(expected));
}

TEST_F(ConfigKeysTest, TabLeavesANameBoxAndWhatIsTypedNextGoesToTheNextBox) {
    SettingsWindowProbe w = OpenSettled();
    ChildOf(w.nameBoxes[0]).Click();
    ChildOf(w.nameBoxes[0]).Type("Ab");
    Press(VkTab);
    EXPECT_EQ(Focus(), "check 0");
    Press(VkTab);
    Press(VkTab);
    ASSERT_EQ(Focus(), "folder 0");
    // Entered from the keyboard, the box is the user's: its text is selected and typing replaces it
    // and saves it, as after a click.
    ChildOf(w.folderBoxes[0]).TypeChar('T');
    EXPECT_EQ(w.nameBoxes[0].Text(), "Ab");
    EXPECT_EQ(File(), FileWith(RightBar, {{1, "Ab"}, {8, "T"}}));
}

TEST_F(ConfigKeysTest, AKeyThatIsNeitherTabNorEscapeStaysWithTheBox) {
    SettingsWindowProbe w = OpenSettled();
    ChildOf(w.nameBoxes[2]).Click();
    ChildOf(w.nameBoxes[2]).PressKey(VkTab, CtrlKey);
    ChildOf(w.nameBoxes[2]).PressKey(VkReturn);
    EXPECT_EQ(Focus(), "name 2");
    EXPECT_NE(app.Settings(), nullptr);
}

TEST_F(ConfigKeysTest, HiddenCoveredAndDisabledElementsAreLeftOut) {
    SettingsWindowProbe w = OpenSettled(English, [](BarSettingsRecord& s) { s.ElementCount = 0; });
    // One row; the colour bar over it takes the row's name line and folder line.
    ChildOf(w.glyphBoxes[0]).TypeChar(EnterChar);
    std::vector<std::string> expected{"glyph 0"};
    for (int k = 0; k < 20; ++k) expected.push_back(w.DrawnElementName(k));
    for (const char* button : {"+: Edit color", "Only: This folder", "All: All folders", "Start: Windows logo",
                               "Fond: Color settings", "Icons"}) {
        expected.emplace_back(button);
    }
    EXPECT_EQ(expected[1], "R 255, G 255, B 255");
    EXPECT_EQ(expected[11], "R 230, G 109, B 26");
    EXPECT_THAT(Walk(static_cast<int>(expected.size())), ElementsAreArray(expected));
    // The RGB editor's fields come in place of the palette.
    for (int n = 0; n < 5; ++n) Press(VkTab, ShiftKey);
    ASSERT_EQ(Focus(), "+: Edit color");
    Press(VkSpace);
    EXPECT_EQ(Focus(), "rgb 0");
    EXPECT_THAT(Walk(4), ElementsAre("rgb 1", "rgb 2", "-: Edit color", "Only: This folder"));
}

TEST_F(ConfigKeysTest, TheCountButtonsAreLeftOutOnASmallScreen) {
    os.desktop.SetScreenSize({Wpx, 600});
    SettingsWindowProbe w = OpenSettled();
    TabTo("Clock format: /12");
    Press(VkTab);
    EXPECT_EQ(Focus(), "Side of the bar: Right");
    EXPECT_FALSE(w.optionButtons[CountDown].Enabled());
}

TEST_F(ConfigKeysTest, EnterAndSpaceActOnAnOptionAsAClickDoes) {
    SettingsWindowProbe w = OpenSettled();
    TabTo("Opening mode: Click");
    Press(VkReturn);
    EXPECT_EQ(Focus(), "Opening mode: Move cursor");
    EXPECT_EQ(BarSettings.OpenMode, 0);
    TabTo("Number of elements: 5, +");
    Press(VkSpace);
    EXPECT_EQ(Focus(), "Number of elements: 6, +");
    EXPECT_TRUE(w.nameBoxes[5].Shown());
    EXPECT_EQ(File(), FileWith(RightBar, {{31, "5"}, {32, "0"}}));
    // A shifted key is no press of the button.
    Press(VkSpace, ShiftKey);
    EXPECT_EQ(BarSettings.ElementCount, 5);
}

TEST_F(ConfigKeysTest, TheIconsAndFontButtonsTakeTheFocusIntoWhatTheyOpenAndTheCloseButtonBack) {
    SettingsWindowProbe w = OpenSettled();
    TabTo("Icons");
    Press(VkReturn);
    EXPECT_TRUE(w.iconList.Visible());
    EXPECT_EQ(Focus(), "glyph list");
    Press(VkTab);
    EXPECT_EQ(Focus(), "x: Close");
    Press(VkSpace);
    EXPECT_FALSE(w.iconList.Visible());
    EXPECT_EQ(Focus(), "Icons");
    Press(VkTab);
    Press(VkReturn);
    EXPECT_TRUE(w.fontList.Visible());
    EXPECT_EQ(Focus(), "font list");
}

TEST_F(ConfigKeysTest, AColourChosenFromTheKeyboardIsAppliedAndTheFocusGoesBackToTheGlyphBox) {
    SettingsWindowProbe w = OpenSettled();
    TabTo("glyph 2");
    ChildOf(w.glyphBoxes[2]).TypeChar(EnterChar);
    TabTo("R 230, G 109, B 26");
    Press(VkSpace);
    EXPECT_EQ(ChildOf(w.rgbFields[0]).CurrentText(), "230");
    TabTo("Only: This folder");
    Press(VkReturn);
    EXPECT_FALSE(w.palette.Visible());
    EXPECT_EQ(Focus(), "glyph 2");
    EXPECT_EQ(BarSettings.TileColor[2], 0x001A6DE6);
}

TEST_F(ConfigKeysTest, TheBackupButtonWritesItsRowsCopyOnEnter) {
    OpenSettled();
    os.files.MakeFolder("C:\\Tiles\\0");
    TabTo("check 0");
    Press(VkTab);
    Press(VkReturn);
    EXPECT_EQ(os.files.ReadFile("C:\\Tiles\\0\\Tavolin3.txt"), File());
}

struct EscapeCase {
    const char* name;
    std::function<void(ConfigKeysTest&, SettingsWindowProbe&)> arrange;
    bool windowCloses;
    std::function<bool(SettingsWindowProbe&)> closed;  // the pop-up is gone
    const char* focusAfter;
};

class ConfigEscapeTest : public ConfigKeysTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(ConfigEscapeTest, ClosesTheOpenPopupElseTheWindow) {
    const EscapeCase& c = GetParam();
    SettingsWindowProbe w = OpenSettled(English, [&](BarSettingsRecord& s) {
        if (std::string(c.name) == "TypedFontBox") s.IconFontIndex = 4;
    });
    c.arrange(*this, w);
    const int loads = os.windows.CreatedCount();
    Press(VkEscape);
    os.timers.Advance(10);
    if (c.windowCloses) {
        EXPECT_EQ(app.Settings(), nullptr);
        // As a click beside it: the bar is loaded anew.
        EXPECT_GT(os.windows.CreatedCount(), loads);
        return;
    }
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_TRUE(c.closed(w));
    EXPECT_EQ(Focus(), c.focusAfter);
}

INSTANTIATE_TEST_SUITE_P(
    States, ConfigEscapeTest,
    ::testing::Values(
        EscapeCase{"NothingOpen", [](ConfigKeysTest&, SettingsWindowProbe&) {}, true, {}, ""},
        EscapeCase{"NothingOpenFocusInABox",
                   [](ConfigKeysTest& t, SettingsWindowProbe& w) { t.ChildOf(w.nameBoxes[1]).Click(); }, true, {}, ""},
        EscapeCase{"ColourBarWithTheFocus",
                   [](ConfigKeysTest& t, SettingsWindowProbe& w) {
                       t.ChildOf(w.glyphBoxes[3]).Click();
                       t.Press(VkTab);
                   },
                   false, [](SettingsWindowProbe& w) { return !w.palette.Visible() && !w.buttonStrip.Visible(); },
                   "glyph 3"},
        EscapeCase{"ColourBarFocusElsewhere",
                   [](ConfigKeysTest& t, SettingsWindowProbe& w) {
                       t.ChildOf(w.glyphBoxes[3]).Click();
                       t.ChildOf(w.nameBoxes[0]).Click();
                   },
                   false, [](SettingsWindowProbe& w) { return !w.palette.Visible(); }, "name 0"},
        EscapeCase{"RgbEditor",
                   [](ConfigKeysTest& t, SettingsWindowProbe& w) {
                       t.ChildOf(w.glyphBoxes[1]).Click();
                       t.ChildOf(w.glyphBoxes[1]).PressKey(VkOemPlus, CtrlKey);
                   },
                   false, [](SettingsWindowProbe& w) { return !w.palette.Visible() && !w.rgbEditor.Visible(); },
                   "glyph 1"},
        EscapeCase{"GlyphList",
                   [](ConfigKeysTest& t, SettingsWindowProbe&) {
                       t.TabTo("Icons");
                       t.Press(VkReturn);
                   },
                   false, [](SettingsWindowProbe& w) { return !w.iconList.Visible() && !w.closeFrame.Visible(); },
                   "Icons"},
        EscapeCase{"FontList",
                   [](ConfigKeysTest& t, SettingsWindowProbe&) {
                       t.TabTo("Font");
                       t.Press(VkSpace);
                   },
                   false, [](SettingsWindowProbe& w) { return !w.fontList.Visible() && !w.closeFrame.Visible(); },
                   "Font"},
        EscapeCase{"TypedFontBox",
                   [](ConfigKeysTest& t, SettingsWindowProbe& w) { t.ChildOf(w.typedFontBox).Click(); }, false,
                   [](SettingsWindowProbe& w) { return !w.typedFontFrame.Visible() && !w.closeFrame.Visible(); },
                   "Font"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PowerKeyCase {
    const char* name;
    Interface language;
    int index;
    int key;
    const char* question;
    Request request;
};

class ConfigPowerKeyTest : public ConfigKeysTest, public ::testing::WithParamInterface<PowerKeyCase> {};

TEST_P(ConfigPowerKeyTest, AsksFirstAndActsOnlyOnYes) {
    const PowerKeyCase& c = GetParam();
    SettingsWindowProbe w = OpenSettled(c.language);
    w.FocusDrawnElement(w.DrawnElementCount() - 2 + c.index);
    os.dialogs.answer = false;
    Press(c.key);
    ASSERT_EQ(os.dialogs.questions.size(), 1u);
    EXPECT_EQ(os.dialogs.questions[0].text, c.question);
    EXPECT_EQ(os.dialogs.questions[0].title, "Tavolin");
    EXPECT_EQ(os.dialogs.questions[0].owner, &w.window.Native());
    EXPECT_TRUE(os.power.requests.empty());
    EXPECT_TRUE(os.process.exitCodes.empty());
    EXPECT_NE(app.Settings(), nullptr);
    os.dialogs.answer = true;
    Press(c.key);
    EXPECT_THAT(os.power.requests, ElementsAre(c.request, Request::Command));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ConfigPowerKeyTest,
    ::testing::Values(PowerKeyCase{"ShutDownEnglish", English, 0, VkReturn, "Shut down now?", Request::ShutDown},
                      PowerKeyCase{"ShutDownSpanish", Spanish, 0, VkSpace, "¿Apagar ahora?", Request::ShutDown},
                      PowerKeyCase{"RestartEnglish", English, 1, VkSpace, "Restart now?", Request::Restart},
                      PowerKeyCase{"RestartSpanish", Spanish, 1, VkReturn, "¿Reiniciar ahora?", Request::Restart}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigKeysTest, APowerButtonTabbedOverAsksNothing) {
    OpenSettled();
    Walk(static_cast<int>(DefaultOrder().size()) + 1);
    EXPECT_TRUE(os.dialogs.questions.empty());
    EXPECT_TRUE(os.power.requests.empty());
}

// The mark: the inverting frame inside the focused element, none while a box has the keyboard.
std::vector<fake::DrawCall> Marks(const fake::RecordingCanvas& canvas) {
    std::vector<fake::DrawCall> marks;
    for (const fake::DrawCall& call : canvas.Calls()) {
        if (call.kind == fake::DrawCall::Kind::Rectangle && call.rop == Rop2::MaskPenNot) marks.push_back(call);
    }
    return marks;
}

TEST_F(ConfigKeysTest, TheFocusedDrawnElementShowsAMarkInsideItsBorder) {
    SettingsWindowProbe w = OpenSettled();
    EXPECT_TRUE(Marks(SettingsNative().Paint()).empty());
    TabTo("Side of the bar: Right");
    const int index = *w.FocusedDrawnElement();
    const RectPx r = w.DrawnElementRect(index);
    const PointTw at = w.optionButtons[SideOption].FormPosition();
    EXPECT_EQ(r, DefaultScale.PxRect(at.x, at.y, 1935, 375));
    const std::vector<fake::DrawCall> marks = Marks(SettingsNative().Paint());
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].rect, (RectPx{r.left + 2, r.top + 2, r.width - 4, r.height - 4}));
    EXPECT_EQ(marks[1].rect, (RectPx{r.left + 3, r.top + 3, r.width - 6, r.height - 6}));
    EXPECT_EQ(marks[0].color, 0x00FFFFFFu);
    ChildOf(w.nameBoxes[0]).Click();
    EXPECT_TRUE(Marks(SettingsNative().Paint()).empty());
    EXPECT_EQ(w.FocusedDrawnElement(), std::nullopt);
}

// In high contrast the mark is a frame of the system's text colour, drawn as it is rather than inverted.
TEST_F(ConfigKeysTest, InHighContrastTheMarkIsAFrameOfTheSystemsTextColour) {
    os.desktop.highContrast = fake::HighContrastWhite;
    SettingsWindowProbe w = OpenSettled();
    TabTo("Side of the bar: Right");
    const RectPx r = w.DrawnElementRect(*w.FocusedDrawnElement());
    const RectPx ring{r.left + 2, r.top + 2, r.width - 4, r.height - 4};
    int rings = 0;
    const fake::RecordingCanvas painted = SettingsNative().Paint();
    for (const fake::DrawCall& call : painted.Calls()) {
        if (call.kind != fake::DrawCall::Kind::Rectangle || call.rect != ring) continue;
        ++rings;
        EXPECT_EQ(call.color, fake::HighContrastWhite.windowText);
        EXPECT_EQ(call.rop, Rop2::CopyPen);
        EXPECT_FALSE(call.filled);
    }
    EXPECT_EQ(rings, 1);
}

TEST_F(ConfigKeysTest, DrawnElementsAreNamedInTheWindowsLanguage) {
    SettingsWindowProbe w = OpenSettled(Spanish);
    std::vector<std::string> names;
    for (int i = 0; i < w.DrawnElementCount(); ++i) names.push_back(w.DrawnElementName(i));
    EXPECT_THAT(names, ElementsAre("R: Crear un respaldo aquí", "R: Crear un respaldo aquí", "R: Crear un respaldo aquí",
                                   "R: Crear un respaldo aquí", "R: Crear un respaldo aquí", "Iconos", "Fuente",
                                   "Modo de abrirse: Hacer clic", "Formato del reloj: /12",
                                   "Cantidad de elementos: 5, -", "Cantidad de elementos: 5, +",
                                   "Lado de la barra: Derecha", "Velocidad al abrir: 0.3 segs, -",
                                   "Velocidad al abrir: 0.3 segs, +", "Iniciar con Windows: No",
                                   "Apagar: Apagar equipo", "Reiniciar: Reiniciar equipo"));
    w.InvokeDrawnElement(7);
    EXPECT_EQ(w.DrawnElementName(7), "Modo de abrirse: Mover cursor");
}

}  // namespace
}  // namespace tav
