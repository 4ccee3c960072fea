#pragma once
#include "ui/Label.h"
#include "ui/NativeControl.h"

namespace tav::config {

// One place in the settings window's Tab order: a system control or an element the window draws.
struct TabStop {
    NativeControl* box = nullptr;
    Label* drawn = nullptr;
    friend bool operator==(const TabStop&, const TabStop&) = default;
};

}  // namespace tav::config
