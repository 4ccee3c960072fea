// The bar's own controls, timers and flags, for the tests that look at them or set them up.
#pragma once
#include "bar/BarWindow.h"

namespace tav {

// Binds a reference to each listed member of one BarWindow, so reads and writes through the probe
// act on the live window, which must outlive it.
struct BarProbe {
    using Look = BarWindow::Look;

    explicit BarProbe(BarWindow& window) : bar(window) {}

    void ShowPlainLookExcept(int index) { bar.ShowPlainLookExcept(index); }
    void ShowLook(int index, Look look) { bar.ShowLook(index, look); }

    // Must stay declared before the references below: members initialise in declaration order, and
    // their initialisers read it.
    BarWindow& bar;
    Frame& background = bar.background_;
    Frame& tilesPage = bar.tilesPage_;
    Frame& charmsPage = bar.charmsPage_;
    ControlArray<Label>& glyphs = bar.glyphs_;
    ControlArray<Label>& topStrips = bar.topStrips_;
    ControlArray<Label>& captions = bar.captions_;
    ControlArray<Shape>& highlights = bar.highlights_;
    ControlArray<Shape>& focusMarks = bar.focusMarks_;
    ControlArray<Shape>& hoverFrames = bar.hoverFrames_;
    Image& charmStrip = bar.charmStrip_;
    Label& userName = bar.userName_;
    Timer& watchTimer = bar.watchTimer_;
    Timer& restTimer = bar.restTimer_;
    Timer& slideTimer = bar.slideTimer_;
    Timer& fadeInTimer = bar.fadeInTimer_;
    Timer& fadeOutTimer = bar.fadeOutTimer_;
    Timer& holdToQuitTimer = bar.holdToQuitTimer_;
    // A plain bool reference, so assigning here changes the bar's own flag at once.
    bool& keepOpen = bar.keepOpen_;
    bool& capturePending = bar.capturePending_;
};

// The temporary probe lasts one full expression, but a reference taken from its fields stays valid
// with the bar.
inline BarProbe Inside(BarWindow& bar) { return BarProbe(bar); }

}  // namespace tav
