// Test helper run under Wine beside Tavolin.exe: asks the running program's bar window for its process's
// user-interface objects and writes them on one line to a file, as `name=value` pairs:
//
//   gui_objects.exe C:\objects.txt
//
//   gdi, user       GetGuiResources of the process (0 where the system does not count them)
//   owned_gdi       GDI objects the program's Win32 wrappers hold (pens, brushes, fonts, bitmaps, memory DCs)
//   owned_windows   windows the wrappers hold
//   windows         windows of the process this tool finds itself: top-level, their descendants and
//                   message-only windows
//   private_bytes, working_set   the process's memory in bytes (0 where the system does not tell)
//
// Run it in the desktop the program runs in: windows of other desktops are not found. Exit code 0: written;
// 1: no running program found or it did not answer; 2: the file could not be written.
#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "platform/win32/GuiObjects.h"
#include "platform/win32/Win32Window.h"

namespace {

struct WindowCount {
    DWORD process;
    long count;
};

BOOL CALLBACK CountChild(HWND window, LPARAM data) {
    auto* counted = reinterpret_cast<WindowCount*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == counted->process) ++counted->count;
    return TRUE;
}

// EnumChildWindows walks all the descendants, not only the direct children.
BOOL CALLBACK CountTopLevel(HWND window, LPARAM data) {
    CountChild(window, data);
    ::EnumChildWindows(window, &CountChild, data);
    return TRUE;
}

long WindowsOf(DWORD process) {
    WindowCount counted{process, 0};
    ::EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&counted));
    for (HWND window = nullptr; (window = ::FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr;) {
        CountTopLevel(window, reinterpret_cast<LPARAM>(&counted));
    }
    return counted.count;
}

bool Ask(HWND bar, tav::GuiObjectsField field, long long& value) {
    DWORD_PTR answer = 0;
    if (!::SendMessageTimeoutW(bar, tav::GuiObjectsMessage(), static_cast<WPARAM>(field), 0, SMTO_ABORTIFHUNG, 5000,
                               &answer)) {
        return false;
    }
    value = static_cast<long long>(static_cast<LRESULT>(answer));
    return value >= 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gui_objects.exe <file>\n");
        return 2;
    }
    const HWND bar = ::FindWindowW(tav::OpenRequestWindowClass, L"Tavolin");
    DWORD process = 0;
    if (!bar || !::GetWindowThreadProcessId(bar, &process)) {
        std::fprintf(stderr, "gui_objects: no bar window\n");
        return 1;
    }
    long long gdi = 0, user = 0, ownedGdi = 0, ownedWindows = 0;
    if (!Ask(bar, tav::GuiObjectsField::Gdi, gdi) || !Ask(bar, tav::GuiObjectsField::User, user) ||
        !Ask(bar, tav::GuiObjectsField::OwnedGdi, ownedGdi) ||
        !Ask(bar, tav::GuiObjectsField::OwnedWindows, ownedWindows)) {
        std::fprintf(stderr, "gui_objects: the bar did not answer\n");
        return 1;
    }
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    if (const HANDLE handle = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process)) {
        ::GetProcessMemoryInfo(handle, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
        ::CloseHandle(handle);
    }
    FILE* out = _wfopen(argv[1], L"w");
    if (!out) return 2;
    std::fprintf(out, "gdi=%lld user=%lld owned_gdi=%lld owned_windows=%lld windows=%ld private_bytes=%llu working_set=%llu\n",
                 gdi, user, ownedGdi, ownedWindows, WindowsOf(process),
                 static_cast<unsigned long long>(memory.PrivateUsage),
                 static_cast<unsigned long long>(memory.WorkingSetSize));
    return std::fclose(out) == 0 ? 0 : 2;
}
