#include "platform/win32/PendingFile.h"

#include <windows.h>

#include <utility>

namespace tav {

namespace {

std::wstring TemporaryNameFor(const std::wstring& destination) {
    static unsigned counter = 0;
    return destination + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) +
           L".tmp";
}

}  // namespace

PendingFile::PendingFile(std::wstring destination)
    : destination_(std::move(destination)), temporary_(TemporaryNameFor(destination_)) {}

PendingFile::~PendingFile() {
    if (!committed_) ::DeleteFileW(temporary_.c_str());
}

bool PendingFile::Commit() {
    committed_ = ::MoveFileExW(temporary_.c_str(), destination_.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    return committed_;
}

}  // namespace tav
