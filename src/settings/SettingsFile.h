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

// The settings file beside the program, where a portable program keeps it.
std::string ProgramSettingsPath(Files& files);
// Where the settings go once the program's folder has refused them for want of rights (Program Files, a
// locked-down PC, a read-only share): "%APPDATA%\Tavolin\Tavolin3.txt"; nothing when the system cannot
// tell the user's folder.
std::optional<std::string> UserSettingsPath(Files& files);
// The settings file in use: the user's own once it exists, which it does only after the program's
// folder refused a save (moved back beside the program, the file is portable again); the one beside
// the program otherwise.
std::string SettingsFilePath(Files& files);

// Lines ended by CR LF or by CR alone; a lone LF belongs to the line's text.
std::vector<std::string> SplitLines(std::string_view text);

// Settles what saves killed half-way left beside the settings file. Where there is no settings file,
// because a kill came after the old file had been moved out of the way (the system's replace is not
// one step everywhere), the newest complete temporary file becomes the settings file. Temporary files
// that no write has touched for a minute are removed; a newer one may belong to a save under way in
// another copy of the program (another session). For the program's start, once it knows it is the
// only instance of its session.
void SettleKilledSave(Files& files);

// Writes the bytes to `path` in one step (Files::WriteReplacing), first removing the temporary files
// that killed writes to it left there and that no write has touched for a minute.
WriteResult ReplaceWholeFile(Files& files, const std::string& path, const std::string& bytes);

enum class ReadOutcome {
    NoFile,          // nothing was read; the settings are unchanged
    Complete,        // every line was taken
    StoppedAtLine38, // lines 1-37 were taken
    StoppedAtLine39, // lines 1-38 were taken
};

// The settings file's bytes: the file in use, or else the one an older version kept at OldSettingsPath,
// copied where a save would go first; none when there is neither.
std::optional<std::string> FindSettingsFile(Files& files);
// Reads the settings file into the state's BarSettings.
ReadOutcome ReadSettingsFile(Files& files, Locale& locale, SharedState& state);
// Takes the lines of a settings file into `settings`: ANSI bytes, or UTF-8 as a file saved by hand
// may be. A file cut short takes the opening mode of `windowsVersion`.
ReadOutcome ParseSettings(std::string_view bytes, Locale& locale, double windowsVersion, BarSettingsRecord& settings);

// A settings file read once, for a load that takes it more than once.
struct SettingsFileContent {
    BarSettingsRecord values;  // the values of the lines read; the others as a new record has them
    ReadOutcome outcome = ReadOutcome::Complete;
    bool hasOpenSpeed = false;  // whether the file gives the opening delay, which an older one lacks
};
// ParseSettings in two steps: the file's lines read into values, and the values set in `settings`.
SettingsFileContent ReadSettingsContent(std::string_view bytes, Locale& locale);
ReadOutcome TakeSettings(const SettingsFileContent& file, double windowsVersion, BarSettingsRecord& settings);

// The whole file for `settings`: 39 lines, each ended by CR LF, in the ANSI code page; or, when
// some text has no exact form there, in UTF-8 after the byte-order mark.
std::string SettingsText(const BarSettingsRecord& settings, Locale& locale);

// Replaces the settings file in use with `settings` in one step. Where the program's folder refuses it
// for want of rights, the settings go to the user's own folder instead, and stay there from then on.
WriteResult WriteSettingsFile(Files& files, Locale& locale, const BarSettingsRecord& settings);
// Writes the state's BarSettings to the settings file; why that failed, in the state's language, or
// nothing when it was saved.
std::optional<std::string> SaveFailure(Platform& platform, const SharedState& state);
// Writes the state's BarSettings to the settings file; a failure is told to the user in the state's
// language, in a message box owned by `owner` and modal to it.
void SaveSettings(Platform& platform, const SharedState& state, const NativeWindow* owner = nullptr);

}  // namespace tav
