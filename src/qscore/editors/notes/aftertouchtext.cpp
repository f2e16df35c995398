/*
 * Writes an after-touch list as hexadecimal text and tells why a typed list can't be kept. The
 * check goes part by part and stops at the first bad one, testing the form before the range, so
 * that the message fits the mistake.
 */
#include "qscore/editors/notes/aftertouchtext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/parsehelpers.h"
#include "qscore/editors/framework/hexdigits.h"

namespace qs::dlg {
namespace {

constexpr auto kLatestTick = static_cast<std::uint32_t>(std::numeric_limits<Tick>::max());
constexpr std::uint32_t kHighestPressure = 0xFF;

// Hexadecimal digits, "0x" allowed, whatever their value.
bool IsHex(std::string_view text)
{
    // A bare "0x" has nothing left after the prefix and is refused.
    if (HasHexPrefix(text)) text.remove_prefix(2);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return DigitValue(c) < 16; });
}

} // namespace

std::string AfterTouchText(const std::vector<AfterTouch>& entries)
{
    std::string text;
    // The widths are minimums, not limits: tick 74565 is written as "12345", with five digits.
    for (const auto& entry : entries) text += fmt::format("{:04X}:{:02X} ", entry.GetTick(), entry.GetPressure());
    return text;
}

std::optional<std::string> AfterTouchRefusal(std::string_view text)
{
    for (const std::string_view token : SplitAny(text, kAfterTouchSeparators)) {
        // The first colon divides the pair, so in "1:2:3" the pressure is "2:3", which is not
        // hexadecimal.
        const auto colon = token.find(':');
        const auto pair = fmt::format("After Touch \"{}\" is no tick:pressure pair in hexadecimal.", token);
        if (colon == std::string_view::npos) return pair;
        const std::string_view tick = token.substr(0, colon);
        const std::string_view pressure = token.substr(colon + 1);
        // The digits are tested without regard to size, so "80000000:40" gets past here and is
        // refused below with the tick range instead.
        if (!IsHex(tick) || !IsHex(pressure)) return pair;
        if (!HexUpTo(tick, kLatestTick))
            return fmt::format("An after-touch tick must lie from 0 to {:X}.", kLatestTick);
        if (!HexUpTo(pressure, kHighestPressure))
            return fmt::format("An after-touch pressure must lie from 00 to {:02X}.", kHighestPressure);
    }
    return std::nullopt;
}

} // namespace qs::dlg
