#include "platform/win32/PendingFile.h"

#include <atomic>
#include <charconv>
#include <iterator>

#include "platform/Files.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

// Every temporary file this process makes has a number of its own.
std::atomic<unsigned> temporaryFilesMade{0};

std::string Hex(unsigned long value) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value, 16).ptr;
    return std::string(digits, end);
}

// The answers of a replace that the system gives while something holds the file for a moment: the
// scanners and sync clients that open a file just written (denied, sharing and lock violations,
// "unable to remove the replaced file"), and another process's replace of the same file, which can
// take the old file out of the way for an instant, also between the steps of the call (not found, or
// the call's own handle to it no longer valid).
bool IsMomentary(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_HANDLE: return true;
        default: return false;
    }
}

// The pauses between the tries of a replace: 1.1 s in all, as long as such a hold lasts.
constexpr DWORD RetryPausesMs[] = {20, 40, 80, 160, 300, 500};

// Names already taken are passed over; the numbers run out only where something makes files of
// these names as fast as they are tried.
constexpr int NameTries = 64;

}  // namespace

PendingFile::PendingFile(const std::string& destination) : destination_(Widen(destination)) {
    const std::string process = Hex(::GetCurrentProcessId());
    for (int i = 0; i < NameTries; ++i) {
        std::wstring path = Widen(TemporaryPathOf(destination, process + "-" + Hex(++temporaryFilesMade)));
        file_ = OwnFileHandle(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file_) {
            temporary_ = std::move(path);
            return;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return;
    }
}

PendingFile::~PendingFile() {
    file_.reset();
    if (!committed_ && !temporary_.empty()) ::DeleteFileW(temporary_.c_str());
}

bool PendingFile::Commit() {
    for (std::size_t retry = 0; !Replace(); ++retry) {
        if (!IsMomentary(::GetLastError()) || retry == std::size(RetryPausesMs)) return false;
        ::Sleep(RetryPausesMs[retry]);
    }
    committed_ = true;
    return true;
}

bool PendingFile::Replace() {
    const DWORD attributes = ::GetFileAttributesW(destination_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A folder of that name is no file to replace (the system would move the folder away for it),
        // and a read-only file is not to be replaced: no later try would do better.
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            ::SetLastError(ERROR_DIRECTORY);
            return false;
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            ::SetLastError(ERROR_FILE_READ_ONLY);
            return false;
        }
        // Unlike a move over it, this keeps the old file's attributes, permissions and streams.
        if (::ReplaceFileW(destination_.c_str(), temporary_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                           nullptr)) {
            return true;
        }
        // This error means the old file is gone and the new one still has its temporary name.
        if (::GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) return false;
    }
    return ::MoveFileExW(temporary_.c_str(), destination_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
           FALSE;
}

NewFile PendingFile::CommitNew() {
    // Without MOVEFILE_REPLACE_EXISTING the move itself checks the name, so a file that took it
    // meanwhile is never lost.
    committed_ = ::MoveFileExW(temporary_.c_str(), destination_.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
    if (committed_) return NewFile::Written;
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? NewFile::NameTaken : NewFile::Failed;
}

}  // namespace tav
