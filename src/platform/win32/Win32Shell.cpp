#include "platform/win32/Win32Services.h"

#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

#include "platform/win32/Com.h"
#include "platform/win32/DpiAwareness.h"
#include "platform/win32/SystemFunction.h"
#include "platform/win32/Win32Window.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

constexpr const wchar_t* Shell32 = L"shell32.dll";
constinit SystemCall<decltype(&::ShellExecuteW)> shellExecute{Shell32, "ShellExecuteW", nullptr};
constinit SystemCall<decltype(&::ShellExecuteExW)> shellExecuteEx{Shell32, "ShellExecuteExW", FALSE};
constinit SystemCall<decltype(&::SHParseDisplayName)> parseDisplayName{Shell32, "SHParseDisplayName", FunctionMissing};
constinit SystemCall<decltype(&::ShellAboutW)> shellAbout{Shell32, "ShellAboutW", FALSE};
constinit SystemCall<decltype(&::Shell_NotifyIconW)> notifyIcon{Shell32, "Shell_NotifyIconW", FALSE};
// From Windows 7 on.
constinit SystemCall<decltype(&::Shell_NotifyIconGetRect)> notifyIconRect{Shell32, "Shell_NotifyIconGetRect",
                                                                           FunctionMissing};
constexpr const wchar_t* Advapi32 = L"advapi32.dll";
constinit SystemCall<decltype(&::RegGetValueW)> regGetValue{Advapi32, "RegGetValueW", ERROR_PROC_NOT_FOUND};
constinit SystemCall<decltype(&::RegSetKeyValueW)> regSetKeyValue{Advapi32, "RegSetKeyValueW", ERROR_PROC_NOT_FOUND};
// GetSystemMetricsForDpi, from Windows 10 1607 on.
constinit SystemCall<int(WINAPI*)(int, UINT)> systemMetricsForDpi{L"user32.dll", "GetSystemMetricsForDpi", 0};

// An item's place in the shell's namespace, allocated as COM allocates.
using ItemIdList = OwnedHandle<PIDLIST_ABSOLUTE, &FreeCoTaskMemory>;

// The owners are top-most bars that never take the focus: a box must come to the front.
constexpr UINT BoxPlacement = MB_SETFOREGROUND | MB_TOPMOST;

// The system's list of start-up apps keeps, for each shortcut of the Startup folder it has been told
// about, a value named after the shortcut's file: its first byte is odd while the user has the app
// turned off, and even (2, with the rest zero, as the list writes it) while it is on.
constexpr const wchar_t* StartupApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";
constexpr BYTE StartupEnabled[12] = {2};

NOTIFYICONDATAW IconRecord(NativeWindow& window, unsigned id) {
    NOTIFYICONDATAW record{};
    record.cbSize = sizeof record;
    record.hWnd = HandleOf(&window);
    record.uID = id;
    return record;
}

using MenuHandle = OwnedHandle<HMENU, &::DestroyMenu>;

// Where the icon's menu opens: at the pointer while it is on the icon, as after a right click; beside
// the icon, as after its keys, when the pointer is elsewhere; at the pointer when the shell cannot say
// where the icon is. The menu keeps off the icon's rectangle.
struct MenuPlace {
    POINT at{};
    RECT icon{};
};

MenuPlace MenuPlaceFor(HWND window, unsigned id) {
    MenuPlace place;
    (void)::GetCursorPos(&place.at);
    NOTIFYICONIDENTIFIER icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    icon.uID = id;
    if (FAILED(notifyIconRect(&icon, &place.icon)) || ::PtInRect(&place.icon, place.at)) return place;
    place.at = {place.icon.left + (place.icon.right - place.icon.left) / 2, place.icon.top};
    return place;
}

}  // namespace

