#include "bar/ScreenShots.h"

namespace tav {

std::string ShotFileName(int number) {
    return number == 1 ? "Snapvel.png" : "Snapvel (" + std::to_string(number) + ").png";
}

int ScreenShots::FreeNumberFrom(const std::string& folder, int number) const {
    while (platform_.files.Attributes(folder + "\\" + ShotFileName(number))) ++number;
    return number;
}

void ScreenShots::CaptureScreen(const NativeWindow* owner) {
    // The screen is read directly; the picture then goes on the clipboard as the system's own
    // screenshot key puts it there. A clipboard another program holds just goes without it.
    const auto image = platform_.capture.Take();
    if (image) (void)platform_.clipboard.SetBitmap(*image);
    if (!image || !Save(*image)) platform_.dialogs.Message(owner, texts_(TextId::ScreenshotFailed), ProgramName, MessageIcon::Error);
}

// The Pictures folder is wherever the system keeps it for this user, which need not be under C:\Users.
bool ScreenShots::Save(const ScreenImage& image) {
    const auto folder = platform_.system.PicturesFolder();
    if (!folder) return false;
    int number = FreeNumberFrom(*folder, 1);
    for (;;) {
        switch (platform_.capture.SaveAsPng(image, *folder + "\\" + ShotFileName(number))) {
            case NewFile::Written:
                return true;
            case NewFile::Failed:
                return false;
            case NewFile::NameTaken:
                // Another file took the name after the probe: it stays, and the series goes on past it.
                number = FreeNumberFrom(*folder, number + 1);
                break;
        }
    }
}

}  // namespace tav
