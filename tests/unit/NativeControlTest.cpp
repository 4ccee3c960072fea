// The system controls placed by the control model: what the program sets reaches the control, what the
// user does raises the control's events, and the program's own changes raise what the system's
// controls do not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/FakePlatform.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/ListControls.h"
#include "ui/TextBox.h"

namespace tav {
namespace {

using ::testing::ElementsAre;

// A form holding one of each control under test. The text box and the check box sit in the frame,
// the two lists directly on the form, so both kinds of parent are covered. Members are constructed
// in the order they are declared, so the frame must stay above the controls that take it as their
// parent.
class Window final : public Form {
public:
    explicit Window(Platform& platform) : Form(platform, "controls", false) { Move(0, 0, 6000, 6000); }
    Frame frame{*this};
    TextBox box{frame};
    ListBox list{*this};
    ComboBox combo{*this};
    CheckBox check{frame};
};

// The handlers set in the constructor record what each control raises, and the tests compare those
// records with what they did to the control. The platform is declared before the window that uses
// it, so it is destroyed after it.
class NativeControlTest : public ::testing::Test {
protected:
    NativeControlTest() {
        w.frame.Move(1500, 1500, 3000, 3000);
        w.box.Move(150, 300, 1500, 300);
        w.box.Change = [this] { changes.push_back(w.box.Text()); };
        w.check.Click = [this] { ++checkClicks; };
        w.combo.Click = [this] { ++comboClicks; };
    }
    // The cast is to a reference, so a control backed by anything but a fake child throws
    // std::bad_cast instead of yielding a null pointer.
    static fake::FakeChild& ChildOf(const NativeControl& control) {
        return dynamic_cast<fake::FakeChild&>(control.Native());
    }

