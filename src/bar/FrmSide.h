#pragma once
#include "bar/ScreenShots.h"
#include "startup/Application.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

namespace tav {

// Indices shared by the bar's control arrays: tiles 0-6, then the charms.
enum BarButton : int { FirstCharm = 7, SearchCharm = 7, ShareCharm = 8, StartCharm = 9, DevicesCharm = 10,
                       SettingsCharm = 11, StartCharmStrip = 12 };

// The bar: the program's main window, closed as a 1-twip sliver on its screen edge.
class FrmSide final : public Form {
public:
    explicit FrmSide(Application& app);
    ~FrmSide() override;

    // The window's load: defaults, both readings of the settings file, layout, the tray icon.
    void Load();

    void eLoad_Names();
    void eWinFont();
    void eLoad();
    void eConfig();

    // Starts sliding the content in from the screen edge; nothing while the window is visible.
    void eStart();
    // Clears the looks of every tile and charm glyph label but `index`.
    void NButton(int index);
    // Runs the action of tile or charm `index` and starts closing the bar.
    void eEject(int index);
    // Opens the program's settings window and starts closing the bar.
    void eOpenConfig();

    // The opacity of the bar and the clock panel together, 1-255; every change is applied to both.
    int OpacityLevel() const { return level_; }
    void SetOpacityLevel(int level);

    // The controls, in z-order within their containers.
    Frame frmeBack{*this};
    Frame frmeBar{*this};
    Frame frmeCharm{*this};
    ControlArray<Frame> frmeIcon;
    ControlArray<Label> lblButton;  // 0-6 tile glyphs, 7-11 charm hit areas, 12 the Start charm's top strip
    ControlArray<Label> lblRe;
    ControlArray<Label> Labels;
    ControlArray<Shape> shpButton;
    Image imgSide{frmeCharm, ImageId::CharmStrip};
    Label Usuario{*this};

    Timer tmrMouse;  // the edge watcher's poll
    Timer tmrWait;   // the corner rest
    Timer tmrCharm;  // the content slide
    Timer tmrOpen;   // the fade-in
    Timer tmrQuit;   // the fade-out
    Timer tmrEnd;    // hold-to-quit on the background
    Timer tmrShot;   // the Share charm's screenshot, once the screen has been drawn again without the bar

    // The edge watcher's state.
    bool EdgeArmed = false;       // seen on the edge column with the left button up
    bool EdgePressed = false;     // the left button went down on the edge column and is still held
    bool KeepOpen = false;        // stays open when the pointer leaves it
    bool CapturePending = false;  // the Share charm's screenshot, taken once the bar has closed

private:
    void Resize() override;
    void OnTrayMessage(unsigned mouseMessage) override;
    void OnTrayRecreated() override;
    void OnOpenRequest() override;

    void BuildTiles();
    void BuildCharms();
    void AddTrayIcon();
    void RemoveTrayIcon();
    void Restart();
    void Quit();

    // The edge watcher and the animations (EdgeWatcher.cpp).
    void WireWatcher();
    void WatchEdge();
    void RestElapsed();
    void Slide();
    void FadeIn();
    void FadeOut();
    void TakePendingShot();
    void OpenToStay();
    void CouplePanel();
    bool IsAtRest() const;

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
    void ShowPressed(int index);
    void ShowHover(int index);
    void HideCharmShapesBut(int index);

    SharedState& State() const { return app_.State(); }

    Application& app_;
    ScreenShots shots_;
    int level_ = 1;
    int SettingsButton = 0;   // the button last pressed on the Settings charm's glyph
    int BackButton = 0;       // the button last pressed on the background
};

}  // namespace tav
