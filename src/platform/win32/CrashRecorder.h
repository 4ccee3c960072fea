#pragma once
#include <string>

namespace tav {

// Writes the record of a fault or failure that ends the process (startup/CrashRecord.h has its form).
// The record's path, once armed, is the only state; writing it takes no lock and no heap, as a fault
// may have left either broken.

// From now on an unhandled fault on any thread, and the runtime's terminate, write the record at
// `path` before the process ends. On the thread that will fault most likely, the user-interface one.
void RecordCrashesAt(const std::wstring& path);

// A failure that ends the process without a fault (an exception that reached the program's start):
// `what` says what failed. Nothing before the record is armed.
void RecordFailure(const char* what) noexcept;

}  // namespace tav
