#include "fake/FakeFiles.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "fake/TextCoding.h"

namespace tav::fake {

namespace fs = std::filesystem;

namespace {

bool ValidName(std::string_view name) {
    return std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
    });
}

// The drive ("C:", in upper case) and then the names of a path from the drive's root, with "." and
// ".." resolved; nothing when the path is not an absolute path on a drive.
std::optional<std::vector<std::string>> NamesOnDrive(const std::string& winPath) {
    if (winPath.size() < 3 || winPath[1] != ':' || (winPath[2] != '\\' && winPath[2] != '/')) return std::nullopt;
    const char letter = static_cast<char>(winPath[0] & ~0x20);
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    std::vector<std::string> names{std::string{letter, ':'}};
    std::string name;
    auto take = [&] {
        if (name == "..") {
            if (names.size() > 1) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        name.clear();
    };
    for (std::size_t i = 3; i < winPath.size(); ++i) {
        const char c = winPath[i];
        if (c == '\\' || c == '/') {
            take();
        } else {
            name += c;
        }
    }
    take();
    if (!std::all_of(names.begin() + 1, names.end(), ValidName)) return std::nullopt;
    return names;
}

// The same names in lower case, to compare as Windows does.
std::optional<std::vector<std::string>> FoldedNamesOnDrive(const std::string& winPath) {
    auto names = NamesOnDrive(winPath);
    if (names) {
        for (std::string& name : *names) name = LowerAscii(std::move(name));
    }
    return names;
}

fs::path MakeScratchFolder(char drive) {
    std::random_device random;
    for (;;) {
        std::ostringstream name;
        name << "tavolin-drive-" << static_cast<char>(drive | 0x20) << '-' << std::hex << random() << random();
        const fs::path folder = fs::temp_directory_path() / name.str();
        if (fs::create_directory(folder)) return folder;
    }
}

// The entry of `folder` that Windows would take for `name`: the same spelling, or else one that
// differs in case only.
std::optional<fs::path> ExistingEntry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return folder / name;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name)) return it->path();
    }
    return std::nullopt;
}

bool WriteHostFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

std::optional<std::string> ReadHostFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

FakeFiles::FakeFiles() : root_(MakeScratchFolder('C')) {
    MakeFolder(programFolder_);
    MakeFolder(*userAppDataFolder_);
}

FakeFiles::~FakeFiles() {
    std::error_code ec;
    fs::remove_all(root_, ec);
    for (const auto& [letter, root] : otherDrives_) fs::remove_all(root, ec);
}

void FakeFiles::AddDrive(char letter) {
    letter = static_cast<char>(letter & ~0x20);
    if (letter != 'C' && !otherDrives_.contains(letter)) otherDrives_.emplace(letter, MakeScratchFolder(letter));
}

std::optional<fs::path> FakeFiles::Map(const std::string& winPath) const {
    const auto names = NamesOnDrive(winPath);
    if (!names) return std::nullopt;
    const char letter = names->front()[0];
    const auto drive = otherDrives_.find(letter);
    if (letter != 'C' && drive == otherDrives_.end()) return std::nullopt;
    fs::path host = letter == 'C' ? root_ : drive->second;
    bool exists = true;  // while the path exists so far, each name takes the spelling found on disk
    for (const std::string& name : std::span(*names).subspan(1)) {
        if (exists) {
            if (auto entry = ExistingEntry(host, name)) {
                host = std::move(*entry);
                continue;
            }
            exists = false;
        }
        host /= name;
    }
    return host;
}

// Paths off the drives count as lying below every folder, so that nothing is allowed on them.
bool FakeFiles::Below(const std::vector<std::vector<std::string>>& folders, const std::string& winPath) {
    const auto names = FoldedNamesOnDrive(winPath);
    if (!names) return true;
    return std::any_of(folders.begin(), folders.end(), [&](const std::vector<std::string>& folder) {
        return folder.size() < names->size() && std::equal(folder.begin(), folder.end(), names->begin());
    });
}

bool FakeFiles::WriteDenied(const std::string& winPath) const {
    return Below(deniedFolders_, winPath) || IsReadOnly(winPath);
}

bool FakeFiles::IsReadOnly(const std::string& winPath) const {
    const auto names = FoldedNamesOnDrive(winPath);
    return names && std::find(readOnlyFiles_.begin(), readOnlyFiles_.end(), *names) != readOnlyFiles_.end();
}

std::optional<std::uint32_t> FakeFiles::Attributes(const std::string& path) {
    const auto host = Map(path);
    if (!host) return std::nullopt;
    std::error_code ec;
    const fs::file_status status = fs::status(*host, ec);
    if (fs::is_directory(status)) return DirectoryAttribute;
    if (fs::is_regular_file(status)) return FileAttribute | (IsReadOnly(path) ? ReadOnlyAttribute : 0);
    return std::nullopt;
}

std::optional<std::string> FakeFiles::Read(const std::string& path) {
    reads_.push_back(path);
    const auto host = Map(path);
    return host ? ReadHostFile(*host) : std::nullopt;
}

WriteResult FakeFiles::WriteReplacing(const std::string& path, const std::string& bytes) {
    const WriteResult result = WriteAsSystem(path, bytes);
    writes_.push_back({path, result == WriteResult::Written});
    return result;
}

