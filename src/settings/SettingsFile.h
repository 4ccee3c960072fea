#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "settings/BarSettings.h"

namespace tav {

inline constexpr const char* SettingsFileName = "Tavolin3.txt";
// Where an older version kept the file; it is copied once into the program folder.
inline constexpr const char* OldSettingsPath = "C:\\Program Files\\Tavolin3.txt";

std::string SettingsFilePath(Files& files);

// Lines ended by CR LF or by CR alone; a lone LF belongs to the line's text.
std::vector<std::string> SplitLines(std::string_view text);

// Settles what a save killed half-way left beside the settings file: its temporary file is removed,
// unless the kill came after the old file had been moved out of the way for it (the system's replace
// is not one step everywhere) and the temporary file is complete; then it becomes the settings file.
// For the program's start, once it knows it is the only instance: a running one may be saving.
void SettleKilledSave(Files& files);

enum class ReadOutcome {
    NoFile,          // nothing was read; the settings are unchanged
    Complete,        // every line was taken
    StoppedAtLine38, // lines 1-37 were taken
    StoppedAtLine39, // lines 1-38 were taken
};

// The settings file's bytes: the program folder's file, or else the one an older version kept at
// OldSettingsPath, copied into the program folder first; none when there is neither.
std::optional<std::string> FindSettingsFile(Files& files);
// Reads the settings file into the state's BarSettings.
ReadOutcome ReadSettingsFile(Files& files, Locale& locale, SharedState& state);
// Takes the lines of a settings file into `settings`: ANSI bytes, or UTF-8 as a file saved by hand
// may be. A file cut short takes the opening mode of `windowsVersion`.
ReadOutcome ParseSettings(std::string_view bytes, Locale& locale, double windowsVersion, BarSettingsRecord& settings);

// The whole file for `settings`: 39 lines, each ended by CR LF, in the ANSI code page; or, when
// some text has no exact form there, in UTF-8 after the byte-order mark.
std::string SettingsText(const BarSettingsRecord& settings, Locale& locale);

// Replaces the settings file with `settings` in one step.
WriteResult WriteSettingsFile(Files& files, Locale& locale, const BarSettingsRecord& settings);
// Writes the state's BarSettings to the settings file; a failure is told to the user in the state's
// language, in a message box owned by `owner` and modal to it.
void SaveSettings(Platform& platform, const SharedState& state, const NativeWindow* owner = nullptr);

}  // namespace tav
