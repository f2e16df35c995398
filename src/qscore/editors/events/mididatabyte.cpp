#include "qscore/editors/events/mididatabyte.h"

#include <fmt/format.h>

#include <optional>

#include "common/parsehelpers.h"
#include "qscore/editors/events/hexprefix.h"
#include "qscore/editors/framework/numbertext.h"

namespace qs::dlg {
namespace {

constexpr unsigned kHighestDataByte = 0x7F;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The value of the whole text in the base, or nothing when any character is
// no digit of it or the value leaves the data byte range.
std::optional<unsigned> WholeDataByte(std::string_view text, int base)
{
    if (text.empty()) return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit >= base) return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > kHighestDataByte) return std::nullopt;
    }
    return value;
}

} // namespace

std::expected<std::uint8_t, std::string> ConvertMidiDataByte(std::string_view text, bool hex,
                                                             std::string_view fieldName)
{
    std::string_view digits = Trimmed(text);
    int base = hex ? 16 : 10;
    if (HasHexPrefix(digits)) {
        base = 16;
        digits.remove_prefix(2);
    } else if (!hex && digits.size() > 1 && digits.front() == '0') {
        base = 8;
        digits.remove_prefix(1);
    }
    if (const auto value = WholeDataByte(digits, base)) return static_cast<std::uint8_t>(*value);
    return std::unexpected(fmt::format("{} must be a number from {} to {}", fieldName, MidiByteText(0, hex),
                                       MidiByteText(kHighestDataByte, hex)));
}

} // namespace qs::dlg
