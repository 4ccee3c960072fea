#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav::stand_in {

// The system the functions of the stand-in <windows.h> work on: drives of files and folders held in
// memory, a clock that only Sleep moves, the ANSI code page, and what other programs do meanwhile.
// It answers as Windows does, also where Wine does not: a file another program holds open refuses to
// be replaced until it is let go; a folder that Windows' ransomware protection guards refuses new
// files as though it were missing, though its permissions allow them; "Use Unicode UTF-8" makes the
// ANSI code page 65001, for which WideCharToMultiByte refuses WC_NO_BEST_FIT_CHARS. Paths are Windows
// paths, compared without regard to ASCII case; the drive C: exists from the start, another drive or a
// share (\\\\server\\share) once a folder is made on it.
//
// One system serves the whole test program (the functions are free functions); a test starts with
// Reset.
class System {
public:
    // A call of the stand-in that a test can make fail.
    enum class Call { CreateFile, WriteFile, FlushFileBuffers, MoveFileEx, ReplaceFile, DeleteFile };

    // Empties the drives, sets the clock to its start and every switch back.
    void Reset();

    // Files and folders, as the test sees them (UTF-8 paths).
    void MakeFolder(const std::string& path);
    void WriteFile(const std::string& path, const std::string& bytes);
    std::optional<std::string> ReadFile(const std::string& path) const;
    bool Exists(const std::string& path) const;
    // The names in a folder, sorted.
    std::vector<std::string> Names(const std::string& folder) const;
    void SetReadOnly(const std::string& path);
    // The file's last write time that many seconds before the clock's now.
    void SetSecondsSinceWritten(const std::string& path, int seconds);

    // Another program opens the file with that share mode (0: no sharing) and keeps it open for that
    // many milliseconds of the clock; until then every open, replace, move or delete that the share
    // mode does not allow fails with a sharing violation.
    void Hold(const std::string& path, DWORD share, DWORD forMs);
    // The next `times` calls of `call` fail with `error`, before they look at anything.
    void FailNext(Call call, DWORD error, int times = 1);
    // Runs `action` at the start of the next call of `call`, before it looks at anything: what another
    // process does at that moment.
    void BeforeNext(Call call, std::function<void()> action);
    // Windows' ransomware protection ("Controlled folder access") guards the folder and below it: a
    // program it does not know makes no new file there (CreateFileW fails with `newFileError`, which
    // is ERROR_FILE_NOT_FOUND or ERROR_ACCESS_DENIED as Windows reports it), and opens no file there
    // for writing, replaces, moves or deletes none (ERROR_ACCESS_DENIED). Its permissions still allow
    // everything.
    void Protect(const std::string& folder, DWORD newFileError);
    // The folder's permissions let the user change its files but not add new ones (ERROR_ACCESS_DENIED).
    void DenyNewFiles(const std::string& folder);
    // From now on, no write makes a file grow beyond the size it has; the write that would fails with
    // `error` (ERROR_DISK_FULL, or ERROR_HANDLE_DISK_FULL, which Windows gives for some volumes).
    void FillDisk(DWORD error);

    // The ANSI code page: 1252, 65001 ("Use Unicode UTF-8") or 1253. The stand-in knows of
    // Windows-1253 only ASCII and the Greek capital letters.
    UINT ansiCodePage = 1252;
    DWORD processId = 0x1F4;
    // The letters of drives that are network shares; the others are the computer's own disks.
    std::wstring networkDrives;
    std::wstring modulePath = L"C:\\Tavolin\\Tavolin.exe";
    // The process's environment variables, by their names in upper case.
    std::map<std::wstring, std::wstring> environment{{L"APPDATA", L"C:\\Users\\ana\\AppData\\Roaming"}};

    // What the program did: the milliseconds of each Sleep, and how often each call was made.
    std::vector<DWORD> sleeps;
    std::map<Call, int> calls;
    std::int64_t nowMs = 0;

    // For the functions of the stand-in.
    struct Entry {
        std::wstring name;  // as made
        bool folder = false;
        std::string bytes;
        DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
        std::int64_t writtenMs = 0;
    };
    struct Open {
        std::wstring key;
        DWORD access = 0;
        DWORD share = 0;
        std::uint64_t position = 0;
        std::optional<std::int64_t> untilMs;  // a hold of another program
    };
    struct Search {
        std::vector<std::wstring> names;
        std::size_t next = 0;
    };
    enum class Refusal { None, Protected, NoNewFiles };

    static std::wstring Key(std::wstring_view path);
    static std::wstring ParentKey(const std::wstring& key);
    Entry* Find(const std::wstring& key);
    // Counts the call, runs what BeforeNext put before it, and sets the error of a failure scripted
    // for it, answering whether there was one.
    bool ScriptedFailure(Call call);
    // Whether an open with `access` and `share` of the file agrees with every open of it.
    bool Shares(const std::wstring& key, DWORD access, DWORD share) const;
    bool IsOpen(const std::wstring& key) const;
    Refusal RefusalFor(const std::wstring& key) const;
    HANDLE NewHandle();
    void Advance(DWORD ms);

    std::map<std::wstring, Entry> entries;
    std::map<HANDLE, Open> opens;
    std::map<HANDLE, Search> searches;
    std::vector<HANDLE> tokens;  // duplicated ones are impersonation tokens
    std::vector<HANDLE> impersonationTokens;
    std::map<Call, std::vector<DWORD>> failures;
    std::map<Call, std::function<void()>> actions;
    std::vector<std::pair<std::wstring, DWORD>> protectedFolders;
    std::vector<std::wstring> noNewFileFolders;
    std::optional<DWORD> diskFull;
    std::uintptr_t handlesMade = 0;
    DWORD lastError = 0;
};

System& TheSystem();

}  // namespace tav::stand_in
