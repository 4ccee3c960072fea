#include "fake/FakeInput.h"

namespace tav::fake {

std::int16_t FakeInput::AsyncKeyState(int virtualKey) {
    KeyState& key = keys_[virtualKey];
    const int state = (key.down ? 0x8000 : 0) | (key.pressedSinceQuery ? 1 : 0);
    key.pressedSinceQuery = false;
    ++key.queries;
    return static_cast<std::int16_t>(state);
}

void FakeInput::SetKeyDown(int virtualKey, bool down) {
    KeyState& key = keys_[virtualKey];
    if (down && !key.down) key.pressedSinceQuery = true;
    key.down = down;
}

void FakeInput::Press(int virtualKey) {
    SetKeyDown(virtualKey, true);
    SetKeyDown(virtualKey, false);
}

bool FakeInput::IsKeyDown(int virtualKey) const {
    const auto it = keys_.find(virtualKey);
    return it != keys_.end() && it->second.down;
}

int FakeInput::QueryCount(int virtualKey) const {
    const auto it = keys_.find(virtualKey);
    return it == keys_.end() ? 0 : it->second.queries;
}

}  // namespace tav::fake
