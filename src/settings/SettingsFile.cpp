#include "settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "settings/Defaults.h"
#include "settings/Numbers.h"
#include "settings/Utf8.h"

namespace tav {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t LineCount = 39;
// Up to here a double holds every whole number.
constexpr std::int64_t LargestExactWhole = std::int64_t{1} << 53;

// A colour is 0x00BBGGRR; any other number stands for the colour of its slot in a new installation.
std::int32_t ColorOr(std::int64_t value, std::int32_t design) {
    return value >= 0 && value <= 0x00FFFFFF ? static_cast<std::int32_t>(value) : design;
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

// Takes the first line off `rest`: up to a CR, which goes with the LF right after it.
std::string_view TakeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\r');
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
        return line;
    }
    rest.remove_prefix(end + 1);
    if (rest.starts_with('\n')) rest.remove_prefix(1);
    return line;
}

// The lines the settings take, as views into the file's bytes: a file may run on far beyond them.
class LineReader {
public:
    LineReader(std::string_view bytes, Locale& locale) : utf8_(IsUtf8File(bytes)), locale_(locale) {
        if (utf8_ && bytes.starts_with(Utf8Mark)) bytes.remove_prefix(Utf8Mark.size());
        for (std::size_t n = 0; n < LineCount && !bytes.empty(); ++n) lines_[n] = TakeLine(bytes);
    }

    // Line n counts from 1, up to LineCount; lines beyond the end of a shorter file are empty.
    std::string_view Raw(std::size_t n) const { return lines_[n - 1]; }
    std::string Text(std::size_t n) const { return utf8_ ? WellFormedUtf8(Raw(n)) : locale_.FromAnsi(Raw(n)); }
    std::int32_t Leading(std::size_t n) const { return ToInt32(LeadingNumber(Raw(n))); }
    std::optional<std::int64_t> Strict(std::size_t n, std::int64_t min, std::int64_t max) const {
        return StrictInteger(Raw(n), locale_.DecimalSeparator(), min, max);
    }

private:
    bool utf8_;
    std::array<std::string_view, LineCount> lines_{};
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
    while (!text.empty()) lines.emplace_back(TakeLine(text));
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
    for (const std::string& line : SplitLines(*old)) (copy += line) += LineEnd;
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
    if (auto bytes = files.Read(SettingsFilePath(files))) return bytes;
    CopyOldSettingsFile(files);
    return files.Read(SettingsFilePath(files));
}

ReadOutcome ReadSettingsFile(Files& files, Locale& locale, SharedState& state) {
    const auto bytes = FindSettingsFile(files);
    if (!bytes) return ReadOutcome::NoFile;
    return ParseSettings(*bytes, locale, state.WindowsVersion, state.BarSettings);
}

SettingsFileContent ReadSettingsContent(std::string_view bytes, Locale& locale) {
    const LineReader file(bytes, locale);
    SettingsFileContent content;
    BarSettingsRecord& s = content.values;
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
        content.hasOpenSpeed = true;
    }

    // From here on an unreadable line ends the reading.
    const auto startWithWindows = file.Strict(38, std::numeric_limits<std::int16_t>::min(),
                                              std::numeric_limits<std::int16_t>::max());
    if (!startWithWindows) {
        content.outcome = ReadOutcome::StoppedAtLine38;
        return content;
    }
    s.StartWithWindows = static_cast<std::int16_t>(*startWithWindows);
    // A whole number is a colour, if perhaps one out of range; only a line that holds none ends the reading.
    const auto logoColor = file.Strict(39, -LargestExactWhole, LargestExactWhole);
    if (!logoColor) {
        content.outcome = ReadOutcome::StoppedAtLine39;
        return content;
    }
    s.LogoColor = ColorOr(*logoColor, DefaultLogoColor);

    // The labels show a single "&" only when it is doubled.
    for (std::string& glyph : s.TileGlyph) {
        if (glyph == "&") glyph = "&&";
    }
    content.outcome = ReadOutcome::Complete;
    return content;
}

ReadOutcome TakeSettings(const SettingsFileContent& file, double windowsVersion, BarSettingsRecord& s) {
    const BarSettingsRecord& read = file.values;
    s.TileName = read.TileName;
    s.TileFolder = read.TileFolder;
    s.TileColor = read.TileColor;
    s.ConfigBackColor = read.ConfigBackColor;
    s.BarSide = read.BarSide;
    s.TileGlyph = read.TileGlyph;
    s.ElementCount = read.ElementCount;
    s.IconFontIndex = read.IconFontIndex;
    s.ClockFormat = read.ClockFormat;
    s.ReservedSetting = read.ReservedSetting;
    s.IconFontName = read.IconFontName;
    if (file.hasOpenSpeed) s.OpenSpeed = read.OpenSpeed;
    // An incomplete file may come from another Windows version: the opening mode takes this one's default.
    s.OpenMode = file.outcome == ReadOutcome::Complete ? read.OpenMode : DefaultOpenMode(windowsVersion);
    if (file.outcome != ReadOutcome::StoppedAtLine38) s.StartWithWindows = read.StartWithWindows;
    if (file.outcome == ReadOutcome::Complete) s.LogoColor = read.LogoColor;
    return file.outcome;
}

