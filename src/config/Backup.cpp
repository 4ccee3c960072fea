// The "R" button of each tile row: a copy of the settings in the row's folder.
#include <string>

#include "config/ConfigLook.h"
#include "config/SettingsWindow.h"
#include "settings/SettingsFile.h"

namespace tav {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A drive and its root ("D:\...") or a network share ("\\server\share\..."). Anything else would be
// taken from the current drive's root or the working folder, wherever those happen to be.
bool IsAbsolute(const std::string& path) {
    if (path.size() < 3) return false;
    const char drive = static_cast<char>(path[0] & ~0x20);
    if (drive >= 'A' && drive <= 'Z' && path[1] == ':' && IsSeparator(path[2])) return true;
    return IsSeparator(path[0]) && IsSeparator(path[1]);
}

}  // namespace

void SettingsWindow::WireBackup() {
    for (int i = 0; i < static_cast<int>(backupButtons_.size()); ++i) {
        config::WirePressLook(backupButtons_[i]);
        backupButtons_[i].SetToolTipText(Text(TextId::BackupTip));
        backupButtons_[i].Click = [this, i] { Backup(i); };
        backupButtons_[i].MouseMove = [this](const MouseArgs&) { ClearTip(); };
    }
}

// The settings as they are in memory, in the settings file's form. Silent either way: a folder that
// is missing or cannot be written simply gets no copy. The copy replaces an earlier one in one step,
// so a failed write leaves no half file.
void SettingsWindow::Backup(int row) {
    std::string folder = folderBoxes_[row].Text();
    if (folder.ends_with('\\')) folder.pop_back();
    const std::string path = folder + "\\" + SettingsFileName;
    if (!IsAbsolute(path)) return;
    (void)Services().files.WriteReplacing(path, SettingsText(State().BarSettings, Services().locale));
}

}  // namespace tav
