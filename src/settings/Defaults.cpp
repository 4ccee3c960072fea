#include "settings/Defaults.h"

#include "settings/BarSettings.h"

namespace tav {

namespace {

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

void ApplyEarlyDefaults() {
    BarSettings.OpenMode = DefaultOpenMode(WindowsVersion);
    BarSettings.ElementCount = 4;
    BarSettings.OpenSpeed = 300;
}

void ApplyTileAndColorDefaults() {
    const bool users = WindowsVersion >= 6.0;
    const TileTable& table = users ? (IsEnglish() ? UsersEnglish : UsersSpanish)
                                   : (IsEnglish() ? DocumentsEnglish : DocumentsSpanish);
    const std::string profile = (users ? "C:\\Users\\" : "C:\\Documents and Settings\\") + UserName;
    for (int i = 0; i < TileCount; ++i) {
        const TileDefault& tile = table[i];
        const std::string folder = tile.folder;
        BarSettings.TileName[i] = tile.name ? tile.name : UserName;
        BarSettings.TileFolder[i] = folder.starts_with("C:") ? folder : profile + folder;
        BarSettings.TileGlyph[i] = "Ì";
        BarSettings.TileColor[i] = DefaultTileColor;
    }
    BarSettings.ConfigBackColor = DefaultConfigBackColor;
    BarSettings.IconFontIndex = 0;
    BarSettings.IconFontName = "Webdings";
    BarSettings.ClockFormat = 0;
    BarSettings.LogoColor = DefaultLogoColor;
}

}  // namespace tav
