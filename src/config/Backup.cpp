// The backup button of each tile row: a copy of the settings in the row's folder.
#include <string>

#include "config/TileRows.h"
#include "platform/Paths.h"
#include "settings/SettingsFile.h"

namespace tav::config {

// The settings as they are in memory, in the settings file's form. Silent either way: a folder that
// is missing or cannot be written simply gets no copy. The copy replaces an earlier one in one step,
// so a failed write leaves no half file.
void TileRows::Backup(int row) {
    std::string folder = folderBoxes_[row].Text();
    if (folder.ends_with('\\')) folder.pop_back();
    const std::string path = folder + "\\" + SettingsFileName;
    if (!IsFullyQualified(path)) return;
    Platform& os = host_.Services();
    (void)ReplaceWholeFile(os.files, path, SettingsText(host_.State().BarSettings, os.locale));
}

}  // namespace tav::config
