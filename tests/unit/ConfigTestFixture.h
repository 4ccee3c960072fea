// The settings window opened from a bar loaded on the fake platform.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BarTestFixture.h"
#include "SettingsWindowProbe.h"
#include "bar/BarWindow.h"
#include "config/SettingsWindow.h"
#include "fake/TextCoding.h"

namespace tav {

// The language of the system the settings window opens on.
enum Interface : int { Spanish = 0, English = 1 };

class ConfigTest : public BarTest {
public:
    static constexpr const char* FilePath = "C:\\Tavolin\\Tavolin3.txt";
    static constexpr int ScreenWidthTw = DefaultScale.Tw(Wpx);
    static constexpr int ScreenHeightTw = DefaultScale.Tw(Hpx);

protected:
    // The settings the tests start from: the defaults of a Windows 10 system, with one folder per tile.
    static BarSettingsRecord DefaultRecord(int side) {
        BarSettingsRecord record = Windows10Defaults();
        record.BarSide = side;
        for (int i = 0; i < TileCount; ++i) record.TileFolder[i] = "C:\\Tiles\\" + std::to_string(i);
        return record;
    }

    // The settings file of DefaultRecord(side) with the lines `changes` names (counted from 1, in UTF-8)
    // in their place, written out here and not by the program's writer: in Windows-1252, each line
    // ended by CR LF. What a save must give, byte for byte.
    static std::string FileWith(int side, const std::map<int, std::string>& changes = {}) {
        std::vector<std::string> lines{"", "Documentos", "Imágenes", "Música", "Videos", "Vacío", "Vacío"};
        for (int i = 0; i < TileCount; ++i) lines.push_back("C:\\Tiles\\" + std::to_string(i));
        for (int i = 0; i < TileCount; ++i) lines.emplace_back("16777215");
        lines.emplace_back("12081179");
        lines.push_back(std::to_string(side));
        for (int i = 0; i < TileCount; ++i) lines.emplace_back("Ì");
        for (const char* line : {"4", "1", "0", "0", "0", "Webdings", "300", "0", "15759390"}) lines.emplace_back(line);
        for (const auto& [number, text] : changes) lines.at(static_cast<std::size_t>(number - 1)) = text;
        std::string file;
        for (const std::string& line : lines) file += line + "\r\n";
        return fake::Utf8ToCp1252(file);
    }

    // Writes the settings file from the defaults changed by `edit` (the file as bytes, when given
    // `bytes`), loads the bar in the language, lets it settle and opens the settings window with a
    // right click on the bar's background.
    SettingsWindowProbe Open(int side, Interface language = English, const std::function<void(BarSettingsRecord&)>& edit = {}) {
        BarSettingsRecord record = DefaultRecord(side);
        if (edit) edit(record);
        os.files.WriteFile(FilePath, SettingsText(record, os.locale));
        return OpenWithFile(side, language);
    }
    SettingsWindowProbe OpenWithFile(int side, Interface language) {
        WindowsVersion = 10.0;
        UiLanguage = language == English ? "ENGLISH" : "SPANISH";
        side_ = side;
        os.input.SetCursor(Wpx / 2, Hpx / 2);
        app.LoadBar();
        os.timers.Advance(250);
        if (fromOpenBar_) OpenByTray();
        writesBefore_ = os.files.WriteCount();
        BarNative().Click(RightButton, {50, 5});
        return Inside(Settings());
    }

    // The next Open starts from a bar the notification icon has opened to stay.
    void FromOpenBar() { fromOpenBar_ = true; }

    BarWindow& CurrentBar() { return *app.Bar(); }
    SettingsWindow& Settings() { return *app.Settings(); }
    fake::FakeWindow& BarNative() { return *os.windows.FindByTitle("Tavolin"); }
    fake::FakeWindow& SettingsNative() { return *os.windows.FindByTitle(SettingsWindow::Title); }

    // The system control behind a portable one.
    static fake::FakeChild& ChildOf(const NativeControl& control) {
        return dynamic_cast<fake::FakeChild&>(control.Native());
    }

    // Lets the slide-in end with the pointer resting inside the window.
    void Settle() {
        os.input.SetCursor(InsidePoint());
        os.timers.Advance(300);
    }
    PointPx InsidePoint() const { return side_ == LeftBar ? PointPx{100, 400} : PointPx{Wpx - 100, 400}; }

    // The middle of a control in the settings window's client pixels.
    void ClickOn(const Control& control, int button = LeftButton) { SettingsNative().Click(button, Centre(control)); }
    void MoveOver(const Control& control) { SettingsNative().MouseMove(0, Centre(control)); }

    // A left click on the screen, as the close watcher samples it.
    void ScreenClick(int x) {
        os.input.SetCursor(x, 400);
        os.input.ClickLeft();
        os.timers.Advance(10);
    }

    std::string File() { return os.files.ReadFile(FilePath).value_or(""); }
    int WritesSinceOpening() const { return os.files.WriteCount() - writesBefore_; }

private:
    int side_ = RightBar;
    int writesBefore_ = 0;
    bool fromOpenBar_ = false;
};

}  // namespace tav
