/*
 * Fills a settings record with the values of a new installation, in two steps that both work on
 * the shared SharedState. WindowsVersion must be set before either step, and UiLanguage and
 * UserName before the tile step, because they pick the table and build the paths. BarSide,
 * StartWithWindows and ReservedSetting are left as they are.
 */
#include "settings/Defaults.h"

#include "settings/BarSettings.h"

namespace tav {

namespace {

// `folder` must not be null, since it is turned into a string unchecked; an empty one gives the
// profile folder itself.
struct TileDefault {
    const char* name;    // nullptr: the user name
    const char* folder;  // appended to the profile folder, or a whole path when it starts with "C:"
};

using TileTable = std::array<TileDefault, TileCount>;

constexpr TileTable UsersEnglish{{{nullptr, ""},
                                  {"Documents", "\\Documents"},
                                  {"Pictures", "\\Pictures"},
                                  {"Music", "\\Music"},
                                  {"Videos", "\\Videos"},
                                  {"Empty", "C:\\"},
                                  {"Empty", "C:\\"}}};
// Only the captions are translated: from Windows 6.0 on the folders have English names on disk in
// every language.
constexpr TileTable UsersSpanish{{{nullptr, ""},
                                  {"Documentos", "\\Documents"},
                                  {"Imágenes", "\\Pictures"},
                                  {"Música", "\\Music"},
                                  {"Videos", "\\Videos"},
                                  {"Vacío", "C:\\"},
                                  {"Vacío", "C:\\"}}};
constexpr TileTable DocumentsEnglish{{{nullptr, ""},
                                      {"Documents", "\\My Documents"},
                                      {"Pictures", "\\My Documents\\My Pictures"},
                                      {"Music", "\\My Documents\\My Music"},
                                      {"Favorites", "\\Favorites"},
                                      {"Empty", "C:\\"},
                                      {"Empty", "C:\\"}}};
constexpr TileTable DocumentsSpanish{{{nullptr, ""},
                                      {"Documentos", "\\Mis documentos"},
                                      {"Imágenes", "\\Mis documentos\\Mis imágenes"},
                                      {"Música", "\\Mis documentos\\Mi música"},
                                      {"Favoritos", "\\Favoritos"},
                                      {"Vacío", "C:\\"},
                                      {"Vacío", "C:\\"}}};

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
    const TileTable& table = users ? (state.IsEnglish() ? UsersEnglish : UsersSpanish)
                                   : (state.IsEnglish() ? DocumentsEnglish : DocumentsSpanish);
    const std::string profile = (users ? "C:\\Users\\" : "C:\\Documents and Settings\\") + state.UserName;
    for (int i = 0; i < TileCount; ++i) {
        const TileDefault& tile = table[i];
        const std::string folder = tile.folder;
        s.TileName[i] = tile.name ? tile.name : state.UserName;
        // For user "Ana" on 6.1, "\\Documents" becomes C:\Users\Ana\Documents, while "C:\\" is
        // kept whole.
        s.TileFolder[i] = folder.starts_with("C:") ? folder : profile + folder;
        s.TileGlyph[i] = "Ì";
        s.TileColor[i] = DefaultTileColor;
    }
    s.ConfigBackColor = DefaultConfigBackColor;
    s.IconFontIndex = 0;
    // IconFontFor reads this name only for index 4; index 0 already gives the same face.
    s.IconFontName = "Webdings";
    s.ClockFormat = 0;
    s.LogoColor = DefaultLogoColor;
}

}  // namespace tav