bool Win32Shell::Open(const NativeWindow* owner, const std::string& target, const std::string& verb) {
    const std::wstring file = Widen(target);
    // The shell works with paths of at most MAX_PATH characters, the terminating NUL included, and a
    // longer target can bring the process down inside it: such a target fails as one that does not exist.
    if (file.size() >= MAX_PATH) return false;
    const std::wstring operation = Widen(verb);
    // The shell may hand the target to an extension that it reaches through COM.
    ComApartment::Enter();
    const HINSTANCE result = shellExecute(HandleOf(owner), operation.empty() ? nullptr : operation.c_str(),
                                          file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

// By the item's place in the shell's namespace, which only a path that names something has: given the
// path as a file to open, the shell takes one that names nothing as a command.
bool Win32Shell::OpenItem(const NativeWindow* owner, const std::string& path) {
    ComApartment::Enter();
    ItemIdList item;
    if (FAILED(parseDisplayName(Widen(path).c_str(), nullptr, item.put(), 0, nullptr))) return false;
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_INVOKEIDLIST;
    execute.hwnd = HandleOf(owner);
    execute.lpIDList = item.get();
    execute.nShow = SW_SHOWNORMAL;
    return shellExecuteEx(&execute) != FALSE;
}

void Win32Shell::About(const NativeWindow* owner, const std::string& title, const std::string& otherText) {
    const int size = ::GetSystemMetrics(SM_CXICON);
    (void)shellAbout(HandleOf(owner), Widen(title).c_str(), Widen(otherText).c_str(), pictures_.AppIcon(size, size));
}

bool Win32Shell::CreateShortcut(const std::string& linkPath, const std::string& targetPath) {
    ComPtr<IShellLinkW> link;
    if (FAILED(CreateInProcess(CLSID_ShellLink, IID_PPV_ARGS(link.Put())))) return false;
    const std::wstring target = Widen(targetPath);
    if (FAILED(link->SetPath(target.c_str()))) return false;
    // The program starts in its own folder, where its settings file lives.
    const size_t slash = target.find_last_of(L'\\');
    if (slash != std::wstring::npos) (void)link->SetWorkingDirectory(target.substr(0, slash).c_str());
    ComPtr<IPersistFile> file;
    if (FAILED(link.As(&file))) return false;
    return SUCCEEDED(file->Save(Widen(linkPath).c_str(), TRUE));
}

bool Win32Shell::StartupShortcutDisabled(const std::string& linkName) {
    BYTE state[64] = {};
    DWORD size = sizeof state;
    const LSTATUS read = regGetValue(HKEY_CURRENT_USER, StartupApprovedKey, Widen(linkName).c_str(), RRF_RT_REG_BINARY,
                                     nullptr, state, &size);
    return read == ERROR_SUCCESS && size > 0 && (state[0] & 1) != 0;
}

bool Win32Shell::EnableStartupShortcut(const std::string& linkName) {
    if (!StartupShortcutDisabled(linkName)) return true;
    const LSTATUS written = regSetKeyValue(HKEY_CURRENT_USER, StartupApprovedKey, Widen(linkName).c_str(), REG_BINARY,
                                           StartupEnabled, sizeof StartupEnabled);
    return written == ERROR_SUCCESS && !StartupShortcutDisabled(linkName);
}

// The small icon's size at the notification area's DPI, which need not be the process's system DPI:
// that one stays the primary monitor's at sign-in while the user may change the scale since.
HICON Win32Tray::IconFor(int dpi) {
    int size = systemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi));
    if (size <= 0) size = ::MulDiv(::GetSystemMetrics(SM_CXSMICON), dpi, SystemDpi());
    return pictures_.AppIcon(size, size);
}

// With version 4 the standard tip shows only when asked for.
bool Win32Tray::Add(NativeWindow& window, unsigned id, const std::string& tip, int dpi) {
    NOTIFYICONDATAW record = IconRecord(window, id);
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    record.uCallbackMessage = TrayCallbackMessage;
    record.hIcon = IconFor(dpi);
    Widen(tip).copy(record.szTip, std::size(record.szTip) - 1);
    return notifyIcon(NIM_ADD, &record) != FALSE;
}

