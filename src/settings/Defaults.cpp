#include "settings/Defaults.h"

#include <array>
#include <optional>
#include <string>

#include "settings/BarSettings.h"

namespace tav {

namespace {

struct TileDefault {
    std::optional<TextId> name;     // none: the user name
    std::optional<TextId> ownPath;  // a folder of the profile that has its name in the user's language
    const char* folder;             // else: appended to the profile folder, or a whole path from "C:"
};

using TileTable = std::array<TileDefault, TileCount>;

constexpr TileTable UsersLayout{{{std::nullopt, std::nullopt, ""},
                                 {TextId::DocumentsTile, std::nullopt, "\\Documents"},
                                 {TextId::PicturesTile, std::nullopt, "\\Pictures"},
                                 {TextId::MusicTile, std::nullopt, "\\Music"},
                                 {TextId::VideosTile, std::nullopt, "\\Videos"},
                                 {TextId::EmptyTile, std::nullopt, "C:\\"},
                                 {TextId::EmptyTile, std::nullopt, "C:\\"}}};
// Before Windows Vista the profile's folders have the names of the system's language.
constexpr TileTable DocumentsAndSettingsLayout{{{std::nullopt, std::nullopt, ""},
                                                {TextId::DocumentsTile, TextId::MyDocumentsFolder, ""},
                                                {TextId::PicturesTile, TextId::MyPicturesFolder, ""},
                                                {TextId::MusicTile, TextId::MyMusicFolder, ""},
                                                {TextId::FavoritesTile, TextId::FavoritesFolder, ""},
                                                {TextId::EmptyTile, std::nullopt, "C:\\"},
                                                {TextId::EmptyTile, std::nullopt, "C:\\"}}};

}  // namespace

int DefaultOpenMode(double windowsVersion) { return windowsVersion >= 6.2 ? 1 : 0; }

void ApplyEarlyDefaults(SharedState& state) {
    BarSettingsRecord& s = state.BarSettings;
    s.OpenMode = DefaultOpenMode(state.WindowsVersion);
    s.ElementCount = 4;
    s.OpenSpeed = 300;
}

void ApplyTileAndColorDefaults(SharedState& state) {
    BarSettingsRecord& s = state.BarSettings;
    const bool users = state.WindowsVersion >= 6.0;
    const TileTable& table = users ? UsersLayout : DocumentsAndSettingsLayout;
    const Texts text = state.InterfaceTexts();
    const std::string profile = (users ? "C:\\Users\\" : "C:\\Documents and Settings\\") + state.UserName;
    for (int i = 0; i < TileCount; ++i) {
        const TileDefault& tile = table[i];
        const std::string folder = tile.ownPath ? "\\" + text(*tile.ownPath) : tile.folder;
        s.TileName[i] = tile.name ? text(*tile.name) : state.UserName;
        s.TileFolder[i] = folder.starts_with("C:") ? folder : profile + folder;
        s.TileGlyph[i] = "Ì";
        s.TileColor[i] = DefaultTileColor;
    }
    s.ConfigBackColor = DefaultConfigBackColor;
    s.IconFontIndex = 0;
    s.IconFontName = "Webdings";
    s.ClockFormat = 0;
    s.LogoColor = DefaultLogoColor;
}

}  // namespace tav
