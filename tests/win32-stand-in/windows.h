/*
 * Supplies declarations only: the functions have no bodies here, so a program that includes this
 * must be linked with their definitions. Files are reached through the handle CreateFileW gives,
 * which goes on to the read, write, size and pointer calls and ends at CloseHandle; a search has
 * its own handle and its own end, FindClose. Most calls report only success or failure, with the
 * reason left for GetLastError, which has to be read before another call can replace it. The
 * access check runs through several calls in turn: a folder's descriptor, the process token, its
 * duplicate, the mapped rights, then AccessCheck.
 */
#pragma once
// A stand-in for <windows.h> on Linux: the types, numbers and functions that the Win32 file layer and
// the text conversions use (src/platform/win32: Win32Files, PendingFile, FolderRights, Wide,
// SymbolText, SystemFunction), declared as the Windows SDK declares them, so that those files compile
// natively as they are. The functions work on the scripted system of StandIn.h. A wchar_t holds one
// UTF-16 code unit, as on Windows, although it is wider here.
#include <cstdint>

using BOOL = int;
using BYTE = unsigned char;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using LONGLONG = std::int64_t;
using HRESULT = LONG;
using HANDLE = void*;
using PHANDLE = HANDLE*;
using HMODULE = void*;
using HICON = struct HICON__*;
using HWND = struct HWND__*;
using HGLOBAL = void*;
using LPVOID = void*;
using LPCVOID = const void*;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPBOOL = BOOL*;
using LPDWORD = DWORD*;
using PDWORD = DWORD*;
using ACCESS_MASK = DWORD;
using SECURITY_INFORMATION = DWORD;
using PSECURITY_DESCRIPTOR = void*;
using FARPROC = long long (*)();

#define WINAPI
#define TRUE 1
#define FALSE 0
#define MAX_PATH 260
// A macro, since a reinterpret_cast may not stand in a constexpr. The -1 is widened to pointer
// size first, so that all bits of the handle are set. CreateFileW and FindFirstFileW fail with
// this value and not with null, so a null test misses their failures.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))
// Compare with this before testing single attributes: it is 0xFFFFFFFF, so
// FILE_ATTRIBUTE_DIRECTORY and the other bits all look set for a name that could not be queried.
#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(-1))

// Both views share the same eight bytes, with the low half first, which fits a little-endian
// machine. A size of 5 GiB, 0x140000000, reads as HighPart 1 and LowPart 0x40000000.
union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};
using PLARGE_INTEGER = LARGE_INTEGER*;

// Counts steps of 100 ns, split in two halves, so a difference is taken after joining them as
// (high << 32) | low. 90 seconds are 900,000,000 steps.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using LPFILETIME = FILETIME*;

// Left incomplete on purpose of use: callers can pass a null pointer for these two, but code that
// builds one does not compile.
struct SECURITY_ATTRIBUTES;
struct OVERLAPPED;

// cFileName is the bare name without its folder, so a caller has to join the two to get a path.
// The size is nFileSizeHigh * 2^32 + nFileSizeLow.
struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

struct CPINFO {
    UINT MaxCharSize;
    BYTE DefaultChar[2];
    BYTE LeadByte[12];
};
using LPCPINFO = CPINFO*;

// All zero means unlocked, so a lock needs zero initialization before its first use. It is not
// recursive: a thread that takes it twice waits for itself.
struct SRWLOCK {
    void* Ptr;
};

struct GENERIC_MAPPING {
    ACCESS_MASK GenericRead;
    ACCESS_MASK GenericWrite;
    ACCESS_MASK GenericExecute;
    ACCESS_MASK GenericAll;
};
using PGENERIC_MAPPING = GENERIC_MAPPING*;

struct LUID {
    DWORD LowPart;
    LONG HighPart;
};
struct LUID_AND_ATTRIBUTES {
    LUID Luid;
    DWORD Attributes;
};
// The array of one is the start of a variable-length tail; a set with more privileges needs a
// larger buffer than sizeof gives.
struct PRIVILEGE_SET {
    DWORD PrivilegeCount;
    DWORD Control;
    LUID_AND_ATTRIBUTES Privilege[1];
};
using PPRIVILEGE_SET = PRIVILEGE_SET*;

enum SECURITY_IMPERSONATION_LEVEL { SecurityAnonymous, SecurityIdentification, SecurityImpersonation, SecurityDelegation };

