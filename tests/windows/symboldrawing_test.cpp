/*
 * Checks symbol drawing against a recording device context, so font choice, text and position are
 * read back from the logged calls instead of from pixels. The symbol table supplies the expected
 * character, and the context's current font is compared after the calls to show that measuring and
 * drawing leave it unchanged.
 */
#include <gtest/gtest.h>

#include "qscleancore/fontsymbolmap.h"
#include "qswindows/symboldrawing.h"
#include "qswindows/symboltext.h"
#include "testsupport/logfontof.h"
#include "testsupport/recordingdc.h"

namespace qs::win {
namespace {

using qs::SymbolIndex;
using qs::test::RecordingDc;

TEST(DrawSymbol, DrawsTheSignsCharacterInItsFontAndKeepsTheFontInUse)
{
    const qs::SymbolEntry second = qs::FontSymbolMap::Lookup(SymbolIndex::ORN25);
    const qs::SymbolEntry main = qs::FontSymbolMap::Lookup(SymbolIndex::ORN15);
    // The two cases differ only if one entry names a font and the other leaves it empty, so a
    // table change stops the test here.
    ASSERT_FALSE(second.fontName.empty());
    ASSERT_TRUE(main.fontName.empty());

    RecordingDc dc;
    dc.SelectFont(test::LogFontOf("Main", -529));
    DrawSymbol(dc, SymbolIndex::ORN25, {10, 20}, test::LogFontOf("Second", -529));
    DrawSymbol(dc, SymbolIndex::ORN15, {30, 40}, test::LogFontOf("Second", -529));
    DrawSymbol(dc, static_cast<SymbolIndex>(-12345), {50, 60}, test::LogFontOf("Second", -529));

    // Three draws give two outputs because the index -12345 draws nothing.
    const auto texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].state.font.FaceName(), "Second");
    EXPECT_EQ(texts[0].text, SymbolText(second.index));
    EXPECT_EQ(texts[0].points[0], geom::Point<int>(10, 20));
    EXPECT_EQ(texts[1].state.font.FaceName(), "Main");
    EXPECT_EQ(dc.GetFont().FaceName(), "Main");
}

TEST(SymbolText, IsTheLowByteInThePrivateBlock)
{
    // 0x148 keeps only 0x48, giving U+F048, which is EF 81 88 in UTF-8.
    EXPECT_EQ(SymbolText(0x148), "\xEF\x81\x88");
    EXPECT_EQ(SymbolText(0xFF), "\xEF\x83\xBF");
}

TEST(GetSymbolOffset, IsThePercentOfTheMeasuredSizeRoundedAwayFromZero)
{
    RecordingDc dc;
    // Width 51 in the main font: -50 % is -25.5, which rounds to -26.
    EXPECT_EQ(GetSymbolOffset(dc, test::LogFontOf("Main", -103), SymbolIndex::ORN15, qs::OutputDeviceType::Screen),
              geom::Size<int>(-26, 0));
    // No font was selected beforehand, so the restored one equals a default LogFont.
    EXPECT_EQ(dc.GetFont(), qs::LogFont{});
    EXPECT_EQ(GetSymbolOffset(dc, test::LogFontOf("Main", -103), static_cast<SymbolIndex>(-12345),
                              qs::OutputDeviceType::Screen),
              geom::Size<int>(0, 0));
}

} // namespace
} // namespace qs::win
