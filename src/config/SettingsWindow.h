#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/BarSettings.h"
#include "startup/Application.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/ListControls.h"
#include "ui/Mnemonic.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace tav {

// The indices of the option labels.
enum ConfigOption : int { IconsOption = 0, FontOption = 1, OpenModeOption = 2, ClockOption = 3, CountOption = 4,
                          SideOption = 5, SpeedOption = 6, StartupOption = 7, CountDown = 8, CountUp = 9,
                          SpeedDown = 10, SpeedUp = 11 };

// The settings window: a top-most panel as tall as the screen at the bar's edge with the tile rows,
// the general options with their description line, and the power buttons. Every change is saved
// at once; closing it reloads the bar, which so reads every change from the file.
class SettingsWindow final : public Form {
public:
    static constexpr const char* Title = "Tavolin settings";

    explicit SettingsWindow(Application& app);
    ~SettingsWindow() override;

    void Load();

    // Copies the rows and the window's colour into BarSettings and saves the settings file. The logo
    // colour is in BarSettings already: the colour bar's "Start" puts it there.
    void eExe();
    // Shows ElementCount + 1 tile rows and sizes their frame.
    void eSize();
    // Creates or deletes the start-up shortcut as StartWithWindows says, then saves.
    void eStart();
    void eAbout();
    // Warns that no installed font has the typed name.
    void eMessage();
    // Paints the window and its boxes in ThemeColor.
    void eCChange();
    void eDivColor();
    // Fills the RGB fields from the glyph colour of row SelectedTile.
    void eColor();
    // A click or Enter on glyph box `row`: opens the colour bar there, or closes it on its own row.
    void ToggleColourBar(int row);
    // Opens or closes the RGB editor of the open colour bar; nothing while no bar is open.
    void ToggleRgbEditor();

    // The keyboard (Keyboard.cpp). Tab and Shift+Tab go round every box, check box, option and button
    // in reading order; the drawn ones are the options, buttons and colours the window paints itself.
    // Indices count the drawn elements that take the focus now (shown, enabled, not covered), in
    // that order: they change when a pop-up opens or closes.
    int DrawnElementCount() const;
    std::optional<int> FocusedDrawnElement() const;
    void FocusDrawnElement(int index);
    // The caption and, for the options, their meaning, in the window's language ("Opening mode: Click").
    std::string DrawnElementName(int index) const;
    RectPx DrawnElementRect(int index) const;
    // What Enter or Space does on it: what a click does, a power button after a Yes.
    void InvokeDrawnElement(int index);

    // Whether the window opened on the left edge; it keeps that side while it lives.
    bool OnLeftEdge() const { return leftEdge_; }

    tav::Label lblTitle{*this};
    Frame frmeBig1{*this};
    Frame frmeBig2{*this};
    // Lies inside frmeBig2's area, above it.
    Frame frmeBig3{*this};
    Line lnSide{*this};

    // The tile rows, in frmeBig1.
    ControlArray<Shape> shpRow{frmeBig1, TileCount};
    ControlArray<Line> lnRow{frmeBig1, 4 * TileCount};
    ControlArray<TextBox> lblFolder{frmeBig1, TileCount, TextAlign::Center};  // glyph boxes
    ControlArray<TextBox> txtNombre{frmeBig1, TileCount};     // name boxes
    ControlArray<CheckBox> Check{frmeBig1, TileCount};        // swap check boxes
    ControlArray<tav::Label> lblResp{frmeBig1, TileCount};    // backup buttons
    ControlArray<TextBox> txtCarpeta{frmeBig1, TileCount};    // folder boxes
    // The colour bar over row SelectedTile (ColourBar.cpp), above the rows and hidden until a glyph box
    // opens it: the button strip over the row's folder line, the palette strip over its name line, and
    // the RGB editor over the palette while it is open.
    Frame frmeColor2{static_cast<Container&>(frmeBig1)};
    ControlArray<Shape> shpColor{frmeColor2, 5};
    ControlArray<tav::Label> lblColor{frmeColor2, 5};
    Frame frmeColor3{static_cast<Container&>(frmeBig1)};
    ControlArray<tav::Label> lblCC{frmeColor3, 20};
    Shape shpColor3{frmeColor3};
    Frame frmeColor1{static_cast<Container&>(frmeColor3)};
    ControlArray<Shape> shpRGB{frmeColor1, 3};
    tav::Label lblType1{frmeColor1};
    tav::Label lblType2{frmeColor1};
    tav::Label lblType3{frmeColor1};
    ControlArray<TextBox> txtRGB{frmeColor1, 3, TextAlign::Right};

