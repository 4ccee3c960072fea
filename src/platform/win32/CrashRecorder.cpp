#include "platform/win32/CrashRecorder.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <exception>

#include "Version.h"

namespace tav {

namespace {

// Room for the record of a fault in a module of a long path: kept out of the stack, which a stack
// overflow has used up.
constexpr size_t RecordCapacity = 4096;

// Where the record goes, from the arming on. Static storage, never freed: the process may fault while it
// ends, after the destructors.
constexpr size_t PathCapacity = 32768;
wchar_t recordPath[PathCapacity] = {};

// Only the first fault or failure writes: one inside the writing, or on another thread meanwhile,
// would overwrite the record of the first with that of its consequence.
std::atomic<bool> recorded{false};

// A line-by-line text in a fixed buffer; what does not fit is cut.
class RecordText {
public:
    void Add(const char* text) noexcept {
        while (*text && size_ < RecordCapacity) text_[size_++] = *text++;
    }
    void AddWide(const wchar_t* text) noexcept {
        const int room = static_cast<int>(RecordCapacity - size_);
        const int written = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, text_ + size_, room, nullptr, nullptr);
        // The count includes the terminating NUL, which the record leaves out.
        if (written > 0) size_ += static_cast<size_t>(written - 1);
    }
    void AddHex(unsigned long long value, int digits) noexcept {
        char hex[17] = {};
        for (int i = digits - 1; i >= 0; --i, value >>= 4) hex[i] = "0123456789ABCDEF"[value & 0xF];
        Add("0x");
        Add(hex);
    }
    void AddDecimal(unsigned value, int digits) noexcept {
        char text[11] = {};
        for (int i = digits - 1; i >= 0; --i, value /= 10) text[i] = static_cast<char>('0' + value % 10);
        Add(text);
    }
    const char* Data() const noexcept { return text_; }
    DWORD Size() const noexcept { return static_cast<DWORD>(size_); }

private:
    char text_[RecordCapacity];
    size_t size_ = 0;
};

RecordText record;

void AddLineEnd() noexcept { record.Add("\r\n"); }

// The module that holds the address and how far into it the address lies: "Tavolin.exe+0x1A2B"; the
// bare address where no module holds it (a jump to nowhere).
void AddPlace(const void* address) noexcept {
    HMODULE module = nullptr;
    wchar_t name[MAX_PATH] = {};
    if (::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             static_cast<const wchar_t*>(address), &module) &&
        ::GetModuleFileNameW(module, name, MAX_PATH) > 0) {
        const wchar_t* base = name;
        for (const wchar_t* c = name; *c; ++c) {
            if (*c == L'\\') base = c + 1;
        }
        record.AddWide(base);
        record.Add("+");
        const auto offset = reinterpret_cast<ULONG_PTR>(address) - reinterpret_cast<ULONG_PTR>(module);
        record.AddHex(offset, offset > 0xFFFFFFFFu ? 16 : 8);
        return;
    }
    record.AddHex(reinterpret_cast<ULONG_PTR>(address), 16);
}

void AddVersionAndTime() noexcept {
    record.Add("Version: " TAVOLIN_VERSION_TEXT);
    AddLineEnd();
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    record.Add("Time: ");
    record.AddDecimal(now.wYear, 4);
    record.Add("-");
    record.AddDecimal(now.wMonth, 2);
    record.Add("-");
    record.AddDecimal(now.wDay, 2);
    record.Add(" ");
    record.AddDecimal(now.wHour, 2);
    record.Add(":");
    record.AddDecimal(now.wMinute, 2);
    record.Add(":");
    record.AddDecimal(now.wSecond, 2);
    AddLineEnd();
}

void WriteRecord() noexcept {
    const HANDLE file = ::CreateFileW(recordPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    (void)::WriteFile(file, record.Data(), record.Size(), &written, nullptr);
    (void)::FlushFileBuffers(file);
    ::CloseHandle(file);
}

LONG WINAPI RecordFault(EXCEPTION_POINTERS* fault) {
    if (!recorded.exchange(true)) {
        const EXCEPTION_RECORD& exception = *fault->ExceptionRecord;
        record.Add("Tavolin ended unexpectedly.");
        AddLineEnd();
        record.Add("Exception: ");
        record.AddHex(exception.ExceptionCode, 8);
        AddLineEnd();
        record.Add("Address: ");
        AddPlace(exception.ExceptionAddress);
        AddLineEnd();
        AddVersionAndTime();
        WriteRecord();
    }
    // The process ends now, without the system's own report of it.
    return EXCEPTION_EXECUTE_HANDLER;
}

[[noreturn]] void RecordTermination() {
    RecordFailure("the runtime's terminate");
    std::abort();
}

}  // namespace

void RecordCrashesAt(const std::wstring& path) {
    if (path.empty() || path.size() >= PathCapacity) return;
    path.copy(recordPath, path.size());
    recordPath[path.size()] = L'\0';
    ::SetUnhandledExceptionFilter(&RecordFault);
    std::set_terminate(&RecordTermination);
    // A stack overflow reaches the filter on the stack it overflowed: this much stays for it.
    ULONG guarantee = 64 * 1024;
    (void)::SetThreadStackGuarantee(&guarantee);
}

void RecordFailure(const char* what) noexcept {
    if (recordPath[0] == L'\0' || recorded.exchange(true)) return;
    record.Add("Tavolin ended unexpectedly.");
    AddLineEnd();
    record.Add("Failure: ");
    record.Add(what);
    AddLineEnd();
    AddVersionAndTime();
    WriteRecord();
}

}  // namespace tav
