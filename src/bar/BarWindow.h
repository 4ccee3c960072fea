#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bar/BarLook.h"
#include "bar/Charms.h"
#include "bar/ScreenShots.h"
#include "settings/SettingsFile.h"
#include "startup/Application.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

namespace tav {

// The bar: the program's main window, closed as a 1-twip sliver on its screen edge. Its controls,
// timers and flags are its own; the other windows and the application use the procedures below.
class BarWindow final : public Form {
public:
    explicit BarWindow(Application& app);
    ~BarWindow() override;

    // The window's load: defaults, both readings of the settings file, layout, then Start. A load
    // begun with LoadStep goes on from the step it reached.
    void Load();
    // The part of the load that builds and lays out the hidden bar, one step a call, small enough for
    // the idle time between two ticks of the start-up screen; false once no step is left.
    bool LoadStep();
    // The end of the load: the notification icon, the hot key and the bar's timers. Until then the bar
    // shows nothing and answers no one.
    void Start();

    // What the settings window shows on the bar while it edits: a tile's caption, glyph and glyph
    // colour, the icon font's face on every tile glyph (each keeps its size), the Start charm's logo
    // colour.
    void ShowTileName(int tile, const std::string& name);
    void ShowTileGlyph(int tile, const std::string& glyph);
    void ShowTileColour(int tile, Color colour);
    void ShowIconFont(const FontSpec& font);
    void ShowLogoColour(Color colour);
    // Paints the bar in its own colours and the user's, or, while SharedState holds high contrast's
    // colours, in those; the user's stay in the settings.
    void PaintColours();

    // The tile that shows the hover look, the first in tile order; none while no tile does.
    std::optional<int> HoveredTile() const;
    // Runs the action of tile or charm `index` and starts closing the bar.
    void RunAction(int index);
    // Opens the tile that has the keyboard focus, else the one under the pointer, else the first.
    void OpenHighlightedTile();
    // The settings window has opened: the bar fades out behind it, and a fade-in still running,
    // which would bring it back once hidden, stops.
    void FadeOutBehindSettings();
    // The Share charm's screenshot is asked for and not taken yet.
    bool OwesScreenshot() const { return capturePending_; }
    // A new bar takes over the screenshot the one before it owed: it is taken once the fade-out
    // started here has hidden the bar.
    void TakeOverScreenshot();

    // The opacity of the bar and the clock panel together, 1-255; every change is applied to both.
    int OpacityLevel() const { return level_; }

    // The tile or charm (a button index, as Charms.h counts them) that has the keyboard focus, with its
    // mark; none until the hot key, a key or FocusElement gives it one, and again from the bar's close
    // on. From then on it follows the pointer over the buttons too.
    std::optional<int> FocusedElement() const { return focusMarked_ ? focus_ : std::nullopt; }
    // Moves the keyboard focus to a shown tile or a charm and shows the focus mark; any other index is
    // ignored. The page that holds the button comes to the front.
    void FocusElement(int index);

private:
    // Tests look at the controls, timers and flags through it (tests/unit/BarProbe.h).
    friend struct BarProbe;

    // How a tile's or charm's glyph label and top strip look; the bar keeps it for each button.
    enum class Look { Plain, Hover, Pressed };

    void Resize() override;
    void OnTrayMessage(unsigned mouseMessage) override;
    void OnTrayRecreated() override;
    void OnOpenRequest() override;
    void OnHotKey(int id) override;
    void OnSessionLockChanged(bool locked) override;
    void OnSystemSettingChanged() override;
    void KeyDown(int keyCode, int shift) override;
    void DisplayChanged() override;
    void DpiChanged() override;
    void SystemColoursChanged() override;

    // The tiles and charms as screen readers find them (Accessible.cpp).
    std::vector<AccessibleElement> AccessibleElements() const override;
    void InvokeAccessible(int id) override;
    void FocusAccessible(int id) override { FocusElement(id); }
    int ShownTileCount() const;

    void BuildTiles();
    void BuildCharms();

    // The load's steps, in the order Load calls them (BarWindow.cpp).
    void AddTrayIcon();
    void ReadSettingsFile();
    void MarkSmallScreen();
    void LayOutForScreen();
    void RecordScreen();
    void MoveToMonitor(const Monitor& monitor);
    const Monitor& HomeMonitor();
    void FollowMonitors();
    void PaintBackground();
    bar::BarColours Colours() const;
    void TimeCornerRest();
    void ApplyUserDefaults();
    void PlaceClosedOnEdge();

    // Applies BarSettings to the tiles and the Start charm.
    void ApplySettings();
    void FitTileCountToScreen();
    void ShowTiles();
    void ShowLogoFont();

    std::string TrayTipText() const;
    // The icon shows the tip as the bar's state has it now.
    void ShowTrayTip();
    void ShowTrayMenu();
    void AddTrayIconAfresh();
    void RescaleTrayIcon();
    void RemoveTrayIcon();
    void Restart();
    void Quit();

    // Left on the screen edge of the bar's side at the window's present width.
    void StandOnEdge();
    // The closed bar is a sliver narrower than a pixel; its width alone tells it from an open one.
    bool IsClosed() const;

