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
    quietRows_ = true;
    txtCarpeta[row].SetText(path);
    txtNombre[row].SetText(name);
    quietRows_ = false;
    if (onFolder) {
        txtNombre[row].SetFocus();
        txtNombre[row].SetSelection(txtNombre[row].Length(), 0);
    }
    eExe();
    if (BarWindow* bar = app_.Bar(); bar && NameEditArmed) bar->ShowTileName(row, name);
}

}  // namespace tav
