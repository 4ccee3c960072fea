#include "platform/win32/Win32Services.h"

#include <knownfolders.h>
#include <sensapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Com.h"
#include "platform/win32/Handles.h"
#include "platform/win32/KnownPaths.h"
#include "platform/win32/ScopeExit.h"
#include "platform/win32/SystemFunction.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

constinit SystemCall<decltype(&::GetUserNameW)> getUserName{L"advapi32.dll", "GetUserNameW", FALSE};
constinit SystemCall<decltype(&::IsNetworkAlive)> isNetworkAlive{L"sensapi.dll", "IsNetworkAlive", FALSE};
constinit SystemCall<decltype(&::SHGetKnownFolderPath)> knownFolderPath{L"shell32.dll", "SHGetKnownFolderPath",
                                                                       FunctionMissing};
// Windows 7 and later.
constinit SystemCall<decltype(&::SHGetKnownFolderItem)> knownFolderItem{L"shell32.dll", "SHGetKnownFolderItem",
                                                                       FunctionMissing};
constexpr const wchar_t* VersionDll = L"version.dll";
constinit SystemCall<decltype(&::GetFileVersionInfoSizeW)> versionInfoSize{VersionDll, "GetFileVersionInfoSizeW", 0};
constinit SystemCall<decltype(&::GetFileVersionInfoW)> versionInfo{VersionDll, "GetFileVersionInfoW", FALSE};
constinit SystemCall<decltype(&::VerQueryValueW)> queryVersionValue{VersionDll, "VerQueryValueW", FALSE};

std::optional<std::string> KnownFolder(REFKNOWNFOLDERID folder) {
    CoTaskString path;
    if (FAILED(knownFolderPath(folder, 0, nullptr, path.put())) || !path) return std::nullopt;
    return Narrow(path.get());
}

std::optional<std::string> LocaleText(LCTYPE item, LCID locale = LOCALE_USER_DEFAULT) {
    const int needed = ::GetLocaleInfoW(locale, item, nullptr, 0);
    if (needed <= 0) return std::nullopt;
    std::vector<wchar_t> buffer(static_cast<size_t>(needed));
    if (::GetLocaleInfoW(locale, item, buffer.data(), needed) <= 0) return std::nullopt;
    return Narrow(buffer.data());
}

// The milliseconds stay zero. Each field is cut to 16 bits without a check, so a date out of range
// is left for the system call to refuse.
SYSTEMTIME ToSystemTime(const DateTime& when) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(when.year);
    time.wMonth = static_cast<WORD>(when.month);
    time.wDay = static_cast<WORD>(when.day);
    time.wDayOfWeek = static_cast<WORD>(when.dayOfWeek);
    time.wHour = static_cast<WORD>(when.hour);
    time.wMinute = static_cast<WORD>(when.minute);
    time.wSecond = static_cast<WORD>(when.second);
    return time;
}

// The date written by a GetDateFormat picture ("dddd", "MMMM d") in the user's locale.
std::string FormattedDate(const DateTime& when, const std::wstring& picture) {
    const SYSTEMTIME time = ToSystemTime(when);
    const int needed = ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &time, picture.c_str(), nullptr, 0);
    if (needed <= 0) return {};
    std::vector<wchar_t> buffer(static_cast<size_t>(needed));
    if (::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &time, picture.c_str(), buffer.data(), needed) <= 0) return {};
    return Narrow(buffer.data());
}

// Where the day's number stands in a date picture: the first "d" or "dd", not a weekday's "ddd" or "dddd".
std::string::size_type DayAt(const std::string& picture) {
    for (auto at = picture.find('d'); at != std::string::npos;) {
        const auto end = std::min(picture.find_first_not_of('d', at), picture.size());
        if (end - at <= 2) return at;
        at = picture.find('d', end);
    }
    return std::string::npos;
}

// The locale's own picture of a day and month; before Windows 7 there is none, and the order of the
// long date's day and month stands in for it.
std::wstring MonthDayPicture() {
    if (const auto picture = LocaleText(LOCALE_SMONTHDAY)) return Widen(*picture);
    const std::string longDate = LocaleText(LOCALE_SLONGDATE).value_or("");
    return longDate.find("MMMM") < DayAt(longDate) ? L"MMMM d" : L"d MMMM";
}

// The clipboard is shared with every program; one that holds it open briefly must not make a
// copy or paste fail.
bool OpenClipboardPatiently(HWND owner) noexcept {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0) ::Sleep(10);
        if (::OpenClipboard(owner)) return true;
    }
    return false;
}