    // The edge watcher and the animations (EdgeWatcher.cpp).
    void WireWatcher();
    void WatchSession();
    void WatchEdge();
    void RestElapsed();
    void StartSlideIn();
    void Slide();
    void FadeIn();
    void FadeOut();
    void SetOpacityLevel(int level);
    void TakePendingShot();
    void OpenToStay();
    void OpenFromEdge(const Monitor& monitor);
    // The monitor whose edge the watcher looks at: the one under the pointer while the bar is closed
    // and no press on an edge is held, else the one the bar stands on.
    const Monitor* EdgeMonitor(const Monitor* underPointer) const;
    void CouplePanel();
    bool IsAtRest() const;
    // Open or opening, and not closing.
    bool IsShownOpen() const;
    void StartClosing();

    // The tiles, the charms and the background (Buttons.cpp).
    void WireButtons();
    void GlyphDown(int index, int button);
    void GlyphMove(int index);
    void GlyphUp(int index);
    void GlyphClick(int index);
    void CaptionDown(int index);
    void CaptionMove(int index);
    void CaptionUp(int index);
    void BackDown(int button);
    void BackMove();
    void BackClick();
    void OpenTileFolder(int tile);
    void OpenSettingsWindow();
    // Gives every tile and charm glyph label but `index` the plain look.
    void ShowPlainLookExcept(int index);
    void ShowLook(int index, Look look);
    void ShowPressed(int index);
    void ShowHover(int index);
    void HideCharmShapesBut(int index);
    // Shows the tiles page or the charms page.
    void ShowPage(bool charms);
    void RightClick(std::optional<int> index);

    // The keyboard (Keys.cpp).
    void RegisterOpenKey();
    void ToggleFromOpenKey();
    void TakeKeyboard();
    // The first key the bar gets after the hot key could not give it the keyboard.
    void MarkAwaitedFocus();
    // The shown tiles, then the charms: the order Up and Down go through.
    std::vector<int> FocusOrder() const;
    void StepFocus(int step);
    void SwitchFocusGroup(bool backwards);
    // The pointer's button, where the keyboard starts from; the mark follows it once it shows.
    void MoveFocus(std::optional<int> index);
    // Shows the mark on the focused button and tells of a new focus.
    void FocusChanged(std::optional<int> before);
    void ForgetFocus();

    SharedState& State() const { return app_.State(); }

    // The controls, in z-order within their containers.
    Frame background_{*this};
    Frame tilesPage_{*this};
    Frame charmsPage_{*this};
    ControlArray<Frame> tiles_;
    ControlArray<Label> glyphs_;      // by button: the tiles' glyphs, the charms' click areas, then StartCharmStrip
    ControlArray<Label> topStrips_;   // by tile: the strip above its glyph
    ControlArray<Label> captions_;    // by button
    ControlArray<Shape> highlights_;  // by button: under the pointer and while pressed
    ControlArray<Shape> focusMarks_;  // by button
    ControlArray<Shape> hoverFrames_;  // by tile: under the pointer and while pressed, in high contrast
    Image charmStrip_{charmsPage_, ImageId::CharmStrip};
    Label userName_{*this};           // hidden: the user's name, which the default tiles take

    Timer watchTimer_;       // the edge watcher's poll
    Timer restTimer_;        // the corner rest
    Timer slideTimer_;       // the content slide
    Timer fadeInTimer_;
    Timer fadeOutTimer_;
    Timer holdToQuitTimer_;  // a press held on the background
    Timer screenshotTimer_;  // the Share charm's screenshot, once the screen has been drawn again without the bar
    Timer sessionWatchTimer_;  // asks again to hear of the session's lock while the system has not taken the request
    Timer trayRetryTimer_;   // adds the notification icon again while the notification area refuses it

    // The edge watcher's state.
    bool edgeArmed_ = false;       // seen on the edge column with the left button up
    bool edgePressed_ = false;     // the left button went down on the edge column and is still held
    bool keepOpen_ = false;        // stays open when the pointer leaves it
    bool capturePending_ = false;  // the Share charm's screenshot, taken once the bar has closed

    Application& app_;
    ScreenShots shots_;
    int loadStep_ = 0;                          // the next step of the load
    std::optional<SettingsFileContent> settingsFile_;  // the file's values, which the load sets twice
    bool started_ = false;
    int level_ = 1;
    std::uint32_t monitorsSeen_ = 0;  // the monitor list's changes the bar has followed
    int settingsGlyphPress_ = 0;  // the mouse button last pressed on the Settings charm's glyph
    int backgroundPress_ = 0;     // the mouse button last pressed on the background
    std::array<Look, ButtonCount> looks_{};  // by button; the Start charm's top strip has none
    std::optional<int> focus_;   // the focused button, or the pointer's while the keyboard has not been used
    bool focusMarked_ = false;   // the keyboard has been used since the bar opened: the focus is shown
    // The hot key opened the bar, but the system left the keyboard with the program in front: the focus
    // mark waits for the first key the bar gets, and the icon's tip tells how to give it the keys.
    bool keyboardAwaited_ = false;
    bool openKeyRegistered_ = false;
    int trayDpi_ = 0;              // the DPI the notification icon's picture is drawn for; 0 while it is not shown
    bool traySelections_ = false;  // the shell reports the icon's selections, not only the mouse's messages
};

}  // namespace tav
