#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tav {

// Paths are Windows paths in UTF-8 ("C:\Users\ana\Pictures").
class Files {
public:
    virtual ~Files() = default;
    // The attributes of a file or folder, or nothing when it cannot be read (no such path).
    virtual std::optional<std::uint32_t> Attributes(const std::string& path) = 0;
    // The whole content as bytes.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Replaces the file in one step: the bytes go to a temporary file in the same folder, which
    // is flushed and then moved over the old one. On failure the old file is untouched.
    virtual bool WriteReplacing(const std::string& path, const std::string& bytes) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // The folder of the executable, without a trailing backslash unless it is a drive root.
    virtual std::string ProgramFolder() = 0;
    // The executable's file name without ".exe".
    virtual std::string ExecutableName() = 0;
};

}  // namespace tav
