// The settings window's message boxes: owned by the window, shown once it has come in, one for the
// first failed save of the window, and the keyboard focus back in the box the user was typing in afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;

class ConfigMessageTest : public ConfigTest {
protected:
    // No save goes through: the program's folder refuses it, and the system tells no folder of the
    // user's to take it.
    void RefuseSaves() {
        os.files.DenyWrites("C:\\Tavolin");
        os.files.SetUserAppDataFolder(std::nullopt);
    }

    const NativeWindow* WindowItself() { return &Settings().Native(); }
};

// Shown during the load, the box stood before a window that was not there yet and beside the bar,
// which took clicks meanwhile.
TEST_F(ConfigMessageTest, TheLoadsFailedSaveIsToldOnceTheWindowHasComeInAndTheBarHasGone) {
    RefuseSaves();
    FromOpenBar();
    bool barShown = true, windowIn = false;
    os.dialogs.whileShown = [&] {
        barShown = BarNative().Visible();
        windowIn = SettingsNative().Visible() && Settings().Width() == 5175 &&
                   Inside(Settings()).powerFrame.Left() == 600;
    };
    Open(RightBar);
    EXPECT_TRUE(os.dialogs.messages.empty());
    Settle();
    ASSERT_EQ(os.dialogs.messages.size(), 1u);
    EXPECT_EQ(os.dialogs.messages[0].owner, WindowItself());
    EXPECT_EQ(os.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(barShown);
    EXPECT_TRUE(windowIn);
    os.timers.Advance(1000);
    EXPECT_EQ(os.dialogs.messages.size(), 1u);
}

// Every key typed saves: a box for each would take the keys that follow.
TEST_F(ConfigMessageTest, AWindowTellsOnlyItsFirstFailedSave) {
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    RefuseSaves();
    ClickOn(w.optionButtons[ClockOption]);
    ASSERT_EQ(os.dialogs.messages.size(), 1u);
    EXPECT_EQ(os.dialogs.messages[0].owner, WindowItself());
    ClickOn(w.optionButtons[OpenModeOption]);
    ChildOf(w.nameBoxes[0]).Click();
    ChildOf(w.nameBoxes[2]).Type("Fotos");  // five changes, five saves
    EXPECT_EQ(w.nameBoxes[2].Text(), "Fotos");
    EXPECT_EQ(os.dialogs.messages.size(), 1u);
    // The next window tells its own.
    ScreenClick(500);
    ASSERT_EQ(app.Settings(), nullptr);
    os.timers.Advance(250);
    BarNative().Click(RightButton, {50, 5});
    Settle();
    ASSERT_NE(app.Settings(), nullptr);
    EXPECT_EQ(os.dialogs.messages.size(), 2u);
}

class ConfigMessageFocusTest;

struct FocusCase {
    const char* name;
    // What the user does in a box; the last step raises the message box. Gives the box.
    std::function<TextBox&(ConfigMessageFocusTest&, SettingsWindowProbe&)> act;
    std::size_t boxes;  // the message boxes it raises, the last with this icon
    MessageIcon last;
    const char* kept;  // the box's text afterwards
    int caret;
};

class ConfigMessageFocusTest : public ConfigMessageTest, public ::testing::WithParamInterface<FocusCase> {
public:
    fake::FakeChild& Child(const NativeControl& control) { return ChildOf(control); }
    void Press(const Control& control) { ClickOn(control); }
};

TEST_P(ConfigMessageFocusTest, TheFocusAndTheCaretComeBackToTheBoxAfterIt) {
    const FocusCase& c = GetParam();
    SettingsWindowProbe w = Open(RightBar);
    Settle();
    RefuseSaves();
    const std::size_t before = os.dialogs.messages.size();
    TextBox& box = c.act(*this, w);
    ASSERT_EQ(os.dialogs.messages.size(), before + c.boxes);
    EXPECT_EQ(os.dialogs.messages.back().icon, c.last);
    EXPECT_EQ(os.dialogs.messages.back().owner, WindowItself());
    EXPECT_TRUE(ChildOf(box).Focused());
    EXPECT_EQ(box.Text(), c.kept);
    EXPECT_EQ(ChildOf(box).SelectionStart(), c.caret);
    EXPECT_EQ(ChildOf(box).SelectionLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ConfigMessageFocusTest,
    ::testing::Values(
        FocusCase{"NameBox",
                  [](ConfigMessageFocusTest& t, SettingsWindowProbe& w) -> TextBox& {
                      t.Child(w.nameBoxes[3]).Click();
                      t.Child(w.nameBoxes[3]).Type("Fo");
                      return w.nameBoxes[3];
                  },
                  1, MessageIcon::Error, "Fo", 2},
        // A folder box left empty becomes "C:\" when it loses the focus: the message box's taking it is
        // no leaving, and saves nothing more.
        FocusCase{"EmptiedFolderBox",
                  [](ConfigMessageFocusTest& t, SettingsWindowProbe& w) -> TextBox& {
                      t.Child(w.folderBoxes[1]).Click();
                      t.Child(w.folderBoxes[1]).Type("");
                      t.Child(w.folderBoxes[1]).TypeChar(Backspace);
                      return w.folderBoxes[1];
                  },
                  1, MessageIcon::Error, "", 0},
        FocusCase{"UnknownFont",
                  [](ConfigMessageFocusTest& t, SettingsWindowProbe& w) -> TextBox& {
                      t.Press(w.optionButtons[FontOption]);
                      t.Child(w.fontList).Choose(4);  // "Other...": its save fails too
                      t.Child(w.typedFontBox).Type("Nofont");
                      t.Child(w.typedFontBox).TypeChar(Enter);
                      return w.typedFontBox;
                  },
                  2, MessageIcon::Warning, "Nofont", 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav
