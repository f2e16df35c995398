/*
 * Reads the family name out of raw font bytes. FontFamilyName finds where the font starts, checks
 * its version and has FindTable locate the name table, then walks the name records and keeps the
 * text of the best-ranked platform, decoded by NameText. Numbers are read through FontBytes, which
 * gives nothing when one would run past the end, so cut-off input leads to an empty name or a
 * skipped record.
 */
#include "platform/fontfamilyname.h"

#include <optional>

#include "common/utf8append.h"

namespace platform {
namespace {

constexpr std::uint16_t kFamilyNameId = 1;
constexpr std::uint16_t kUnicodePlatform = 0;
constexpr std::uint16_t kMacintoshPlatform = 1;
constexpr std::uint16_t kWindowsPlatform = 3;

// Big-endian numbers read only inside the bytes.
class FontBytes {
public:
    explicit FontBytes(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::optional<std::uint32_t> U16(std::size_t at) const { return Number(at, 2); }
    [[nodiscard]] std::optional<std::uint32_t> U32(std::size_t at) const { return Number(at, 4); }
    [[nodiscard]] bool Holds(std::size_t at, std::size_t length) const
    {
        // Comparing with what is left after `at`, instead of adding the two, keeps a huge length
        // from wrapping round: of 10 bytes, 4 from offset 8 fail because only 2 remain.
        return at <= m_bytes.size() && length <= m_bytes.size() - at;
    }
    // The caller must have asked Holds about the same range first; subspan requires it to fit.
    [[nodiscard]] std::span<const std::uint8_t> Part(std::size_t at, std::size_t length) const
    {
        return m_bytes.subspan(at, length);
    }

private:
    [[nodiscard]] std::optional<std::uint32_t> Number(std::size_t at, std::size_t width) const
    {
        if (!Holds(at, width)) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = (value << 8) | m_bytes[at + i];
        return value;
    }

    std::span<const std::uint8_t> m_bytes;
};

// A name record's text: UTF-16 (surrogates kept out) for the Unicode and
// Windows platforms, single bytes for the Macintosh one.
std::string NameText(std::span<const std::uint8_t> bytes, std::uint32_t platformId)
{
    std::string text;
    if (platformId == kMacintoshPlatform) {
        for (const auto byte : bytes) qs::AppendUtf8(text, byte);
        return text;
    }
    // An odd byte at the end forms no unit and is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t unit = (static_cast<std::uint32_t>(bytes[i]) << 8) | bytes[i + 1];
        if (unit < 0xD800 || unit > 0xDFFF) qs::AppendUtf8(text, unit);
    }
    return text;
}

// Where the table of the tag starts and how long it is.
std::optional<std::pair<std::size_t, std::size_t>> FindTable(const FontBytes& font, std::size_t start,
                                                             std::uint32_t tag)
{
    const auto count = font.U16(start + 4);
    if (!count) return std::nullopt;
    for (std::size_t i = 0; i < *count; ++i) {
        // The directory follows a 12-byte header with 16 bytes per table, so entry 2 of a font
        // starting at 0 lies at 44.
        const std::size_t record = start + 12 + i * 16;
        if (font.U32(record) != tag) continue;
        // Table offsets count from the start of the whole file even inside a collection, so
        // `start` is not added.
        const auto offset = font.U32(record + 8);
        const auto length = font.U32(record + 12);
        if (!offset || !length || !font.Holds(*offset, *length)) return std::nullopt;
        return std::pair<std::size_t, std::size_t>{*offset, *length};
    }
    return std::nullopt;
}

constexpr std::uint32_t Tag(const char (&name)[5])
{
    return (static_cast<std::uint32_t>(name[0]) << 24) | (static_cast<std::uint32_t>(name[1]) << 16) |
           (static_cast<std::uint32_t>(name[2]) << 8) | static_cast<std::uint32_t>(name[3]);
}

} // namespace

std::string FontFamilyName(std::span<const std::uint8_t> bytes)
{
    const FontBytes font(bytes);
    std::size_t start = 0;
    // A collection begins with its own header, where the offset of the first font stands at byte
    // 12.
    if (font.U32(0) == Tag("ttcf")) {
        const auto first = font.U32(12);
        if (!first) return {};
        start = *first;
    }
    const auto version = font.U32(start);
    if (version != 0x00010000U && version != Tag("OTTO") && version != Tag("true")) return {};
    const auto table = FindTable(font, start, Tag("name"));
    if (!table) return {};
    const auto [at, length] = *table;
    const FontBytes name(font.Part(at, length));
    const auto count = name.U16(2);
    const auto strings = name.U16(4);
    if (!count || !strings) return {};
    std::string best;
    int bestRank = 0;
    for (std::size_t i = 0; i < *count; ++i) {
        // Records of 12 bytes follow the table's 6-byte header.
        const std::size_t record = 6 + i * 12;
        const auto platformId = name.U16(record);
        const auto nameId = name.U16(record + 6);
        const auto textLength = name.U16(record + 8);
        const auto textOffset = name.U16(record + 10);
        if (!platformId || !nameId || !textLength || !textOffset || *nameId != kFamilyNameId) continue;
        const int rank = *platformId == kWindowsPlatform     ? 3
                         : *platformId == kUnicodePlatform   ? 2
                         : *platformId == kMacintoshPlatform ? 1
                                                             : 0;
        const std::size_t textAt = std::size_t{*strings} + *textOffset;
        // Only a strictly better rank replaces the name, so the first usable record of a platform
        // wins and an unknown platform, rank 0, is never taken. A text reaching outside the table
        // leaves the earlier choice standing.
        if (rank <= bestRank || !name.Holds(textAt, *textLength)) continue;
        best = NameText(name.Part(textAt, *textLength), *platformId);
        bestRank = rank;
    }
    return best;
}

} // namespace platform
