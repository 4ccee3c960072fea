#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tav {

// What a screen reader's UI Automation sees of a window's drawn elements (the system's controls have
// their own providers): a snapshot the window thread makes from the window's state, which the
// providers read on UI Automation's threads.
struct AccessibleElement {
    int id = 0;                // the window's own index, handed back when a client acts on the element
    std::string automationId;  // stable across starts: "tile0", "search", ...
    std::string name;          // what the user reads on it
    RectPx bounds;             // screen pixels
    bool focusable = true;
    bool focused = false;      // has the keyboard focus among the window's drawn elements
    // In the tree but not on the screen now (the bar's page that is not shown): found by walking the
    // tree, never under the pointer.
    bool offscreen = false;
    friend bool operator==(const AccessibleElement&, const AccessibleElement&) = default;
};

// The window's elements, all buttons, in navigation order; what is hidden is left out.
struct AccessibleTree {
    std::vector<AccessibleElement> elements;

    const AccessibleElement* Find(int id) const {
        for (const AccessibleElement& e : elements) {
            if (e.id == id) return &e;
        }
        return nullptr;
    }
    // The element `step` places after element `id` in navigation order (-1 the one before), or none.
    const AccessibleElement* Sibling(int id, int step) const {
        const int count = static_cast<int>(elements.size());
        for (int i = 0; i < count; ++i) {
            if (elements[static_cast<std::size_t>(i)].id != id) continue;
            const int next = i + step;
            return next >= 0 && next < count ? &elements[static_cast<std::size_t>(next)] : nullptr;
        }
        return nullptr;
    }
    // The element on the screen under `screen`, or none.
    const AccessibleElement* At(PointPx screen) const {
        for (const AccessibleElement& e : elements) {
            if (!e.offscreen && e.bounds.Contains(screen)) return &e;
        }
        return nullptr;
    }
    const AccessibleElement* Focused() const {
        for (const AccessibleElement& e : elements) {
            if (e.focused) return &e;
        }
        return nullptr;
    }
    friend bool operator==(const AccessibleTree&, const AccessibleTree&) = default;
};

// What UI Automation's clients hear of the window's drawn elements.
enum class AccessibleEvent { FocusChanged, Invoked };

}  // namespace tav
