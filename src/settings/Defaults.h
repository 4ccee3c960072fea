#pragma once
#include <cstdint>

namespace tav {

struct SharedState;

// The colours of a new installation. A colour the settings file holds outside 0x00000000..0x00FFFFFF
// counts as the one of its slot.
inline constexpr std::int32_t DefaultTileColor = 0x00FFFFFF;
inline constexpr std::int32_t DefaultConfigBackColor = 0x00B8581B;
inline constexpr std::int32_t DefaultLogoColor = 0x00F0781E;

// The opening mode for a Windows version: clicking from 6.2 on, moving the cursor up to 6.1.
int DefaultOpenMode(double windowsVersion);

// Assigned before the settings file is read for the first time.
void ApplyEarlyDefaults(SharedState& state);
// Tile captions and folders by Windows version and language, fonts, clock and colours.
void ApplyTileAndColorDefaults(SharedState& state);

}  // namespace tav