ReadOutcome ParseSettings(std::string_view bytes, Locale& locale, double windowsVersion, BarSettingsRecord& settings) {
    return TakeSettings(ReadSettingsContent(bytes, locale), windowsVersion, settings);
}

namespace {

std::size_t TextBytes(const BarSettingsRecord& s) {
    std::size_t bytes = s.IconFontName.size();
    for (const auto* texts : {&s.TileName, &s.TileFolder, &s.TileGlyph}) {
        for (const std::string& text : *texts) bytes += text.size();
    }
    return bytes;
}

// A line break inside a text field would shift every later line of the file.
void AppendOneLine(std::string& file, std::string_view text) {
    const std::size_t start = file.size();
    file += text;
    for (const char lineBreak : {'\r', '\n'}) {
        for (std::size_t at = file.find(lineBreak, start); at != std::string::npos; at = file.find(lineBreak, at + 1)) {
            file[at] = ' ';
        }
    }
}

// The file's lines, each ended by CR LF, onto `file`, with every text field as `form` writes it;
// false when `form` refuses one.
template <typename Form>
bool WriteLines(const BarSettingsRecord& s, std::string& file, Form& form) {
    constexpr std::size_t LongestNumber = 24;
    file.reserve(file.size() + TextBytes(s) + LineCount * (LongestNumber + LineEnd.size()));
    bool written = true;
    auto text = [&](const std::string& value) {
        written = written && form(file, value);
        file += LineEnd;
    };
    auto number = [&](double value) { (file += FormatNumber(value)) += LineEnd; };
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
    return written;
}

// Writes each text field in the ANSI code page where it holds every character as it is (a character
// the code page lacks, or has only without its accent, would change at the next reading), and tells
// whether the whole would read as UTF-8. ASCII is the same in every code page, and never UTF-8 alone.
class AnsiForm {
public:
    explicit AnsiForm(Locale& locale) : locale_(locale) {}

    bool operator()(std::string& file, const std::string& text) {
        // Checked where it was just copied, while a long text is still in the cache.
        const std::size_t start = file.size();
        AppendOneLine(file, text);
        if (IsAscii(std::string_view(file).substr(start))) return true;
        const std::string line = file.substr(start);
        file.resize(start);
        const std::string ansi = locale_.ToAnsi(line);
        if (locale_.FromAnsi(ansi) != line) return false;
        const Utf8Check check = CheckUtf8(ansi);
        wellFormedUtf8_ = wellFormedUtf8_ && check.wellFormed;
        beyondAscii_ = beyondAscii_ || check.beyondAscii;
        file += ansi;
        return true;
    }

    // What IsUtf8File would tell of `file`, which this form wrote, without reading it all again.
    bool ReadsAsUtf8(std::string_view file) const {
        return file.starts_with(Utf8Mark) || (wellFormedUtf8_ && beyondAscii_);
    }

private:
    Locale& locale_;
    bool wellFormedUtf8_ = true;  // every field beyond ASCII is well-formed UTF-8 in the code page too
    bool beyondAscii_ = false;    // and one at least holds a sequence of several bytes
};

// Writes each text field as it is, in UTF-8.
struct Utf8Form {
    bool operator()(std::string& file, const std::string& text) const {
        AppendOneLine(file, text);
        return true;
    }
};

}  // namespace

// The code page's form only when it holds every character and the reader takes it for ANSI:
// code-page bytes can happen to be UTF-8 ("É" and a no-break space are C9 A0, which is "ɠ" in UTF-8)
// or begin with the bytes of the mark. Where the ANSI code page is UTF-8 itself, any text beyond
// ASCII goes out with the mark this way.
std::string SettingsText(const BarSettingsRecord& s, Locale& locale) {
    std::string ansi;
    AnsiForm ansiForm(locale);
    if (WriteLines(s, ansi, ansiForm) && !ansiForm.ReadsAsUtf8(ansi)) return ansi;
    std::string utf8(Utf8Mark);
    Utf8Form utf8Form;
    (void)WriteLines(s, utf8, utf8Form);
    return utf8;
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
