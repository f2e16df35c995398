#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace qs {

// A position or length as bar, beat and tick. With numbering 1 the bar and
// beat are stored counted from 0 and shown counted from 1.
struct BarBeatTick {
    int bar{0};
    int beat{0};
    int tick{0};
    // The text carried a sign: the value is an offset from another position.
    bool relative{false};
    int numbering{1};

    bool IsZero() const { return bar == 0 && beat == 0 && tick == 0; }

    friend bool operator==(const BarBeatTick&, const BarBeatTick&) = default;
};

// Reads "bar:beat:tick" (missing parts are 0) or "<ticks>t". A text with a
// sign anywhere is relative and is taken as written; otherwise, with
// numbering 1 (a position), bar and beat are counted from 1 in the text.
// Throws std::invalid_argument("invalid stoi argument") for a part that is no
// number and std::out_of_range("stoi argument out of range") for one too big.
BarBeatTick ParseBarBeatTick(std::string_view text, int numbering);

// "bar:beat:tick", bar and beat shown from 1 with numbering 1; no sign.
std::string FormatBarBeatTick(const BarBeatTick& value);

} // namespace qs

// "{}" gives the text of FormatBarBeatTick with a leading "+" for a relative value.
template <>
struct fmt::formatter<qs::BarBeatTick> : fmt::formatter<std::string_view> {
    template <class FormatContext>
    auto format(const qs::BarBeatTick& value, FormatContext& ctx) const
    {
        const std::string text = (value.relative ? "+" : "") + qs::FormatBarBeatTick(value);
        return fmt::formatter<std::string_view>::format(text, ctx);
    }
};
