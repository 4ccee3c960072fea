// The options and buttons the settings window draws, as UI Automation shows them to screen readers; its
// boxes, lists and check boxes are the system's, with providers of their own.
#include "config/SettingsWindow.h"

namespace tav {

std::vector<AccessibleElement> SettingsWindow::AccessibleElements() const {
    std::vector<AccessibleElement> elements;
    // Which elements take the focus asks, for each option and button, whether anything covers it: once
    // for the whole tree, not once for each element's name and place.
    const std::vector<Label*> drawn = DrawnElements();
    const std::optional<int> focused = FocusedDrawnElement();
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        const Label& element = *drawn[static_cast<std::size_t>(i)];
        elements.push_back({i, "element" + std::to_string(i), ElementName(element), ElementRect(element), true,
                            focused == i, !Visible()});
    }
    return elements;
}

}  // namespace tav
