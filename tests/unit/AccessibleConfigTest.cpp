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
        os.timers.Advance(400);
        ConfigWindow().Paint();
    }
    const AccessibleTree& Tree() { return ConfigWindow().Accessible(); }
};

TEST_F(AccessibleConfigTest, TheOptionGridThenThePowerButtonsAreButtons) {
    std::vector<std::string> names;
    for (const AccessibleElement& e : Tree().elements) names.push_back(e.name);
    EXPECT_THAT(names, ElementsAre("Icons", "Font", "Click", "/12", "5", "Right", "0.3 segs", "No", "-", "+", "-",
                                   "+", "Shut down", "Restart"));
    EXPECT_EQ(Tree().elements.front().automationId, "element0");
    EXPECT_EQ(Tree().elements.back().automationId, "element13");
}

// The window is 345 pixels wide on the right edge of the 1280-pixel screen, one pixel above it.
TEST_F(AccessibleConfigTest, RectanglesAreScreenPixels) {
    const RectPx options = Tree().Find(IconsOption)->bounds;
    const FrmConfig& w = Config();
    const PointTw at = w.Label[IconsOption].FormPosition();
    EXPECT_EQ(options.left, 1280 - 345 + DefaultScale.Px(at.x));
    EXPECT_EQ(options.width, 129);
    EXPECT_EQ(options.height, 25);
}

TEST_F(AccessibleConfigTest, InvokeIsTheOptionsClickAndFocusIsAnnounced) {
    ConfigWindow().AccessibleInvoke(OpenModeOption);
    EXPECT_EQ(BarSettings.OpenMode, 0);
    EXPECT_EQ(Config().Label[OpenModeOption].Caption(), "Move cursor");
    ConfigWindow().AccessibleFocus(SideOption);
    EXPECT_EQ(Config().FocusedDrawnElement(), SideOption);
    EXPECT_THAT(ConfigWindow().AccessibleEvents(), ElementsAre(Raised{AccessibleEvent::Invoked, OpenModeOption},
                                                               Raised{AccessibleEvent::FocusChanged, SideOption}));
}

}  // namespace
}  // namespace tav
