// The Spanish texts, for a system whose interface language is Spanish.
#include "texts/Texts.h"

namespace tav {

namespace {

const char* SpanishText(TextId id) {
    switch (id) {
        case TextId::StartupTitle: return "Tavolin - Inicio";
        case TextId::FontSample: return "Muestra";
        case TextId::StartupCloseTip: return " Cerrar ";
        case TextId::FontMissing: return "La fuente \"Pictaro IT\" no está instalada...";
        case TextId::DownloadFontButton: return "DESCARGAR";
        case TextId::RestartProgramButton: return "REINICIAR";
        case TextId::NoInternet: return "Se requiere una conexión a Internet para descargar, intente más tarde.";
        case TextId::RestartFailed: return "Tavolin no pudo iniciarse de nuevo y sigue abierto.";
        case TextId::EndedUnexpectedly: return "Tavolin se cerró de forma inesperada la última vez. Hay un registro en '{}'.";

        case TextId::TrayTip: return "Abrir/Restaurar";
        case TextId::HotKeyTaken: return "Win+Shift+B está en uso por otro programa.";
        case TextId::SearchCharm: return "Buscar";
        case TextId::ShareCharm: return "Compartir";
        case TextId::StartCharm: return "Inicio";
        case TextId::DevicesCharm: return "Dispositivos";
        case TextId::SettingsCharm: return "Configuración";
        case TextId::ScreenshotFailed: return "Error.";
        case TextId::TileFolderMissing: return "No se encuentra la carpeta '{}'.";
        case TextId::TrayMenuOpen: return "&Abrir";
        case TextId::TrayMenuSettings: return "&Configuración";
        case TextId::TrayMenuRestart: return "&Reiniciar";
        case TextId::TrayMenuQuit: return "&Salir";

        case TextId::SaveDiskFull: return "No se puede guardar la configuración, el disco de '{}' está lleno.";
        case TextId::SaveWriteProtected:
            return "No se puede guardar la configuración, revise que '{}' no esté protegido contra escritura.";
        case TextId::SaveBlocked:
            return "No se puede guardar la configuración: Windows no permitió escribir en '{}'. Puede que la "
                   "protección contra ransomware (Acceso controlado a carpetas) bloquee a Tavolin ahí: permita "
                   "Tavolin en ella o mueva la carpeta de Tavolin a otro lugar.";

        case TextId::DocumentsTile: return "Documentos";
        case TextId::PicturesTile: return "Imágenes";
        case TextId::MusicTile: return "Música";
        case TextId::VideosTile: return "Videos";
        case TextId::FavoritesTile: return "Favoritos";
        case TextId::EmptyTile: return "Vacío";
        case TextId::MyDocumentsFolder: return "Mis documentos";
        case TextId::MyPicturesFolder: return "Mis documentos\\Mis imágenes";
        case TextId::MyMusicFolder: return "Mis documentos\\Mi música";
        case TextId::FavoritesFolder: return "Favoritos";

        case TextId::SettingsTitle: return "Configuración";
        case TextId::GlyphBoxTip: return " Figura {}. ";
        case TextId::BackupButton: return "R";
        case TextId::BackupTip: return " Crear un respaldo aquí. ";
        case TextId::AllColourButton: return "Todos";
        case TextId::OnlyColourButton: return "Sólo";
        case TextId::WindowColourButton: return "Tema";
        case TextId::LogoColourButton: return "Inicio";
        case TextId::RedField: return "R:";
        case TextId::GreenField: return "G:";
        case TextId::BlueField: return "B:";
        case TextId::SwatchName: return "R {}, G {}, B {}";

        case TextId::IconsOption: return "Iconos";
        case TextId::FontOption: return "Fuente";
        case TextId::OtherFont: return "Otro...";
        case TextId::MoveCursorMode: return "Mover cursor";
        case TextId::ClickMode: return "Hacer clic";
        case TextId::LeftSide: return "Izquierda";
        case TextId::RightSide: return "Derecha";
        case TextId::Yes: return "Sí";
        case TextId::No: return "No";
        case TextId::OneSecond: return " seg";
        case TextId::Seconds: return " segs";
        case TextId::DescriptionLine: return "Descripción";
        case TextId::ClosePopupTip: return " Cerrar la lista. ";
        case TextId::FontNotAvailable: return "Esta fuente no está disponible en su equipo, intente otra.";

        case TextId::IconsMeaning: return "Colección de iconos";
        case TextId::FontMeaning: return "Fuente de letra";
        case TextId::OpenModeMeaning: return "Modo de abrirse";
        case TextId::ClockMeaning: return "Formato del reloj";
        case TextId::CountMeaning: return "Cantidad de elementos";
        case TextId::SideMeaning: return "Lado de la barra";
        case TextId::SpeedMeaning: return "Velocidad al abrir";
        case TextId::StartupMeaning: return "Iniciar con Windows";
        case TextId::AllColourMeaning: return "Todas las carpetas";
        case TextId::OnlyColourMeaning: return "Ésta carpeta";
        case TextId::WindowColourMeaning: return "Color de la configuración";
        case TextId::EditColourMeaning: return "Editar color";
        case TextId::LogoColourMeaning: return "Logo de Windows";
        case TextId::ShutDownMeaning: return "Apagar equipo";
        case TextId::RestartMeaning: return "Reiniciar equipo";

        case TextId::OpeningModeName: return "Modo de abrirse";
        case TextId::ClosePopupName: return "Cerrar";
        case TextId::BackupName: return "Crear un respaldo aquí";

        case TextId::ShutDownButton: return "Apagar";
        case TextId::RestartButton: return "Reiniciar";
        case TextId::AskShutDown: return "¿Apagar ahora?";
        case TextId::AskRestart: return "¿Reiniciar ahora?";
        case TextId::AboutText: return "{}\r\n{}: Versión {}.{}.{}";
        case TextId::KeyboardRefused:
            return "Win+Shift+B no pudo tomar el teclado: haga clic en la barra para usar sus teclas.";
    }
    return "";
}

}  // namespace

extern const Language Spanish{SpanishText};

}  // namespace tav
