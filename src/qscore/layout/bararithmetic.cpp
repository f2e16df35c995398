#include "qscore/layout/bararithmetic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/objecttype.h"
#include "qscore/layout/globallistsearch.h"
#include "qscore/layout/itimesigspacing.h"
#include "qscore/layout/spacingsign.h"
#include "qscore/layout/widthmarkscope.h"

namespace qs {

namespace {

constexpr int kFallbackSignatureValue = 4;

struct Signature {
    int numerator;
    int denominator;
};

std::int64_t ClampToTick(std::int64_t value)
{
    return std::clamp<std::int64_t>(value, std::numeric_limits<Tick>::min(), std::numeric_limits<Tick>::max());
}

int UsableValue(int value) { return value > 0 ? value : kFallbackSignatureValue; }

// A stored denominator larger than four crotchets, or a crotchet of 0, would
// give an empty beat; one tick is the least a beat can be.
std::int64_t BeatLength(Tick crotchet, int denominator)
{
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(crotchet) * 4 / UsableValue(denominator));
}

std::int64_t BarLength(Tick crotchet, Signature signature)
{
    return std::clamp<std::int64_t>(BeatLength(crotchet, signature.denominator) * UsableValue(signature.numerator), 1,
                                    std::numeric_limits<Tick>::max());
}

using TimeSigSign = SpacingSign<ITimeSigSpacing>;

// The kind is asked first: it needs no cast, and most global entries are of another kind.
TimeSigSign AsTimeSig(const std::shared_ptr<IPersistable>& entry)
{
    if (!entry || entry->GetObjectType() != ObjectType::TimeSig) return {};
    return AsSpacingSign<ITimeSigSpacing>(entry.get());
}

Tick TickOf(const TimeSigSign& timeSig) { return timeSig.object->GetTick(); }

TimeSigSign TimeSigInForce(const ObjectList& list, Tick tick)
{
    if (const auto* memo = WidthMarkScope::For(list)) {
        return LastGatheredAtOrBefore(memo->timeSigs, tick, [](const TimeSigSign&) { return true; });
    }
    for (auto it = std::make_reverse_iterator(EndOfTick(list, tick)); it != list.rend(); ++it) {
        const TimeSigSign timeSig = AsTimeSig(it->second);
        if (timeSig && TickOf(timeSig) <= tick) {
            return timeSig;
        }
    }
    return {};
}

Signature SignatureOf(const TimeSigSign& timeSig)
{
    return {timeSig.spacing->GetNumerator(), timeSig.spacing->GetDenominator()};
}

Signature SignatureAt(const ObjectList& list, Tick tick, int defNum, int defDen)
{
    const TimeSigSign timeSig = TimeSigInForce(list, tick);
    return timeSig ? SignatureOf(timeSig) : Signature{defNum, defDen};
}

// Ticks from boundary to the first bar line at or after s. A signature whose
// tick lies before the bar line where the previous change took effect takes
// effect at that same bar line: bar lines never move backwards, so bar numbers
// never fall as ticks grow.
std::int64_t StepToBarLine(std::int64_t s, std::int64_t boundary, std::int64_t barLen)
{
    return std::max<std::int64_t>(0, barLen * ((s - boundary + barLen - 1) / barLen));
}

// Calls visit with each time signature in list order until it returns false.
template <class Visit>
void ForEachTimeSig(const ObjectList& list, Visit&& visit)
{
    if (const auto* memo = WidthMarkScope::For(list)) {
        for (const auto& [key, timeSig] : memo->timeSigs) {
            if (!visit(timeSig)) return;
        }
        return;
    }
    for (const auto& [key, entry] : list) {
        const TimeSigSign timeSig = AsTimeSig(entry);
        if (timeSig && !visit(timeSig)) {
            return;
        }
    }
}

} // namespace

Tick TicksPerBarAt(const ObjectList& globalList, Tick tick, Tick crotchet, int defNum, int defDen)
{
    return static_cast<Tick>(BarLength(crotchet, SignatureAt(globalList, tick, defNum, defDen)));
}

Tick TicksPerBeatAt(const ObjectList& globalList, Tick tick, Tick crotchet, int defDen)
{
    const Signature signature = SignatureAt(globalList, tick, kFallbackSignatureValue, defDen);
    return static_cast<Tick>(
        std::min<std::int64_t>(BeatLength(crotchet, signature.denominator), std::numeric_limits<Tick>::max()));
}

