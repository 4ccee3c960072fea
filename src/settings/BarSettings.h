#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Desktop.h"
#include "platform/Geometry.h"
#include "platform/System.h"
#include "texts/Texts.h"

namespace tav {

constexpr int TileCount = 7;

// Every user setting, in the order the settings file holds them.
struct BarSettingsRecord {
    std::array<std::string, TileCount> TileName;
    std::array<std::string, TileCount> TileFolder;
    std::array<std::int32_t, TileCount> TileColor{};
    std::int32_t ConfigBackColor = 0;
    std::int32_t BarSide = 0;  // 0 right edge, 1 left edge
    // One character drawn in the icon font; an ampersand is held as "&&" for the labels.
    std::array<std::string, TileCount> TileGlyph;
    std::int32_t ElementCount = 0;  // tiles shown minus one
    std::int32_t OpenMode = 0;      // 0 move the cursor, 1 click on the edge
    std::int32_t IconFontIndex = 0;
    std::int32_t ClockFormat = 0;   // 0 12-hour, above 0 24-hour
    double ReservedSetting = 0;
    std::string IconFontName;
    std::int32_t OpenSpeed = 0;     // milliseconds
    std::int16_t StartWithWindows = 0;
    std::int32_t LogoColor = 0;

    friend bool operator==(const BarSettingsRecord&, const BarSettingsRecord&) = default;
};

// The bar's screen edge: 0 is the right edge and any other value the left one, as the settings window
// shows and switches it.
inline bool IsLeftSide(std::int32_t barSide) { return barSide != 0; }

// The one settings record of the process and the shared values beside it that are not saved. The
// application owns the one instance and hands it to the windows by reference, so a change the
// settings window makes is what the edge watcher reads on its next tick. Only the user-interface
// thread touches it.
struct SharedState {
    BarSettingsRecord BarSettings;
    std::string UiLanguage;
    double WindowsVersion = 0;
    std::string UserName;
    // By UserFolder: the names the shell shows for the user's folders, in the user's language; empty
    // where the system gave none.
    std::array<std::string, UserFolderCount> FolderNames;
    Color BarBackColor = 0;
    int SmallScreen = 0;
    // The work area of the monitor the bar stands on, in twips at its scale; the clock panel and the
    // settings window stand on the same monitor.
    float ScreenWidth = 0;
    float ScreenHeight = 0;
    Monitor BarMonitor;
    // "Show animations in Windows": without it the bar, the clock panel and the settings window appear and
    // leave at their end state at once.
    bool Animations = true;
    // The system's colours, which every window paints with while high contrast is on; the settings keep
    // the user's own colours, and a save writes those.
    std::optional<SystemColours> HighContrast;

    // The interface's texts, in the language UiLanguage names.
    Texts InterfaceTexts() const { return Texts(LanguageNamed(UiLanguage)); }
    std::string Text(TextId id) const { return InterfaceTexts()(id); }
    bool IsLeftBar() const { return IsLeftSide(BarSettings.BarSide); }
    // Marked by the bar's load; the settings window then keeps the tile count as it is.
    bool IsSmallScreen() const { return SmallScreen == 1; }
};

}  // namespace tav
