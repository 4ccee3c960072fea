#pragma once
#include <map>

#include "platform/Input.h"

namespace tav::fake {

// The pointer and the keys as the test sets them. Mouse buttons are the virtual keys 1, 2 and 4,
// which are also their button codes.
class FakeInput final : public Input {
public:
    PointPx CursorPos() override { return cursor_; }
    // 0x8000 while the key is down; bit 0 when it went down since the previous query of that key,
    // which the query clears.
    std::int16_t AsyncKeyState(int virtualKey) override;

    void SetCursor(int x, int y) { cursor_ = {x, y}; }
    void SetCursor(PointPx p) { cursor_ = p; }
    void SetKeyDown(int virtualKey, bool down);
    // Down and up again: the next query still reports the press.
    void Press(int virtualKey);
    bool IsKeyDown(int virtualKey) const;
    int QueryCount(int virtualKey) const;

private:
    struct KeyState {
        bool down = false;
        bool pressedSinceQuery = false;
        int queries = 0;
    };
    PointPx cursor_;
    std::map<int, KeyState> keys_;
};

}  // namespace tav::fake
