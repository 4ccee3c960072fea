#include "settings/Defaults.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "settings/BarSettings.h"

namespace tav {
namespace {

struct DefaultsCase {
    double version;
    const char* language;
    const char* user;
    int openMode;
    std::array<const char*, 7> names;
    std::array<const char*, 7> folders;
};

TEST(Defaults, TileCaptionsAndFoldersFollowTheWindowsVersionAndTheLanguage) {
    const DefaultsCase cases[] = {
        {6.2, "ENGLISH", "ana", 1,
         {"ana", "Documents", "Pictures", "Music", "Videos", "Empty", "Empty"},
         {"C:\\Users\\ana", "C:\\Users\\ana\\Documents", "C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Music",
          "C:\\Users\\ana\\Videos", "C:\\", "C:\\"}},
        {6.1, "FRENCH", "ana", 0,
         {"ana", "Documents", "Images", "Musique", "Vidéos", "Vide", "Vide"},
         {"C:\\Users\\ana", "C:\\Users\\ana\\Documents", "C:\\Users\\ana\\Pictures", "C:\\Users\\ana\\Music",
          "C:\\Users\\ana\\Videos", "C:\\", "C:\\"}},
        {6.0, "", "", 0,
         {"", "Documents", "Pictures", "Music", "Videos", "Empty", "Empty"},
         {"C:\\Users\\", "C:\\Users\\\\Documents", "C:\\Users\\\\Pictures", "C:\\Users\\\\Music",
          "C:\\Users\\\\Videos", "C:\\", "C:\\"}},
        {5.1, "ENGLISH", "bo", 0,
         {"bo", "Documents", "Pictures", "Music", "Favorites", "Empty", "Empty"},
         {"C:\\Documents and Settings\\bo", "C:\\Documents and Settings\\bo\\My Documents",
          "C:\\Documents and Settings\\bo\\My Documents\\My Pictures",
          "C:\\Documents and Settings\\bo\\My Documents\\My Music", "C:\\Documents and Settings\\bo\\Favorites",
          "C:\\", "C:\\"}},
        {5.1, "SPANISH", "bo", 0,
         {"bo", "Documentos", "Imágenes", "Música", "Favoritos", "Vacío", "Vacío"},
         {"C:\\Documents and Settings\\bo", "C:\\Documents and Settings\\bo\\Mis documentos",
          "C:\\Documents and Settings\\bo\\Mis documentos\\Mis imágenes",
          "C:\\Documents and Settings\\bo\\Mis documentos\\Mi música", "C:\\Documents and Settings\\bo\\Favoritos",
          "C:\\", "C:\\"}},
    };
    for (const auto& c : cases) {
        SharedState state;
        state.WindowsVersion = c.version;
        state.UiLanguage = c.language;
        state.UserName = c.user;
        ApplyEarlyDefaults(state);
        ApplyTileAndColorDefaults(state);
        const BarSettingsRecord& BarSettings = state.BarSettings;
        SCOPED_TRACE(std::to_string(c.version) + " " + c.language);
        EXPECT_EQ(BarSettings.OpenMode, c.openMode);
        for (int i = 0; i < TileCount; ++i) {
            EXPECT_EQ(BarSettings.TileName[i], c.names[i]);
            EXPECT_EQ(BarSettings.TileFolder[i], c.folders[i]);
            EXPECT_EQ(BarSettings.TileGlyph[i], "Ì");
            EXPECT_EQ(BarSettings.TileColor[i], 0x00FFFFFF);
        }
        EXPECT_EQ(BarSettings.ElementCount, 4);
        EXPECT_EQ(BarSettings.OpenSpeed, 300);
        EXPECT_EQ(BarSettings.ConfigBackColor, 0x00B8581B);
        EXPECT_EQ(BarSettings.IconFontName, "Webdings");
        EXPECT_EQ(BarSettings.LogoColor, 0x00F0781E);
        EXPECT_EQ(BarSettings.BarSide, 0);
    }
}

// The tiles take the names Explorer shows for their folders, in the user's language, where the system
// gives them; the folders' paths, and so the settings file, stay as they were.
TEST(Defaults, TileCaptionsAreTheShellsNamesOfTheFoldersWhereItGivesThem) {
    const struct {
        const char* what;
        double version;
        const char* language;
        std::array<std::string, UserFolderCount> shellNames;  // by UserFolder
        std::array<const char*, 4> names;                     // tiles 1 to 4
        const char* documentsFolder;
    } cases[] = {
        {"a German Windows 10", 10.0, "GERMAN", {"Dokumente", "Bilder", "Musik", "Videos", "Favoriten"},
         {"Dokumente", "Bilder", "Musik", "Videos"}, "C:\\Users\\ana\\Documents"},
        {"an English interface on German folders", 10.0, "ENGLISH", {"Dokumente", "Bilder", "Musik", "Videos", ""},
         {"Dokumente", "Bilder", "Musik", "Videos"}, "C:\\Users\\ana\\Documents"},
        {"names the system could not tell", 10.0, "GERMAN", {"", "", "Musik", "", ""},
         {"Dokumente", "Bilder", "Musik", "Videos"}, "C:\\Users\\ana\\Documents"},
        {"Windows XP's Favorites", 5.1, "FRENCH", {"Mes documents", "Mes images", "Ma musique", "", "Favoris"},
         {"Mes documents", "Mes images", "Ma musique", "Favoris"},
         "C:\\Documents and Settings\\ana\\Mes documents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedState state;
        state.WindowsVersion = c.version;
        state.UiLanguage = c.language;
        state.UserName = "ana";
        state.FolderNames = c.shellNames;
        ApplyEarlyDefaults(state);
        ApplyTileAndColorDefaults(state);
        EXPECT_EQ(state.BarSettings.TileName[0], "ana");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(state.BarSettings.TileName[i + 1], c.names[i]) << i + 1;
        EXPECT_EQ(state.BarSettings.TileName[5], Texts(LanguageNamed(c.language))(TextId::EmptyTile));
        EXPECT_EQ(state.BarSettings.TileFolder[1], c.documentsFolder);
    }
}

}  // namespace
}  // namespace tav
