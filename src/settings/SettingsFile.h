#pragma once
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

// The search for the file: the program folder first, then the old location, copied over.
void iFound1(Files& files);
void iFound2(Files& files);
void iFound3(Files& files);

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

// Reads the settings file into BarSettings.
ReadOutcome ReadSettingsFile(Files& files, Locale& locale);
// Takes the lines of a settings file into `settings`: ANSI bytes, or UTF-8 as a file saved by hand
// may be.
ReadOutcome ParseSettings(std::string_view bytes, Locale& locale, BarSettingsRecord& settings);

// The whole file for `settings`: 39 lines in the ANSI code page, each ended by CR LF.
std::string SettingsText(const BarSettingsRecord& settings, Locale& locale);

// Replaces the settings file with BarSettings in one step; false when it could not be written.
bool WriteSettingsFile(Files& files, Locale& locale);
// Writes BarSettings to the settings file; a failure is told to the user in a message box owned by
// `owner` and modal to it. Gives the file's text, also when it could not be written.
std::string SaveSettings(Platform& platform, const NativeWindow* owner = nullptr);

}  // namespace tav
