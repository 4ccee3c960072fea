#pragma once

namespace tav {

// The opening mode for a Windows version: clicking from 6.2 on, moving the cursor up to 6.1.
int DefaultOpenMode(double windowsVersion);

// Assigned before the settings file is read for the first time.
void ApplyEarlyDefaults();
// Tile captions and folders by Windows version and language, fonts, clock and colours.
void ApplyTileAndColorDefaults();

}  // namespace tav
