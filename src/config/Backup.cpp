// The backup button of each tile row: a copy of the settings in the row's folder.
#include <string>

#include "config/TileRows.h"
#include "settings/SettingsFile.h"

namespace tav::config {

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

// The settings as they are in memory, in the settings file's form. Silent either way: a folder that
// is missing or cannot be written simply gets no copy. The copy replaces an earlier one in one step,
// so a failed write leaves no half file.
void TileRows::Backup(int row) {
    std::string folder = folderBoxes_[row].Text();
    if (folder.ends_with('\\')) folder.pop_back();
    const std::string path = folder + "\\" + SettingsFileName;
    if (!IsAbsolute(path)) return;
    Platform& os = host_.Services();
    (void)ReplaceWholeFile(os.files, path, SettingsText(host_.State().BarSettings, os.locale));
}

}  // namespace tav::config
