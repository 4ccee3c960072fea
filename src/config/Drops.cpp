// Files and folders dropped from the shell on a row's name or folder box.
#include <string>

#include "bar/BarWindow.h"
#include "config/TileRows.h"

namespace tav::config {

namespace {

// The last part of a path; a drive root such as "D:\" gives an empty name.
std::string LastPart(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The last item dropped decides the row's folder and name, which are saved once. The name is taken
// whole, also beyond the box's typing limit.
void TileRows::FilesDropped(int row, const std::vector<std::string>& paths, bool onFolder) {
    if (paths.empty()) return;
    const std::string& path = paths.back();
    const std::string name = LastPart(path);
    TextBox& nameBox = nameBoxes_[row];
    settingBoxes_ = true;
    folderBoxes_[row].SetText(path);
    nameBox.SetText(name);
    settingBoxes_ = false;
    if (onFolder) {
        nameBox.SetFocus();
        nameBox.SetSelection(nameBox.Length(), 0);
    }
    host_.SaveRows();
    if (BarWindow* bar = host_.Bar(); bar && namesArmed_) bar->ShowTileName(row, name);
}

}  // namespace tav::config
