#pragma once
#include <string>

#include "platform/Platform.h"
#include "texts/Texts.h"

namespace tav {

// "Snapvel.png" for 1, "Snapvel (n).png" from 2 on.
std::string ShotFileName(int number);

// The Share charm's screenshots: the whole screen put on the clipboard and saved as PNG in the user's
// Pictures folder under the first free name of the Snapvel series.
class ScreenShots {
public:
    ScreenShots(Platform& platform, Texts texts) : platform_(platform), texts_(texts) {}

    // Copies the screen as it is now; a picture not saved is told to the user.
    void CaptureScreen(const NativeWindow* owner);

private:
    // Writes the picture under the first free name, never over a file; false when it cannot.
    bool Save(const ScreenImage& image);
    // From `number` on, the first number whose file name no file in `folder` has taken.
    int FreeNumberFrom(const std::string& folder, int number) const;

    Platform& platform_;
    Texts texts_;
};

}  // namespace tav
