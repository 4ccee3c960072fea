#pragma once
#include <string>

#include "config/DescriptionLine.h"
#include "config/WindowColours.h"
#include "platform/Platform.h"
#include "settings/BarSettings.h"
#include "texts/TextId.h"

namespace tav {

class BarWindow;

namespace config {

// The tests' view of the settings window and its parts (tests/unit/SettingsWindowProbe.h).
struct SettingsWindowProbe;

// What a part of the settings window may ask of the window: the services and the shared state, the
// saves, the description line, what one part needs done by another, and the window's message boxes.
class SettingsHost {
public:
    virtual Platform& Services() const = 0;
    virtual SharedState& State() const = 0;
    // A text of the window's language.
    virtual std::string Text(TextId id) const = 0;
    // The bar, whose named procedures mirror the edits at once; none while it is loaded again.
    virtual BarWindow* Bar() const = 0;
    virtual bool Shown() const = 0;

    // Copies the rows, the window colour and the icon font into the settings and saves the file.
    virtual void SaveRows() = 0;
    // Shows ElementCount + 1 rows.
    virtual void ShowRowCount() = 0;
    virtual void ShowTip(DescriptionId id, const std::string& text) = 0;
    virtual void ClearTip() = 0;

    // The glyph boxes of the rows and the colour bar over them.
    virtual void ToggleColourBar(int row) = 0;
    // A key in a glyph box the colour bar takes; false leaves it to the box.
    virtual bool ColourBarKey(int keyCode, int shift) = 0;
    virtual Color GlyphColour(int row) const = 0;
    virtual void SetGlyphColour(int row, Color colour) = 0;
    virtual void SetGlyphFace(const FontSpec& font) = 0;
    // Paints the window and its boxes in `colour`.
    virtual void SetWindowColour(Color colour) = 0;
    // What the window paints with now.
    virtual WindowColours Colours() const = 0;

    // The window's message boxes, each owned by the window and modal to it.
    virtual void Warn(const std::string& text) = 0;
    virtual bool Ask(const std::string& question) = 0;
    // While a box is up and until the keyboard focus is back: the focus moves then are not the user's.
    virtual bool MessageShowing() const = 0;
    virtual void ShowAboutBox(const std::string& firstLine, const std::string& otherText) = 0;

    // The keyboard focus moved among the drawn elements.
    virtual void AnnounceDrawnFocus() = 0;
    // As a click beside the window does.
    virtual void CloseWindow() = 0;

protected:
    ~SettingsHost() = default;
};

}  // namespace config
}  // namespace tav
