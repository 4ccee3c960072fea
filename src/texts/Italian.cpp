// The Italian texts, for a system whose interface language is Italian.
#include "texts/Texts.h"

namespace tav {

namespace {

const char* ItalianText(TextId id) {
    switch (id) {
        case TextId::StartupTitle: return "Tavolin - Avvio";
        case TextId::FontSample: return "Esempio";
        case TextId::StartupCloseTip: return " Chiudi ";
        case TextId::FontMissing: return "Il carattere \"Pictaro IT\" non è installato...";
        case TextId::DownloadFontButton: return "SCARICA";
        case TextId::RestartProgramButton: return "RIAVVIA";
        case TextId::NoInternet: return "Per scaricare serve una connessione a Internet, riprova più tardi.";
        case TextId::RestartFailed: return "Tavolin non è riuscito a riavviarsi e resta aperto.";
        case TextId::EndedUnexpectedly:
            return "Tavolin si è chiuso in modo imprevisto l'ultima volta. C'è un rapporto in '{}'.";

        case TextId::TrayTip: return "Apri/Ripristina";
        case TextId::HotKeyTaken: return "Win+Shift+B è usato da un altro programma.";
        case TextId::SearchCharm: return "Cerca";
        case TextId::ShareCharm: return "Condividi";
        case TextId::StartCharm: return "Start";
        case TextId::DevicesCharm: return "Dispositivi";
        case TextId::SettingsCharm: return "Impostazioni";
        case TextId::ScreenshotFailed: return "Errore.";
        case TextId::TileFolderMissing: return "Impossibile trovare la cartella '{}'.";
        case TextId::TrayMenuOpen: return "&Apri";
        case TextId::TrayMenuSettings: return "&Impostazioni";
        case TextId::TrayMenuRestart: return "&Riavvia";
        case TextId::TrayMenuQuit: return "&Esci";

        case TextId::SaveDiskFull: return "Impossibile salvare la configurazione, il disco di '{}' è pieno.";
        case TextId::SaveWriteProtected:
            return "Impossibile salvare la configurazione, verifica che '{}' non sia protetto da scrittura.";
        case TextId::SaveBlocked:
            return "Impossibile salvare la configurazione: Windows non ha permesso di scrivere in '{}'. La protezione "
                   "ransomware (Accesso alle cartelle controllato) potrebbe bloccare Tavolin: consenti Tavolin o sposta "
                   "la cartella di Tavolin altrove.";

        case TextId::DocumentsTile: return "Documenti";
        case TextId::PicturesTile: return "Immagini";
        case TextId::MusicTile: return "Musica";
        case TextId::VideosTile: return "Video";
        case TextId::FavoritesTile: return "Preferiti";
        case TextId::EmptyTile: return "Vuoto";
        case TextId::MyDocumentsFolder: return "Documenti";
        case TextId::MyPicturesFolder: return "Documenti\\Immagini";
        case TextId::MyMusicFolder: return "Documenti\\Musica";
        case TextId::FavoritesFolder: return "Preferiti";

        case TextId::SettingsTitle: return "Configurazione";
        case TextId::GlyphBoxTip: return " Simbolo {}. ";
        case TextId::BackupButton: return "R";
        case TextId::BackupTip: return " Crea un backup qui. ";
        case TextId::AllColourButton: return "Tutte";
        case TextId::OnlyColourButton: return "Solo";
        case TextId::WindowColourButton: return "Sfondo";
        case TextId::LogoColourButton: return "Start";
        case TextId::RedField: return "R:";
        case TextId::GreenField: return "G:";
        case TextId::BlueField: return "B:";
        case TextId::SwatchName: return "R {}, G {}, B {}";

        case TextId::IconsOption: return "Icone";
        case TextId::FontOption: return "Carattere";
        case TextId::OtherFont: return "Altro...";
        case TextId::MoveCursorMode: return "Muovi puntatore";
        case TextId::ClickMode: return "Clic";
        case TextId::LeftSide: return "Sinistra";
        case TextId::RightSide: return "Destra";
        case TextId::Yes: return "Sì";
        case TextId::No: return "No";
        case TextId::OneSecond: return " s";
        case TextId::Seconds: return " s";
        case TextId::DescriptionLine: return "Descrizione";
        case TextId::ClosePopupTip: return " Chiudi l'elenco. ";
        case TextId::FontNotAvailable: return "Questo carattere non è disponibile sul computer, provane un altro.";

        case TextId::IconsMeaning: return "Raccolta di icone";
        case TextId::FontMeaning: return "Carattere";
        case TextId::OpenModeMeaning: return "Modo di apertura";
        case TextId::ClockMeaning: return "Formato dell'orologio";
        case TextId::CountMeaning: return "Numero di elementi";
        case TextId::SideMeaning: return "Lato della barra";
        case TextId::SpeedMeaning: return "Velocità di apertura";
        case TextId::StartupMeaning: return "Avvia con Windows";
        case TextId::AllColourMeaning: return "Tutte le cartelle";
        case TextId::OnlyColourMeaning: return "Questa cartella";
        case TextId::WindowColourMeaning: return "Colore della configurazione";
        case TextId::EditColourMeaning: return "Modifica colore";
        case TextId::LogoColourMeaning: return "Logo di Windows";
        case TextId::ShutDownMeaning: return "Spegni il computer";
        case TextId::RestartMeaning: return "Riavvia il computer";

        case TextId::OpeningModeName: return "Modo di apertura";
        case TextId::ClosePopupName: return "Chiudi";
        case TextId::BackupName: return "Crea un backup qui";

        case TextId::ShutDownButton: return "Arresta";
        case TextId::RestartButton: return "Riavvia";
        case TextId::AskShutDown: return "Arrestare ora?";
        case TextId::AskRestart: return "Riavviare ora?";
        case TextId::AboutText: return "{}\r\n{}: versione {}.{}.{}";
        case TextId::KeyboardRefused:
            return "Win+Shift+B non ha potuto prendere la tastiera: fai clic sulla barra per usarne i tasti.";
    }
    return "";
}

}  // namespace

extern const Language Italian{ItalianText};

}  // namespace tav