    // The option grid, in frmeBig2, below its pop-ups.
    Line Line1{frmeBig2};
    ControlArray<Shape> shpLabel{frmeBig2, 12};
    ControlArray<tav::Label> Label{frmeBig2, 12};
    tav::Label lblTip{frmeBig2};
    ComboBox cboFont{frmeBig2};
    Frame frmeFont{static_cast<Container&>(frmeBig2)};
    Shape shpFont{frmeFont};
    TextBox txtFont{frmeFont, TextAlign::Center};
    ListBox List1{frmeBig2};
    Frame frmeOut{static_cast<Container&>(frmeBig2)};
    Shape shpOut{frmeOut};
    tav::Label lblOut{frmeOut};

    // The colour being chosen, beside the row of the colour bar.
    Frame frmeSelect{*this};
    Shape shpSelect{frmeSelect};

    // The power buttons, in frmeBig3.
    ControlArray<Shape> shpShut_down{frmeBig3, 2};
    ControlArray<tav::Label> lblShut_down{frmeBig3, 2};

    Timer tmrOpen;   // the width grows
    Timer tmrMove;   // the content slides in
    Timer tmrMouse;  // closes the window on a click beside it
    Timer tmrTip;    // the description line grows
    Timer tmrChange{Services().timers, 500, false};  // swaps the two ticked rows

    // The window's state.
    int OpenPanel = 0;
    int TipId = 0;
    Color ThemeColor = 0;
    bool NameEditArmed = false;
    bool FolderEditArmed = false;
    bool GlyphEditArmed = false;
    int ThemeRed = 0, ThemeGreen = 0, ThemeBlue = 0;
    int SelectedTile = 0;

private:
    // The drawn options and buttons as screen readers find them (Accessible.cpp).
    std::vector<AccessibleElement> AccessibleElements() const override;
    void InvokeAccessible(int id) override { InvokeDrawnElement(id); }
    void FocusAccessible(int id) override { FocusDrawnElement(id); }

    // Top-most again after every change of size.
    void Resize() override { Native().SetTopMost(); }
    void BackgroundMouseDown(int button) override;
    void BackgroundMouseMove() override;
    bool DialogKey(int keyCode, int shift) override;
    void KeyDown(int keyCode, int shift) override;
    void PaintAbove(Canvas& canvas) const override;

    // One place in the Tab order: a system control or a drawn element.
    struct TabStop {
        NativeControl* box = nullptr;
        tav::Label* drawn = nullptr;
        friend bool operator==(const TabStop&, const TabStop&) = default;
    };
    // The places that take the focus now, in reading order.
    std::vector<TabStop> TabStops() const;
    // All of them, also those that take no focus now.
    std::vector<TabStop> EveryStop() const;
    std::vector<tav::Label*> DrawnElements() const;
    // What DrawnElementName and DrawnElementRect give for the element itself.
    std::string ElementName(const tav::Label& element) const;
    RectPx ElementRect(const tav::Label& element) const;
    bool TakesFocus(const TabStop& stop) const;
    std::optional<TabStop> FocusedStop() const;
    void MoveFocus(int step);
    void FocusStop(const TabStop& stop);
    void Invoke(tav::Label& element);
    // Escape: the pop-up with the focus, else the one open, else the window closes.
    void Escape();
    bool InColourBar(const TabStop& stop) const;
    bool InOptionPopup(const TabStop& stop) const;

    void BuildRows();
    void BuildOptions();
    void BuildPower();
    void BuildPopups();

    // The load's steps, in the order Load calls them.
    void DisarmEdits();
    void PlaceFramesBeside();
    void ApplySavedTheme();
    void FitToScreen();
    void SetPressedLooks();
    void FillRows();
    void ChooseSavedFont();
    void HoldSpeedInRange();
    void LockCountOnSmallScreen();

