// The settings window's drawn options and power buttons as UI Automation sees them: in focus order with
// their captions, in screen pixels, Invoke doing what a click does, focus moves announced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestFixture.h"

namespace tav {
namespace {

using ::testing::ElementsAre;
using Raised = fake::FakeWindow::RaisedEvent;

class AccessibleConfigTest : public ConfigTest {
protected:
    AccessibleConfigTest() {
        Open(RightBar);
        // A screen reader that meets the window as it comes: the window keeps its elements described.
        SettingsNative().AccessibleClientAsks();
        os.timers.Advance(400);
        SettingsNative().Paint();
    }
    const AccessibleTree& Tree() { return SettingsNative().Accessible(); }
    const AccessibleElement* Named(const std::string& name) {
        for (const AccessibleElement& e : Tree().elements) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
};

TEST_F(AccessibleConfigTest, TheRowsButtonsTheOptionGridThenThePowerButtonsAreButtons) {
    std::vector<std::string> names;
    for (const AccessibleElement& e : Tree().elements) names.push_back(e.name);
    const std::string backup = "R: Back up the settings here";
    EXPECT_THAT(names, ElementsAre(backup, backup, backup, backup, backup, "Icons", "Font", "Opening mode: Click",
                                   "Clock format: /12", "Number of elements: 5, -", "Number of elements: 5, +",
                                   "Side of the bar: Right", "Opening speed: 0.3 secs, -",
                                   "Opening speed: 0.3 secs, +", "Start with Windows: No",
                                   "Shut down: Turn off computer", "Restart: Restart computer"));
    EXPECT_EQ(Tree().elements.front().automationId, "element0");
    EXPECT_EQ(Tree().elements.back().automationId, "element16");
}

// The window is 345 pixels wide on the right edge of the 1280-pixel screen.
TEST_F(AccessibleConfigTest, RectanglesAreScreenPixels) {
    const AccessibleElement* icons = Named("Icons");
    ASSERT_NE(icons, nullptr);
    const SettingsWindowProbe w = Inside(Settings());
    const PointTw at = w.optionButtons[IconsOption].FormPosition();
    EXPECT_EQ(icons->bounds.left, 1280 - 345 + DefaultScale.Px(at.x));
    EXPECT_EQ(icons->bounds.width, 129);
    EXPECT_EQ(icons->bounds.height, 25);
}

TEST_F(AccessibleConfigTest, InvokeIsTheOptionsClickAndFocusIsAnnounced) {
    const int openMode = Named("Opening mode: Click")->id;
    SettingsNative().AccessibleInvoke(openMode);
    EXPECT_EQ(BarSettings.OpenMode, 0);
    EXPECT_EQ(Inside(Settings()).optionButtons[OpenModeOption].Caption(), "Move cursor");
    const int side = Named("Side of the bar: Right")->id;
    SettingsNative().AccessibleFocus(side);
    EXPECT_EQ(Inside(Settings()).FocusedDrawnElement(), side);
    EXPECT_THAT(SettingsNative().AccessibleEvents(),
                ElementsAre(Raised{AccessibleEvent::Invoked, openMode}, Raised{AccessibleEvent::FocusChanged, side}));
}

// No screen reader runs while the window opens and is used: it describes nothing. One that comes then
// finds every element as it is, in screen pixels, with the focus where it is, and from then on hears of
// every change.
class LateScreenReaderConfigTest : public ConfigTest {
protected:
    LateScreenReaderConfigTest() {
        Open(RightBar);
        os.timers.Advance(400);
        SettingsNative().Paint();
    }
    const AccessibleElement* Named(const std::string& name) {
        for (const AccessibleElement& e : SettingsNative().Accessible().elements) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
    // The drawn element of that name takes the keyboard focus.
    void FocusNamed(const std::string& name) {
        SettingsWindowProbe w = Inside(Settings());
        for (int i = 0; i < w.DrawnElementCount(); ++i) {
            if (w.DrawnElementName(i) == name) return w.FocusDrawnElement(i);
        }
        FAIL() << "no element " << name;
    }
};

TEST_F(LateScreenReaderConfigTest, FindsTheWindowAsItIsAndHearsOfWhatChangesAfter) {
    ClickOn(Inside(Settings()).optionButtons[OpenModeOption]);
    FocusNamed("Side of the bar: Right");
    SettingsNative().Paint();
    EXPECT_EQ(SettingsNative().AccessibleTreeSets(), 0);
    EXPECT_THAT(SettingsNative().AccessibleEvents(), ::testing::IsEmpty());

    SettingsNative().AccessibleClientAsks();
    EXPECT_NE(Named("Opening mode: Move cursor"), nullptr);
    EXPECT_EQ(Named("Opening mode: Click"), nullptr);
    ASSERT_NE(SettingsNative().Accessible().Focused(), nullptr);
    EXPECT_EQ(SettingsNative().Accessible().Focused()->name, "Side of the bar: Right");
    const AccessibleElement* icons = Named("Icons");
    ASSERT_NE(icons, nullptr);
    const PointTw at = Inside(Settings()).optionButtons[IconsOption].FormPosition();
    EXPECT_EQ(icons->bounds.left, 1280 - 345 + DefaultScale.Px(at.x));
    EXPECT_THAT(SettingsNative().AccessibleEvents(), ::testing::IsEmpty());

    ClickOn(Inside(Settings()).optionButtons[OpenModeOption]);
    SettingsNative().Paint();
    EXPECT_NE(Named("Opening mode: Click"), nullptr);
    const int power = Named("Shut down: Turn off computer")->id;
    FocusNamed("Shut down: Turn off computer");
    EXPECT_THAT(SettingsNative().AccessibleEvents(), ElementsAre(Raised{AccessibleEvent::FocusChanged, power}));
}

}  // namespace
}  // namespace tav
