// A system control under a frame laid above it: the system would draw the control over the frame,
// so it is hidden while a visible later frame of one of its containers covers it whole.
#include <gtest/gtest.h>

#include "fake/FakePlatform.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/TextBox.h"

namespace tav {
namespace {

class Window final : public Form {
public:
    explicit Window(Platform& platform) : Form(platform, "cover", false) { Move(0, 0, 6000, 6000); }
    Frame rows{*this};
    TextBox name{rows};
    Frame strip{static_cast<Container&>(rows)};  // above the name box in the same frame
    TextBox field{strip};  // inside the strip: never covered by it
    Frame marker{*this};   // above the rows' frame, in the window
};

class FrameCoverTest : public ::testing::Test {
protected:
    FrameCoverTest() {
        w.rows.Move(600, 600, 4000, 3000);
        w.name.Move(420, 10, 2800, 345);
        w.strip.Move(360, 0, 3600, 375);
        w.strip.SetVisible(false);
        w.field.Move(360, 10, 600, 345);
        w.marker.Move(0, 0, 300, 300);
    }
    static fake::FakeChild& ChildOf(const NativeControl& control) {
        return dynamic_cast<fake::FakeChild&>(control.Native());
    }

    fake::FakePlatform os;
    Window w{os.platform()};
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

}  // namespace
}  // namespace tav
