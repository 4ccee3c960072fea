// The Win32 layer's text conversions on the stand-in system, under the ANSI code pages a user may
// have: Windows-1252, UTF-8 ("Use Unicode UTF-8 for worldwide language support") and Greek.
#include "platform/win32/SymbolText.h"

#include <gtest/gtest.h>

#include <string>

#include "StandIn.h"
#include "platform/win32/Wide.h"

namespace tav {
namespace {

constexpr UINT CodePages[] = {1252, CP_UTF8, 1253};

class SymbolTextTest : public ::testing::Test {
protected:
    void SetUp() override { system.Reset(); }
    stand_in::System& system = stand_in::TheSystem();
};

// The icon list, the settings file and the bar hold a glyph as its code's character in Windows-1252;
// the symbol font gets the code in its private range, whatever the ANSI code page.
TEST_F(SymbolTextTest, EachCodeOfWindows1252ReachesTheFontUnderEveryCodePage) {
    for (const UINT codePage : CodePages) {
        SCOPED_TRACE(codePage);
        system.ansiCodePage = codePage;
        EXPECT_EQ(SymbolText("\xC3\x8C"), L"\xF0CC");  // "Ì", the default glyph
        EXPECT_EQ(SymbolText("A\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xBF"), L"\xF041\xF080\xF081\xF09F\xF0FF");  // "A€", U+0081, "Ÿÿ"
        EXPECT_EQ(FromSymbolText(L"\xF041\xF080\xF081\xF09F\xF0CC\xF0FF"), "A\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\x8C\xC3\xBF");
        // What has no code goes as it is, so that no text is lost: "Ω", an emoji, and back.
        EXPECT_EQ(SymbolText("\xE2\x84\xA6\xF0\x9F\x98\x80"), L"\x2126\xD83D\xDE00");
        EXPECT_EQ(FromSymbolText(L"\x2126\xD83D\xDE00"), "\xE2\x84\xA6\xF0\x9F\x98\x80");
    }
}

// A glyph taken from the icon list when it showed the ANSI code page's characters is that code
// page's byte: under Greek, "Α" is 0xC1 and stays so; elsewhere it has no code.
TEST_F(SymbolTextTest, ALetterOfASingleByteAnsiCodePageIsItsByte) {
    system.ansiCodePage = 1253;
    EXPECT_EQ(SymbolText("\xCE\x91\xCE\xA9"), L"\xF0C1\xF0D9");  // "ΑΩ"
    for (const UINT codePage : {1252u, CP_UTF8}) {
        system.ansiCodePage = codePage;
        EXPECT_EQ(SymbolText("\xCE\x91"), L"\x0391") << codePage;
    }
}

// Under "Use Unicode UTF-8" the ANSI code page is UTF-8, which takes neither WC_NO_BEST_FIT_CHARS nor
// a default character: the conversion must not ask for them, or it gives nothing.
TEST_F(SymbolTextTest, TheAnsiConversionsWorkWhereTheAnsiCodePageIsUtf8) {
    system.ansiCodePage = CP_UTF8;
    EXPECT_EQ(WideToAnsi(L"M\xFAsica \x0391\xD83D\xDE00"), "M\xC3\xBAsica \xCE\x91\xF0\x9F\x98\x80");
    EXPECT_EQ(AnsiToWide("M\xC3\xBAsica \xCE\x91"), L"M\xFAsica \x0391");
    EXPECT_EQ(AnsiToWide("M\xFAsica"), L"M\xFFFDsica");  // a byte of Windows-1252 is no UTF-8
    system.ansiCodePage = 1252;
    EXPECT_EQ(WideToAnsi(L"M\xFAsica \x0391"), "M\xFAsica ?");
    EXPECT_EQ(AnsiToWide("M\xFAsica \x80"), L"M\xFAsica \x20AC");
}

}  // namespace
}  // namespace tav
