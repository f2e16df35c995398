/*
 * Converts between text and bar, beat and tick values. Parsing tries the bare ticks form first,
 * then splits the text at its colons, and moves bar and beat to counting from 0 only when the text
 * has no sign. Formatting goes by the numbering stored in the value.
 */
#include "common/barbeattick.h"

#include <cstdint>

#include "common/parsehelpers.h"

namespace qs {

namespace {

bool IsTicksForm(std::string_view text)
{
    // The text must not be empty here; ParseBarBeatTick returns before the call when it is.
    const char last = text.back();
    // The first non-digit must be the last character, so "120t" passes and "1:20t" does not.
    return (last == 't' || last == 'T') && text.find_first_not_of("0123456789") == text.size() - 1;
}

int PartValue(std::string_view part) { return part.empty() ? 0 : StoiChecked(part); }

// A position is written counted from 1 and stored counted from 0; nothing before the start.
int StoredFromShown(int shown, int numbering)
{
    // With numbering 1, a shown 3 is stored as 2, while a shown 0 would become -1 and is held at
    // 0.
    const int stored = numbering == 1 ? shown - 1 : shown;
    return stored < 0 ? 0 : stored;
}

} // namespace

BarBeatTick ParseBarBeatTick(std::string_view text, int numbering)
{
    if (text.empty()) return {};
    const bool relative = text.find_first_of("+-") != std::string_view::npos;
    if (!relative && IsTicksForm(text)) {
        return {0, 0, StoiChecked(text.substr(0, text.size() - 1)), false, numbering};
    }

    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    // Start may equal the size, so "2:" reads an empty second part as 0. The loop ends after three
    // parts, and text behind a third colon is ignored.
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        std::size_t stop = text.find(':', start);
        if (stop == std::string_view::npos) stop = text.size();
        parts[i] = PartValue(text.substr(start, stop - start));
        start = stop + 1;
    }
    BarBeatTick result{parts[0], parts[1], parts[2], relative, 1};
    if (!relative) {
        result.bar = StoredFromShown(result.bar, numbering);
        result.beat = StoredFromShown(result.beat, numbering);
        if (result.tick < 0) result.tick = 0;
    }
    return result;
}

std::string FormatBarBeatTick(const BarBeatTick& value)
{
    // Widened so that the largest stored bar still shows one more.
    const std::int64_t shift = value.numbering == 1 ? 1 : 0;
    return fmt::format("{}:{}:{}", value.bar + shift, value.beat + shift, value.tick);
}

} // namespace qs
