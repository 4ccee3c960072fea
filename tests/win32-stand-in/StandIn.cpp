/*
 * Answers the Win32 calls of file code from one in-memory System, so that a test decides what the
 * disk, the clock and other programs do. Files and folders are entries under a normalized path;
 * handles are numbers that lead to opens, searches or tokens; time moves through Advance and
 * Sleep. A test sets the scene with the members of System, starting from Reset, and the code under
 * test then goes through the WINAPI functions. Those check scripted failures, paths, refusals and
 * sharing, where they apply, before they change an entry, and leave their error in lastError.
 */
#include "StandIn.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <stdexcept>
#include <string_view>

#include "fake/TextCoding.h"
#include "platform/SymbolCodes.h"

namespace tav::stand_in {

namespace {

constexpr wchar_t Replacement = 0xFFFD;
// The clock's start as a file time (100 ns since 1601): 2026-12-22.
constexpr std::uint64_t StartFileTime = 134'108'640'000'000'000ULL;

// The one state behind all the WINAPI functions below. What one test leaves here the next one
// meets, unless Reset runs between them.
System theSystem;

// UTF-8 as MultiByteToWideChar reads it: a byte that starts no well-formed sequence is U+FFFD.
std::wstring Utf8ToUtf16(std::string_view utf8) {
    std::wstring out;
    for (const char32_t c : fake::DecodeUtf8(utf8)) {
        // Beyond U+FFFF a character takes two units. U+1F600 less 0x10000 is 0xF600: its upper ten
        // bits, 0x3D, give D83D, and its lower ten, 0x200, give DE00.
        if (c >= 0x10000) {
            out.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(c));
        }
    }
    return out;
}

// A lone surrogate becomes U+FFFD, as WideCharToMultiByte makes it.
std::string Utf16ToUtf8(std::wstring_view wide) {
    std::string out;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // The mask keeps the 16 bits of a UTF-16 unit, whatever the width and sign of wchar_t.
        char32_t c = static_cast<char32_t>(wide[i]) & 0xFFFF;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && (wide[i + 1] & 0xFC00) == 0xDC00) {
            // The ++i takes the low surrogate along with the high one, so the loop does not meet
            // it again as a lone one. D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + ((static_cast<char32_t>(wide[++i]) & 0xFFFF) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = Replacement;
        }
        fake::AppendUtf8(out, c);
    }
    return out;
}

// A single-byte code page, both ways; -1 where it has no byte or no character.
int CharacterOf(UINT codePage, unsigned char byte) {
    // Every code page but 1252 shares the table below: ASCII as it is, and the Greek capitals.
    // 0xC1 gives U+0391 and 0xD3 gives U+03A3; 0xD2 is left out because Unicode has no character
    // at U+03A2.
    if (codePage == 1252) return static_cast<int>(SymbolCharacter(byte));
    if (byte < 0x80) return byte;
    if ((byte >= 0xC1 && byte <= 0xD1) || (byte >= 0xD3 && byte <= 0xD9)) return 0x0391 + (byte - 0xC1);
    return -1;
}

// Searches the page from byte 0 up, so the two directions cannot disagree and only exact matches
// count: a letter without a byte of its own gives -1, not a similar letter.
int ByteOf(UINT codePage, wchar_t c) {
    for (int byte = 0; byte < 256; ++byte) {
        if (CharacterOf(codePage, static_cast<unsigned char>(byte)) == static_cast<int>(c)) return byte;
    }
    return -1;
}

// Both keys must come from System::Key. The test for the backslash keeps c:\database from counting
// as below c:\data, and the folder itself is not below itself. Any depth counts.
bool Below(const std::wstring& key, const std::wstring& folder) {
    return key.size() > folder.size() && key.starts_with(folder) && key[folder.size()] == L'\\';
}

// These three sort an access mask into the kinds that share modes speak of. GENERIC_ALL counts as
// all three, and FILE_EXECUTE as a read.
bool Reads(DWORD access) { return (access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA | FILE_EXECUTE)) != 0; }
bool Writes(DWORD access) {
    return (access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA)) != 0;
}
bool Deletes(DWORD access) { return (access & (DELETE | GENERIC_ALL)) != 0; }

// Sets the error and gives the failure result in one step. The FALSE also serves the text
// conversions, whose failure result is 0.
BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The same for the functions whose failure result is INVALID_HANDLE_VALUE, which is not null.
HANDLE FailHandle(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

std::wstring Wide(const std::string& utf8) { return Utf8ToUtf16(utf8); }

System::Entry FolderEntry(std::wstring name) {
    System::Entry folder;
    folder.name = std::move(name);
    folder.folder = true;
    return folder;
}

}  // namespace

System& TheSystem() { return theSystem; }

// Drops everything a test set up: files, opens, scripted failures, refusals and the clock. Drive
// C: is put back since CreateFileW and CreateDirectoryW want an existing parent; another drive has
// to be made with MakeFolder.
void System::Reset() {
    *this = System{};
    entries[L"c:"] = FolderEntry(L"C:");
}

// The form in which paths are compared and stored: parts in lower case, joined by single
// backslashes, with none at either end. "C:\Data//Set.ini" becomes "c:\data\set.ini". The entries,
// opens and refusals are all looked up by it, so a path that skips Key would not be found.
std::wstring System::Key(std::wstring_view path) {
    std::wstring key;
    std::wstring part;
    // An empty part comes from a doubled, leading or trailing separator and is dropped.
    auto take = [&] {
        if (part.empty()) return;
        if (!key.empty()) key += L'\\';
        key += part;
        part.clear();
    };
    for (const wchar_t c : path) {
        if (c == L'\\' || c == L'/') {
            take();
        } else {
            // Only A to Z are folded, so names that differ in the case of an accented letter stay
            // two files.
            part += c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
        }
    }
    take();
    return key;
}

