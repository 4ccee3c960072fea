#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "settings/Defaults.h"
#include "settings/Numbers.h"
#include "settings/Utf8.h"

namespace tav {

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr std::size_t LineCount = 39;
// Up to here a double holds every whole number.
constexpr std::int64_t LargestExactWhole = std::int64_t{1} << 53;

// A colour is 0x00BBGGRR; any other number stands for the colour of its slot in a new installation.
std::int32_t ColorOr(std::int64_t value, std::int32_t design) {
    return value >= 0 && value <= 0x00FFFFFF ? static_cast<std::int32_t>(value) : design;
}

// A line break inside a text field would shift every later line of the file.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

// A save writes exactly LineCount lines, each ended by CR LF, and no other CR, so a file cut short
// anywhere has fewer.
bool IsWholeSave(std::string_view bytes) {
    return bytes.ends_with(LineEnd) &&
           static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')) == LineCount;
}

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// The program writes the ANSI code page, or UTF-8 with the byte-order mark where that cannot hold
// the text; Notepad saves UTF-8 unless told otherwise, so a file edited by hand may also come back
// as UTF-8 without the mark, which is then told by the bytes. A file counts as UTF-8 when it is
// well-formed UTF-8 with at least one character beyond ASCII. An ANSI file almost never is: every
// byte from 0x80 on in it would have to form a UTF-8 sequence, a lead byte (mostly an accented
// capital, "Ã") followed by one to three bytes from 0x80-0xBF (symbols and punctuation, "©"), which
// words do not do ("Música" holds "ú" before "s"); and the tile glyphs the program itself writes
// are single bytes from 0x80 on at the end of their line, which UTF-8 never allows. A pure ASCII
// file reads the same either way.
bool IsUtf8File(std::string_view bytes) {
    if (bytes.substr(0, Utf8Mark.size()) == Utf8Mark) return true;
    const Utf8Check check = CheckUtf8(bytes);
    return check.wellFormed && check.beyondAscii;
}

class LineReader {
public:
    LineReader(std::string_view bytes, Locale& locale) : utf8_(IsUtf8File(bytes)), locale_(locale) {
        if (utf8_ && bytes.substr(0, Utf8Mark.size()) == Utf8Mark) bytes.remove_prefix(Utf8Mark.size());
        lines_ = SplitLines(utf8_ ? WellFormedUtf8(bytes) : bytes);
    }

    // Line n counts from 1; lines beyond the end of a shorter file are empty.
    const std::string& Raw(std::size_t n) const {
        static const std::string empty;
        return n <= lines_.size() ? lines_[n - 1] : empty;
    }
    std::string Text(std::size_t n) const { return utf8_ ? Raw(n) : locale_.FromAnsi(Raw(n)); }
    std::int32_t Leading(std::size_t n) const { return ToInt32(LeadingNumber(Raw(n))); }
    std::optional<std::int64_t> Strict(std::size_t n, std::int64_t min, std::int64_t max) const {
        return StrictInteger(Raw(n), locale_.DecimalSeparator(), min, max);
    }

private:
    bool utf8_;
    std::vector<std::string> lines_;
    Locale& locale_;
};

}  // namespace

std::string ProgramSettingsPath(Files& files) { return files.ProgramFolder() + "\\" + SettingsFileName; }

std::optional<std::string> UserSettingsPath(Files& files) {
    const std::optional<std::string> appData = files.UserAppDataFolder();
    if (!appData || appData->empty()) return std::nullopt;
    return *appData + "\\" + ProgramName + "\\" + SettingsFileName;
}

