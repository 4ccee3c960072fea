#pragma once
#include "platform/Input.h"

namespace tav::fake {

// The pointer and the left button as the test sets them.
class FakeInput final : public Input {
public:
    PointPx CursorPos() override { return cursor_; }
    // The press since the previous reading is cleared by the reading.
    ButtonReading LeftButton() override;

    void SetCursor(int x, int y) { cursor_ = {x, y}; }
    void SetCursor(PointPx p) { cursor_ = p; }
    void SetLeftButton(bool down);
    // Down and up again between two readings: the next reading still reports the press.
    void ClickLeft();
    bool IsLeftButtonDown() const { return down_; }

private:
    PointPx cursor_;
    bool down_ = false;
    bool pressedSinceRead_ = false;
};

}  // namespace tav::fake
