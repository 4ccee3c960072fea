#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/win32/DpiAwareness.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Win32Files.h"

namespace tav {

class Win32Input final : public Input {
public:
    std::optional<PointPx> CursorPos() override;
    ButtonReading LeftButton() override;
};

class Win32Shell final : public Shell {
public:
    explicit Win32Shell(Pictures& pictures) : pictures_(pictures) {}
    bool Open(const NativeWindow* owner, const std::string& target, const std::string& verb) override;
    bool OpenItem(const NativeWindow* owner, const std::string& path) override;
    void About(const NativeWindow* owner, const std::string& title, const std::string& firstLine,
               const std::string& otherText) override;
    bool CreateShortcut(const std::string& linkPath, const std::string& targetPath) override;
    bool StartupShortcutDisabled(const std::string& linkName) override;
    bool EnableStartupShortcut(const std::string& linkName) override;

private:
    Pictures& pictures_;
};

class Win32Tray final : public Tray {
public:
    explicit Win32Tray(Pictures& pictures) : pictures_(pictures) {}
    bool Add(NativeWindow& window, unsigned id, const std::string& tip, int dpi) override;
    bool ReportSelections(NativeWindow& window, unsigned id) override;
    bool Rescale(NativeWindow& window, unsigned id, int dpi) override;
    bool Delete(NativeWindow& window, unsigned id) override;
    bool SetTip(NativeWindow& window, unsigned id, const std::string& tip) override;
    std::optional<std::size_t> ShowMenu(NativeWindow& window, unsigned id, const std::vector<std::string>& items,
                                        std::size_t defaultItem) override;
    void Prepare() override;

private:
    HICON IconFor(int dpi);

    Pictures& pictures_;
};

class Win32Fonts final : public Fonts {
public:
    explicit Win32Fonts(FontCache& cache) : cache_(cache) {}
    // Selects the font into a memory DC and asks GDI for the face in use, which may be a
    // substitute for the one requested.
    std::string ResolvedFace(const FontSpec& font) override;
    // The height is the font's line height, not the text's extent, so empty text measures zero
    // wide and one line high.
    SizePx MeasureText(const FontSpec& font, std::string_view utf8, int dpi) override;
    bool AddPrivateFont(const std::string& path) override;
    bool IsInstalled(const std::string& face) override;

private:
    FontCache& cache_;
};

class Win32Locale final : public Locale {
public:
    std::optional<std::string> EnglishLanguageName() override;
    std::string DecimalSeparator() override;
    std::string Weekday(const DateTime& when) override;
    std::string MonthDay(const DateTime& when) override;
    std::string TimeMarker(bool pm) override;
    std::string ToAnsi(std::string_view utf8) override;
    std::string FromAnsi(std::string_view ansi) override;
};

class Win32Clock final : public Clock {
public:
    DateTime Now() override;
};

class Win32SystemInfo final : public SystemInfo {
public:
    std::optional<OsVersion> WindowsVersion() override;
    std::optional<std::string> UserName() override;
    std::optional<bool> IsNetworkAlive() override;
    std::optional<std::string> PicturesFolder() override;
    std::optional<std::string> StartupFolder() override;
    std::optional<std::string> FolderDisplayName(UserFolder folder) override;
    std::optional<ProgramVersion> OwnVersion() override;
};

class Win32Dialogs final : public Dialogs {
public:
    void Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                 MessageIcon icon) override;
    bool Ask(const NativeWindow* owner, const std::string& text, const std::string& title) override;
};

// Clipboard calls need a window of the process to own what they put there.
class Win32Clipboard final : public Clipboard {
public:
    explicit Win32Clipboard(HWND owner) : owner_(owner) {}
    std::optional<std::string> Text() override;
    bool SetText(const std::string& utf8) override;
    bool SetBitmap(const ScreenImage& image) override;

private:
    HWND owner_;
};

class Win32Power final : public Power {
public:
    bool ShutDown() override;
    bool Restart() override;
    // True means that the command was started; its exit code is not waited for.
    bool RunShutdownCommand(const std::string& arguments) override;
};

class Win32ScreenCapture final : public ScreenCapture {
public:
    std::optional<ScreenImage> Take() override;
    NewFile SaveAsPng(const ScreenImage& image, const std::string& path) override;
};

class Win32Desktop final : public Desktop {
public:
    explicit Win32Desktop(DpiAwareness awareness) : awareness_(awareness) {}
    NotificationState UserNotificationState() override;
    std::optional<ForegroundWindow> Foreground() override;
    std::vector<Monitor> Monitors() override;
    std::optional<Monitor> MonitorOf(RectPx rect) override;
    bool ShowsAnimations() override;
    std::optional<SystemColours> HighContrastColours() override;

private:
    void AsScaled(Monitor& monitor) const;

    DpiAwareness awareness_;
};

// The mutex the running instance holds. Per session: another user's bar on the same machine is no second
// instance.
inline constexpr wchar_t InstanceMutexName[] = L"Local\\Tavolin.Bar";

class Win32Process final : public Process {
public:
    void Exit(int code) override;
    std::uint32_t Id() override;
    std::vector<std::string> Arguments() override;
    void WaitForExit(std::uint32_t processId, unsigned waitMs) override;
    bool ClaimSingleInstance(unsigned waitMs) override;
    bool SignalRunningInstance(unsigned waitMs) override;
    bool StartAgain(const std::string& arguments) override;
    void RecordCrashesIn(const std::string& path) override;

private:
    // Owned for the life of the process: the system releases it when the process ends.
    KernelHandle instanceMutex_;
};

}  // namespace tav