// A drive such as "c:" has no backslash and gives the empty key, so a file can be created in a
// drive but a drive cannot be created by CreateDirectoryW.
std::wstring System::ParentKey(const std::wstring& key) {
    const std::size_t slash = key.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : key.substr(0, slash);
}

System::Entry* System::Find(const std::wstring& key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

// Called first by the functions that a test can script. It counts the call, runs the action set by
// BeforeNext, then takes one error from the queue of FailNext; true means that the caller must
// fail at once, with the error already set.
bool System::ScriptedFailure(Call call) {
    ++calls[call];
    if (const auto action = actions.find(call); action != actions.end()) {
        // The action is taken out before it runs, so that a call of the same kind made inside it
        // does not run it again.
        const std::function<void()> run = std::move(action->second);
        actions.erase(action);
        // The action stands for something that happens outside the calling thread, so the error it
        // leaves behind must not show in the caller's GetLastError.
        const DWORD error = lastError;
        run();
        lastError = error;
    }
    // Read after the action, so failures that the action itself queues apply to this very call.
    auto& queue = failures[call];
    if (queue.empty()) return false;
    SetLastError(queue.front());
    queue.erase(queue.begin());
    return true;
}

// Sharing has to agree both ways: each present open must allow the new access, and the new share
// mode must allow the access that open has. An open for reading that shares only FILE_SHARE_READ
// refuses a writer; a reader that shares nothing is refused by any open that reads.
bool System::Shares(const std::wstring& key, DWORD access, DWORD share) const {
    for (const auto& [handle, open] : opens) {
        if (open.key != key) continue;
        if ((Reads(access) && !(open.share & FILE_SHARE_READ)) || (Writes(access) && !(open.share & FILE_SHARE_WRITE)) ||
            (Deletes(access) && !(open.share & FILE_SHARE_DELETE)) || (Reads(open.access) && !(share & FILE_SHARE_READ)) ||
            (Writes(open.access) && !(share & FILE_SHARE_WRITE)) || (Deletes(open.access) && !(share & FILE_SHARE_DELETE))) {
            return false;
        }
    }
    return true;
}

// True for the program's own unclosed handles as well as for a Hold whose time has not run out.
bool System::IsOpen(const std::wstring& key) const {
    return std::any_of(opens.begin(), opens.end(), [&](const auto& open) { return open.second.key == key; });
}

// What the folders above a key forbid. Protected is looked for first, so it wins where a folder is
// under both Protect and DenyNewFiles.
System::Refusal System::RefusalFor(const std::wstring& key) const {
    for (const auto& [folder, error] : protectedFolders) {
        if (Below(key, folder)) return Refusal::Protected;
    }
    for (const std::wstring& folder : noNewFileFolders) {
        if (Below(key, folder)) return Refusal::NoNewFiles;
    }
    return Refusal::None;
}

// One counter numbers files, searches and tokens, so a handle belongs to one table at most. The
// multiples of 8 keep clear of the -1 that is both INVALID_HANDLE_VALUE and the current process.
HANDLE System::NewHandle() { return reinterpret_cast<HANDLE>(++handlesMade * 8); }

void System::Advance(DWORD ms) {
    nowMs += ms;
    // A hold of 100 ms is still there after 60 ms and gone after 40 more, since reaching the end
    // counts. Handles from CreateFileW have no end time and stay until CloseHandle.
    std::erase_if(opens, [&](const auto& open) { return open.second.untilMs && *open.second.untilMs <= nowMs; });
}

// Makes each missing folder on the way, the drive included, and leaves those already there as they
// are. Parts are split at backslashes only.
void System::MakeFolder(const std::string& path) {
    const std::wstring wide = Wide(path);
    std::wstring key;
    std::wstring name;
    // The loop runs one step past the end so that the last part, which no backslash follows, is
    // taken too.
    for (std::size_t i = 0; i <= wide.size(); ++i) {
        if (i < wide.size() && wide[i] != L'\\') {
            name += wide[i];
            continue;
        }
        if (name.empty()) continue;
        key = Key(key + L'\\' + name);
        entries.try_emplace(key, FolderEntry(name));
        name.clear();
    }
}

// Puts a file in place for a test, past all the checks of the API: no share mode, refusal,
// read-only attribute or full disk stops it. An existing file keeps its attributes and takes the
// new bytes and the present time.
void System::WriteFile(const std::string& path, const std::string& bytes) {
    const std::wstring key = Key(Wide(path));
    // The parent is taken from the key, so folders first made here carry lower-case names. Call
    // MakeFolder before where the case of a folder's name matters.
    MakeFolder(Utf16ToUtf8(ParentKey(key)));
    const std::wstring wide = Wide(path);
    Entry& entry = entries[key];
    entry.name = wide.substr(wide.find_last_of(L'\\') + 1);
    entry.bytes = bytes;
    entry.writtenMs = nowMs;
}

// Looks at the bytes without opening the file, so a holder does not matter. A missing path and a
// folder give nullopt; an empty file gives an empty string.
std::optional<std::string> System::ReadFile(const std::string& path) const {
    const auto found = entries.find(Key(Wide(path)));
    if (found == entries.end() || found->second.folder) return std::nullopt;
    return found->second.bytes;
}

bool System::Exists(const std::string& path) const { return entries.contains(Key(Wide(path))); }

// Only the direct children, files and folders alike, with their names as written and not as keys;
// sorted, so a test can compare the whole list.
std::vector<std::string> System::Names(const std::string& folder) const {
    const std::wstring key = Key(Wide(folder));
    std::vector<std::string> names;
    for (const auto& [entryKey, entry] : entries) {
        if (ParentKey(entryKey) == key && entryKey != key) names.push_back(Utf16ToUtf8(entry.name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

void System::SetReadOnly(const std::string& path) {
    Entry* entry = Find(Key(Wide(path)));
    if (!entry) throw std::invalid_argument("no such file: " + path);
    entry->attributes |= FILE_ATTRIBUTE_READONLY;
}

void System::SetSecondsSinceWritten(const std::string& path, int seconds) {
    Entry* entry = Find(Key(Wide(path)));
    if (!entry) throw std::invalid_argument("no such file: " + path);
    // 60 seconds give nowMs - 60000, which may be below zero: a file older than the clock's start.
    // The time sums below are signed for that reason.
    entry->writtenMs = nowMs - std::int64_t{seconds} * 1000;
}

// Acts as another program that has the file open for reading. Until the time is up it refuses
// whatever `share` does not allow, and also an opener that does not itself share reading.
void System::Hold(const std::string& path, DWORD share, DWORD forMs) {
    opens[NewHandle()] = Open{Key(Wide(path)), GENERIC_READ, share, 0, nowMs + forMs};
}

// Adds to the end of the queue, so errors come out in the order they were asked for: A twice and
// then B once fail three calls as A, A, B, and the fourth goes through.
void System::FailNext(Call call, DWORD error, int times) { failures[call].insert(failures[call].end(), times, error); }

// One action is kept for each kind of call; setting another before it has run replaces it.
void System::BeforeNext(Call call, std::function<void()> action) { actions[call] = std::move(action); }

// Below the folder, `newFileError` answers only a CreateFileW that would make a file. Changes to
// existing files, deletes, renames and new folders get ERROR_ACCESS_DENIED.
void System::Protect(const std::string& folder, DWORD newFileError) {
    protectedFolders.emplace_back(Key(Wide(folder)), newFileError);
}

// Stops new files and folders below the folder, while those already there can still be written and
// deleted.
void System::DenyNewFiles(const std::string& folder) { noNewFileFolders.push_back(Key(Wide(folder))); }

// From here on a write or SetEndOfFile that would lengthen a file fails with this error. Bytes
// within the present length can still be overwritten, and an empty file can still be made.
void System::FillDisk(DWORD error) { diskFull = error; }

}  // namespace tav::stand_in

using namespace tav::stand_in;

DWORD WINAPI GetLastError() { return TheSystem().lastError; }

void WINAPI SetLastError(DWORD error) { TheSystem().lastError = error; }

BOOL WINAPI CloseHandle(HANDLE handle) {
    System& s = TheSystem();
    // The tables are tried in turn until one holds the handle. Search handles are not among them:
    // those end with FindClose.
    if (s.opens.erase(handle) == 0 && std::erase(s.tokens, handle) == 0 && std::erase(s.impersonationTokens, handle) == 0)
        return Fail(ERROR_INVALID_HANDLE);
    return TRUE;
}

// The same pseudo handle as on Windows. It is in no table, so OpenProcessToken compares with it
// directly.
HANDLE WINAPI GetCurrentProcess() { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)); }

DWORD WINAPI GetCurrentProcessId() { return TheSystem().processId; }

// Takes no real time: it notes the wait for the test to inspect and moves the clock, which also
// ends the holds that run out meanwhile. A loop that retries after sleeping thus meets the freed
// file.
void WINAPI Sleep(DWORD milliseconds) {
    TheSystem().sleeps.push_back(milliseconds);
    TheSystem().Advance(milliseconds);
}

void WINAPI GetSystemTimeAsFileTime(LPFILETIME time) {
    // A file time counts units of 100 ns, so each millisecond is 10,000 of them; the sum is then
    // split into two halves of 32 bits.
    const auto now = static_cast<std::uint64_t>(static_cast<std::int64_t>(StartFileTime) + TheSystem().nowMs * 10'000);
    time->dwLowDateTime = static_cast<DWORD>(now);
    time->dwHighDateTime = static_cast<DWORD>(now >> 32);
}

DWORD WINAPI GetModuleFileNameW(HMODULE, LPWSTR name, DWORD size) {
    const std::wstring& path = TheSystem().modulePath;
    if (size == 0) return 0;
    // A path of 10 characters needs a size of 11. With 10 it is cut to 9 and a terminator, and the
    // result 10 equals the size, which is how a caller tells a cut path; with 11 the result is 10,
    // below the size.
    if (path.size() >= size) {
        std::copy_n(path.begin(), size - 1, name);
        name[size - 1] = L'\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::copy(path.begin(), path.end(), name);
    name[path.size()] = L'\0';
    return static_cast<DWORD>(path.size());
}

// As on Windows 10: kernel32 is loaded and has the DLL search flags, and advapi32, which the program
// loads by name from the system folder, is there to be loaded.
namespace {
// Only the addresses of these two are used, as module handles that differ from each other and from
// null.
int kernel32;
int advapi32;
BOOL WINAPI SetDefaultDllDirectories(DWORD) { return TRUE; }
}  // namespace

HMODULE WINAPI GetModuleHandleW(LPCWSTR name) { return System::Key(name) == L"kernel32.dll" ? &kernel32 : nullptr; }

HMODULE WINAPI LoadLibraryExW(LPCWSTR name, HANDLE, DWORD flags) {
    // The flags must be exactly the system folder search; any other way of asking for the library
    // finds nothing.
    return System::Key(name) == L"advapi32.dll" && flags == LOAD_LIBRARY_SEARCH_SYSTEM32 ? &advapi32 : nullptr;
}

// The loads of a system without the search flags, which the stand-in is not.
HMODULE WINAPI LoadLibraryW(LPCWSTR) { return nullptr; }
BOOL WINAPI SetDllDirectoryW(LPCWSTR) { return FALSE; }
UINT WINAPI GetSystemDirectoryW(LPWSTR, UINT) { return 0; }
BOOL WINAPI FindActCtxSectionStringW(DWORD, const void*, DWORD, LPCWSTR, ACTCTX_SECTION_KEYED_DATA*) { return FALSE; }

namespace {

template <class Function>
FARPROC AddressOf(Function function) {
    // The type is lost on the way, so a caller must cast the result back to the function's own
    // type before calling it.
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

}  // namespace

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    const std::string_view wanted = name;
    // The security functions are found through whichever module is passed; only
    // SetDefaultDllDirectories is tied to kernel32.
    if (wanted == "GetFileSecurityW") return AddressOf(&GetFileSecurityW);
    if (wanted == "OpenProcessToken") return AddressOf(&OpenProcessToken);
    if (wanted == "DuplicateToken") return AddressOf(&DuplicateToken);
    if (wanted == "MapGenericMask") return AddressOf(&MapGenericMask);
    if (wanted == "AccessCheck") return AddressOf(&AccessCheck);
    if (module == &kernel32 && wanted == "SetDefaultDllDirectories") return AddressOf(&SetDefaultDllDirectories);
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share, SECURITY_ATTRIBUTES*, DWORD disposition, DWORD,
                          HANDLE) {
    System& s = TheSystem();
    // Scripted failures come before any look at the path, so they fail even a call that would have
    // failed with another error.
    if (s.ScriptedFailure(System::Call::CreateFile)) return INVALID_HANDLE_VALUE;
    const std::wstring key = System::Key(name);
    const System::Entry* parent = s.Find(System::ParentKey(key));
    if (!parent || !parent->folder) return FailHandle(ERROR_PATH_NOT_FOUND);
    System::Entry* entry = s.Find(key);
    const System::Refusal refusal = s.RefusalFor(key);
    if (entry) {
        if (disposition == CREATE_NEW) return FailHandle(ERROR_FILE_EXISTS);
        if (entry->folder) return FailHandle(ERROR_ACCESS_DENIED);
        // CREATE_ALWAYS and TRUNCATE_EXISTING empty the file, so they count as changes even when
        // the access asked for is only reading. A read-only or protected file can still be opened
        // to read.
        const bool changes = Writes(access) || Deletes(access) || disposition == CREATE_ALWAYS ||
                             disposition == TRUNCATE_EXISTING;
        if (changes && ((entry->attributes & FILE_ATTRIBUTE_READONLY) || refusal == System::Refusal::Protected))
            return FailHandle(ERROR_ACCESS_DENIED);
        // Sharing is checked before the bytes are cleared: a refused open must leave the file as
        // it was.
        if (!s.Shares(key, access, share)) return FailHandle(ERROR_SHARING_VIOLATION);
        if (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING) {
            entry->bytes.clear();
            entry->writtenMs = s.nowMs;
        }
        // A success too sets the error: ERROR_ALREADY_EXISTS is how a caller of CREATE_ALWAYS or
        // OPEN_ALWAYS learns that the file was there before.
        SetLastError(disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    } else {
        if (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING) return FailHandle(ERROR_FILE_NOT_FOUND);
        if (refusal == System::Refusal::Protected) {
            // RefusalFor tells only the kind of refusal, so the folder is looked up again for the
            // error given to Protect. The first folder that matches decides.
            for (const auto& [folder, error] : s.protectedFolders) {
                if (key.starts_with(folder + L'\\')) return FailHandle(error);
            }
        }
        if (refusal == System::Refusal::NoNewFiles) return FailHandle(ERROR_ACCESS_DENIED);
        const std::wstring wide = name;
        System::Entry made;
        made.name = wide.substr(wide.find_last_of(L'\\') + 1);
        made.writtenMs = s.nowMs;
        s.entries[key] = made;
        SetLastError(ERROR_SUCCESS);
    }
    const HANDLE handle = s.NewHandle();
    // The open keeps the access and share mode, against which later opens, deletes and renames are
    // checked, and starts at position 0.
    s.opens[handle] = System::Open{key, access, share, 0, std::nullopt};
    return handle;
}

namespace {

// The open and its file behind a handle of CreateFileW, or null with the error set.
std::pair<System::Open*, System::Entry*> Opened(HANDLE handle) {
    System& s = TheSystem();
    const auto open = s.opens.find(handle);
    // The file is looked up by its key at each call, so an open whose file has been deleted or
    // renamed away gives ERROR_INVALID_HANDLE.
    System::Entry* entry = open == s.opens.end() ? nullptr : s.Find(open->second.key);
    if (!entry) {
        SetLastError(ERROR_INVALID_HANDLE);
        return {nullptr, nullptr};
    }
    return {&open->second, entry};
}

}  // namespace

BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, OVERLAPPED*) {
    const auto [open, entry] = Opened(file);
    if (!open) return FALSE;
    if (!Reads(open->access)) return Fail(ERROR_ACCESS_DENIED);
    // At 8 of 10 bytes a read of 4 gives 2 and moves to 10. The next one gives 0 and still
    // succeeds, which is how the end of the file shows.
    const std::size_t start = std::min<std::size_t>(open->position, entry->bytes.size());
    const std::size_t count = std::min<std::size_t>(toRead, entry->bytes.size() - start);
    std::memcpy(buffer, entry->bytes.data() + start, count);
    open->position = start + count;
    *read = static_cast<DWORD>(count);
    return TRUE;
}

BOOL WINAPI WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, OVERLAPPED*) {
    System& s = TheSystem();
    *written = 0;
    if (s.ScriptedFailure(System::Call::WriteFile)) return FALSE;
    const auto [open, entry] = Opened(file);
    if (!open) return FALSE;
    if (!Writes(open->access)) return Fail(ERROR_ACCESS_DENIED);
    std::size_t count = toWrite;
    const bool grows = open->position + count > entry->bytes.size();
    // On a full disk only the part within the present length is written: 5 bytes at position 8 of
    // a 10-byte file put down 2, and the call fails with *written at 2.
    if (s.diskFull && grows) count = entry->bytes.size() > open->position ? entry->bytes.size() - open->position : 0;
    // A position set beyond the end leaves a gap, which resize fills with zero bytes.
    if (entry->bytes.size() < open->position + count) entry->bytes.resize(open->position + count);
    entry->bytes.replace(open->position, count, static_cast<const char*>(buffer), count);
    open->position += count;
    entry->writtenMs = s.nowMs;
    *written = static_cast<DWORD>(count);
    // Fewer bytes than asked for happen only with diskFull set, so it holds an error here.
    if (count < toWrite) return Fail(*s.diskFull);
    return TRUE;
}

BOOL WINAPI GetFileSizeEx(HANDLE file, PLARGE_INTEGER size) {
    const auto [open, entry] = Opened(file);
    if (!open) return FALSE;
    size->QuadPart = static_cast<LONGLONG>(entry->bytes.size());
    return TRUE;
}

BOOL WINAPI SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPointer, DWORD method) {
    const auto [open, entry] = Opened(file);
    if (!open) return FALSE;
    // Only moves from the start of the file are supported. A position beyond the end is accepted
    // and does not change the file's length by itself.
    if (method != FILE_BEGIN || distance.QuadPart < 0) return Fail(ERROR_INVALID_PARAMETER);
    open->position = static_cast<std::uint64_t>(distance.QuadPart);
    if (newPointer) newPointer->QuadPart = distance.QuadPart;
    return TRUE;
}

BOOL WINAPI SetEndOfFile(HANDLE file) {
    const auto [open, entry] = Opened(file);
    if (!open) return FALSE;
    if (!Writes(open->access)) return Fail(ERROR_ACCESS_DENIED);
    // A full disk stops only the lengthening; cutting the file at the position still works.
    if (TheSystem().diskFull && open->position > entry->bytes.size()) return Fail(*TheSystem().diskFull);
    entry->bytes.resize(open->position);
    return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE file) {
    // Writes reach the entry at once, so there is nothing to flush: the call matters for its
    // count, its scripted failures and the check of the handle.
    if (TheSystem().ScriptedFailure(System::Call::FlushFileBuffers)) return FALSE;
    const auto [open, entry] = Opened(file);
    return open ? TRUE : FALSE;
}

DWORD WINAPI GetFileAttributesW(LPCWSTR name) {
    const System::Entry* entry = TheSystem().Find(System::Key(name));
    if (!entry) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    return entry->folder ? FILE_ATTRIBUTE_DIRECTORY : entry->attributes;
}

BOOL WINAPI DeleteFileW(LPCWSTR name) {
    System& s = TheSystem();
    if (s.ScriptedFailure(System::Call::DeleteFile)) return FALSE;
    const std::wstring key = System::Key(name);
    const System::Entry* entry = s.Find(key);
    if (!entry) return Fail(ERROR_FILE_NOT_FOUND);
    // A read-only file gives ERROR_ACCESS_DENIED even while it is also held open, as this test
    // comes before the one for sharing.
    if (entry->folder || (entry->attributes & FILE_ATTRIBUTE_READONLY) || s.RefusalFor(key) == System::Refusal::Protected)
        return Fail(ERROR_ACCESS_DENIED);
    // All three share flags are passed, so only what the present opens allow decides: each must
    // share FILE_SHARE_DELETE.
    if (!s.Shares(key, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)) return Fail(ERROR_SHARING_VIOLATION);
    s.entries.erase(key);
    return TRUE;
}

BOOL WINAPI CreateDirectoryW(LPCWSTR name, SECURITY_ATTRIBUTES*) {
    System& s = TheSystem();
    const std::wstring key = System::Key(name);
    const System::Entry* parent = s.Find(System::ParentKey(key));
    // Makes one level only, so a caller that needs a whole path creates it from the top down.
    if (!parent || !parent->folder) return Fail(ERROR_PATH_NOT_FOUND);
    if (s.Find(key)) return Fail(ERROR_ALREADY_EXISTS);
    // Either kind of refusal gives the same error here, not the one passed to Protect.
    if (s.RefusalFor(key) != System::Refusal::None) return Fail(ERROR_ACCESS_DENIED);
    const std::wstring wide = name;
    s.entries[key] = FolderEntry(wide.substr(wide.find_last_of(L'\\') + 1));
    return TRUE;
}

// As Windows answers: the length without the terminator when it fits, else the size it needs.
DWORD WINAPI GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
    // Names are looked up in capitals, so the keys of `environment` must be stored in capitals to
    // be found.
    std::wstring upper = name;
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    const auto found = TheSystem().environment.find(upper);
    if (found == TheSystem().environment.end()) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    const std::wstring& value = found->second;
    // A value of 5 characters needs a size of 6. With 5 the result is 6 and the buffer is left
    // alone; with 6 the result is 5.
    if (value.size() + 1 > size) return static_cast<DWORD>(value.size() + 1);
    std::copy(value.begin(), value.end(), buffer);
    buffer[value.size()] = L'\0';
    return static_cast<DWORD>(value.size());
}

namespace {

// The rename at the heart of MoveFileExW and ReplaceFileW: the file keeps its bytes and time, and the
// attributes of the file it replaces where `keepAttributes`.
BOOL Rename(const std::wstring& from, const std::wstring& to, LPCWSTR toName, bool replace, bool keepAttributes) {
    System& s = TheSystem();
    System::Entry* source = s.Find(from);
    if (!source) return Fail(ERROR_FILE_NOT_FOUND);
    const System::Entry* parent = s.Find(System::ParentKey(to));
    if (!parent || !parent->folder) return Fail(ERROR_PATH_NOT_FOUND);
    // A protected folder stops the rename at either end.
    if (s.RefusalFor(from) == System::Refusal::Protected || s.RefusalFor(to) == System::Refusal::Protected)
        return Fail(ERROR_ACCESS_DENIED);
    if (!s.Shares(from, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)) return Fail(ERROR_SHARING_VIOLATION);
    // A copy, because the source's entry is erased before the new one is stored.
    System::Entry moved = *source;
    // A rename to the same key changes only the case of the name, so the file is not taken for a
    // target in its own way.
    if (const System::Entry* target = s.Find(to); target && to != from) {
        if (!replace) return Fail(ERROR_ALREADY_EXISTS);
        if (target->folder || (target->attributes & FILE_ATTRIBUTE_READONLY)) return Fail(ERROR_ACCESS_DENIED);
        // An open file can be replaced only when every open of it lets it be deleted.
        if (!s.Shares(to, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)) return Fail(ERROR_ACCESS_DENIED);
        if (keepAttributes) moved.attributes = target->attributes;
    }
    const std::wstring wide = toName;
    moved.name = wide.substr(wide.find_last_of(L'\\') + 1);
    // Erasing comes first: with equal keys the other order would remove the file just stored.
    s.entries.erase(from);
    s.entries[to] = moved;
    return TRUE;
}

}  // namespace

BOOL WINAPI MoveFileExW(LPCWSTR existing, LPCWSTR replacing, DWORD flags) {
    if (TheSystem().ScriptedFailure(System::Call::MoveFileEx)) return FALSE;
    // Without MOVEFILE_REPLACE_EXISTING an existing target fails the move. The moved file keeps
    // its own attributes, where ReplaceFileW takes over those of the target.
    return Rename(System::Key(existing), System::Key(replacing), replacing, (flags & MOVEFILE_REPLACE_EXISTING) != 0,
                  false);
}

// A file another program holds open without letting it be deleted cannot be replaced.
BOOL WINAPI ReplaceFileW(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR, DWORD, LPVOID, LPVOID) {
    System& s = TheSystem();
    if (s.ScriptedFailure(System::Call::ReplaceFile)) return FALSE;
    const std::wstring target = System::Key(replaced);
    const System::Entry* entry = s.Find(target);
    // Unlike a move, a replacement needs both files to be there.
    if (!entry || !s.Find(System::Key(replacement))) return Fail(ERROR_FILE_NOT_FOUND);
    if (entry->folder || (entry->attributes & FILE_ATTRIBUTE_READONLY)) return Fail(ERROR_ACCESS_DENIED);
    // Checked before Rename, which answers the same conflict with ERROR_ACCESS_DENIED. A target
    // held open thus gives ERROR_SHARING_VIOLATION here and ERROR_ACCESS_DENIED from MoveFileExW.
    if (!s.Shares(target, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)) return Fail(ERROR_SHARING_VIOLATION);
    return Rename(System::Key(replacement), target, replaced, true, true);
}

// Patterns of the form "<folder>\<start>*".
HANDLE WINAPI FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW found) {
    System& s = TheSystem();
    const std::wstring wide = pattern;
    if (wide.empty() || wide.back() != L'*') throw std::invalid_argument("the stand-in finds only \"<start>*\"");
    // "C:\Data\Set*" gives the folder c:\data and the start "set": c:\data\settings.ini matches,
    // c:\data\old\set.ini does not. The start must not be empty, since Key drops a trailing
    // backslash and the folder's own name would be taken for it.
    const std::wstring key = System::Key(wide.substr(0, wide.size() - 1));
    const std::wstring folder = System::ParentKey(key);
    const std::wstring start = key.substr(folder.size() + 1);
    System::Search search;
    for (const auto& [entryKey, entry] : s.entries) {
        if (System::ParentKey(entryKey) == folder && entryKey.substr(folder.size() + 1).starts_with(start))
            search.names.push_back(entryKey);
    }
    // No match is a failure with no handle, so there is nothing to pass to FindClose.
    if (search.names.empty()) return FailHandle(ERROR_FILE_NOT_FOUND);
    // The list of keys is fixed here; files made later do not join the search.
    const HANDLE handle = s.NewHandle();
    s.searches[handle] = search;
    // The first result is read like the others, which also moves the search on to the second.
    FindNextFileW(handle, found);
    return handle;
}

