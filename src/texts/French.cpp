// The French texts, for a system whose interface language is French.
#include "texts/Texts.h"

namespace tav {

namespace {

const char* FrenchText(TextId id) {
    switch (id) {
        case TextId::StartupTitle: return "Tavolin - Démarrage";
        case TextId::FontSample: return "Exemple";
        case TextId::StartupCloseTip: return " Fermer ";
        case TextId::FontMissing: return "La police \"Pictaro IT\" n'est pas installée...";
        case TextId::DownloadFontButton: return "OBTENIR";
        case TextId::RestartProgramButton: return "RELANCER";
        case TextId::NoInternet: return "Une connexion Internet est nécessaire pour télécharger, réessayez plus tard.";
        case TextId::RestartFailed: return "Tavolin n'a pas pu redémarrer et reste ouvert.";
        case TextId::EndedUnexpectedly:
            return "Tavolin s'est fermé de façon inattendue la dernière fois. Un rapport se trouve dans '{}'.";

        case TextId::TrayTip: return "Ouvrir/Restaurer";
        case TextId::HotKeyTaken: return "Win+Shift+B est utilisé par un autre programme.";
        case TextId::SearchCharm: return "Rechercher";
        case TextId::ShareCharm: return "Partager";
        case TextId::StartCharm: return "Accueil";
        case TextId::DevicesCharm: return "Périphériques";
        case TextId::SettingsCharm: return "Paramètres";
        case TextId::ScreenshotFailed: return "Erreur.";
        case TextId::TileFolderMissing: return "Le dossier '{}' est introuvable.";
        case TextId::TrayMenuOpen: return "&Ouvrir";
        case TextId::TrayMenuSettings: return "&Paramètres";
        case TextId::TrayMenuRestart: return "&Redémarrer";
        case TextId::TrayMenuQuit: return "&Quitter";

        case TextId::SaveDiskFull: return "Impossible d'enregistrer la configuration, le disque de '{}' est plein.";
        case TextId::SaveWriteProtected:
            return "Impossible d'enregistrer la configuration, vérifiez que '{}' n'est pas protégé en écriture.";
        case TextId::SaveBlocked:
            return "Impossible d'enregistrer la configuration : Windows a refusé d'écrire dans '{}'. La protection "
                   "contre les ransomware (Dispositif d'accès contrôlé aux dossiers) bloque peut-être Tavolin : "
                   "autorisez Tavolin ou déplacez le dossier de Tavolin ailleurs.";

        case TextId::DocumentsTile: return "Documents";
        case TextId::PicturesTile: return "Images";
        case TextId::MusicTile: return "Musique";
        case TextId::VideosTile: return "Vidéos";
        case TextId::FavoritesTile: return "Favoris";
        case TextId::EmptyTile: return "Vide";
        case TextId::MyDocumentsFolder: return "Mes documents";
        case TextId::MyPicturesFolder: return "Mes documents\\Mes images";
        case TextId::MyMusicFolder: return "Mes documents\\Ma musique";
        case TextId::FavoritesFolder: return "Favoris";

        case TextId::SettingsTitle: return "Configuration";
        case TextId::GlyphBoxTip: return " Symbole {}. ";
        case TextId::BackupButton: return "R";
        case TextId::BackupTip: return " Faire une sauvegarde ici. ";
        case TextId::AllColourButton: return "Tous";
        case TextId::OnlyColourButton: return "Seul";
        case TextId::WindowColourButton: return "Fond";
        case TextId::LogoColourButton: return "Logo";
        case TextId::RedField: return "R:";
        case TextId::GreenField: return "V:";
        case TextId::BlueField: return "B:";
        case TextId::SwatchName: return "R {}, V {}, B {}";

        case TextId::IconsOption: return "Icônes";
        case TextId::FontOption: return "Police";
        case TextId::OtherFont: return "Autre...";
        case TextId::MoveCursorMode: return "Survol";
        case TextId::ClickMode: return "Cliquer";
        case TextId::LeftSide: return "Gauche";
        case TextId::RightSide: return "Droite";
        case TextId::Yes: return "Oui";
        case TextId::No: return "Non";
        case TextId::OneSecond: return " s";
        case TextId::Seconds: return " s";
        case TextId::DescriptionLine: return "Description";
        case TextId::ClosePopupTip: return " Fermer la liste. ";
        case TextId::FontNotAvailable:
            return "Cette police n'est pas disponible sur votre ordinateur, essayez-en une autre.";

        case TextId::IconsMeaning: return "Collection d'icônes";
        case TextId::FontMeaning: return "Police";
        case TextId::OpenModeMeaning: return "Mode d'ouverture";
        case TextId::ClockMeaning: return "Format de l'horloge";
        case TextId::CountMeaning: return "Nombre d'éléments";
        case TextId::SideMeaning: return "Côté de la barre";
        case TextId::SpeedMeaning: return "Vitesse d'ouverture";
        case TextId::StartupMeaning: return "Démarrer avec Windows";
        case TextId::AllColourMeaning: return "Tous les dossiers";
        case TextId::OnlyColourMeaning: return "Ce dossier";
        case TextId::WindowColourMeaning: return "Couleur de la configuration";
        case TextId::EditColourMeaning: return "Modifier la couleur";
        case TextId::LogoColourMeaning: return "Logo Windows";
        case TextId::ShutDownMeaning: return "Éteindre l'ordinateur";
        case TextId::RestartMeaning: return "Redémarrer l'ordinateur";

        case TextId::OpeningModeName: return "Mode d'ouverture";
        case TextId::ClosePopupName: return "Fermer";
        case TextId::BackupName: return "Faire une sauvegarde ici";

        case TextId::ShutDownButton: return "Arrêter";
        case TextId::RestartButton: return "Redémarrer";
        case TextId::AskShutDown: return "Arrêter maintenant ?";
        case TextId::AskRestart: return "Redémarrer maintenant ?";
        case TextId::AboutText: return "{}\r\n{} : version {}.{}.{}";
        case TextId::KeyboardRefused:
            return "Win+Shift+B n'a pas pu prendre le clavier : cliquez sur la barre pour utiliser ses touches.";
    }
    return "";
}

}  // namespace

extern const Language French{FrenchText};

}  // namespace tav
