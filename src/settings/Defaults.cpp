#include "settings/Defaults.h"

#include <array>
#include <optional>
#include <string>

#include "settings/BarSettings.h"

namespace tav {

namespace {

struct TileDefault {
    std::optional<TextId> name;       // none: the user name
    std::optional<UserFolder> shown;  // whose name in the shell, when the system gives one, comes before `name`
    std::optional<TextId> ownPath;    // a folder of the profile that has its name in the user's language
    const char* folder;               // else: appended to the profile folder, or a whole path from "C:"
};

using TileTable = std::array<TileDefault, TileCount>;

using enum UserFolder;
constexpr auto None = std::nullopt;

constexpr TileTable UsersLayout{{{None, None, None, ""},
                                 {TextId::DocumentsTile, Documents, None, "\\Documents"},
                                 {TextId::PicturesTile, Pictures, None, "\\Pictures"},
                                 {TextId::MusicTile, Music, None, "\\Music"},
                                 {TextId::VideosTile, Videos, None, "\\Videos"},
                                 {TextId::EmptyTile, None, None, "C:\\"},
                                 {TextId::EmptyTile, None, None, "C:\\"}}};
// Before Windows Vista the profile's folders have the names of the system's language.
constexpr TileTable DocumentsAndSettingsLayout{{{None, None, None, ""},
                                                {TextId::DocumentsTile, Documents, TextId::MyDocumentsFolder, ""},
                                                {TextId::PicturesTile, Pictures, TextId::MyPicturesFolder, ""},
                                                {TextId::MusicTile, Music, TextId::MyMusicFolder, ""},
                                                {TextId::FavoritesTile, Favorites, TextId::FavoritesFolder, ""},
                                                {TextId::EmptyTile, None, None, "C:\\"},
                                                {TextId::EmptyTile, None, None, "C:\\"}}};

// The tile's caption: the shell's own name of its folder, as Explorer shows it to the user, else the
// interface's word for it.
std::string TileName(const TileDefault& tile, const SharedState& state, const Texts& text) {
    if (!tile.name) return state.UserName;
    const std::string shown = tile.shown ? state.FolderNames[static_cast<int>(*tile.shown)] : std::string();
    return shown.empty() ? text(*tile.name) : shown;
}

}  // namespace

int DefaultOpenMode(double windowsVersion) { return windowsVersion >= 6.2 ? 1 : 0; }

void ApplyEarlyDefaults(SharedState& state) {
    BarSettingsRecord& s = state.BarSettings;
    s.OpenMode = DefaultOpenMode(state.WindowsVersion);
    // One less than the tiles shown: 4 shows five, which leaves out the two "Empty" rows.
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
        s.TileName[i] = TileName(tile, state, text);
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