// Puts the block on the clipboard as its only content, in `format`; the system owns the block then.
bool PutOnClipboard(HWND owner, UINT format, GlobalMemory memory) {
    if (!OpenClipboardPatiently(owner)) return false;
    const auto closeClipboard = ScopeExit([] { ::CloseClipboard(); });
    if (!::EmptyClipboard() || !::SetClipboardData(format, memory.get())) return false;
    (void)memory.release();
    return true;
}

}  // namespace

std::optional<PointPx> Win32Input::CursorPos() {
    POINT point{};
    // It fails while the input desktop is the lock screen or a UAC prompt, and leaves the point as it was.
    if (!::GetCursorPos(&point)) return std::nullopt;
    return PointPx{point.x, point.y};
}

ButtonReading Win32Input::LeftButton() {
    // The high bit says the button is down now, the low bit that it was pressed since the last
    // such call. Reading clears the low bit, so a second reader would take presses away from this
    // one. For example, 0x8001 gives {true, true} and 0x0001 a click already over.
    const auto state = static_cast<unsigned short>(::GetAsyncKeyState(VK_LBUTTON));
    return {(state & 0x8000) != 0, (state & 1) != 0};
}

// The interface language, not the locale of the user's formats: a German Windows may well write its
// dates the English way, and its user still reads German.
std::optional<std::string> Win32Locale::EnglishLanguageName() {
    return LocaleText(LOCALE_SENGLANGUAGE, MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT));
}

std::string Win32Locale::DecimalSeparator() { return LocaleText(LOCALE_SDECIMAL).value_or("."); }

std::string Win32Locale::Weekday(const DateTime& when) { return FormattedDate(when, L"dddd"); }

std::string Win32Locale::MonthDay(const DateTime& when) { return FormattedDate(when, MonthDayPicture()); }

// An empty result can also mean that the locale has no such marker.
std::string Win32Locale::TimeMarker(bool pm) { return LocaleText(pm ? LOCALE_S2359 : LOCALE_S1159).value_or(""); }

// Goes through UTF-16; characters that the ANSI code page lacks do not survive the way there and
// back.
std::string Win32Locale::ToAnsi(std::string_view utf8) { return WideToAnsi(Widen(utf8)); }

std::string Win32Locale::FromAnsi(std::string_view ansi) { return Narrow(AnsiToWide(ansi)); }

DateTime Win32Clock::Now() {
    SYSTEMTIME time{};
    ::GetLocalTime(&time);
    // The weekday comes seventh here, after the seconds, while SYSTEMTIME keeps it third.
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, time.wDayOfWeek,
            time.wMilliseconds};
}

std::optional<OsVersion> Win32SystemInfo::WindowsVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    // Deprecated because it reports the version the manifest declares, which is the point here.
#if defined(_MSC_VER)
#pragma warning(suppress : 4996)
#endif
    if (!::GetVersionExW(&info)) return std::nullopt;
    return OsVersion{info.dwMajorVersion, info.dwMinorVersion};
}

std::optional<std::string> Win32SystemInfo::UserName() {
    wchar_t name[260 + 1] = {};
    // The size is counted in characters, not bytes.
    DWORD size = static_cast<DWORD>(std::size(name));
    if (!getUserName(name, &size)) return std::nullopt;
    return Narrow(name);
}

// The answer counts only with no error beside it: a missing sensapi.dll, or the system's event service
// stopped, is a check that is not available, not a network that is down.
std::optional<bool> Win32SystemInfo::IsNetworkAlive() {
    if (!isNetworkAlive.Load()) return std::nullopt;
    DWORD kinds = 0;
    ::SetLastError(ERROR_SUCCESS);
    const bool alive = isNetworkAlive(&kinds) != FALSE;
    if (::GetLastError() != ERROR_SUCCESS) return std::nullopt;
    return alive;
}

std::optional<std::string> Win32SystemInfo::PicturesFolder() { return KnownFolder(FOLDERID_Pictures); }

std::optional<std::string> Win32SystemInfo::StartupFolder() { return KnownFolder(FOLDERID_Startup); }