BOOL WINAPI FindNextFileW(HANDLE handle, LPWIN32_FIND_DATAW found) {
    System& s = TheSystem();
    const auto search = s.searches.find(handle);
    if (search == s.searches.end()) return Fail(ERROR_INVALID_HANDLE);
    // The end of the list is reported as a failure; a caller tells it from a real one by
    // ERROR_NO_MORE_FILES.
    if (search->second.next == search->second.names.size()) return Fail(ERROR_NO_MORE_FILES);
    const System::Entry& entry = *s.Find(search->second.names[search->second.next++]);
    *found = WIN32_FIND_DATAW{};
    found->dwFileAttributes = entry.folder ? FILE_ATTRIBUTE_DIRECTORY : entry.attributes;
    const auto time = static_cast<std::uint64_t>(static_cast<std::int64_t>(StartFileTime) + entry.writtenMs * 10'000);
    found->ftLastWriteTime = FILETIME{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
    const std::size_t length = std::min<std::size_t>(entry.name.size(), MAX_PATH - 1);
    // The structure was zeroed above and at most MAX_PATH - 1 characters are copied, so the name
    // is always terminated.
    std::copy_n(entry.name.begin(), length, found->cFileName);
    return TRUE;
}

BOOL WINAPI FindClose(HANDLE handle) {
    return TheSystem().searches.erase(handle) ? TRUE : Fail(ERROR_INVALID_HANDLE);
}

int WINAPI CompareStringOrdinal(LPCWSTR first, int firstLength, LPCWSTR second, int secondLength, BOOL ignoreCase) {
    // A negative length means that the text runs to its terminator.
    std::wstring a(first, firstLength < 0 ? std::wcslen(first) : static_cast<std::size_t>(firstLength));
    std::wstring b(second, secondLength < 0 ? std::wcslen(second) : static_cast<std::size_t>(secondLength));
    if (ignoreCase) {
        a = System::Key(a);
        b = System::Key(b);
    }
    return a < b ? CSTR_LESS_THAN : a == b ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

UINT WINAPI GetDriveTypeW(LPCWSTR root) {
    const std::wstring key = System::Key(root);
    // Key turns "N:\" into "n:", so two characters are left of a drive's root. The drive must
    // exist as an entry, as C: does after Reset.
    if (key.size() != 2 || key[1] != L':' || !TheSystem().Find(key)) return DRIVE_NO_ROOT_DIR;
    // The letters in networkDrives are capitals, while the key is in lower case.
    const bool network = TheSystem().networkDrives.find(static_cast<wchar_t>(key[0] - L'a' + L'A')) != std::wstring::npos;
    return network ? DRIVE_REMOTE : DRIVE_FIXED;
}

UINT WINAPI GetACP() { return TheSystem().ansiCodePage; }

BOOL WINAPI GetCPInfo(UINT codePage, LPCPINFO info) {
    if (codePage == CP_ACP) codePage = GetACP();
    *info = CPINFO{codePage == CP_UTF8 ? 4u : 1u, {'?', 0}, {}};
    return TRUE;
}

int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR bytes, int length, LPWSTR wide, int wideLength) {
    if (codePage == CP_ACP) codePage = GetACP();
    // With -1 the terminator is converted and counted too: "a" gives 2.
    if (length < 0) length = static_cast<int>(std::strlen(bytes)) + 1;
    // All flags are refused, for every code page, so ill-formed input cannot be made to fail the
    // call; it comes out as U+FFFD.
    if (flags != 0) return Fail(ERROR_INVALID_FLAGS);
    std::wstring out;
    if (codePage == CP_UTF8) {
        out = Utf8ToUtf16(std::string_view(bytes, static_cast<std::size_t>(length)));
    } else {
        for (int i = 0; i < length; ++i) {
            const int c = CharacterOf(codePage, static_cast<unsigned char>(bytes[i]));
            out.push_back(c < 0 ? Replacement : static_cast<wchar_t>(c));
        }
    }
    // A size of 0 asks for the length needed. The text is converted in full on both calls, so the
    // two agree.
    if (wideLength == 0) return static_cast<int>(out.size());
    if (static_cast<int>(out.size()) > wideLength) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::copy(out.begin(), out.end(), wide);
    return static_cast<int>(out.size());
}

// For UTF-8, as for the other code pages Windows lists, flags and a default character are refused.
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int length, LPSTR bytes, int bytesLength,
                               LPCSTR defaultChar, LPBOOL usedDefault) {
    if (codePage == CP_ACP) codePage = GetACP();
    if (length < 0) length = static_cast<int>(std::wcslen(wide)) + 1;
    std::string out;
    if (codePage == CP_UTF8) {
        if (flags != 0) return Fail(ERROR_INVALID_FLAGS);
        if (defaultChar || usedDefault) return Fail(ERROR_INVALID_PARAMETER);
        out = Utf16ToUtf8(std::wstring_view(wide, static_cast<std::size_t>(length)));
    } else {
        // WC_NO_BEST_FIT_CHARS is accepted and changes nothing, since ByteOf finds exact matches
        // only.
        if ((flags & ~WC_NO_BEST_FIT_CHARS) != 0) return Fail(ERROR_INVALID_FLAGS);
        bool used = false;
        for (int i = 0; i < length; ++i) {
            // Each UTF-16 unit is looked up by itself. One without a byte becomes the default
            // character, or "?" when none is given, and is reported through usedDefault.
            const int byte = ByteOf(codePage, wide[i]);
            used = used || byte < 0;
            out += byte < 0 ? (defaultChar ? *defaultChar : '?') : static_cast<char>(byte);
        }
        if (usedDefault) *usedDefault = used ? TRUE : FALSE;
    }
    if (bytesLength == 0) return static_cast<int>(out.size());
    if (static_cast<int>(out.size()) > bytesLength) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::copy(out.begin(), out.end(), bytes);
    return static_cast<int>(out.size());
}

// Nothing of the file layer takes these; Handles.h names them.
HGLOBAL WINAPI GlobalFree(HGLOBAL) { return nullptr; }
LPVOID WINAPI GlobalLock(HGLOBAL) { return nullptr; }
BOOL WINAPI GlobalUnlock(HGLOBAL) { return FALSE; }
// The locks do nothing and the System has none of its own, so tests must stay on one thread.
void WINAPI AcquireSRWLockExclusive(SRWLOCK*) {}
void WINAPI ReleaseSRWLockExclusive(SRWLOCK*) {}
BOOL WINAPI DestroyIcon(HICON) { return FALSE; }
BOOL WINAPI DestroyWindow(HWND) { return FALSE; }

// The permissions of every folder allow everything but where DenyNewFiles says otherwise; the
// descriptor holds that answer in its first byte.
BOOL WINAPI GetFileSecurityW(LPCWSTR name, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR descriptor, DWORD length,
                             LPDWORD needed) {
    System& s = TheSystem();
    const std::wstring key = System::Key(name);
    if (!s.Find(key)) return Fail(ERROR_FILE_NOT_FOUND);
    *needed = 20;
    // `needed` is filled before this test, so a caller can ask with length 0, allocate that much
    // and call again.
    if (length < *needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
    // The folder itself counts here, not only what is below it, since a caller asks about the
    // folder that a new file would go into. Folders under Protect are not looked at and still
    // report that everything is allowed.
    const bool denied = std::any_of(s.noNewFileFolders.begin(), s.noNewFileFolders.end(), [&](const std::wstring& folder) {
        return key == folder || key.starts_with(folder + L'\\');
    });
    std::memset(descriptor, 0, length);
    static_cast<BYTE*>(descriptor)[0] = denied ? 0 : 1;
    return TRUE;
}

BOOL WINAPI OpenProcessToken(HANDLE process, DWORD, PHANDLE token) {
    if (process != GetCurrentProcess()) return Fail(ERROR_INVALID_HANDLE);
    *token = TheSystem().NewHandle();
    TheSystem().tokens.push_back(*token);
    return TRUE;
}

BOOL WINAPI DuplicateToken(HANDLE token, SECURITY_IMPERSONATION_LEVEL level, PHANDLE duplicate) {
    System& s = TheSystem();
    // Only tokens of the plain list can be duplicated. A duplicate below SecurityImpersonation
    // joins that list too, and AccessCheck then refuses it.
    if (std::find(s.tokens.begin(), s.tokens.end(), token) == s.tokens.end()) return Fail(ERROR_INVALID_HANDLE);
    *duplicate = s.NewHandle();
    (level >= SecurityImpersonation ? s.impersonationTokens : s.tokens).push_back(*duplicate);
    return TRUE;
}

void WINAPI MapGenericMask(PDWORD access, PGENERIC_MAPPING mapping) {
    // The generic bits are taken out and the specific ones kept; each generic right then adds the
    // bits that the mapping gives for it.
    DWORD mapped = *access & ~(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL);
    if (*access & GENERIC_READ) mapped |= mapping->GenericRead;
    if (*access & GENERIC_WRITE) mapped |= mapping->GenericWrite;
    if (*access & GENERIC_EXECUTE) mapped |= mapping->GenericExecute;
    if (*access & GENERIC_ALL) mapped |= mapping->GenericAll;
    *access = mapped;
}

// As Windows, it wants an impersonation token and an access mask without generic rights.
BOOL WINAPI AccessCheck(PSECURITY_DESCRIPTOR descriptor, HANDLE token, DWORD desired, PGENERIC_MAPPING,
                        PPRIVILEGE_SET, LPDWORD privilegesLength, LPDWORD granted, LPBOOL status) {
    System& s = TheSystem();
    if (std::find(s.impersonationTokens.begin(), s.impersonationTokens.end(), token) == s.impersonationTokens.end())
        return Fail(ERROR_NO_IMPERSONATION_TOKEN);
    if ((desired & (GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL)) != 0 || !privilegesLength ||
        *privilegesLength < sizeof(PRIVILEGE_SET))
        return Fail(ERROR_INVALID_PARAMETER);
    // Reads back the byte that GetFileSecurityW wrote. The answer is all or nothing and goes into
    // *status; the call itself succeeds either way, so a caller must look at both.
    const bool allowed = static_cast<const BYTE*>(descriptor)[0] != 0;
    *granted = allowed ? desired : 0;
    *status = allowed ? TRUE : FALSE;
    return TRUE;
}
