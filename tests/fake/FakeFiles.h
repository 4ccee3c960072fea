#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace tav::fake {

// Drive C: as a scratch folder of its own, made with the fake and removed with it, and so any other
// drive that AddDrive adds.
//
// Windows paths map onto them as Windows reads them: the drive letter in either case, "\" or "/"
// between names, repeated separators taken as one ("C:\\Tavolin3.txt"), "." and ".." resolved, and
// names matched without regard to ASCII case against what exists. Drives not added, relative and
// network paths, and names with characters Windows forbids, map to nothing: every call on them fails.
class FakeFiles final : public Files {
public:
    static constexpr std::uint32_t DirectoryAttribute = 0x10;  // FILE_ATTRIBUTE_DIRECTORY
    static constexpr std::uint32_t FileAttribute = 0x20;       // FILE_ATTRIBUTE_ARCHIVE
    static constexpr std::uint32_t ReadOnlyAttribute = 0x01;   // FILE_ATTRIBUTE_READONLY

    struct WriteRecord {
        std::string path;
        bool succeeded;
    };

    // Also makes the default program folder "C:\Tavolin".
    FakeFiles();
    ~FakeFiles() override;
    FakeFiles(const FakeFiles&) = delete;
    FakeFiles& operator=(const FakeFiles&) = delete;

    // Files
    std::optional<std::uint32_t> Attributes(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    // Writes under a temporary name of its own (TemporaryPathOf, the tag "fake" and a number no write
    // of this fake used before) and renames the result over the file. Where that temporary file is
    // refused for want of rights (under a folder given to DenyNewFiles) an existing file is written in
    // place, and gets its old bytes back when that write fails; where there is no such file, or a
    // read-only one, the write is Refused. Fails when the folder is missing, when the path is a folder,
    // or for a read-only file in a folder that takes new files; is
    // Refused under a folder given to DenyWrites; gives DiskFull as FillDisk says, and Blocked under a
    // folder given to ProtectFolder.
    WriteResult WriteReplacing(const std::string& path, const std::string& bytes) override;
    // The files beside `path` whose names IsTemporaryNameOf takes for its temporary files, with the
    // time since each was last written by the host's clock.
    std::vector<TemporaryFile> TemporaryFiles(const std::string& path) override;
    // Removes a file (not a folder); fails under a folder given to DenyWrites or ProtectFolder.
    bool Remove(const std::string& path) override;
    // Makes the folder as Windows' CreateDirectory does, unless writes there are denied.
    bool CreateFolder(const std::string& path) override;
    std::string ProgramFolder() override { return programFolder_; }
    std::string ExecutableName() override { return executableName_; }
    // "C:\Users\ana\AppData\Roaming", made with the fake.
    std::optional<std::string> UserAppDataFolder() override { return userAppDataFolder_; }

    // Makes drive `letter` (empty) from now on.
    void AddDrive(char letter);
    // Sets what ProgramFolder reports; the folder is not made.
    void SetProgramFolder(std::string winPath) { programFolder_ = std::move(winPath); }
    void SetExecutableName(std::string name) { executableName_ = std::move(name); }
    // Sets what UserAppDataFolder reports (nothing: the system cannot tell it); the folder is not made.
    void SetUserAppDataFolder(std::optional<std::string> winPath) { userAppDataFolder_ = std::move(winPath); }
    // Writes and removals in the folder and below it fail from now on, as in a folder the user
    // may not write to. (Tests run as root, so permissions cannot do this.)
    void DenyWrites(const std::string& winFolder);
    // No new file can be made in the folder and below it from now on; the files already there may
    // still be written and removed, as when the user's rights are on the file and not the folder.
    void DenyNewFiles(const std::string& winFolder);
    // The file takes the read-only attribute: it can still be read, but neither replaced nor removed.
    void SetReadOnly(const std::string& winPath);
    // Windows' ransomware protection ("Controlled folder access") guards the folder and below it from
    // now on: the folder's rights let the user write there, but no write, replace or removal of the
    // program's goes through, and a write answers Blocked.
    void ProtectFolder(const std::string& winFolder);
    // The next write puts only its first `bytes` bytes on the disk and then fails, as when the
    // medium goes away half-way. A temporary file is then removed as the system's write removes it.
    void FailNextWriteAfter(std::size_t bytes) { failAfter_ = bytes; }
    // Every drive is full from now on: no file can grow beyond its size (a write stops there and
    // gives DiskFull), and no new file can be made unless `roomForNewFiles` (free file entries
    // but no free space).
    void FillDisk(bool roomForNewFiles = false) {
        diskFull_ = roomForNewFiles ? Full::SpaceOnly : Full::SpaceAndEntries;
    }

    // A write by another part of the system: the same rules as WriteReplacing, but not recorded.
    WriteResult WriteAsSystem(const std::string& winPath, const std::string& bytes);

    // Test helpers, which write past DenyWrites and throw std::invalid_argument for a path that
    // maps to nothing.
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path HostPath(const std::string& winPath) const;
    // Writes the file, making its folders.
    void WriteFile(const std::string& winPath, const std::string& bytes);
    std::optional<std::string> ReadFile(const std::string& winPath) const;
    bool Exists(const std::string& winPath) const;
    // Sets the file's last write time that many seconds back.
    void SetSecondsSinceWritten(const std::string& winPath, int seconds);
    void MakeFolder(const std::string& winPath);

    // What the program did.
    const std::vector<WriteRecord>& Writes() const { return writes_; }
    int WriteCount() const;  // successful WriteReplacing calls
    const std::vector<std::string>& Reads() const { return reads_; }

private:
    std::optional<std::filesystem::path> Map(const std::string& winPath) const;
    static bool Below(const std::vector<std::vector<std::string>>& folders, const std::string& winPath);
    bool WriteDenied(const std::string& winPath) const;
    bool IsReadOnly(const std::string& winPath) const;
    // Writes the file from its start; `room` is how many bytes it already holds.
    WriteResult WriteBytes(const std::filesystem::path& file, const std::string& bytes, std::size_t room);

    std::filesystem::path root_;  // drive C:
    std::map<char, std::filesystem::path> otherDrives_;
    std::string programFolder_ = "C:\\Tavolin";
    std::string executableName_ = "Tavolin";
    std::optional<std::string> userAppDataFolder_ = "C:\\Users\\ana\\AppData\\Roaming";
    std::vector<std::vector<std::string>> deniedFolders_;  // names in lower case
    std::vector<std::vector<std::string>> noNewFileFolders_;  // the same
    std::vector<std::vector<std::string>> readOnlyFiles_;  // the same
    std::vector<std::vector<std::string>> protectedFolders_;  // the same
    int temporaryFilesMade_ = 0;
    std::optional<std::size_t> failAfter_;
    enum class Full { No, SpaceOnly, SpaceAndEntries } diskFull_ = Full::No;
    std::vector<WriteRecord> writes_;
    std::vector<std::string> reads_;
};

}  // namespace tav::fake
