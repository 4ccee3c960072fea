// The Portuguese texts, for a system whose interface language is Portuguese.
#include "texts/Texts.h"

namespace tav {

namespace {

const char* PortugueseText(TextId id) {
    switch (id) {
        case TextId::StartupTitle: return "Tavolin - Início";
        case TextId::FontSample: return "Exemplo";
        case TextId::StartupCloseTip: return " Fechar ";
        case TextId::FontMissing: return "A fonte \"Pictaro IT\" não está instalada...";
        case TextId::DownloadFontButton: return "BAIXAR";
        case TextId::RestartProgramButton: return "REINICIAR";
        case TextId::NoInternet: return "É preciso uma conexão à Internet para baixar, tente mais tarde.";
        case TextId::RestartFailed: return "O Tavolin não pôde reiniciar e continua aberto.";
        case TextId::EndedUnexpectedly:
            return "O Tavolin fechou inesperadamente da última vez. Há um registro em '{}'.";

        case TextId::TrayTip: return "Abrir/Restaurar";
        case TextId::HotKeyTaken: return "Win+Shift+B está em uso por outro programa.";
        case TextId::SearchCharm: return "Pesquisar";
        case TextId::ShareCharm: return "Compartilhar";
        case TextId::StartCharm: return "Iniciar";
        case TextId::DevicesCharm: return "Dispositivos";
        case TextId::SettingsCharm: return "Configurações";
        case TextId::ScreenshotFailed: return "Erro.";
        case TextId::TileFolderMissing: return "A pasta '{}' não foi encontrada.";
        case TextId::TrayMenuOpen: return "&Abrir";
        case TextId::TrayMenuSettings: return "&Configurações";
        case TextId::TrayMenuRestart: return "&Reiniciar";
        case TextId::TrayMenuQuit: return "&Sair";

        case TextId::SaveDiskFull: return "Não é possível salvar a configuração, o disco de '{}' está cheio.";
        case TextId::SaveWriteProtected:
            return "Não é possível salvar a configuração, verifique se '{}' não está protegido contra gravação.";
        case TextId::SaveBlocked:
            return "Não é possível salvar a configuração: o Windows recusou a gravação em '{}'. A proteção contra "
                   "ransomware (Acesso controlado a pastas) pode estar bloqueando o Tavolin: permita o Tavolin ou mova "
                   "a pasta do Tavolin para outro lugar.";

        case TextId::DocumentsTile: return "Documentos";
        case TextId::PicturesTile: return "Imagens";
        case TextId::MusicTile: return "Músicas";
        case TextId::VideosTile: return "Vídeos";
        case TextId::FavoritesTile: return "Favoritos";
        case TextId::EmptyTile: return "Vazio";
        case TextId::MyDocumentsFolder: return "Meus documentos";
        case TextId::MyPicturesFolder: return "Meus documentos\\Minhas imagens";
        case TextId::MyMusicFolder: return "Meus documentos\\Minhas músicas";
        case TextId::FavoritesFolder: return "Favoritos";

        case TextId::SettingsTitle: return "Configuração";
        case TextId::GlyphBoxTip: return " Símbolo {}. ";
        case TextId::BackupButton: return "R";
        case TextId::BackupTip: return " Criar um backup aqui. ";
        case TextId::AllColourButton: return "Todas";
        case TextId::OnlyColourButton: return "Só";
        case TextId::WindowColourButton: return "Fundo";
        case TextId::LogoColourButton: return "Iniciar";
        case TextId::RedField: return "R:";
        case TextId::GreenField: return "G:";
        case TextId::BlueField: return "B:";
        case TextId::SwatchName: return "R {}, G {}, B {}";

        case TextId::IconsOption: return "Ícones";
        case TextId::FontOption: return "Fonte";
        case TextId::OtherFont: return "Outra...";
        case TextId::MoveCursorMode: return "Mover o cursor";
        case TextId::ClickMode: return "Clicar";
        case TextId::LeftSide: return "Esquerda";
        case TextId::RightSide: return "Direita";
        case TextId::Yes: return "Sim";
        case TextId::No: return "Não";
        case TextId::OneSecond: return " s";
        case TextId::Seconds: return " s";
        case TextId::DescriptionLine: return "Descrição";
        case TextId::ClosePopupTip: return " Fechar a lista. ";
        case TextId::FontNotAvailable: return "Esta fonte não está disponível no seu computador, tente outra.";

        case TextId::IconsMeaning: return "Coleção de ícones";
        case TextId::FontMeaning: return "Fonte";
        case TextId::OpenModeMeaning: return "Modo de abrir";
        case TextId::ClockMeaning: return "Formato do relógio";
        case TextId::CountMeaning: return "Número de elementos";
        case TextId::SideMeaning: return "Lado da barra";
        case TextId::SpeedMeaning: return "Velocidade ao abrir";
        case TextId::StartupMeaning: return "Iniciar com o Windows";
        case TextId::AllColourMeaning: return "Todas as pastas";
        case TextId::OnlyColourMeaning: return "Esta pasta";
        case TextId::WindowColourMeaning: return "Cor da configuração";
        case TextId::EditColourMeaning: return "Editar cor";
        case TextId::LogoColourMeaning: return "Logotipo do Windows";
        case TextId::ShutDownMeaning: return "Desligar o computador";
        case TextId::RestartMeaning: return "Reiniciar o computador";

        case TextId::OpeningModeName: return "Modo de abrir";
        case TextId::ClosePopupName: return "Fechar";
        case TextId::BackupName: return "Criar um backup aqui";

        case TextId::ShutDownButton: return "Desligar";
        case TextId::RestartButton: return "Reiniciar";
        case TextId::AskShutDown: return "Desligar agora?";
        case TextId::AskRestart: return "Reiniciar agora?";
        case TextId::AboutText: return "{}\r\n{}: Versão {}.{}.{}";
        case TextId::KeyboardRefused:
            return "Win+Shift+B não conseguiu tomar o teclado: clique na barra para usar suas teclas.";
    }
    return "";
}

}  // namespace

extern const Language Portuguese{PortugueseText};

}  // namespace tav
