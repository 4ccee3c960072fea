#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tav {

// The one name WriteReplacing writes `path` under before the file takes its place. Always the
// same, so a write killed half-way leaves at most this one file, which the next write removes.
inline std::string ReplacingTemporaryPath(const std::string& path) { return path + ".tmp"; }

// How a write ended. DiskFull: the disk had no room for the bytes, or for the temporary file.
enum class WriteResult { Written, DiskFull, Failed };

// Paths are Windows paths in UTF-8 ("C:\Users\ana\Pictures").
class Files {
public:
    virtual ~Files() = default;
    // The attributes of a file or folder, or nothing when it cannot be read (no such path).
    virtual std::optional<std::uint32_t> Attributes(const std::string& path) = 0;
    // The whole content as bytes.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Replaces the file in one step: a stale temporary file is removed, the bytes go to a new one
    // beside the file, which is flushed and then takes the old file's place, keeping its attributes
    // and permissions; on failure the old file is untouched. Only when the folder refuses the
    // temporary file for want of rights (the user may change files there but not add any) is the
    // file written in place instead: not in one step, but the only way such a file can be saved at
    // all; when that write fails half-way, the old bytes are put back. Any other failure to make
    // the temporary file, a full disk above all, fails the write.
    virtual WriteResult WriteReplacing(const std::string& path, const std::string& bytes) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // The folder of the executable, without a trailing backslash unless it is a drive root.
    virtual std::string ProgramFolder() = 0;
    // The executable's file name without ".exe".
    virtual std::string ExecutableName() = 0;
};

}  // namespace tav
