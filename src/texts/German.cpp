// The German texts, for a system whose interface language is German.
#include "texts/Texts.h"

namespace tav {

namespace {

const char* GermanText(TextId id) {
    switch (id) {
        case TextId::StartupTitle: return "Tavolin - Start";
        case TextId::FontSample: return "Beispiel";
        case TextId::StartupCloseTip: return " Schließen ";
        case TextId::FontMissing: return "Die Schrift \"Pictaro IT\" fehlt...";
        case TextId::DownloadFontButton: return "LADEN";
        case TextId::RestartProgramButton: return "NEUSTART";
        case TextId::NoInternet: return "Zum Herunterladen ist eine Internetverbindung nötig, versuchen Sie es später.";
        case TextId::RestartFailed: return "Tavolin konnte nicht neu starten und läuft weiter.";
        case TextId::EndedUnexpectedly:
            return "Tavolin wurde beim letzten Mal unerwartet beendet. Ein Bericht liegt in '{}'.";

        case TextId::TrayTip: return "Öffnen/Wiederherstellen";
        case TextId::HotKeyTaken: return "Win+Shift+B wird von einem anderen Programm verwendet.";
        case TextId::SearchCharm: return "Suchen";
        case TextId::ShareCharm: return "Teilen";
        case TextId::StartCharm: return "Start";
        case TextId::DevicesCharm: return "Geräte";
        case TextId::SettingsCharm: return "Einstellungen";
        case TextId::ScreenshotFailed: return "Fehler.";
        case TextId::TileFolderMissing: return "Der Ordner '{}' wurde nicht gefunden.";
        case TextId::TrayMenuOpen: return "Ö&ffnen";
        case TextId::TrayMenuSettings: return "&Einstellungen";
        case TextId::TrayMenuRestart: return "&Neu starten";
        case TextId::TrayMenuQuit: return "&Beenden";

        case TextId::SaveDiskFull:
            return "Die Einstellungen können nicht gespeichert werden, der Datenträger von '{}' ist voll.";
        case TextId::SaveWriteProtected:
            return "Die Einstellungen können nicht gespeichert werden, prüfen Sie, ob '{}' schreibgeschützt ist.";
        case TextId::SaveBlocked:
            return "Die Einstellungen können nicht gespeichert werden: Windows hat das Schreiben in '{}' verweigert. "
                   "Der Ransomware-Schutz (Überwachter Ordnerzugriff) blockiert Tavolin dort vielleicht: lassen Sie "
                   "Tavolin zu oder verschieben Sie den Tavolin-Ordner an einen anderen Ort.";

        case TextId::DocumentsTile: return "Dokumente";
        case TextId::PicturesTile: return "Bilder";
        case TextId::MusicTile: return "Musik";
        case TextId::VideosTile: return "Videos";
        case TextId::FavoritesTile: return "Favoriten";
        case TextId::EmptyTile: return "Leer";
        case TextId::MyDocumentsFolder: return "Eigene Dateien";
        case TextId::MyPicturesFolder: return "Eigene Dateien\\Eigene Bilder";
        case TextId::MyMusicFolder: return "Eigene Dateien\\Eigene Musik";
        case TextId::FavoritesFolder: return "Favoriten";

        case TextId::SettingsTitle: return "Einstellungen";
        case TextId::GlyphBoxTip: return " Symbol {}. ";
        case TextId::BackupButton: return "R";
        case TextId::BackupTip: return " Hier eine Sicherung anlegen. ";
        case TextId::AllColourButton: return "Alle";
        case TextId::OnlyColourButton: return "Nur";
        case TextId::WindowColourButton: return "Fenster";
        case TextId::LogoColourButton: return "Start";
        case TextId::RedField: return "R:";
        case TextId::GreenField: return "G:";
        case TextId::BlueField: return "B:";
        case TextId::SwatchName: return "R {}, G {}, B {}";

        case TextId::IconsOption: return "Symbole";
        case TextId::FontOption: return "Schrift";
        case TextId::OtherFont: return "Andere...";
        case TextId::MoveCursorMode: return "Zeiger bewegen";
        case TextId::ClickMode: return "Klicken";
        case TextId::LeftSide: return "Links";
        case TextId::RightSide: return "Rechts";
        case TextId::Yes: return "Ja";
        case TextId::No: return "Nein";
        case TextId::OneSecond: return " s";
        case TextId::Seconds: return " s";
        case TextId::DescriptionLine: return "Beschreibung";
        case TextId::ClosePopupTip: return " Liste schließen. ";
        case TextId::FontNotAvailable:
            return "Diese Schrift ist auf Ihrem Computer nicht verfügbar, versuchen Sie eine andere.";

        case TextId::IconsMeaning: return "Symbolsammlung";
        case TextId::FontMeaning: return "Schriftart";
        case TextId::OpenModeMeaning: return "Art des Öffnens";
        case TextId::ClockMeaning: return "Uhrformat";
        case TextId::CountMeaning: return "Anzahl der Elemente";
        case TextId::SideMeaning: return "Seite der Leiste";
        case TextId::SpeedMeaning: return "Tempo beim Öffnen";
        case TextId::StartupMeaning: return "Mit Windows starten";
        case TextId::AllColourMeaning: return "Alle Ordner";
        case TextId::OnlyColourMeaning: return "Dieser Ordner";
        case TextId::WindowColourMeaning: return "Farbe der Einstellungen";
        case TextId::EditColourMeaning: return "Farbe bearbeiten";
        case TextId::LogoColourMeaning: return "Windows-Logo";
        case TextId::ShutDownMeaning: return "Computer herunterfahren";
        case TextId::RestartMeaning: return "Computer neu starten";

        case TextId::OpeningModeName: return "Art des Öffnens";
        case TextId::ClosePopupName: return "Schließen";
        case TextId::BackupName: return "Hier eine Sicherung anlegen";

        case TextId::ShutDownButton: return "Herunterfahren";
        case TextId::RestartButton: return "Neu starten";
        case TextId::AskShutDown: return "Jetzt herunterfahren?";
        case TextId::AskRestart: return "Jetzt neu starten?";
        case TextId::AboutText: return "{}\r\n{}: Version {}.{}.{}";
        case TextId::KeyboardRefused:
            return "Win+Shift+B bekam die Tastatur nicht: klicken Sie auf die Leiste, um ihre Tasten zu nutzen.";
    }
    return "";
}

}  // namespace

extern const Language German{GermanText};

}  // namespace tav
