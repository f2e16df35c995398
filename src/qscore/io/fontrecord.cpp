/*
 * Carries a font to and from the song file as SharedFont's 16-bit words, written and read in the
 * same order.
 */
#include "qscore/io/fontrecord.h"

#include <array>
#include <cstdint>
#include <span>

#include "qscore/io/bytereader.h"
#include "qscore/io/bytewriter.h"
#include "qscore/markings/sharedfont.h"

namespace qs::io {

void WriteFontRecord(ByteWriter& out, const LogFont& font)
{
    std::array<std::uint16_t, SharedFont::kWordCount> words{};
    SharedFont(font).WriteWords(words);
    for (const auto word : words) out.U16(word);
}

LogFont ReadFontRecord(ByteReader& in)
{
    std::array<std::uint16_t, SharedFont::kWordCount> words{};
    for (auto& word : words) word = in.U16();
    std::span<const std::uint16_t> view(words);
    // The whole record has been read by now, so words that SharedFont refuses cost only the font,
    // which becomes a default LogFont, and not the reader's place.
    const auto font = SharedFont::ReadWords(view);
    return font ? font->GetLogFont() : LogFont{};
}

} // namespace qs::io
