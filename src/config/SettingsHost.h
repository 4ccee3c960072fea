#pragma once
#include <string>

#include "config/DescriptionLine.h"
#include "platform/Platform.h"
#include "settings/BarSettings.h"
#include "texts/TextId.h"

namespace tav::config {

// The tests' view of the settings window and its parts (tests/unit/SettingsWindowProbe.h).
struct SettingsWindowProbe;

// What a part of the settings window may ask of the window: the services and the shared state, the
// description line, and the window's message boxes.
class SettingsHost {
public:
    virtual Platform& Services() const = 0;
    virtual SharedState& State() const = 0;
    // A text of the window's language.
    virtual std::string Text(TextId id) const = 0;

    virtual void ShowTip(DescriptionId id, const std::string& text) = 0;

    // The window's message boxes, each owned by the window and modal to it.
    virtual bool Ask(const std::string& question) = 0;
    virtual void ShowAboutBox(const std::string& text) = 0;

protected:
    ~SettingsHost() = default;
};

}  // namespace tav::config
