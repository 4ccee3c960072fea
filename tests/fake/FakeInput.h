#pragma once
#include <optional>

#include "platform/Input.h"

namespace tav::fake {

// The pointer and the left button as the test sets them.
class FakeInput final : public Input {
public:
    std::optional<PointPx> CursorPos() override {
        if (cursorHidden_) return std::nullopt;
        return cursor_;
    }
    // The press since the previous reading is cleared by the reading.
    ButtonReading LeftButton() override;

    void SetCursor(int x, int y) { cursor_ = {x, y}; }
    void SetCursor(PointPx p) { cursor_ = p; }
    // From now on the pointer cannot be read, as GetCursorPos fails (access denied) while the lock screen,
    // a UAC prompt or the Ctrl+Alt+Del screen has the input; false: it can be read again.
    void HideCursorFromProgram(bool hidden) { cursorHidden_ = hidden; }
    void SetLeftButton(bool down);
    // Down and up again between two readings: the next reading still reports the press.
    void ClickLeft();
    bool IsLeftButtonDown() const { return down_; }

private:
    PointPx cursor_;
    bool cursorHidden_ = false;
    bool down_ = false;
    bool pressedSinceRead_ = false;
};

}  // namespace tav::fake
