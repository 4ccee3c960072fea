// Files and folders dropped from the shell on a row's name or folder box.
#include <string>

#include "bar/BarWindow.h"
#include "config/SettingsWindow.h"

namespace tav {

namespace {

// The last part of a path; a drive root such as "D:\" gives an empty name.
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The last item dropped decides the row's folder and name, which are saved once. The name is taken
// whole, also beyond the box's typing limit.
void SettingsWindow::FilesDropped(int row, const std::vector<std::string>& paths, bool onFolder) {
    if (paths.empty()) return;
    const std::string& path = paths.back();
    const std::string name = NameOf(path);
    settingBoxes_ = true;
    folderBoxes_[row].SetText(path);
    nameBoxes_[row].SetText(name);
    settingBoxes_ = false;
    if (onFolder) {
        nameBoxes_[row].SetFocus();
        nameBoxes_[row].SetSelection(nameBoxes_[row].Length(), 0);
    }
    SaveRows();
    if (BarWindow* bar = app_.Bar(); bar && namesArmed_) bar->ShowTileName(row, name);
}

}  // namespace tav
