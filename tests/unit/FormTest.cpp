/*
 * Presses and releases are sent in pixels to the fake window behind a form, and the handlers of
 * three labels log what reaches them. The labels are placed in twips, 15 to a pixel at 96 DPI, so
 * the tests check the hit test and the conversion to a label's own coordinates together. They also
 * pin down that a press ties the mouse to its label until the release.
 */
#include "ui/Form.h"

#include <gtest/gtest.h>

#include "fake/FakePlatform.h"
#include "ui/Frame.h"
#include "ui/Label.h"

namespace tav {
namespace {

// Two labels side by side in a frame, and a third lying over the right half of the second.
class FormTest : public ::testing::Test {
protected:
    FormTest() {
        form.Move(0, 0, 3000, 1500);
        frame.Move(0, 0, 3000, 1500);
        a.Move(0, 0, 1500, 1500);
        b.Move(1500, 0, 1500, 1500);
        top.Move(2250, 0, 750, 1500);
        for (const auto& entry : {std::pair<Label*, std::string>{&a, "a"}, {&b, "b"}, {&top, "top"}}) {
            Label* label = entry.first;
            // The handlers outlive the loop, so they capture their own copy of the name.
            const std::string n = entry.second;
            label->MouseDown = [this, n](const MouseArgs& m) {
                log.push_back("down " + n + " " + std::to_string(m.button) + " " + std::to_string(m.x));
            };
            label->MouseUp = [this, n](const MouseArgs& m) { log.push_back("up " + n + " " + std::to_string(m.button)); };
            label->Click = [this, n] { log.push_back("click " + n); };
        }
    }
    fake::FakeWindow& Window() { return *os.windows.FindByTitle("test"); }

    fake::FakePlatform os;
    Form form{os.platform(), "test", false};
    Frame frame{form};
    Label a{frame}, b{frame}, top{frame};
    std::vector<std::string> log;
};

// Pixel 110 is 1650 twips, and b starts at 1500, so its handler sees 150.
TEST_F(FormTest, APressAndReleaseOnOneControlClicksItWithTheButtonAndItsOwnCoordinates) {
    Window().MouseDown(RightButton, {110, 50});
    EXPECT_TRUE(Window().Captured());
    Window().MouseUp(RightButton, {120, 50});
    EXPECT_FALSE(Window().Captured());
    EXPECT_EQ(log, (std::vector<std::string>{"down b 2 150", "up b 2", "click b"}));
}

TEST_F(FormTest, TheControlOnTopTakesTheMouse) {
    Window().Click(LeftButton, {160, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"down top 1 150", "up top 1", "click top"}));
}

// The release at pixel 120 lies over b, yet a gets it because a took the press. A click needs both
// on the same label.
TEST_F(FormTest, AReleaseOverAnotherControlGoesToThePressedOneWithoutAClick) {
    Window().MouseDown(LeftButton, {10, 50});
    Window().MouseUp(LeftButton, {120, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"down a 1 150", "up a 1"}));
}

TEST_F(FormTest, AReleaseWhosePressWentElsewhereRaisesNothing) {
    // The window appeared under a button that was pressed before it: only the release arrives.
    Window().MouseUp(LeftButton, {120, 50});
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tav
