/*
 * Reads a typed MIDI data byte, choosing the number base from the display mode and the prefix, and
 * refuses what does not fit in 7 bits.
 */
#include "qscore/editors/events/mididatabyte.h"

#include <fmt/format.h>

#include <optional>

#include "common/parsehelpers.h"
#include "qscore/editors/framework/hexdigits.h"
#include "qscore/editors/framework/numbertext.h"

namespace qs::dlg {
namespace {

constexpr unsigned kHighestDataByte = 0x7F;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // The 1 makes the end inclusive: " 64 " has its ends at 1 and 2, so the length is 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace

std::expected<std::uint8_t, std::string> ConvertMidiDataByte(std::string_view text, bool hex,
                                                             std::string_view fieldName)
{
    std::string_view digits = Trimmed(text);
    int base = hex ? 16 : 10;
    // A prefix wins over decimal display: "0x40" is 64 and "010" is 8. A lone "0" stays decimal,
    // since stripping it would leave no digits.
    if (HasHexPrefix(digits)) {
        base = 16;
        digits.remove_prefix(2);
    } else if (!hex && digits.size() > 1 && digits.front() == '0') {
        base = 8;
        digits.remove_prefix(1);
    }
    if (const auto value = DigitsUpTo(digits, base, kHighestDataByte)) return static_cast<std::uint8_t>(*value);
    return std::unexpected(fmt::format("{} must be a number from {} to {}", fieldName, MidiByteText(0, hex),
                                       MidiByteText(kHighestDataByte, hex)));
}

} // namespace qs::dlg
