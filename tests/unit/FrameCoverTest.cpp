// What lies above what in a window. A system control under a frame laid above it: the system would
// draw the control over the frame, so it is hidden while a visible later frame of one of its
// containers covers it whole, and loses the band such a frame covers along one of its sides. A
// control partly under a frame or a system control laid above it takes no mouse: it is no button the
// user can see whole.
#include <gtest/gtest.h>

#include "fake/FakePlatform.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

namespace tav {
namespace {

class Window final : public Form {
public:
    explicit Window(Platform& platform) : Form(platform, "cover", false) { Move(0, 0, 6000, 6000); }
    Frame rows{*this};
    TextBox name{rows};
    tav::Label button{rows};  // above the name box
    Frame strip{static_cast<Container&>(rows)};  // above the name box in the same frame
    TextBox field{strip};  // inside the strip: never covered by it
    Frame marker{*this};   // above the rows' frame, in the window
    TextBox over{*this};   // a system control above everything before it
};

class FrameCoverTest : public ::testing::Test {
protected:
    FrameCoverTest() {
        w.rows.Move(600, 600, 4000, 3000);
        w.name.Move(420, 10, 2800, 345);
        w.button.Move(420, 1000, 1500, 375);
        w.button.Click = [this] { ++clicks; };
        w.strip.Move(360, 0, 3600, 375);
        w.strip.SetVisible(false);
        w.field.Move(360, 10, 600, 345);
        w.marker.Move(0, 0, 300, 300);
        w.over.SetVisible(false);
    }
    static fake::FakeChild& ChildOf(const NativeControl& control) {
        return dynamic_cast<fake::FakeChild&>(control.Native());
    }
    // A click at a point of the window, in twips.
    void ClickAt(int x, int y) {
        os.windows.FindByTitle("cover")->Click(LeftButton, {DefaultScale.Px(x), DefaultScale.Px(y)});
    }
    // A click on the button's left end, which nothing in these tests covers.
    int ClicksOnTheButton() {
        const int before = clicks;
        ClickAt(600 + 420 + 100, 600 + 1000 + 187);
        return clicks - before;
    }

    fake::FakePlatform os;
    Window w{os.platform()};
    int clicks = 0;
};

TEST_F(FrameCoverTest, ALaterFrameHidesTheControlItCoversWholeWhileItIsShown) {
    EXPECT_TRUE(ChildOf(w.name).Visible());
    w.strip.SetVisible(true);
    EXPECT_FALSE(ChildOf(w.name).Visible());
    EXPECT_TRUE(ChildOf(w.field).Visible());
    // Moved off to another row, it uncovers the box; moved back, it covers it again.
    w.strip.SetTop(840);
    EXPECT_TRUE(ChildOf(w.name).Visible());
    w.strip.SetTop(0);
    EXPECT_FALSE(ChildOf(w.name).Visible());
    w.strip.SetVisible(false);
    EXPECT_TRUE(ChildOf(w.name).Visible());
}

TEST_F(FrameCoverTest, APartlyCoveredControlStaysAndAFrameOfTheWindowCoversToo) {
    w.strip.Move(1000, 0, 3600, 375);
    w.strip.SetVisible(true);
    EXPECT_TRUE(ChildOf(w.name).Visible());
    // A frame of the window covering the rows' frame's box, from the window's level.
    w.marker.Move(600 + 300, 600, 3000, 400);
    EXPECT_FALSE(ChildOf(w.name).Visible());
    w.marker.SetVisible(false);
    EXPECT_TRUE(ChildOf(w.name).Visible());
}

TEST_F(FrameCoverTest, ALaterFrameAcrossOneSideCutsThatBandOff) {
    const RectPx whole = DefaultScale.PxRect(1020, 610, 2800, 345);
    ASSERT_EQ(ChildOf(w.name).Bounds(), whole);
    // Across the whole width, over the lower part: the box ends where the frame begins.
    w.marker.Move(900, 810, 3000, 500);
    EXPECT_EQ(ChildOf(w.name).Bounds(), DefaultScale.PxRect(1020, 610, 2800, 200));
    // Over the right end, the whole height.
    w.marker.Move(3000, 500, 1000, 600);
    EXPECT_EQ(ChildOf(w.name).Bounds(), DefaultScale.PxRect(1020, 610, 1980, 345));
    // In the middle of the box or over a corner it cuts nothing: the box shows whole.
    w.marker.Move(1500, 500, 500, 600);
    EXPECT_EQ(ChildOf(w.name).Bounds(), whole);
    w.marker.Move(3500, 500, 1000, 200);
    EXPECT_EQ(ChildOf(w.name).Bounds(), whole);
    w.marker.SetVisible(false);
    EXPECT_EQ(ChildOf(w.name).Bounds(), whole);
}

TEST_F(FrameCoverTest, AControlShowsOnlyThePartInsideItsFrames) {
    w.name.SetLeft(3000);  // 1800 twips beyond the rows' frame
    EXPECT_EQ(ChildOf(w.name).Bounds(), DefaultScale.PxRect(3600, 610, 1000, 345));
    w.name.SetLeft(4500);
    EXPECT_FALSE(ChildOf(w.name).Visible());
}

TEST_F(FrameCoverTest, AControlPartlyUnderALaterFrameTakesNoClick) {
    ASSERT_EQ(ClicksOnTheButton(), 1);
    w.strip.Move(1200, 900, 1000, 300);  // over the button's right end
    w.strip.SetVisible(true);
    EXPECT_EQ(ClicksOnTheButton(), 0);
    w.strip.SetVisible(false);
    EXPECT_EQ(ClicksOnTheButton(), 1);
    // A frame of the window over its lower edge.
    w.marker.Move(0, 600 + 1300, 3000, 300);
    EXPECT_EQ(ClicksOnTheButton(), 0);
}

// As the window grows, what lies beyond its edge covers nothing yet.
TEST_F(FrameCoverTest, AFrameCoversOnlyWithThePartInsideTheWindow) {
    w.marker.Move(2400, 1500, 1000, 600);  // over the button's right end, which ends at 2520
    ASSERT_EQ(ClicksOnTheButton(), 0);
    w.Move(0, 0, 2415, 6000);  // a pixel of the frame left inside
    EXPECT_EQ(ClicksOnTheButton(), 1);
    w.Move(0, 0, 6000, 6000);
    EXPECT_EQ(ClicksOnTheButton(), 0);
}

TEST_F(FrameCoverTest, AControlPartlyUnderASystemControlLaidAboveItTakesNoClick) {
    w.over.Move(600 + 1500, 600 + 1100, 1000, 345);
    w.over.SetVisible(true);
    ASSERT_TRUE(ChildOf(w.over).Visible());
    EXPECT_EQ(ClicksOnTheButton(), 0);
    w.over.SetVisible(false);
    EXPECT_EQ(ClicksOnTheButton(), 1);
}

TEST_F(FrameCoverTest, ASystemControlLaidBelowItAndABorderItSharesCoverNothing) {
    // The name box comes before the button: the button lies above it.
    w.name.Move(420, 900, 2800, 345);
    ASSERT_TRUE(ChildOf(w.name).Visible());
    EXPECT_EQ(ClicksOnTheButton(), 1);
    // Neighbours share their one-pixel border.
    w.strip.Move(420, 1000 + 375 - 15, 1500, 375);
    w.strip.SetVisible(true);
    EXPECT_EQ(ClicksOnTheButton(), 1);
}

}  // namespace
}  // namespace tav
