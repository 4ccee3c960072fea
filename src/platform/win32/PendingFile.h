#pragma once
#include <windows.h>

#include <string>

#include "platform/System.h"
#include "platform/win32/Handles.h"

namespace tav {

// A file written under a temporary name of its own beside its destination and then put in the
// destination's place in one step, so a failure leaves the destination as it was and no partial
// file behind.
class PendingFile {
public:
    // Makes the temporary file, new and empty, under a name that no file has: not a file a killed
    // write left, nor another write's, also another process's (TemporaryPathOf). It is open for
    // writing until Close.
    explicit PendingFile(const std::string& destination);
    // Deletes the temporary file unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // The temporary file open for writing; null when it could not be made, and the last error then
    // tells why.
    HANDLE File() const noexcept { return file_.get(); }
    void Close() noexcept { file_.reset(); }
    // Its name, empty when it could not be made.
    const std::wstring& TemporaryPath() const noexcept { return temporary_; }
    // Puts the closed temporary file in the destination's place. While the system refuses that for
    // a moment (the destination held open by a virus scanner, the indexer or a sync client, or being
    // replaced by another process), it tries again for about a second. On failure the last error
    // tells why.
    bool Commit();
    // Moves the closed temporary file to the destination only when no file has that name, with the
    // move written through to the disk.
    NewFile CommitNew();

private:
    // One try of Commit.
    bool Replace();

    std::wstring destination_;
    std::wstring temporary_;
    KernelHandle file_;
    bool committed_ = false;
};

}  // namespace tav
