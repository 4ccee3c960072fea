// The charms, in one table: the bar's layout, its keys, its actions and its elements for screen readers
// take them from here, and so does the script that draws their icons at build time
// (resources/make_charms.py).
#pragma once
#include <iterator>
#include <optional>
#include <string_view>

#include "bar/BarLook.h"
#include "settings/BarSettings.h"
#include "texts/TextId.h"

namespace tav {

// Where a charm's parts stand in its cell of the charms page, in twips from the top of the cell: the
// click area (top, height) and the top of the caption.
struct CharmPlace {
    int top, height, captionTop;
};

// The charm's icon in the charm strip: its first and last pixel row in the charm's cell of the strip at
// 100 %, a cell of 100 pixels as the page's cell is 1500 twips. The caption is laid out below it.
struct StripRows {
    int first, last;
};
// A charm whose cell of the strip stays empty: the Start charm, whose Windows logo the bar draws as text.
inline constexpr std::optional<StripRows> NoPicture;

// What a left click on a charm does: the shell opens the target, or the screen is captured.
struct CharmAction {
    enum Kind { Open, Screenshot } kind;
    const char* target;
};
constexpr CharmAction Opens(const char* target) { return {CharmAction::Open, target}; }
inline constexpr CharmAction TakesScreenshot{CharmAction::Screenshot, nullptr};

struct Charm {
    const char* id;  // the automation id, fixed: screen readers' scripts look for it
    TextId caption;
    CharmPlace place;
    std::optional<StripRows> picture;
    CharmAction action;
};

// The charms from the top of the charms page down, a cell of CellHeight twips each. The picture script
// reads this table for the icons it draws and their cells: keep every row in this form, with an id of
// small letters,
//   {"id", TextId::..., {top, height, caption top}, StripRows{first, last} or NoPicture,
//    Opens("target") or TakesScreenshot},
// with nothing but rows and whole-line comments between the braces.
inline constexpr Charm Charms[] = {
    {"search", TextId::SearchCharm, {0, 1500, 950}, StripRows{17, 58}, Opens("search-ms:")},
    {"share", TextId::ShareCharm, {0, 1500, 940}, StripRows{16, 58}, TakesScreenshot},
    {"start", TextId::StartCharm, {180, 1320, 950}, NoPicture,
     Opens("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs")},
    {"devices", TextId::DevicesCharm, {0, 1500, 940}, StripRows{21, 52}, Opens("C:\\Windows\\System32\\devmgmt.msc")},
    {"settings", TextId::SettingsCharm, {0, 1500, 950}, StripRows{18, 56}, Opens("C:\\Windows\\System32\\control.exe")},
};

inline constexpr int CharmCount = static_cast<int>(std::size(Charms));

// The bar's buttons by index, as its control arrays, its focus and RunAction count them: the tiles,
// then the charms in the order of the table.
inline constexpr int FirstCharm = TileCount;
inline constexpr int LastCharm = FirstCharm + CharmCount - 1;
inline constexpr int ButtonCount = FirstCharm + CharmCount;
// Among the glyph labels only, after the buttons: the part of the Start charm's cell above its click
// area, which acts as the Start charm.
inline constexpr int StartCharmStrip = ButtonCount;

constexpr bool IsCharm(int button) { return button >= FirstCharm && button <= LastCharm; }
constexpr const Charm& CharmOf(int button) { return Charms[button - FirstCharm]; }
// The top of the charm's cell in the charms page.
constexpr int CellTopOf(int button) { return bar::CellHeight * (button - FirstCharm); }

// The charms page, and the charm strip that fills it, is the column of the charms' cells: five cells of
// 1500 twips make its 7500.
inline constexpr int CharmsPageHeight = bar::CellHeight * CharmCount;

// The button of the charm with this automation id; an id the table lacks does not build.
consteval int CharmButton(std::string_view id) {
    for (int c = 0; c < CharmCount; ++c) {
        if (Charms[c].id == id) return FirstCharm + c;
    }
    throw "no charm has this id";
}
inline constexpr int SearchCharm = CharmButton("search");
inline constexpr int ShareCharm = CharmButton("share");
inline constexpr int StartCharm = CharmButton("start");
inline constexpr int DevicesCharm = CharmButton("devices");
inline constexpr int SettingsCharm = CharmButton("settings");

}  // namespace tav