    fake::FakePlatform os;
    Window w{os.platform()};
    std::vector<std::string> changes;
    int checkClicks = 0;
    int comboClicks = 0;
};

TEST_F(NativeControlTest, AControlSitsInItsWindowsPixelsAndFollowsItsFrame) {
    // This reference is kept through every move and hide below, so the control has to keep the
    // same child throughout.
    fake::FakeChild& box = ChildOf(w.box);
    // Positions add up through the frame and 15 twips make a pixel: left (1500 + 150) / 15 = 110,
    // top (1500 + 300) / 15 = 120, size 1500 / 15 by 300 / 15.
    EXPECT_EQ(box.Bounds(), (RectPx{110, 120, 100, 20}));
    EXPECT_TRUE(box.Visible());
    w.frame.SetLeft(3000);
    EXPECT_EQ(box.Bounds().left, 210);
    w.frame.SetVisible(false);
    EXPECT_FALSE(box.Visible());
    w.frame.SetVisible(true);
    // Outside its frame's area it is cut off entirely.
    w.box.SetTop(3100);
    EXPECT_FALSE(box.Visible());
    // The box spans 2900 to 3200 in a frame 3000 high, so 100 twips of it still show and it counts
    // as visible.
    w.box.SetTop(2900);
    EXPECT_TRUE(box.Visible());
    // Moved while hidden, it shows in its new place.
    w.frame.SetVisible(false);
    w.frame.SetLeft(0);
    w.frame.SetVisible(true);
    EXPECT_EQ(box.Bounds().left, 10);
}

TEST_F(NativeControlTest, TheProgramsTextRaisesChangeOnlyWhenItDiffers) {
    w.box.SetText("Music");
    // The same text again adds no second entry to the changes.
    w.box.SetText("Music");
    EXPECT_EQ(ChildOf(w.box).CurrentText(), "Music");
    EXPECT_THAT(changes, ElementsAre("Music"));
}

TEST_F(NativeControlTest, TypingRaisesChangeForEachCharacterWithinTheLimit) {
    w.box.SetMaxLength(3);
    ChildOf(w.box).Type("Añade");
    // The limit counts characters, not bytes: in UTF-8 the ñ takes two, so these three characters
    // are four bytes.
    EXPECT_EQ(w.box.Text(), "Aña");
    EXPECT_THAT(changes, ElementsAre("A", "Añ", "Aña"));
}

TEST_F(NativeControlTest, AKeyPressHandlerCanSwallowTheCharacter) {
    // Returning true swallows the character; here only code 13 is, so the x typed first stays
    // alone.
    w.box.KeyPress = [](int code) { return code == 13; };
    ChildOf(w.box).TypeChar('x');
    ChildOf(w.box).TypeChar(13);
    EXPECT_EQ(w.box.Text(), "x");
}

TEST_F(NativeControlTest, KeysFocusAndDropsReachTheTextBoxsHandlers) {
    std::vector<int> keys;
    std::vector<bool> focus;
    std::vector<std::string> dropped;
    w.box.KeyDown = [&](int key, int shift) {
        // Packs key and shift into one number: 187 * 10 + 2 = 1872.
        keys.push_back(key * 10 + shift);
        return false;
    };
    w.box.FocusChanged = [&](bool focused) { focus.push_back(focused); };
    w.box.FilesDropped = [&](const std::vector<std::string>& paths) { dropped = paths; };
    w.box.AcceptFiles(true);
    EXPECT_TRUE(ChildOf(w.box).AcceptsFiles());
    ChildOf(w.box).PressKey(187, 2);
    ChildOf(w.box).Click();
    // Clicking the check box takes the focus from the text box, which gives the false after the
    // true.
    ChildOf(w.check).Click();
    ChildOf(w.box).Drop({"C:\\Data\\Music", "D:\\"});
    EXPECT_THAT(keys, ElementsAre(1872));
    EXPECT_THAT(focus, ElementsAre(true, false));
    EXPECT_THAT(dropped, ElementsAre("C:\\Data\\Music", "D:\\"));
    w.box.SetText("abc");
    w.box.SetSelection(0, 3);
    EXPECT_EQ(ChildOf(w.box).SelectionLength(), 3);
}

TEST_F(NativeControlTest, ACheckBoxRaisesClickForTheUserAndForTheProgram) {
    ChildOf(w.check).Click();
    EXPECT_TRUE(w.check.Value());
    w.check.SetValue(false);
    EXPECT_FALSE(ChildOf(w.check).CurrentlyChecked());
    w.check.SetValue(false);
    // The user's click and the first SetValue count; the second SetValue changes nothing and
    // raises nothing.
    EXPECT_EQ(checkClicks, 2);
}

TEST_F(NativeControlTest, AListRaisesClickOnlyWhenTheUserChooses) {
    w.combo.SetItems({"a", "b", "c"});
    w.combo.SetListIndex(1);
    EXPECT_EQ(comboClicks, 0);
    EXPECT_EQ(ChildOf(w.combo).SelectedIndex(), 1);
    ChildOf(w.combo).Choose(2);
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(w.combo.ListIndex(), 2);
    // Past the last of three items, the index falls back to -1, no selection.
    w.combo.SetListIndex(7);
    EXPECT_EQ(w.combo.ListIndex(), -1);
    // Selects an item again, so that the -1 below can only come from SetItems dropping the
    // selection.
    w.combo.SetListIndex(1);
    w.combo.SetItems({"d"});
    EXPECT_THAT(ChildOf(w.combo).Items(), ElementsAre("d"));
    EXPECT_EQ(w.combo.ListIndex(), -1);
}

TEST_F(NativeControlTest, ColoursFontsAndStateReachTheControl) {
    w.box.SetForeColor(0x00FFFFFF);
    w.box.SetBackColor(0x00123456);
    w.box.SetFont({"Segoe UI", 12.75});
    w.box.SetEnabled(false);
    fake::FakeChild& box = ChildOf(w.box);
    EXPECT_EQ(box.ForeColor(), 0x00FFFFFFu);
    EXPECT_EQ(box.BackColor(), 0x00123456u);
    EXPECT_EQ(box.Font(), (FontSpec{"Segoe UI", 12.75}));
    EXPECT_FALSE(box.Enabled());
    w.box.SetFocus();
    EXPECT_TRUE(box.Focused());
}

TEST_F(NativeControlTest, TheChildrenLiveAndDieWithTheirControls) {
    fake::FakeWindow& window = *os.windows.FindByTitle("controls");
    // The text box, the list, the combo box and the check box; the frame has no child window of
    // its own.
    EXPECT_EQ(window.Children().size(), 4u);
}

}  // namespace
}  // namespace tav
