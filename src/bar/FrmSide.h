#pragma once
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

    Timer tmrEnd;
    Timer tmrWait;

private:
    void Resize() override;
    void OnTrayMessage(unsigned mouseMessage) override;
    void OnTrayRecreated() override;

    void BuildTiles();
    void BuildCharms();
    void AddTrayIcon();
    void RemoveTrayIcon();
    void Restart();
    void Quit();

    Application& app_;
};

}  // namespace tav
