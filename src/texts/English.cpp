// The English texts, for a system whose interface language is English or one the program has no table for.
#include "texts/Texts.h"

namespace tav {

namespace {

const char* EnglishText(TextId id) {
    switch (id) {
        case TextId::StartupTitle: return "Tavolin - Start";
        case TextId::FontSample: return "Sample";
        case TextId::StartupCloseTip: return " Close ";
        case TextId::FontMissing: return "The font \"Pictaro IT\" is not installed...";
        case TextId::DownloadFontButton: return "DOWNLOAD";
        case TextId::RestartProgramButton: return "RESTART";
        case TextId::NoInternet: return "An Internet connection is needed to download, try again later.";
        case TextId::RestartFailed: return "Tavolin could not start again and keeps running.";
        case TextId::EndedUnexpectedly: return "Tavolin ended unexpectedly the last time. There is a record of it in '{}'.";

        case TextId::TrayTip: return "Open/Restore";
        case TextId::HotKeyTaken: return "Win+Shift+B is in use by another program.";
        case TextId::SearchCharm: return "Search";
        case TextId::ShareCharm: return "Share";
        case TextId::StartCharm: return "Start";
        case TextId::DevicesCharm: return "Devices";
        case TextId::SettingsCharm: return "Settings";
        case TextId::ScreenshotFailed: return "Error.";
        case TextId::TileFolderMissing: return "The folder '{}' cannot be found.";
        case TextId::TrayMenuOpen: return "&Open";
        case TextId::TrayMenuSettings: return "&Settings";
        case TextId::TrayMenuRestart: return "&Restart";
        case TextId::TrayMenuQuit: return "&Quit";

        case TextId::SaveDiskFull: return "Unable to save configuration, the disk of '{}' is full.";
        case TextId::SaveWriteProtected: return "Unable to save configuration, make sure '{}' is not write-protected.";
        case TextId::SaveBlocked:
            return "Unable to save configuration: Windows refused to write to '{}'. Ransomware protection "
                   "(Controlled folder access) may be blocking Tavolin there: allow Tavolin through it, or move "
                   "the Tavolin folder to another place.";

        case TextId::DocumentsTile: return "Documents";
        case TextId::PicturesTile: return "Pictures";
        case TextId::MusicTile: return "Music";
        case TextId::VideosTile: return "Videos";
        case TextId::FavoritesTile: return "Favorites";
        case TextId::EmptyTile: return "Empty";
        case TextId::MyDocumentsFolder: return "My Documents";
        case TextId::MyPicturesFolder: return "My Documents\\My Pictures";
        case TextId::MyMusicFolder: return "My Documents\\My Music";
        case TextId::FavoritesFolder: return "Favorites";

        case TextId::SettingsTitle: return "Configuration";
        case TextId::GlyphBoxTip: return " Symbol {}. ";
        case TextId::BackupButton: return "R";
        case TextId::BackupTip: return " Back up the settings here. ";
        case TextId::AllColourButton: return "All";
        case TextId::OnlyColourButton: return "Only";
        case TextId::WindowColourButton: return "Fond";
        case TextId::LogoColourButton: return "Start";
        case TextId::RedField: return "R:";
        case TextId::GreenField: return "G:";
        case TextId::BlueField: return "B:";
        case TextId::SwatchName: return "R {}, G {}, B {}";

        case TextId::IconsOption: return "Icons";
        case TextId::FontOption: return "Font";
        case TextId::OtherFont: return "Other...";
        case TextId::MoveCursorMode: return "Move cursor";
        case TextId::ClickMode: return "Click";
        case TextId::LeftSide: return "Left";
        case TextId::RightSide: return "Right";
        case TextId::Yes: return "Yes";
        case TextId::No: return "No";
        case TextId::OneSecond: return " sec";
        case TextId::Seconds: return " secs";
        case TextId::DescriptionLine: return "Description";
        case TextId::ClosePopupTip: return " Close the list. ";
        case TextId::FontNotAvailable: return "This font is not available on your computer, try another.";

        case TextId::IconsMeaning: return "Collection of icons";
        case TextId::FontMeaning: return "Font";
        case TextId::OpenModeMeaning: return "Open mode";
        case TextId::ClockMeaning: return "Clock format";
        case TextId::CountMeaning: return "Number of elements";
        case TextId::SideMeaning: return "Side of the bar";
        case TextId::SpeedMeaning: return "Opening speed";
        case TextId::StartupMeaning: return "Start with Windows";
        case TextId::AllColourMeaning: return "All folders";
        case TextId::OnlyColourMeaning: return "This folder";
        case TextId::WindowColourMeaning: return "Color settings";
        case TextId::EditColourMeaning: return "Edit color";
        case TextId::LogoColourMeaning: return "Windows logo";
        case TextId::ShutDownMeaning: return "Turn off computer";
        case TextId::RestartMeaning: return "Restart computer";

        case TextId::OpeningModeName: return "Opening mode";
        case TextId::ClosePopupName: return "Close";
        case TextId::BackupName: return "Back up the settings here";

        case TextId::ShutDownButton: return "Shut down";
        case TextId::RestartButton: return "Restart";
        case TextId::AskShutDown: return "Shut down now?";
        case TextId::AskRestart: return "Restart now?";
        case TextId::AboutText: return "{}\r\n{}: Version {}.{}.{}";

        case TextId::KeyboardRefused: return "Win+Shift+B could not take the keyboard: click the bar to use its keys.";
    }
    return "";
}

}  // namespace

extern const Language English{EnglishText};

}  // namespace tav
