#include "bar/ScreenShots.h"

namespace tav {

std::string ShotFileName(int number) {
    return number == 1 ? "Snapvel.png" : "Snapvel (" + std::to_string(number) + ").png";
}

void ScreenShots::eBuscar(const std::string& folder) {
    if (platform_.files.Attributes(folder + "\\" + ShotFileName(ShotNumber))) {
        ++ShotNumber;
        ShotExists = true;
    } else {
        ShotExists = false;
    }
}

void ScreenShots::CaptureScreen(const NativeWindow* owner) {
    // The Pictures folder is wherever the system keeps it for this user, which need not be under
    // C:\Users; the screen is read directly, so the user's clipboard is left alone.
    const auto folder = platform_.system.PicturesFolder();
    bool saved = false;
    if (folder) {
        ShotExists = true;
        ShotNumber = 1;
        while (ShotExists) eBuscar(*folder);
        saved = platform_.capture.SaveScreenAsPng(*folder + "\\" + ShotFileName(ShotNumber));
    }
    if (!saved) platform_.dialogs.Message(owner, "Error.", "Tavolin", MessageIcon::Error);
}

}  // namespace tav
