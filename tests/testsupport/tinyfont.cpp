/*
 * Writes a font file front to back in one pass: the header, the single table record, the name
 * table, the family text and the edition byte. Offsets and lengths are worked out beforehand, so a
 * change to the fields must change the constants too.
 */
#include "testsupport/tinyfont.h"

#include <cstdint>

namespace qs::test {
namespace {

// High byte first, as sfnt files store numbers: 0x409 gives 04 09.
void Put16(std::string& bytes, std::uint32_t value)
{
    bytes += static_cast<char>((value >> 8) & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
}

void Put32(std::string& bytes, std::uint32_t value)
{
    Put16(bytes, value >> 16);
    Put16(bytes, value & 0xFFFF);
}

} // namespace

std::string TinyFontBytes(const std::string& family, char edition)
{
    constexpr std::uint32_t kHeader = 12;
    constexpr std::uint32_t kTableRecord = 16;
    constexpr std::uint32_t kNameRecords = 6 + 12;
    // Two bytes for each char: a family of 3 letters makes a table of 18 + 6 = 24 bytes, starting
    // at 28.
    const auto textLength = static_cast<std::uint32_t>(family.size() * 2);

    std::string bytes;
    Put32(bytes, 0x00010000); // TrueType outlines
    Put16(bytes, 1);          // one table
    Put16(bytes, 16);
    Put16(bytes, 0);
    Put16(bytes, 0);
    bytes += "name";
    Put32(bytes, 0); // checksum, which no reader here checks
    Put32(bytes, kHeader + kTableRecord);
    Put32(bytes, kNameRecords + textLength);

    Put16(bytes, 0); // format
    Put16(bytes, 1); // one record
    Put16(bytes, kNameRecords);
    Put16(bytes, 3);     // Windows
    Put16(bytes, 1);     // Unicode BMP
    Put16(bytes, 0x409); // English
    Put16(bytes, 1);     // the family
    Put16(bytes, textLength);
    Put16(bytes, 0);
    // The unsigned cast keeps a char above 0x7F from being sign-extended.
    for (const char c : family) Put16(bytes, static_cast<unsigned char>(c));
    bytes += edition;
    return bytes;
}

} // namespace qs::test
