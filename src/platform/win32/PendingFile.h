#pragma once
#include <string>

namespace tav {

// A file written under a temporary name beside its destination and then moved over it in one
// step, so a failure leaves the destination as it was and no partial file behind.
class PendingFile {
public:
    explicit PendingFile(std::wstring destination);
    // Deletes the temporary file unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Where to write; unique to this process and this file.
    const std::wstring& TemporaryPath() const noexcept { return temporary_; }
    // Moves the written temporary file over the destination, with the move written through to
    // the disk. The file must be closed.
    bool Commit();

private:
    std::wstring destination_;
    std::wstring temporary_;
    bool committed_ = false;
};

}  // namespace tav