std::string SettingsFilePath(Files& files) {
    const std::optional<std::string> user = UserSettingsPath(files);
    return user && files.Attributes(*user) ? *user : ProgramSettingsPath(files);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            line += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

namespace {

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

struct Written {
    WriteResult result;
    std::string folder;  // where it went, or failed to go
};

// The whole settings file, where the one in use is; where the program's folder refuses it for want of
// rights, into the user's own folder, which the next reading and the next save then take.
Written WriteWhereAllowed(Files& files, const std::string& bytes) {
    const std::string path = SettingsFilePath(files);
    const WriteResult result = ReplaceWholeFile(files, path, bytes);
    const std::optional<std::string> user = UserSettingsPath(files);
    if (result != WriteResult::Refused || !user || *user == path) {
        return {result, user && *user == path ? FolderOf(path) : files.ProgramFolder()};
    }
    (void)files.CreateFolder(FolderOf(*user));
    return {ReplaceWholeFile(files, *user, bytes), FolderOf(*user)};
}

// The file an older version kept at OldSettingsPath comes where a save would go while there is none.
void CopyOldSettingsFile(Files& files) {
    if (files.Attributes(SettingsFilePath(files)) || !files.Attributes(OldSettingsPath)) return;
    const auto old = files.Read(OldSettingsPath);
    if (!old) return;
    std::string copy;
    for (const std::string& line : SplitLines(*old)) copy += line + LineEnd;
    // Replaced in one step, so a failed copy leaves no half-written file behind.
    (void)WriteWhereAllowed(files, copy);
}

// A save takes a second at most, its retries included, so a temporary file that no write has touched
// for a minute is no save's under way: not even one of another copy of the program in another session.
constexpr std::int64_t StaleAfterSeconds = 60;

void RemoveStaleTemporaryFiles(Files& files, const std::string& path) {
    for (const TemporaryFile& temporary : files.TemporaryFiles(path)) {
        if (temporary.secondsSinceWritten >= StaleAfterSeconds) (void)files.Remove(temporary.path);
    }
}

}  // namespace

WriteResult ReplaceWholeFile(Files& files, const std::string& path, const std::string& bytes) {
    RemoveStaleTemporaryFiles(files, path);
    return files.WriteReplacing(path, bytes);
}

namespace {

void SettleKilledSaveOf(Files& files, const std::string& path) {
    if (!files.Attributes(path)) {
        // The newest whole one first: the last save's. It is written again under the settings file's
        // name and left to go once stale, as it may be another copy's save under way.
        std::vector<TemporaryFile> temporaries = files.TemporaryFiles(path);
        std::stable_sort(temporaries.begin(), temporaries.end(), [](const TemporaryFile& a, const TemporaryFile& b) {
            return a.secondsSinceWritten < b.secondsSinceWritten;
        });
        for (const TemporaryFile& temporary : temporaries) {
            const auto saved = files.Read(temporary.path);
            if (saved && IsWholeSave(*saved) && files.WriteReplacing(path, *saved) == WriteResult::Written) break;
        }
    }
    RemoveStaleTemporaryFiles(files, path);
}

}  // namespace

void SettleKilledSave(Files& files) {
    SettleKilledSaveOf(files, ProgramSettingsPath(files));
    if (const std::optional<std::string> user = UserSettingsPath(files)) SettleKilledSaveOf(files, *user);
}

std::optional<std::string> FindSettingsFile(Files& files) {
    CopyOldSettingsFile(files);
    return files.Read(SettingsFilePath(files));
}

ReadOutcome ReadSettingsFile(Files& files, Locale& locale, SharedState& state) {
    const auto bytes = FindSettingsFile(files);
    if (!bytes) return ReadOutcome::NoFile;
    return ParseSettings(*bytes, locale, state.WindowsVersion, state.BarSettings);
}

ReadOutcome ParseSettings(std::string_view bytes, Locale& locale, double windowsVersion, BarSettingsRecord& s) {
    const LineReader file(bytes, locale);
    for (int i = 0; i < TileCount; ++i) s.TileName[i] = file.Text(1 + i);
    for (int i = 0; i < TileCount; ++i) s.TileFolder[i] = file.Text(8 + i);
    for (int i = 0; i < TileCount; ++i) s.TileColor[i] = ColorOr(file.Leading(15 + i), DefaultTileColor);
    s.ConfigBackColor = ColorOr(file.Leading(22), DefaultConfigBackColor);
    s.BarSide = IsLeftSide(file.Leading(23)) ? 1 : 0;
    for (int i = 0; i < TileCount; ++i) s.TileGlyph[i] = file.Text(24 + i);
    s.ElementCount = std::clamp(file.Leading(31), 0, TileCount - 1);
    // 0 or 1: any other value is the click and the 24-hour clock, as the settings window shows and switches it.
    s.OpenMode = file.Leading(32) == 0 ? 0 : 1;
    s.IconFontIndex = file.Leading(33);
    s.ClockFormat = file.Leading(34) == 0 ? 0 : 1;
    s.ReservedSetting = LeadingNumber(file.Raw(35));
    s.IconFontName = file.Text(36);
    // An older, shorter file has no opening delay: the one in effect stays.
    if (const auto speed = file.Strict(37, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max())) {
        s.OpenSpeed = static_cast<std::int32_t>(*speed);
    }

    // From here on an unreadable line ends the reading; the opening mode then takes the default of
    // this Windows version, since an incomplete file may come from another one.
    const auto startWithWindows = file.Strict(38, std::numeric_limits<std::int16_t>::min(),
                                              std::numeric_limits<std::int16_t>::max());
    if (!startWithWindows) {
        s.OpenMode = DefaultOpenMode(windowsVersion);
        return ReadOutcome::StoppedAtLine38;
    }
    s.StartWithWindows = static_cast<std::int16_t>(*startWithWindows);
    // A whole number is a colour, if perhaps one out of range; only a line that holds none ends the reading.
    const auto logoColor = file.Strict(39, -LargestExactWhole, LargestExactWhole);
    if (!logoColor) {
        s.OpenMode = DefaultOpenMode(windowsVersion);
        return ReadOutcome::StoppedAtLine39;
    }
    s.LogoColor = ColorOr(*logoColor, DefaultLogoColor);

    // The labels show a single "&" only when it is doubled.
    for (std::string& glyph : s.TileGlyph) {
        if (glyph == "&") glyph = "&&";
    }
    return ReadOutcome::Complete;
}

std::string SettingsText(const BarSettingsRecord& s, Locale& locale) {
    std::vector<std::string> lines;
    lines.reserve(LineCount);
    auto text = [&](const std::string& value) { lines.push_back(OneLine(value)); };
    auto number = [&](double value) { lines.push_back(FormatNumber(value)); };
    for (const auto& name : s.TileName) text(name);
    for (const auto& folder : s.TileFolder) text(folder);
    for (auto color : s.TileColor) number(color);
    number(s.ConfigBackColor);
    number(s.BarSide);
    for (const auto& glyph : s.TileGlyph) text(glyph);
    number(s.ElementCount);
    number(s.OpenMode);
    number(s.IconFontIndex);
    number(s.ClockFormat);
    number(s.ReservedSetting);
    text(s.IconFontName);
    number(s.OpenSpeed);
    number(s.StartWithWindows);
    number(s.LogoColor);
    std::string all;
    for (const std::string& line : lines) all += line + LineEnd;
    // The code page's form only when it holds every character as it is (a character it lacks, or has
    // only without its accent, would change at the next reading) and the reader takes it for ANSI:
    // code-page bytes can happen to be UTF-8 ("É" and a no-break space are C9 A0, which is "ɠ" in UTF-8)
    // or begin with the bytes of the mark. Where the ANSI code page is UTF-8 itself, any text beyond
    // ASCII goes out with the mark this way.
    std::string ansi = locale.ToAnsi(all);
    if (locale.FromAnsi(ansi) == all && !IsUtf8File(ansi)) return ansi;
    return std::string(Utf8Mark) + all;
}

WriteResult WriteSettingsFile(Files& files, Locale& locale, const BarSettingsRecord& settings) {
    return WriteWhereAllowed(files, SettingsText(settings, locale)).result;
}

std::optional<std::string> SaveFailure(Platform& platform, const SharedState& state) {
    const Written written = WriteWhereAllowed(platform.files, SettingsText(state.BarSettings, platform.locale));
    if (written.result == WriteResult::Written) return std::nullopt;
    const TextId message = written.result == WriteResult::DiskFull  ? TextId::SaveDiskFull
                           : written.result == WriteResult::Blocked ? TextId::SaveBlocked
                                                                    : TextId::SaveWriteProtected;
    return state.InterfaceTexts().Format(message, {written.folder});
}

void SaveSettings(Platform& platform, const SharedState& state, const NativeWindow* owner) {
    if (const std::optional<std::string> failure = SaveFailure(platform, state)) {
        platform.dialogs.Message(owner, *failure, ProgramName, MessageIcon::Error);
    }
}

}  // namespace tav
