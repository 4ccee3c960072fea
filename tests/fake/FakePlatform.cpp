#include "fake/FakePlatform.h"

namespace tav::fake {

FakePlatform::FakePlatform()
    : timers(&windows),
      shell(files),
      fonts(files),
      capture(files),
      platform_{windows, timers, input,  shell,     tray,  files,   fonts,  locale,
                clock,   system, dialogs, clipboard, power, capture, process, desktop} {
    dialogs.takeFocus = [this] { windows.TakeFocusFromControls(); };
    // The folders the system reports exist, as they do on a real system.
    files.MakeFolder(*system.picturesFolder);
    files.MakeFolder(*system.startupFolder);
}

}  // namespace tav::fake
