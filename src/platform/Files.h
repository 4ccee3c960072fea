#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// WriteReplacing writes `path` first under a temporary name of its own beside it, "<path>.<tag>.tmp",
// with a tag no other write uses at the time, also in another process: two copies of the program
// (two sessions, or two users of one shared copy) may save into the same folder at once.
inline std::string TemporaryPathOf(const std::string& path, std::string_view tag) {
    return path + "." + std::string(tag) + ".tmp";
}

// Whether `name`, a file name without its folder, is one that a write to a file named `fileName`
// writes first: "<fileName>.<tag>.tmp", or "<fileName>.tmp", the one name earlier versions used.
// Names compare without regard to ASCII case, as Windows compares them.
bool IsTemporaryNameOf(std::string_view name, std::string_view fileName);

// A temporary file that a write left beside its file: one killed half-way, or one still under way,
// perhaps in another process.
struct TemporaryFile {
    std::string path;
    std::int64_t secondsSinceWritten = 0;  // 0 also when its time lies ahead of the system's clock
};

// How a write ended. DiskFull: the disk had no room for the bytes, or for the temporary file.
// Blocked: refused although the folder's permissions let the user write there, as security software
// does (Windows' ransomware protection, "Controlled folder access", keeps programs it does not know
// out of Documents, Pictures, the Desktop and the folders added to it). Refused: the user may not
// write there, for the folder's permissions (Program Files, a locked-down PC, a share one may only
// read) or a read-only drive.
enum class WriteResult { Written, DiskFull, Blocked, Failed, Refused };

// Paths are Windows paths in UTF-8 ("C:\Users\ana\Pictures").
class Files {
public:
    virtual ~Files() = default;
    // The attributes of a file or folder, or nothing when it cannot be read (no such path).
    virtual std::optional<std::uint32_t> Attributes(const std::string& path) = 0;
    // The whole content as bytes.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Replaces the file in one step: the bytes go to a new temporary file of this write's own beside
    // the file, which is flushed and then takes the old file's place, keeping its attributes and
    // permissions; on failure the old file is untouched. Where the file is held open for a moment
    // (virus scanners, the search indexer and sync clients open a file just written; another copy
    // of the program may be replacing it), the replace is tried again for about a second, with the
    // temporary file kept meanwhile. Only when the folder refuses the temporary file for want of
    // rights (the user may change files there but not add any) is the file written in place instead:
    // not in one step, but the only way such a file can be saved at all; when that write fails
    // half-way, the old bytes are put back. Any other failure to make the temporary file, a full
    // disk above all, fails the write. A refusal on a drive of the computer whose folder's
    // permissions allow the write is Blocked; any other refusal for rights is Refused.
    virtual WriteResult WriteReplacing(const std::string& path, const std::string& bytes) = 0;
    // The temporary files of writes to `path` that lie beside it, in no particular order.
    virtual std::vector<TemporaryFile> TemporaryFiles(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Makes the folder, whose parent exists; true also when it is there already.
    virtual bool CreateFolder(const std::string& path) = 0;
    // The folder of the executable, without a trailing backslash unless it is a drive root.
    virtual std::string ProgramFolder() = 0;
    // The executable's file name without ".exe".
    virtual std::string ExecutableName() = 0;
    // The user's own folder for programs' settings (%APPDATA%, "C:\Users\ana\AppData\Roaming"),
    // which the user may always write; nothing when the system cannot tell it.
    virtual std::optional<std::string> UserAppDataFolder() = 0;
};

}  // namespace tav
