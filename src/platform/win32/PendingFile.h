#pragma once
#include <string>

#include "platform/System.h"

namespace tav {

// A file written under its one temporary name beside its destination and then put in the
// destination's place in one step, so a failure leaves the destination as it was and no partial
// file behind.
class PendingFile {
public:
    // Removes the temporary file a write killed half-way left behind, so that a new one can be made.
    explicit PendingFile(const std::string& destination);
    // Deletes the temporary file unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Where to write: ReplacingTemporaryPath of the destination.
    const std::wstring& TemporaryPath() const noexcept { return temporary_; }
    // Puts the written temporary file in the destination's place. The file must be closed. On
    // failure the last error tells why.
    bool Commit();
    // Moves the written temporary file to the destination only when no file has that name, with
    // the move written through to the disk. The file must be closed.
    NewFile CommitNew();

private:
    std::wstring destination_;
    std::wstring temporary_;
    bool committed_ = false;
};

}  // namespace tav
