/*
 * Converts between song ticks and the whole-number positions of a scroll bar and a marker strip.
 * RangeFor picks the scale that TickAt and PositionOf must then share, while MarkerX and
 * MarkerTick work by fractions of the strip's inner width.
 */
#include "qscore/play/playbararithmetic.h"

#include <algorithm>
#include <cmath>

namespace qs::playbar {

Range RangeFor(Tick length)
{
    Range range;
    const long long ticks = std::max<Tick>(0, length);
    // The added 1 keeps the maximum below kMaxUnits: 31999 ticks give scale 1 and maximum 31999,
    // 32000 give scale 2 and maximum 16000.
    range.scale = static_cast<int>(ticks / kMaxUnits + 1);
    range.maximum = static_cast<int>(ticks / range.scale);
    range.lineStep = std::max(1, range.maximum / 200);
    range.pageStep = range.lineStep * 10;
    return range;
}

Tick TickAt(const Range& range, int position, Tick length)
{
    const long long scale = std::max(1, range.scale);
    const long long tick = std::clamp<long long>(position, 0, range.maximum) * scale;
    return static_cast<Tick>(std::min<long long>(tick, std::max<Tick>(0, length)));
}

int PositionOf(const Range& range, Tick tick) { return std::clamp(tick / std::max(1, range.scale), 0, range.maximum); }

int MarkerX(std::optional<Tick> tick, Tick length, int width, int margin)
{
    const int track = width - 2 * margin;
    if (!tick || length < 1 || track <= 0) return margin;
    const double fraction = std::clamp(static_cast<double>(*tick) / length, 0.0, 1.0);
    // The cast drops the fraction, where MarkerTick rounds.
    return static_cast<int>(fraction * track) + margin;
}

Tick MarkerTick(int x, Tick length, int width, int margin)
{
    const int track = width - 2 * margin;
    if (length < 1 || track <= 0) return 0;
    const double fraction = std::clamp(static_cast<double>(x - margin) / track, 0.0, 1.0);
    return static_cast<Tick>(std::round(fraction * length));
}

} // namespace qs::playbar
