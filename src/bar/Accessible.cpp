// The tiles and charms as UI Automation shows them to screen readers.
#include "bar/BarLook.h"
#include "bar/BarWindow.h"
#include "ui/Mnemonic.h"

namespace tav {

namespace {

using namespace bar;

}  // namespace

// The tile frame is cut to the tiles the layout shows; the others lie below its edge.
int BarWindow::ShownTileCount() const { return std::min(tilesPage_.Height() / CellHeight, static_cast<int>(TileCount)); }

// Both pages are in the tree, so that a screen reader reaches every button; the one not shown is off the
// screen, as is everything while the bar is closed.
std::vector<AccessibleElement> BarWindow::AccessibleElements() const {
    std::vector<AccessibleElement> elements;
    const auto add = [&](int id, std::string automationId, PointTw at, bool pageShown) {
        elements.push_back({id, std::move(automationId), StripMnemonics(captions_[id].Caption()),
                            Scaling().PxRect(at.x, at.y, ButtonWidth, CellHeight), true, FocusedElement() == id,
                            !Visible() || IsClosed() || !pageShown});
    };
    for (int i = 0; i < ShownTileCount(); ++i) {
        add(i, "tile" + std::to_string(i), tiles_[i].FormPosition(), tilesPage_.Visible());
    }
    for (int c = FirstCharm; c <= LastCharm; ++c) {
        add(c, CharmOf(c).id, highlights_[c].FormPosition(), charmsPage_.Visible());
    }
    return elements;
}

// What a left click on the button does.
void BarWindow::InvokeAccessible(int id) { RunAction(id); }

}  // namespace tav