std::optional<std::string> Win32SystemInfo::FolderDisplayName(UserFolder folder) {
    static constexpr const KNOWNFOLDERID* ids[UserFolderCount] = {&FOLDERID_Documents, &FOLDERID_Pictures,
                                                                  &FOLDERID_Music, &FOLDERID_Videos,
                                                                  &FOLDERID_Favorites};
    // The shell reads the folder's localized name through COM.
    ComApartment::Enter();
    ComPtr<IShellItem> item;
    if (FAILED(knownFolderItem(*ids[static_cast<int>(folder)], KF_FLAG_DEFAULT, nullptr, IID_PPV_ARGS(item.Put())))) {
        return std::nullopt;
    }
    CoTaskString name;
    if (FAILED(item->GetDisplayName(SIGDN_NORMALDISPLAY, name.put())) || !name) return std::nullopt;
    return Narrow(name.get());
}

std::optional<ProgramVersion> Win32SystemInfo::OwnVersion() {
    const std::wstring module = ModulePath();
    if (module.empty()) return std::nullopt;
    DWORD ignored = 0;
    const DWORD size = versionInfoSize(module.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<BYTE> block(size);
    if (!versionInfo(module.c_str(), 0, size, block.data())) return std::nullopt;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!queryVersionValue(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) || !fixed) {
        return std::nullopt;
    }
    struct Translation {
        WORD language, codePage;
    };
    Translation* translations = nullptr;
    UINT translationsSize = 0;
    if (!queryVersionValue(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                          &translationsSize) ||
        translationsSize < sizeof(Translation)) {
        return std::nullopt;
    }
    // The block's name is the language and code page as eight hex digits; written by hand, as the one
    // use of a wide printf would bring a whole formatter into the program.
    std::wstring stringTable = L"\\StringFileInfo\\";
    for (const WORD part : {translations[0].language, translations[0].codePage}) {
        for (int shift = 12; shift >= 0; shift -= 4) stringTable += L"0123456789abcdef"[(part >> shift) & 0xF];
    }
    stringTable += L'\\';
    const auto value = [&](const wchar_t* name) -> std::string {
        const std::wstring key = stringTable + name;
        wchar_t* text = nullptr;
        UINT length = 0;
        if (!queryVersionValue(block.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) || !text) return {};
        return Narrow(std::wstring_view(text, length > 0 ? length - 1 : 0));
    };
    ProgramVersion version;
    version.company = value(L"CompanyName");
    version.product = value(L"ProductName");
    version.major = HIWORD(fixed->dwProductVersionMS);
    version.minor = LOWORD(fixed->dwProductVersionMS);
    version.revision = HIWORD(fixed->dwProductVersionLS);
    return version;
}

std::optional<std::string> Win32Clipboard::Text() {
    if (!OpenClipboardPatiently(owner_)) return std::nullopt;
    const auto closeClipboard = ScopeExit([] { ::CloseClipboard(); });
    const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    if (!data) return std::nullopt;
    const LockedGlobal lock = LockGlobal(data);
    if (!lock) return std::nullopt;
    // The text ends at its zero or at the end of the block, whichever comes first.
    const auto* text = static_cast<const wchar_t*>(lock.get().data);
    const size_t capacity = ::GlobalSize(data) / sizeof(wchar_t);
    size_t length = 0;
    while (length < capacity && text[length] != L'\0') ++length;
    return Narrow(std::wstring_view(text, length));
}

bool Win32Clipboard::SetText(const std::string& utf8) {
    const std::wstring text = Widen(utf8);
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return false;
    {
        const LockedGlobal lock = LockGlobal(memory.get());
        if (!lock) return false;
        std::memcpy(lock.get().data, text.c_str(), bytes);
    }
    return PutOnClipboard(owner_, CF_UNICODETEXT, std::move(memory));
}

bool Win32Clipboard::SetBitmap(const ScreenImage& image) {
    if (!image.Whole() || image.pixels.size() > 0xFFFFFFFFu - sizeof(BITMAPINFOHEADER)) return false;
    const size_t stride = image.Stride();
    const size_t rows = static_cast<size_t>(image.height);
    // A bottom-up DIB, the form every program that pastes a bitmap reads; the system makes the
    // other bitmap formats from it when asked.
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = image.width;
    header.biHeight = image.height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(image.pixels.size());
    GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, sizeof header + image.pixels.size()));
    if (!memory) return false;
    {
        const LockedGlobal lock = LockGlobal(memory.get());
        if (!lock) return false;
        auto* out = static_cast<unsigned char*>(lock.get().data);
        std::memcpy(out, &header, sizeof header);
        out += sizeof header;
        for (size_t row = rows; row-- > 0; out += stride) std::memcpy(out, image.pixels.data() + row * stride, stride);
    }
    return PutOnClipboard(owner_, CF_DIB, std::move(memory));
}

}  // namespace tav
