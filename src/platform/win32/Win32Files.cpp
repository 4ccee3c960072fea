#include "platform/win32/Win32Files.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/win32/FolderRights.h"
#include "platform/win32/Handles.h"
#include "platform/win32/KnownPaths.h"
#include "platform/win32/PendingFile.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

// ReadFile and WriteFile take 32-bit counts.
constexpr DWORD MaxChunk = 1u << 30;

bool WriteAll(HANDLE file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, MaxChunk));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

// The whole of a file just opened.
std::optional<std::string> ReadAll(HANDLE file) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size) || size.QuadPart < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, MaxChunk));
        DWORD read = 0;
        if (!::ReadFile(file, bytes.data() + done, chunk, &read, nullptr)) return std::nullopt;
        if (read == 0) break;  // the file shrank while being read
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

using SearchHandle = OwnedHandle<HANDLE, &::FindClose>;

SearchHandle OwnSearchHandle(HANDLE handle) noexcept {
    return SearchHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

unsigned long long TimeOf(const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// What a failed call's error says of the write.
WriteResult FailureOf(DWORD error) {
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) return WriteResult::DiskFull;
    return error == ERROR_WRITE_PROTECT ? WriteResult::Refused : WriteResult::Failed;
}

// The folder's rights forbid a new file, which leaves the file itself to be written.
bool IsRefusedForRights(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_NETWORK_ACCESS_DENIED || error == ERROR_PRIVILEGE_NOT_HELD;
}

// The folder of a path, without its last backslash.
std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A drive of this computer, not a network share, whose own permissions come on top of the folder's.
bool IsOnLocalDrive(std::wstring_view path) {
    if (path.starts_with(L"\\\\?\\")) path.remove_prefix(4);
    if (path.size() < 2 || path[1] != L':') return false;
    const wchar_t root[] = {path[0], L':', L'\\', L'\0'};
    const UINT type = ::GetDriveTypeW(root);
    return type == DRIVE_FIXED || type == DRIVE_REMOVABLE;
}

// A write into the folder refused: by its permissions, or, where they allow it, by something that
// overrides them, such as the ransomware protection of Windows' security.
WriteResult Refusal(const std::wstring& folder) {
    return IsOnLocalDrive(folder) && RightsAllowNewFiles(folder) ? WriteResult::Blocked : WriteResult::Refused;
}

// The bytes from the file's start, and its end after them, flushed.
bool Rewrite(HANDLE file, const std::string& bytes) {
    return ::SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN) && WriteAll(file, bytes) &&
           ::SetEndOfFile(file) && ::FlushFileBuffers(file);
}

// Where no temporary file can be made beside a file (the user may change the file but not add one
// to its folder), writing the file itself is the only way to save it. Not in one step: a write that
// fails half-way puts the old bytes back, which fit where they were, since the file only shrinks
// once the new bytes are all written. The file keeps its attributes and permissions. Refused when the
// file is not there or may not be written either; a file held open by another program fails plainly.
WriteResult WriteInPlace(const std::wstring& path, const std::string& bytes) {
    const KernelHandle file = OwnFileHandle(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        return IsRefusedForRights(error) || error == ERROR_FILE_NOT_FOUND ? WriteResult::Refused : FailureOf(error);
    }
    const std::optional<std::string> old = ReadAll(file.get());
    if (!old) return FailureOf(::GetLastError());
    if (Rewrite(file.get(), bytes)) return WriteResult::Written;
    const WriteResult failure = FailureOf(::GetLastError());
    (void)Rewrite(file.get(), *old);
    return failure;
}

}  // namespace

std::optional<std::uint32_t> Win32Files::Attributes(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(Widen(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

std::optional<std::string> Win32Files::Read(const std::string& path) {
    const KernelHandle file = OwnFileHandle(::CreateFileW(Widen(path).c_str(), GENERIC_READ,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    return ReadAll(file.get());
}

WriteResult Win32Files::WriteReplacing(const std::string& path, const std::string& bytes) {
    PendingFile pending(path);
    if (!pending.File()) {
        const DWORD error = ::GetLastError();
        const std::wstring wide = Widen(path);
        if (IsRefusedForRights(error)) {
            const WriteResult inPlace = WriteInPlace(wide, bytes);
            return inPlace == WriteResult::Refused ? Refusal(FolderOf(wide)) : inPlace;
        }
        // Ransomware protection refuses a new file in a folder it guards as though the folder were not there.
        if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) && IsFolder(FolderOf(wide))) {
            return Refusal(FolderOf(wide));
        }
        // On a full disk the file itself would take only as many bytes as it already has room for.
        return FailureOf(error);
    }
    if (!WriteAll(pending.File(), bytes) || !::FlushFileBuffers(pending.File())) return FailureOf(::GetLastError());
    pending.Close();
    return pending.Commit() ? WriteResult::Written : FailureOf(::GetLastError());
}

std::vector<TemporaryFile> Win32Files::TemporaryFiles(const std::string& path) {
    std::vector<TemporaryFile> found;
    const size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos) return found;
    const std::string fileName = path.substr(slash + 1);
    // Every name that starts with the file's; the rule picks out the temporary ones.
    WIN32_FIND_DATAW entry{};
    const SearchHandle search = OwnSearchHandle(::FindFirstFileW(Widen(path + "*").c_str(), &entry));
    if (!search) return found;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    do {
        const std::string name = Narrow(entry.cFileName);
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsTemporaryNameOf(name, fileName)) continue;
        // File times count 100 ns.
        const std::int64_t age = static_cast<std::int64_t>(TimeOf(now) - TimeOf(entry.ftLastWriteTime)) / 10'000'000;
        found.push_back({path.substr(0, slash + 1) + name, std::max<std::int64_t>(age, 0)});
    } while (::FindNextFileW(search.get(), &entry));
    return found;
}

bool Win32Files::Remove(const std::string& path) { return ::DeleteFileW(Widen(path).c_str()) != FALSE; }

bool Win32Files::CreateFolder(const std::string& path) {
    const std::wstring wide = Widen(path);
    return ::CreateDirectoryW(wide.c_str(), nullptr) || (::GetLastError() == ERROR_ALREADY_EXISTS && IsFolder(wide));
}

std::string Win32Files::ProgramFolder() {
    std::wstring path = ModulePath();
    const size_t slash = path.find_last_of(L'\\');
    if (slash == std::wstring::npos) return {};
    // A drive root keeps its backslash: "C:\".
    const bool driveRoot = slash == 2 && path[1] == L':';
    path.resize(driveRoot ? slash + 1 : slash);
    return Narrow(path);
}

std::string Win32Files::ExecutableName() {
    std::wstring name = ModulePath();
    name.erase(0, name.find_last_of(L'\\') + 1);
    constexpr std::wstring_view extension = L".exe";
    if (name.size() >= extension.size() &&
        ::CompareStringOrdinal(name.c_str() + name.size() - extension.size(), static_cast<int>(extension.size()),
                               extension.data(), static_cast<int>(extension.size()), TRUE) == CSTR_EQUAL) {
        name.resize(name.size() - extension.size());
    }
    return Narrow(name);
}

// The system sets APPDATA at sign-in to the user's roaming application data, where it has been moved to also.
std::optional<std::string> Win32Files::UserAppDataFolder() {
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) return std::nullopt;
        if (length < value.size()) {
            value.resize(length);
            return Narrow(value);
        }
        value.resize(length);  // the size it needs, with the terminator
    }
}

}  // namespace tav