Bar TickToBar(const ObjectList& globalList, Tick tick, Tick crotchet, int defNum, int defDen)
{
    const std::int64_t t = tick;
    std::int64_t result = 0;
    std::int64_t boundary = 0;
    std::int64_t last = 0;
    std::int64_t barLen = TicksPerBarAt(globalList, 0, crotchet, defNum, defDen);
    ForEachTimeSig(globalList, [&](const TimeSigSign& timeSig) {
        const std::int64_t s = TickOf(timeSig);
        // A signature after the tick cannot change the count, and stopping
        // there keeps the walk to the part of the list before the tick.
        if (last >= t || s > t) {
            return false;
        }
        if (s > 0) {
            const std::int64_t step = StepToBarLine(s, boundary, barLen);
            last = boundary + step;
            result += (last <= t ? step : t - boundary) / barLen;
        } else {
            last = s;
        }
        boundary = last;
        barLen = BarLength(crotchet, SignatureOf(timeSig));
        return true;
    });
    if (last < t) {
        result += (t - last) / barLen;
    }
    return static_cast<Bar>(ClampToTick(result));
}

Tick BarToTick(const ObjectList& globalList, Bar bar, Tick crotchet, int defNum, int defDen)
{
    const std::int64_t b = bar;
    std::int64_t result = 0;
    std::int64_t bars = 0;
    std::int64_t boundary = 0;
    std::int64_t barLen = TicksPerBarAt(globalList, 0, crotchet, defNum, defDen);
    ForEachTimeSig(globalList, [&](const TimeSigSign& timeSig) {
        if (bars >= b) {
            return false;
        }
        const std::int64_t s = TickOf(timeSig);
        result = s;
        if (s > 0) {
            const std::int64_t step = StepToBarLine(s, boundary, barLen);
            result = boundary + step;
            bars += step / barLen;
            if (bars > b) {
                result -= (bars - b) * barLen;
            }
        }
        boundary = result;
        barLen = BarLength(crotchet, SignatureOf(timeSig));
        return true;
    });
    if (bars < b) {
        result += barLen * (b - bars);
    }
    return static_cast<Tick>(ClampToTick(result));
}

BarBeatTick TickToBarBeatTick(const ObjectList& globalList, Tick tick, Tick crotchet, int defNum, int defDen)
{
    const Bar bar = TickToBar(globalList, tick, crotchet, defNum, defDen);
    const std::int64_t start = BarToTick(globalList, bar, crotchet, defNum, defDen);
    const std::int64_t beat = TicksPerBeatAt(globalList, tick, crotchet, defDen);
    const std::int64_t within = tick - start;
    return BarBeatTick{bar, static_cast<int>(within / beat), static_cast<int>(within % beat), false, 1};
}

Tick BarBeatTickToTick(const ObjectList& globalList, const BarBeatTick& value, Tick crotchet, int defNum, int defDen)
{
    const std::int64_t start = BarToTick(globalList, value.bar, crotchet, defNum, defDen);
    const std::int64_t beat = TicksPerBeatAt(globalList, static_cast<Tick>(start), crotchet, defDen);
    return static_cast<Tick>(ClampToTick(value.beat * beat + value.tick + start));
}

std::shared_ptr<const ITimeSigSpacing> TimeSigAt(const ObjectList& globalList, Tick tick)
{
    for (auto it = std::make_reverse_iterator(EndOfTick(globalList, tick)); it != globalList.rend(); ++it) {
        if (it->second && it->second->GetObjectType() == ObjectType::TimeSig) {
            const TimeSigSign timeSig = AsTimeSig(it->second);
            if (timeSig && TickOf(timeSig) <= tick) {
                return {it->second, timeSig.spacing};
            }
        }
    }
    return nullptr;
}

TimeSigSpace NextTimeSigAfter(const ObjectList& globalList, Tick tick, int unit)
{
    constexpr int kWideFrom = 10;
    for (auto it = StartOfTick(globalList, tick); it != globalList.end(); ++it) {
        const TimeSigSign timeSig = AsTimeSig(it->second);
        if (!timeSig || TickOf(timeSig) <= tick) {
            continue;
        }
        const auto [numerator, denominator] = SignatureOf(timeSig);
        const int width = unit * (std::max(numerator, denominator) >= kWideFrom ? 4 : 2);
        return TimeSigSpace{
            TickOf(timeSig), width, numerator, denominator, numerator % 3 == 0 && denominator == 8, true};
    }
    return {};
}

} // namespace qs