// Windows XP's version 3 reports the same selections.
bool Win32Tray::ReportSelections(NativeWindow& window, unsigned id) {
    NOTIFYICONDATAW record = IconRecord(window, id);
    for (const UINT version : {NOTIFYICON_VERSION_4, NOTIFYICON_VERSION}) {
        record.uVersion = version;
        if (notifyIcon(NIM_SETVERSION, &record) != FALSE) return true;
    }
    return false;
}

bool Win32Tray::Rescale(NativeWindow& window, unsigned id, int dpi) {
    NOTIFYICONDATAW record = IconRecord(window, id);
    record.uFlags = NIF_ICON;
    record.hIcon = IconFor(dpi);
    return notifyIcon(NIM_MODIFY, &record) != FALSE;
}

bool Win32Tray::Delete(NativeWindow& window, unsigned id) {
    NOTIFYICONDATAW record = IconRecord(window, id);
    return notifyIcon(NIM_DELETE, &record) != FALSE;
}

bool Win32Tray::SetTip(NativeWindow& window, unsigned id, const std::string& tip) {
    NOTIFYICONDATAW record = IconRecord(window, id);
    record.uFlags = NIF_TIP | NIF_SHOWTIP;
    Widen(tip).copy(record.szTip, std::size(record.szTip) - 1);
    return notifyIcon(NIM_MODIFY, &record) != FALSE;
}

// Item i is command i + 1: 0 is what the menu returns when dismissed.
std::optional<std::size_t> Win32Tray::ShowMenu(NativeWindow& window, unsigned id, const std::vector<std::string>& items,
                                               std::size_t defaultItem) {
    const HWND owner = HandleOf(&window);
    const MenuHandle menu(::CreatePopupMenu());
    if (!menu) return std::nullopt;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!::AppendMenuW(menu.get(), MF_STRING, i + 1, Widen(items[i]).c_str())) return std::nullopt;
    }
    (void)::SetMenuDefaultItem(menu.get(), static_cast<UINT>(defaultItem + 1), FALSE);
    const MenuPlace place = MenuPlaceFor(owner, id);
    // A menu closes on a click beside it only while its window has the foreground.
    (void)::SetForegroundWindow(owner);
    const UINT alignment = ::GetSystemMetrics(SM_MENUDROPALIGNMENT) != 0 ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
    TPMPARAMS keepOff{sizeof keepOff, place.icon};
    const UINT chosen = static_cast<UINT>(::TrackPopupMenuEx(menu.get(),
                                                             TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON |
                                                                 TPM_BOTTOMALIGN | TPM_VERTICAL | alignment,
                                                             place.at.x, place.at.y, owner, &keepOff));
    // Without a message to the window after it, the menu would not close at the next click beside
    // it when it is shown again.
    (void)::PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen == 0) return std::nullopt;
    return static_cast<std::size_t>(chosen - 1);
}

// The shell's library loads with the function, the slow part of the first icon.
void Win32Tray::Prepare() { (void)notifyIcon.Load(); }

void Win32Dialogs::Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                           MessageIcon icon) {
    UINT style = MB_OK;
    switch (icon) {
        case MessageIcon::Information: style |= MB_ICONINFORMATION; break;
        case MessageIcon::Error: style |= MB_ICONERROR; break;
        case MessageIcon::Warning: style |= MB_ICONWARNING; break;
    }
    style |= BoxPlacement;
    ::MessageBoxW(HandleOf(owner), Widen(text).c_str(), Widen(title).c_str(), style);
}

// No is the default: an Enter pressed once too often answers it.
bool Win32Dialogs::Ask(const NativeWindow* owner, const std::string& text, const std::string& title) {
    const UINT style = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | BoxPlacement;
    return ::MessageBoxW(HandleOf(owner), Widen(text).c_str(), Widen(title).c_str(), style) == IDYES;
}

}  // namespace tav
