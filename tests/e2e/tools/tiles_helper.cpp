// Test helper run under Wine beside Tavolin.exe for the tile editor's end-to-end test: it stands in for
// the shell and for another program the user works with.
//
//   tiles_helper.exe drop <x> <y> <path>...  posts a drop of the paths (as the shell's file list) to the
//                                           control at the screen point; prints its window class
//   tiles_helper.exe clip <text>             puts the text on the clipboard (\uXXXX stands for that
//                                           character), then keeps the process alive for 30 s so that
//                                           the clipboard's owner is still there when it is pasted
//   tiles_helper.exe dialog <title>          prints the texts of each shown message box with that title
//   tiles_helper.exe text                    prints the clipboard's text as its UTF-16 code units in hex
//   tiles_helper.exe hold <ms>               keeps the clipboard open that long, as a busy program may
//   tiles_helper.exe type <x> <y> <unit>...  posts a WM_CHAR for each UTF-16 code unit (hex) to the control
//                                           at the screen point, as the system does for typed keys: a
//                                           character beyond the BMP as its two halves
//   tiles_helper.exe box <x> <y>             prints the text of the control at the screen point as its
//                                           UTF-16 code units in hex
//
// Exit code 0: done; 1: nothing found (no control there, no such box); 2: a call failed.
//
// The drop: WM_DROPFILES carries a memory handle of the receiving process, so the list is written into
// that process's memory and the message points at it, as a fixed memory block.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring Unescaped(const wchar_t* text) {
    std::wstring out;
    for (const wchar_t* p = text; *p; ++p) {
        if (p[0] == L'\\' && p[1] == L'u' && std::wcslen(p) >= 6) {
            out.push_back(static_cast<wchar_t>(std::wcstoul(std::wstring(p + 2, 4).c_str(), nullptr, 16)));
            p += 5;
        } else {
            out.push_back(*p);
        }
    }
    return out;
}

int Drop(int x, int y, int count, wchar_t** paths) {
    const POINT at{x, y};
    HWND target = ::WindowFromPoint(at);
    if (!target) return 1;
    wchar_t className[64] = L"";
    ::GetClassNameW(target, className, 64);
    std::wprintf(L"%ls\n", className);
    std::vector<char> block(sizeof(DROPFILES));
    auto* header = reinterpret_cast<DROPFILES*>(block.data());
    header->pFiles = sizeof(DROPFILES);
    header->pt = at;
    header->fNC = FALSE;
    header->fWide = TRUE;
    for (int i = 0; i < count; ++i) {
        const std::wstring path = Unescaped(paths[i]);
        const auto* bytes = reinterpret_cast<const char*>(path.c_str());
        block.insert(block.end(), bytes, bytes + (path.size() + 1) * sizeof(wchar_t));
    }
    block.insert(block.end(), sizeof(wchar_t), '\0');
    DWORD processId = 0;
    ::GetWindowThreadProcessId(target, &processId);
    HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return 2;
    void* remote = ::VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written = remote && ::WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
    ::CloseHandle(process);
    if (!written) return 2;
    return ::PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0) ? 0 : 2;
}

// Another program (Tavolin, Wine's explorer passing the clipboard to X, or this helper run by the test
// to read the text) may hold the clipboard for a moment, which on a loaded machine has lasted over a
// second: try for five.
bool OpenClipboardPatiently() {
    for (int attempt = 0; attempt < 250; ++attempt) {
        if (::OpenClipboard(nullptr)) return true;
        ::Sleep(20);
    }
    return false;
}

int Clip(const wchar_t* text) {
    const std::wstring value = Unescaped(text);
    const size_t bytes = (value.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return 2;
    std::memcpy(::GlobalLock(memory), value.c_str(), bytes);
    ::GlobalUnlock(memory);
    if (!OpenClipboardPatiently()) return 2;
    const bool set = ::EmptyClipboard() && ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
    if (!set) return 2;
    std::fflush(stdout);
    ::Sleep(30000);
    return 0;
}

struct DialogSearch {
    const wchar_t* title;
    std::vector<HWND> found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<DialogSearch*>(context);
    wchar_t className[16] = L"", title[256] = L"";
    ::GetClassNameW(window, className, 16);
    ::GetWindowTextW(window, title, 256);
    if (::IsWindowVisible(window) && std::wcscmp(className, L"#32770") == 0 && std::wcscmp(title, search->title) == 0) {
        search->found.push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK PrintStatic(HWND window, LPARAM) {
    wchar_t className[16] = L"", text[1024] = L"";
    ::GetClassNameW(window, className, 16);
    if (_wcsicmp(className, L"Static") == 0 && ::GetWindowTextW(window, text, 1024) > 0) {
        // UTF-8, so that the test script can compare accented texts.
        char utf8[4096] = "";
        ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("%s\n", utf8);
    }
    return TRUE;
}

int Dialog(const wchar_t* title) {
    DialogSearch search{title, {}};
    ::EnumWindows(&FindDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found.empty()) return 1;
    for (HWND box : search.found) ::EnumChildWindows(box, &PrintStatic, 0);
    return 0;
}

void PrintUnits(const wchar_t* text) {
    for (const wchar_t* p = text; *p; ++p) std::printf("%s%04X", p == text ? "" : " ", static_cast<unsigned>(*p));
    std::printf("\n");
}

int Text() {
    if (!OpenClipboardPatiently()) return 2;
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const wchar_t*>(::GlobalLock(data)) : nullptr;
    if (text) {
        PrintUnits(text);
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text ? 0 : 1;
}

int Type(int x, int y, int count, wchar_t** units) {
    HWND target = ::WindowFromPoint(POINT{x, y});
    if (!target) return 1;
    for (int i = 0; i < count; ++i) {
        const auto unit = static_cast<WPARAM>(std::wcstoul(units[i], nullptr, 16));
        if (!::PostMessageW(target, WM_CHAR, unit, 1)) return 2;
    }
    return 0;
}

int Box(int x, int y) {
    HWND target = ::WindowFromPoint(POINT{x, y});
    if (!target) return 1;
    wchar_t text[1024] = L"";
    ::SendMessageW(target, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    PrintUnits(text);
    return 0;
}

int Hold(const wchar_t* milliseconds) {
    if (!OpenClipboardPatiently()) return 2;
    std::printf("held\n");
    std::fflush(stdout);
    ::Sleep(std::wcstoul(milliseconds, nullptr, 10));
    ::CloseClipboard();
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 5 && std::wcscmp(argv[1], L"drop") == 0) {
        return Drop(std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10), argc - 4, argv + 4);
    }
    if (argc == 3 && std::wcscmp(argv[1], L"clip") == 0) return Clip(argv[2]);
    if (argc == 3 && std::wcscmp(argv[1], L"dialog") == 0) return Dialog(argv[2]);
    if (argc == 2 && std::wcscmp(argv[1], L"text") == 0) return Text();
    if (argc == 3 && std::wcscmp(argv[1], L"hold") == 0) return Hold(argv[2]);
    if (argc >= 5 && std::wcscmp(argv[1], L"type") == 0) {
        return Type(std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10), argc - 4, argv + 4);
    }
    if (argc == 4 && std::wcscmp(argv[1], L"box") == 0) {
        return Box(std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10));
    }
    std::fwprintf(stderr, L"usage: tiles_helper.exe drop <x> <y> <path>... | clip <text> | dialog <title> | text | "
                          L"hold <ms> | type <x> <y> <unit>... | box <x> <y>\n");
    return 2;
}