// Errors.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_READY = 21;
constexpr DWORD ERROR_WRITE_PROTECT = 19;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_LOCK_VIOLATION = 33;
constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
constexpr DWORD ERROR_NETWORK_ACCESS_DENIED = 65;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_ENVVAR_NOT_FOUND = 203;
constexpr DWORD ERROR_DIRECTORY = 267;
constexpr DWORD ERROR_NO_MORE_FILES = 18;
constexpr DWORD ERROR_INVALID_FLAGS = 1004;
// These three differ in what ReplaceFileW leaves behind. After 1175 both files keep their names;
// after 1177 the old file is left under another name, so the path itself may be missing.
constexpr DWORD ERROR_UNABLE_TO_REMOVE_REPLACED = 1175;
constexpr DWORD ERROR_UNABLE_TO_MOVE_REPLACEMENT = 1176;
constexpr DWORD ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 = 1177;
constexpr DWORD ERROR_NO_IMPERSONATION_TOKEN = 1309;
constexpr DWORD ERROR_PRIVILEGE_NOT_HELD = 1314;
constexpr DWORD ERROR_FILE_READ_ONLY = 6009;

// Files.
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD GENERIC_EXECUTE = 0x20000000;
constexpr DWORD GENERIC_ALL = 0x10000000;
constexpr DWORD DELETE = 0x00010000;
constexpr DWORD SYNCHRONIZE = 0x00100000;
// The read, write and execute values are the same bit, so testing it cannot tell one kind of
// access from another.
constexpr DWORD STANDARD_RIGHTS_READ = 0x00020000;
constexpr DWORD STANDARD_RIGHTS_WRITE = 0x00020000;
constexpr DWORD STANDARD_RIGHTS_EXECUTE = 0x00020000;
constexpr DWORD STANDARD_RIGHTS_REQUIRED = 0x000F0000;
constexpr DWORD FILE_READ_DATA = 0x0001;
// The same bit as FILE_WRITE_DATA: on a folder it is the right to create files, on a file the
// right to write its bytes.
constexpr DWORD FILE_ADD_FILE = 0x0002;
constexpr DWORD FILE_WRITE_DATA = 0x0002;
constexpr DWORD FILE_APPEND_DATA = 0x0004;
constexpr DWORD FILE_READ_EA = 0x0008;
constexpr DWORD FILE_WRITE_EA = 0x0010;
constexpr DWORD FILE_EXECUTE = 0x0020;
constexpr DWORD FILE_READ_ATTRIBUTES = 0x0080;
constexpr DWORD FILE_WRITE_ATTRIBUTES = 0x0100;
// Comes to 0x120089; the write set below is 0x120116. They overlap in 0x120000, so a test for
// either set must compare the whole mask, not look for a nonzero result.
constexpr DWORD FILE_GENERIC_READ =
    STANDARD_RIGHTS_READ | FILE_READ_DATA | FILE_READ_ATTRIBUTES | FILE_READ_EA | SYNCHRONIZE;
constexpr DWORD FILE_GENERIC_WRITE =
    STANDARD_RIGHTS_WRITE | FILE_WRITE_DATA | FILE_WRITE_ATTRIBUTES | FILE_WRITE_EA | FILE_APPEND_DATA | SYNCHRONIZE;
constexpr DWORD FILE_GENERIC_EXECUTE = STANDARD_RIGHTS_EXECUTE | FILE_READ_ATTRIBUTES | FILE_EXECUTE | SYNCHRONIZE;
constexpr DWORD FILE_ALL_ACCESS = STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | 0x1FF;
// Sharing is checked both ways: a new open must allow the access existing handles have, and they
// must allow the access it asks for. 0 shares nothing.
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;
// These are values to choose from, not bits: CREATE_NEW | CREATE_ALWAYS would be 3, which is
// OPEN_EXISTING.
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;
constexpr DWORD REPLACEFILE_IGNORE_MERGE_ERRORS = 0x2;
// The results start at 1 because 0 is failure. Subtracting CSTR_EQUAL gives the usual sign: 1 - 2
// = -1 for less.
constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

// Code pages.
constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

// Drives.
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;

// Libraries.
constexpr DWORD LOAD_WITH_ALTERED_SEARCH_PATH = 0x8;
constexpr DWORD LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x800;
constexpr DWORD ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION = 2;
struct ACTCTX_SECTION_KEYED_DATA {
    DWORD cbSize;
};

// Security.
constexpr SECURITY_INFORMATION OWNER_SECURITY_INFORMATION = 0x1;
// The parts combine by or. AccessCheck needs owner, group and DACL in the descriptor, 0x1 | 0x2 |
// 0x4 = 0x7.
constexpr SECURITY_INFORMATION GROUP_SECURITY_INFORMATION = 0x2;
constexpr SECURITY_INFORMATION DACL_SECURITY_INFORMATION = 0x4;
constexpr DWORD TOKEN_DUPLICATE = 0x2;
constexpr DWORD TOKEN_QUERY = 0x8;

