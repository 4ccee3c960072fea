#pragma once
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "settings/BarSettings.h"

namespace tav {

// A fault that ends the process leaves a record beside the settings file (Process::RecordCrashesIn):
// a first line that says so, then "Name: value" lines for what it was, where, the program's version
// and the time, each ended by CR LF. The next start tells the user once where the record is and adds
// ToldLine and the time to it; the program writes nothing else for a crash.
inline constexpr const char* CrashRecordName = "Tavolin-crash.txt";
inline constexpr std::string_view ToldLine = "Told at the next start: ";

std::string CrashRecordPath(Files& files);

// At the start of the instance: a record not told yet is told in a message box in the state's
// language, and marked told.
void TellOfCrashRecord(Platform& platform, const SharedState& state);

}  // namespace tav
