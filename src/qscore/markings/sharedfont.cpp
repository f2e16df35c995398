/*
 * Compares shared font records and turns them into 16-bit words and back. WriteWords and ReadWords
 * must walk the fields in the same order, since only its position tells which field a word belongs
 * to. Numbers keep their low 16 bits when written and are sign-extended when read, so values from
 * -32768 to 32767 survive the round trip.
 */
#include "qscore/markings/sharedfont.h"

#include <cctype>

namespace qs {

namespace {

// Folds case one byte at a time. The casts to unsigned char are needed because std::tolower is
// undefined for negative values other than EOF.
bool SameFaceIgnoringCase(const LogFont& a, const LogFont& b)
{
    const auto left = a.FaceName();
    const auto right = b.FaceName();
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(left[i])) != std::tolower(static_cast<unsigned char>(right[i]))) {
            return false;
        }
    }
    return true;
}

std::uint16_t Low16(std::int32_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }

// Going through a signed 16-bit type makes the top bit the sign: a height of -12 is written as
// 0xFFF4 and comes back as -12, not 65524.
std::int32_t SignExtend(std::uint16_t word) { return static_cast<std::int16_t>(word); }

} // namespace

SharedFont::SharedFont(const LogFont& font) : m_data(std::make_shared<const LogFont>(font)) {}

bool SharedFont::IsEquivalent(const SharedFont& other) const
{
    // Two holders without a record also count as equivalent here, so the next test is left with
    // the case where just one has none.
    if (m_data == other.m_data) return true;
    if (!m_data || !other.m_data) return false;
    auto left = *m_data;
    auto right = *other.m_data;
    if (!SameFaceIgnoringCase(left, right)) return false;
    // The names are known to match apart from case, so they are blanked in the local copies and
    // the comparison below decides on the other fields. The shared records stay untouched.
    left.faceName.fill(0);
    right.faceName.fill(0);
    return left == right;
}

// Five numbers, eight style bytes and the face name fill the record exactly.
static_assert(5 + 8 + LogFont::kFaceSize == SharedFont::kWordCount);

std::size_t SharedFont::WriteWords(std::span<std::uint16_t, kWordCount> words) const
{
    // The caller's words are left as they were when there is no record.
    if (!m_data) return 0;
    const auto& f = *m_data;
    auto word = words.begin();
    for (const std::int32_t value : {f.height, f.width, f.escapement, f.orientation, f.weight}) *word++ = Low16(value);
    for (const std::uint8_t value : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                                     f.quality, f.pitchAndFamily}) {
        *word++ = value;
    }
    // Face-name bytes are signed characters in the format.
    for (const char c : f.faceName)
        *word++ = static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<signed char>(c)));
    return kWordCount;
}

std::expected<SharedFont, Error> SharedFont::ReadWords(std::span<const std::uint16_t>& words)
{
    // Tested before any word is read, so on failure the caller's span has not moved.
    if (words.size() < kWordCount) return ErrorResult("font record is cut short");
    LogFont f;
    std::size_t i = 0;
    for (std::int32_t* field : {&f.height, &f.width, &f.escapement, &f.orientation, &f.weight})
        *field = SignExtend(words[i++]);
    for (std::uint8_t* field : {&f.italic, &f.underline, &f.strikeOut, &f.charSet, &f.outPrecision, &f.clipPrecision,
                                &f.quality, &f.pitchAndFamily}) {
        *field = static_cast<std::uint8_t>(words[i++] & 0xFF);
    }
    // All 32 bytes are kept, those after the terminator too, so that a song
    // opened and saved writes back the bytes it was read from.
    for (auto& c : f.faceName) c = static_cast<char>(words[i++] & 0xFF);
    // This is the caller's own span: of 50 words, the 5 after the record remain for the next read.
    words = words.subspan(kWordCount);
    return SharedFont(f);
}

} // namespace qs