// kernel32
DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD error);
BOOL WINAPI CloseHandle(HANDLE handle);
HANDLE WINAPI GetCurrentProcess();
DWORD WINAPI GetCurrentProcessId();
void WINAPI Sleep(DWORD milliseconds);
void WINAPI GetSystemTimeAsFileTime(LPFILETIME time);
// A result equal to size means the path was cut off, so a longer path needs another call with a
// larger buffer.
DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR name, DWORD size);
UINT WINAPI GetSystemDirectoryW(LPWSTR buffer, UINT size);
HMODULE WINAPI GetModuleHandleW(LPCWSTR name);
HMODULE WINAPI LoadLibraryExW(LPCWSTR name, HANDLE file, DWORD flags);
HMODULE WINAPI LoadLibraryW(LPCWSTR name);
BOOL WINAPI SetDllDirectoryW(LPCWSTR folder);
BOOL WINAPI FindActCtxSectionStringW(DWORD flags, const void* extension, DWORD section, LPCWSTR name,
                                     ACTCTX_SECTION_KEYED_DATA* found);
FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security, DWORD disposition,
                          DWORD flags, HANDLE templateFile);
BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, OVERLAPPED* overlapped);
BOOL WINAPI WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, OVERLAPPED* overlapped);
BOOL WINAPI GetFileSizeEx(HANDLE file, PLARGE_INTEGER size);
BOOL WINAPI SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPointer, DWORD method);
// Cuts or extends the file at the current pointer, so SetFilePointerEx has to come first.
BOOL WINAPI SetEndOfFile(HANDLE file);
BOOL WINAPI FlushFileBuffers(HANDLE file);
DWORD WINAPI GetFileAttributesW(LPCWSTR name);
BOOL WINAPI DeleteFileW(LPCWSTR name);
BOOL WINAPI CreateDirectoryW(LPCWSTR name, SECURITY_ATTRIBUTES* security);
DWORD WINAPI GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);
BOOL WINAPI MoveFileExW(LPCWSTR existing, LPCWSTR replacing, DWORD flags);
// Needs an existing file to replace; a first save has to move its file into place by other means.
BOOL WINAPI ReplaceFileW(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                         LPVOID reserved);
HANDLE WINAPI FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW found);
BOOL WINAPI FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW found);
BOOL WINAPI FindClose(HANDLE search);
int WINAPI CompareStringOrdinal(LPCWSTR first, int firstLength, LPCWSTR second, int secondLength, BOOL ignoreCase);
UINT WINAPI GetDriveTypeW(LPCWSTR root);
UINT WINAPI GetACP();
BOOL WINAPI GetCPInfo(UINT codePage, LPCPINFO info);
int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR bytes, int length, LPWSTR wide, int wideLength);
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int length, LPSTR bytes, int bytesLength,
                               LPCSTR defaultChar, LPBOOL usedDefault);
HGLOBAL WINAPI GlobalFree(HGLOBAL memory);
LPVOID WINAPI GlobalLock(HGLOBAL memory);
BOOL WINAPI GlobalUnlock(HGLOBAL memory);
void WINAPI AcquireSRWLockExclusive(SRWLOCK* lock);
void WINAPI ReleaseSRWLockExclusive(SRWLOCK* lock);

// user32
BOOL WINAPI DestroyIcon(HICON icon);
BOOL WINAPI DestroyWindow(HWND window);

// advapi32, which the program looks up by name (SystemFunction.h): GetProcAddress finds these.
BOOL WINAPI GetFileSecurityW(LPCWSTR name, SECURITY_INFORMATION parts, PSECURITY_DESCRIPTOR descriptor, DWORD length,
                             LPDWORD needed);
BOOL WINAPI OpenProcessToken(HANDLE process, DWORD access, PHANDLE token);
BOOL WINAPI DuplicateToken(HANDLE token, SECURITY_IMPERSONATION_LEVEL level, PHANDLE duplicate);
void WINAPI MapGenericMask(PDWORD access, PGENERIC_MAPPING mapping);
// Gives two answers: the return value says whether the check could run, status whether access is
// granted. The token must be an impersonation token, hence DuplicateToken, and desired must hold
// no generic bits, hence MapGenericMask.
BOOL WINAPI AccessCheck(PSECURITY_DESCRIPTOR descriptor, HANDLE token, DWORD desired, PGENERIC_MAPPING mapping,
                        PPRIVILEGE_SET privileges, LPDWORD privilegesLength, LPDWORD granted, LPBOOL status);
