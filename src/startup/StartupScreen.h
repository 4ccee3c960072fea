#pragma once
#include <cstdint>

#include "startup/Application.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

namespace tav {

// The start-up screen: probes the system, checks that the symbol font is there, runs a short
// progress line and then opens the bar, or stays with an offer to download the font and restart.
// Its texts are Spanish whatever the user's language.
class StartupScreen final : public Form {
public:
    explicit StartupScreen(Application& app);

    // The window's load: the shipped font, the Windows version, the language and the font probe.
    void Load();

    // The end of the progress line: the bar, or the information line when the font is missing.
    void eGoForm();

    // The controls, in z-order within their containers.
    Shape Shape1{*this};
    Label lblMarca{*this};
    Label lblName{*this};
    Label lblEsc{*this};
    Line lnGo{*this};
    Label lblDemo{*this};
    Frame frmePuntero{*this};
    Line Line5{frmePuntero};
    Line Line4{frmePuntero};
    Line Line3{frmePuntero};
    Frame frmeInfo{*this};
    Label Label1{frmeInfo};
    // Each shape lies over its label so that, held down, the whole button shows inverted.
    Label lblDownload{frmeInfo};
    Shape shpDownload{frmeInfo};
    Label lblReboot{frmeInfo};
    Shape shpReboot{frmeInfo};

    Timer Timer1;

    bool FontMissing = false;
    bool DownloadStarted = false;
    std::int16_t ProgressTicks = 0;

private:
    void KeyDown(int keyCode, int shift) override;
    void OnOpenRequest() override;

    void AddShippedFont();
    void Tick();
    void ShowArrow(bool visible);
    void Download();
    void Reboot();
    void Close();

    SharedState& State() const { return app_.State(); }

    Application& app_;
};

}  // namespace tav
