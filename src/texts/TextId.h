#pragma once

namespace tav {

// Every text the user sees, by what it is. Each language's table (texts/English.cpp, texts/Spanish.cpp,
// texts/German.cpp, ...) gives its own form of every one. A pattern's "{}" are filled in order
// (Texts::Format).
enum class TextId {
    // The start-up screen.
    StartupTitle,
    FontSample,           // drawn in the symbol font, to see whether it is there
    StartupCloseTip,
    FontMissing,
    DownloadFontButton,
    RestartProgramButton,
    NoInternet,
    RestartFailed,        // the new copy of a restart did not start
    EndedUnexpectedly,    // {} the crash record's path

    // The bar and its notification icon.
    TrayTip,
    HotKeyTaken,
    SearchCharm,
    ShareCharm,
    StartCharm,
    DevicesCharm,
    SettingsCharm,
    ScreenshotFailed,
    TileFolderMissing,    // {} the tile's folder line
    TrayMenuOpen,         // the icon's menu; "&" marks each item's key
    TrayMenuSettings,
    TrayMenuRestart,
    TrayMenuQuit,

    // The settings file.
    SaveDiskFull,         // {} the program's folder
    SaveWriteProtected,   // {} the program's folder
    SaveBlocked,          // {} the program's folder, which the user may write to but a save was refused

    // The tiles' default names, and before Windows Vista the paths of their folders in the profile.
    DocumentsTile,
    PicturesTile,
    MusicTile,
    VideosTile,
    FavoritesTile,
    EmptyTile,
    MyDocumentsFolder,
    MyPicturesFolder,
    MyMusicFolder,
    FavoritesFolder,

    // The settings window: its title, the tile rows and the colour bar.
    SettingsTitle,
    GlyphBoxTip,          // {} the row's number
    BackupButton,
    BackupTip,
    AllColourButton,
    OnlyColourButton,
    WindowColourButton,
    LogoColourButton,
    RedField,
    GreenField,
    BlueField,
    SwatchName,           // {} red, {} green, {} blue

    // The settings window: the option grid and its pop-ups.
    IconsOption,
    FontOption,
    OtherFont,
    MoveCursorMode,
    ClickMode,
    LeftSide,
    RightSide,
    Yes,
    No,
    OneSecond,            // after the seconds of the rest time
    Seconds,
    DescriptionLine,      // the description line before the pointer has come over anything
    ClosePopupTip,
    FontNotAvailable,

    // The settings window: what the description line says of each thing.
    IconsMeaning,
    FontMeaning,
    OpenModeMeaning,
    ClockMeaning,
    CountMeaning,
    SideMeaning,
    SpeedMeaning,
    StartupMeaning,
    AllColourMeaning,
    OnlyColourMeaning,
    WindowColourMeaning,
    EditColourMeaning,
    LogoColourMeaning,
    ShutDownMeaning,
    RestartMeaning,

    // The settings window: what screen readers say beyond the description line.
    OpeningModeName,
    ClosePopupName,
    BackupName,

    // The power buttons and the About box.
    ShutDownButton,
    RestartButton,
    AskShutDown,
    AskRestart,
    AboutText,            // {} company, {} product, {} major, {} minor, {} revision

    // The bar from the keyboard.
    KeyboardRefused,      // the icon's tip, after the hot key found the keyboard kept by the program in front
};

}  // namespace tav
