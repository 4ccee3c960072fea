#pragma once
#include <string>

#include "config/WindowColours.h"
#include "platform/Platform.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace tav::config {

// What the description line describes. Only an element of another id restarts the line's grow
// animation. The options have the ids of their indices; the colour bar's buttons count on from 8, so
// that All, Only, Fond and "+" share 8 to 11 with the grid's "-" and "+" on purpose: the settings
// window has always numbered them so, and passing from one of such a pair to the other leaves the line
// as it is.
enum class DescriptionId : int {
    Icons = 0, Font = 1, OpenMode = 2, Clock = 3, Count = 4, Side = 5, Speed = 6, Startup = 7,
    CountDown = 8, CountUp = 9, SpeedDown = 10, SpeedUp = 11,
    AllTiles = 8, ThisTile = 9, WindowColour = 10, EditColour = 11, LogoColour = 12,
    ShutDown = 13, Restart = 14
};

// The line below the option grid that says what the element under the pointer does; it grows from its
// centre when it describes a new element.
class DescriptionLine {
public:
    DescriptionLine(Frame& frame, Timers& timers, const std::string& designCaption);

    void Show(DescriptionId id, const std::string& text);
    // Empties the text and keeps the place and the id.
    void Clear();
    void PaintWindowColour(const WindowColours& colours);

private:
    friend struct SettingsWindowProbe;

    void Grow();

    Label line_;
    Timer growTimer_;
    // The element described last; the icons option's id until the first.
    DescriptionId shown_ = DescriptionId::Icons;
};

}  // namespace tav::config