WriteResult FakeFiles::WriteAsSystem(const std::string& path, const std::string& bytes) {
    const auto host = Map(path);
    std::error_code ec;
    if (!host || !fs::is_directory(host->parent_path(), ec) || fs::is_directory(*host, ec)) {
        return WriteResult::Failed;
    }
    if (Below(deniedFolders_, path)) return WriteResult::Refused;
    if (Below(protectedFolders_, path)) return WriteResult::Blocked;
    const std::string tempPath = TemporaryPathOf(path, "fake" + std::to_string(++temporaryFilesMade_));
    const fs::path temp = *Map(tempPath);
    if (Below(noNewFileFolders_, tempPath)) {
        // No temporary file for want of rights: the file itself is written, if it exists.
        const auto old = ReadHostFile(*host);
        if (!old || IsReadOnly(path)) return WriteResult::Refused;
        const WriteResult result = WriteBytes(*host, bytes, old->size());
        if (result != WriteResult::Written) (void)WriteHostFile(*host, *old);
        return result;
    }
    // The replace is refused, but the folder takes new files: no want of rights.
    if (IsReadOnly(path)) return WriteResult::Failed;
    if (diskFull_ == Full::SpaceAndEntries) return WriteResult::DiskFull;
    const WriteResult result = WriteBytes(temp, bytes, 0);
    if (result != WriteResult::Written) {
        fs::remove(temp, ec);
        return result;
    }
    fs::rename(temp, *host, ec);
    if (ec) fs::remove(temp, ec);
    return ec ? WriteResult::Failed : WriteResult::Written;
}

WriteResult FakeFiles::WriteBytes(const fs::path& file, const std::string& bytes, std::size_t room) {
    std::size_t fits = bytes.size();
    WriteResult failure = WriteResult::Written;
    if (const auto failAfter = std::exchange(failAfter_, std::nullopt); failAfter && *failAfter <= fits) {
        fits = *failAfter;
        failure = WriteResult::Failed;
    }
    if (diskFull_ != Full::No && room < fits) {
        fits = room;
        failure = WriteResult::DiskFull;
    }
    if (failure == WriteResult::Written) return WriteHostFile(file, bytes) ? WriteResult::Written : WriteResult::Failed;
    (void)WriteHostFile(file, bytes.substr(0, fits));
    return failure;
}

std::vector<TemporaryFile> FakeFiles::TemporaryFiles(const std::string& path) {
    std::vector<TemporaryFile> found;
    const auto host = Map(path);
    const std::size_t slash = path.find_last_of("\\/");
    if (!host || slash == std::string::npos) return found;
    const std::string fileName = path.substr(slash + 1);
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(host->parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(ec) || !IsTemporaryNameOf(name, fileName)) continue;
        const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - it->last_write_time(ec)).count();
        found.push_back({path.substr(0, slash + 1) + name, std::max<std::int64_t>(age, 0)});
    }
    return found;
}

bool FakeFiles::CreateFolder(const std::string& path) {
    const auto host = Map(path);
    std::error_code ec;
    if (!host || WriteDenied(path) || Below(noNewFileFolders_, path)) return false;
    if (fs::is_directory(*host, ec)) return true;
    return fs::is_directory(host->parent_path(), ec) && fs::create_directory(*host, ec);
}

bool FakeFiles::Remove(const std::string& path) {
    const auto host = Map(path);
    std::error_code ec;
    if (!host || WriteDenied(path) || Below(protectedFolders_, path) || !fs::is_regular_file(*host, ec)) return false;
    return fs::remove(*host, ec);
}

namespace {

std::vector<std::string> FolderNames(const std::string& winFolder) {
    auto names = FoldedNamesOnDrive(winFolder);
    if (!names) throw std::invalid_argument("not an absolute path on a drive: " + winFolder);
    return std::move(*names);
}

}  // namespace

void FakeFiles::DenyWrites(const std::string& winFolder) { deniedFolders_.push_back(FolderNames(winFolder)); }

void FakeFiles::SetReadOnly(const std::string& winPath) { readOnlyFiles_.push_back(FolderNames(winPath)); }

void FakeFiles::DenyNewFiles(const std::string& winFolder) { noNewFileFolders_.push_back(FolderNames(winFolder)); }

void FakeFiles::ProtectFolder(const std::string& winFolder) { protectedFolders_.push_back(FolderNames(winFolder)); }

fs::path FakeFiles::HostPath(const std::string& winPath) const {
    auto host = Map(winPath);
    if (!host) throw std::invalid_argument("not a path on a drive of the fake: " + winPath);
    return *host;
}

void FakeFiles::WriteFile(const std::string& winPath, const std::string& bytes) {
    const fs::path host = HostPath(winPath);
    fs::create_directories(host.parent_path());
    if (!WriteHostFile(host, bytes)) throw std::runtime_error("cannot write " + host.string());
}

std::optional<std::string> FakeFiles::ReadFile(const std::string& winPath) const {
    return ReadHostFile(HostPath(winPath));
}

bool FakeFiles::Exists(const std::string& winPath) const {
    std::error_code ec;
    return fs::exists(HostPath(winPath), ec);
}

void FakeFiles::MakeFolder(const std::string& winPath) { fs::create_directories(HostPath(winPath)); }

void FakeFiles::SetSecondsSinceWritten(const std::string& winPath, int seconds) {
    fs::last_write_time(HostPath(winPath), fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

int FakeFiles::WriteCount() const {
    return static_cast<int>(
        std::count_if(writes_.begin(), writes_.end(), [](const WriteRecord& w) { return w.succeeded; }));
}

}  // namespace tav::fake
