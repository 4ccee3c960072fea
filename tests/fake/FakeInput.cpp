#include "fake/FakeInput.h"

namespace tav::fake {

ButtonReading FakeInput::LeftButton() {
    const ButtonReading reading{down_, pressedSinceRead_};
    pressedSinceRead_ = false;
    return reading;
}

void FakeInput::SetLeftButton(bool down) {
    if (down && !down_) pressedSinceRead_ = true;
    down_ = down;
}

void FakeInput::ClickLeft() {
    SetLeftButton(true);
    SetLeftButton(false);
}

}  // namespace tav::fake