    // The left edge of the window at `width` twips on its side.
    int LeftFor(int width) const;

    // The opening and the close watcher (Opening.cpp).
    void WireOpening();
    void GrowWidth();
    void SlideIn();
    void WatchClicks();
    bool Beside(PointPx p) const;
    void GrowTip();
    void ShowTip(int id, const std::string& text);
    void ClearTip();

    // The option grid (Options.cpp).
    void WireOptions();
    void OptionClick(int index);
    void ShowOptions();
    void ShowOpenMode();
    void ShowClock();
    void ShowSide();
    void ShowCount();
    void ShowSpeed();
    void ShowStartup();
    void OptionTip(int index);
    // What an option label and a colour button are for, as the description line says it.
    std::string OptionMeaning(int index) const;
    std::string ColourMeaning(int n) const;

    // The icon font and the pop-up close button (FontChoice.cpp).
    void WireFontChoice();
    void FontChosen();
    void FontTyped();
    void SetIconFont(const FontSpec& font);
    void ShowIconFontOnBar();
    void ClosePopup();

    // The tile rows: names, folders and glyphs (TileEditor.cpp), drops (Drops.cpp), the swap of two
    // rows (Swap.cpp).
    void WireTiles();
    void NameChanged(int row);
    void FolderChanged();
    void GlyphChanged(int row);
    bool GlyphKey(int row, int code);
    void FolderFocus(int row, bool focused);
    void CopyGlyph();
    void FilesDropped(int row, const std::vector<std::string>& paths, bool onFolder);
    void CheckClicked(int index);
    void SwapRows();
    // The backup buttons (Backup.cpp).
    void WireBackup();
    void Backup(int row);

    // The colour bar (ColourBar.cpp).
    void BuildColourBar();
    void WireColourBar();
    void FillColourFields(Color colour);
    void PickPaletteColour(int k);
    void ShowPendingColour();
    void NextColourField(int field);
    void ApplyColour(int target);
    void CloseColourBar();

    // The power buttons (Power.cpp).
    void WirePower();
    void PowerClick(int index);
    std::string PowerMeaning(int index) const;
    // Enter or Space on a power button: the same after a Yes.
    void ConfirmPower(int index);

    // After a message box: the click that closed it is no click beside the window. (No timer runs
    // while the box is up, so the close watcher sleeps meanwhile.)
    void ForgetClicks();

    SharedState& State() const { return app_.State(); }
    std::string Text(TextId id) const { return State().Text(id); }

    // The window's message boxes (Boxes.cpp), each owned by the window and modal to it. One raised
    // before the window has come in waits until it has: the window then stands whole and the bar has
    // gone. After each, the keyboard focus goes back to the box the user was typing in.
    class Boxes final : public Dialogs {
    public:
        explicit Boxes(SettingsWindow& window);
        void Message(const NativeWindow* owner, const std::string& text, const std::string& title,
                     MessageIcon icon) override;
        bool Ask(const NativeWindow* owner, const std::string& text, const std::string& title) override;
        // The window has come in: the boxes held until now are shown.
        void CameIn();
        // While a box is up and until the focus is back: the focus moves then are not the user's.
        bool Showing() const { return showing_; }
        // The window's services, with these boxes for the system's.
        Platform& Services() { return services_; }

    private:
        struct Held {
            const NativeWindow* owner;
            std::string text, title;
            MessageIcon icon;
        };
        void Show(const Held& box);
        void Around(const std::function<void()>& box);

        SettingsWindow& window_;
        Platform services_;
        std::vector<Held> held_;
        bool cameIn_ = false;
        bool showing_ = false;
    };

    Application& app_;
    bool leftEdge_ = false;
    // The editor itself sets several boxes and saves once afterwards.
    bool quietRows_ = false;
    // The close watcher's left button: held since a press beside the window or inside it.
    bool clickHeld_ = false;
    bool pressedBeside_ = false;
    Boxes boxes_{*this};
    // The drawn element with the keyboard focus while none of the system controls has it.
    tav::Label* drawnFocus_ = nullptr;
};

// Presses and releases on the option labels, power buttons and colour buttons show the label's back
// colour with black text while the button is held.
void WirePressLook(Label& label);

}  // namespace tav
