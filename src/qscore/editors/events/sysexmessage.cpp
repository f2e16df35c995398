/*
 * Turns system-exclusive bytes into hexadecimal text and back, and appends a checksum to such
 * text. The parser splits at any of the shared separators and takes bytes with or without a
 * prefix.
 */
#include "qscore/editors/events/sysexmessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "common/parsehelpers.h"
#include "qscore/editors/framework/hexdigits.h"
#include "qscore/song/sysexchecksum.h"

namespace qs::dlg {

namespace {

constexpr unsigned kByteLimit = 0xFF;

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Without this return, substr would throw for a text of white space only.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace

std::string SysExMessageText(const SysExBytes& data)
{
    std::string text;
    // Five characters cover "0xf0" and a separator; three bytes need 14 of the 15 reserved.
    text.reserve(data.size() * 5);
    for (const auto byte : data) text += fmt::format("{}0x{:02x}", text.empty() ? "" : ";", byte);
    return text;
}

std::string SysExFileText(const SysExBytes& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    for (const auto byte : bytes) text += fmt::format(" {:02X}", byte);
    return text;
}

std::expected<SysExBytes, std::string> ParseSysExMessage(std::string_view text)
{
    SysExBytes bytes;
    for (const std::string_view token : SplitAny(text, kSysExSeparators)) {
        // "1F0" is refused because its value, 496, exceeds 255.
        const auto byte = HexUpTo(token, kByteLimit);
        if (!byte) return std::unexpected(fmt::format("\"{}\" is not a hexadecimal byte (00 to FF)", token));
        bytes.push_back(static_cast<std::uint8_t>(*byte));
    }
    // Tested after the loop so that the reason can give the full count.
    if (bytes.size() > kMaxSysExBytes)
        return std::unexpected(
            fmt::format("The message has {} bytes; a message holds at most {}", bytes.size(), kMaxSysExBytes));
    return bytes;
}

std::string AppendSysExChecksum(const std::string& text, const std::string& selection, int skip)
{
    const bool selected = !selection.empty();
    const std::string& examined = selected ? selection : text;
    if (examined.empty()) return text;
    // A selection is examined whole. Raising a negative skip to 0 before the cast keeps -1 from
    // becoming a huge unsigned count.
    const unsigned skipped = selected ? 0u : static_cast<unsigned>(std::max(skip, 0));
    const int checksum = ParseSysExHex(examined, kSysExSeparators, skipped);
    // The checksum goes after the whole text even when only a selection was examined: "F0 43" with
    // checksum 5 gives "F0 43 05".
    return fmt::format("{} {:02X}", Trimmed(text), checksum);
}

} // namespace qs::dlg
