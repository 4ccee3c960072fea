#include "startup/CrashRecord.h"

#include <optional>

#include "settings/SettingsFile.h"

namespace tav {

namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// As the record writes its time: "2026-05-03 14:22:05".
std::string TimeText(const DateTime& when) {
    return std::to_string(when.year) + "-" + TwoDigits(when.month) + "-" + TwoDigits(when.day) + " " +
           TwoDigits(when.hour) + ":" + TwoDigits(when.minute) + ":" + TwoDigits(when.second);
}

bool Told(std::string_view record) {
    for (const std::string& line : SplitLines(record)) {
        if (line.starts_with(ToldLine)) return true;
    }
    return false;
}

}  // namespace

std::string CrashRecordPath(Files& files) {
    std::string path = SettingsFilePath(files);
    path.replace(path.rfind('\\') + 1, std::string::npos, CrashRecordName);
    return path;
}

// Marked before it is told: a process that ends while the box shows must not tell it again.
void TellOfCrashRecord(Platform& platform, const SharedState& state) {
    const std::string path = CrashRecordPath(platform.files);
    const std::optional<std::string> record = platform.files.Read(path);
    if (!record || Told(*record)) return;
    std::string marked = *record;
    if (!marked.empty() && !marked.ends_with("\r\n")) marked += "\r\n";
    marked += std::string(ToldLine) + TimeText(platform.clock.Now()) + "\r\n";
    (void)platform.files.WriteReplacing(path, marked);
    platform.dialogs.Message(nullptr, state.InterfaceTexts().Format(TextId::EndedUnexpectedly, {path}), ProgramName,
                             MessageIcon::Warning);
}

}  // namespace tav
