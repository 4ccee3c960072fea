// The bar's own controls, timers and flags, for the tests that look at them or set them up.
#pragma once
#include "bar/BarWindow.h"

namespace tav {

struct BarProbe {
    using Look = BarWindow::Look;

    explicit BarProbe(BarWindow& window) : bar(window) {}

    void NButton(int index) { bar.NButton(index); }
    void ShowLook(int index, Look look) { bar.ShowLook(index, look); }

    BarWindow& bar;
    Frame& frmeBack = bar.frmeBack;
    Frame& frmeBar = bar.frmeBar;
    Frame& frmeCharm = bar.frmeCharm;
    ControlArray<Label>& lblButton = bar.lblButton;
    ControlArray<Label>& lblRe = bar.lblRe;
    ControlArray<Label>& Labels = bar.Labels;
    ControlArray<Shape>& shpButton = bar.shpButton;
    ControlArray<Shape>& shpFocus = bar.shpFocus;
    Label& Usuario = bar.Usuario;
    Timer& tmrMouse = bar.tmrMouse;
    Timer& tmrWait = bar.tmrWait;
    Timer& tmrCharm = bar.tmrCharm;
    Timer& tmrOpen = bar.tmrOpen;
    Timer& tmrQuit = bar.tmrQuit;
    Timer& tmrEnd = bar.tmrEnd;
    bool& KeepOpen = bar.KeepOpen;
    bool& CapturePending = bar.CapturePending;
};

inline BarProbe Inside(BarWindow& bar) { return BarProbe(bar); }

}  // namespace tav
