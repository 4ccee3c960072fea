// The options and buttons the settings window draws, as UI Automation shows them to screen readers; its
// boxes, lists and check boxes are the system's, with providers of their own.
#include "config/FrmConfig.h"

namespace tav {

std::vector<AccessibleElement> FrmConfig::AccessibleElements() const {
    std::vector<AccessibleElement> elements;
    const std::optional<int> focused = FocusedDrawnElement();
    for (int i = 0; i < DrawnElementCount(); ++i) {
        elements.push_back({i, "element" + std::to_string(i), DrawnElementName(i), DrawnElementRect(i), true,
                            focused == i, !Visible()});
    }
    return elements;
}

}  // namespace tav
