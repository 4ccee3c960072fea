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

// The start-up screen: checks that the symbol font is there, runs a short progress line and then
// opens the bar, or stays with an offer to download the font and restart. Its texts are in the
// language the application read from the system before it made the screen.
class StartupScreen final : public Form {
public:
    explicit StartupScreen(Application& app);

    // The window's load: its colours, the shipped font and the font probe.
    void Load();

private:
    friend struct StartupScreenProbe;

    void KeyDown(int keyCode, int shift) override;
    bool SystemKeyDown(int keyCode, int shift) override;
    void OnOpenRequest() override;

    void AddShippedFont();
    void Tick();
    // The end of the progress line: the bar, or the information line when the font is missing.
    void EndProgress();
    void ShowArrow(bool visible);
    void Download();
    void RestartProgram();
    void Close();

    SharedState& State() const { return app_.State(); }

    // The controls, in z-order within their containers.
    Shape border_{*this};
    Label makerName_{*this};
    Label programName_{*this};
    Label closeButton_{*this};
    Line progressLine_{*this};
    // Drawn in the symbol font, to see whether the system has it; never shown.
    Label fontSample_{*this};
    // Points at the button to press next: the download, then the restart.
    Frame arrow_{*this};
    Line arrowShaft_{arrow_};
    Line arrowLeftHead_{arrow_};
    Line arrowRightHead_{arrow_};
    Frame infoLine_{*this};
    Label fontMissingText_{infoLine_};
    // Each outline lies over its button so that, held down, the whole button shows inverted.
    Label downloadButton_{infoLine_};
    Shape downloadOutline_{infoLine_};
    Label restartButton_{infoLine_};
    Shape restartOutline_{infoLine_};

    Timer progressTimer_;

    Application& app_;
    bool fontMissing_ = false;
    bool downloadStarted_ = false;
    std::int16_t progressTicks_ = 0;
};

}  // namespace tav
