// The English texts, for a system whose language is English.
#include "texts/Texts.h"

namespace tav {

namespace {

const char* EnglishText(TextId id) {
    switch (id) {
        case TextId::RestartFailed: return "Tavolin could not start again and keeps running.";
        case TextId::EndedUnexpectedly: return "Tavolin ended unexpectedly the last time. There is a record of it in '{}'.";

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
        case TextId::BackupButton: return "R";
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

        // Not in English yet: the start-up screen, the icon's tip, the tips of the glyph boxes, the backup
        // buttons and the pop-ups' close button, the rest time's unit and the description line's first
        // word show in Spanish.
        case TextId::StartupTitle:
        case TextId::FontSample:
        case TextId::StartupCloseTip:
        case TextId::FontMissing:
        case TextId::DownloadFontButton:
        case TextId::RestartProgramButton:
        case TextId::NoInternet:
        case TextId::TrayTip:
        case TextId::GlyphBoxTip:
        case TextId::BackupTip:
        case TextId::ClosePopupTip:
        case TextId::OneSecond:
        case TextId::Seconds:
        case TextId::DescriptionLine: return nullptr;
    }
    return nullptr;
}

// "Monday, December 21, 2026" gives "December 21": the month, then the day without its comma.
std::optional<std::string> EnglishDate(const std::vector<std::string>& w) {
    if (w.size() < 3 || w[2].empty()) return std::nullopt;
    return w[1] + " " + NumberAtStart(std::string_view(w[2]).substr(0, w[2].size() - 1));
}

}  // namespace

extern const Language English{EnglishText, EnglishDate};

}  // namespace tav
