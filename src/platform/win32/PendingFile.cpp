#include "platform/win32/PendingFile.h"

#include <windows.h>

#include "platform/Files.h"
#include "platform/win32/Wide.h"

namespace tav {

PendingFile::PendingFile(const std::string& destination)
    : destination_(Widen(destination)), temporary_(Widen(ReplacingTemporaryPath(destination))) {
    ::DeleteFileW(temporary_.c_str());
}

PendingFile::~PendingFile() {
    if (!committed_) ::DeleteFileW(temporary_.c_str());
}

bool PendingFile::Commit() {
    const DWORD attributes = ::GetFileAttributesW(destination_.c_str());
    // A folder of that name is no file to replace: the system would move the folder away for it.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // Unlike a move over it, this keeps the old file's attributes, permissions and streams.
        committed_ = ::ReplaceFileW(destination_.c_str(), temporary_.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != FALSE;
        // This error means the old file is gone and the new one still has its temporary name.
        if (committed_ || ::GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) return committed_;
    }
    committed_ = ::MoveFileExW(temporary_.c_str(), destination_.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    return committed_;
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
