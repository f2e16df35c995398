#include "qscore/layout/bararithmetic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/objecttype.h"
#include "qscore/layout/globallistsearch.h"
#include "qscore/layout/spacingsign.h"
#include "qscore/layout/timesigspacing.h"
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

using TimeSigSign = SpacingSign<TimeSigSpacing>;

// The kind is asked first: it needs no cast, and most global entries are of another kind.
TimeSigSign AsTimeSig(const std::shared_ptr<IPersistable>& entry)
{
    if (!entry || entry->GetObjectType() != ObjectType::TimeSig) return {};
    return AsSpacingSign<TimeSigSpacing>(entry.get());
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

using BarLine = WidthMarkScope::BarLine;

// The walk TickToBar and BarToTick make over the list, made once over the
// gathered signatures. Signatures before tick 0 would break the order the
// searches rely on: such a list is walked as it stands.
const WidthMarkScope::BarWalk* BarWalkOf(const ObjectList& list, Tick crotchet, int defNum, int defDen)
{
    const auto* memo = WidthMarkScope::For(list);
    if (memo == nullptr) return nullptr;
    auto& walk = memo->barWalk;
    if (!walk.built || walk.crotchet != crotchet || walk.defNum != defNum || walk.defDen != defDen) {
        walk = {.built = true,
                .crotchet = crotchet,
                .defNum = defNum,
                .defDen = defDen,
                .ordered = true,
                .firstBarLength = BarLength(crotchet, SignatureAt(list, 0, defNum, defDen)),
                .lines = {}};
        walk.lines.reserve(memo->timeSigs.size());
        BarLine line{0, 0, 0, walk.firstBarLength};
        for (const auto& [key, timeSig] : memo->timeSigs) {
            line.tick = TickOf(timeSig);
            if (line.tick < 0) {
                walk.ordered = false;
                walk.lines.clear();
                break;
            }
            if (line.tick > 0) {
                const std::int64_t step = StepToBarLine(line.tick, line.boundary, line.barLength);
                line.boundary += step;
                line.bars += step / line.barLength;
            } else {
                line.boundary = line.tick;
            }
            line.barLength = BarLength(crotchet, SignatureOf(timeSig));
            walk.lines.push_back(line);
        }
    }
    return walk.ordered ? &walk : nullptr;
}

// The line before the n-th signature: the song's start for the first.
BarLine LineBefore(const WidthMarkScope::BarWalk& walk, std::size_t n)
{
    return n == 0 ? BarLine{0, 0, 0, walk.firstBarLength} : walk.lines[n - 1];
}

// How many signatures the walk takes before it stops, by halving: it takes
// each that starts once the previous one's bar line is passed.
template <class Takes>
std::size_t SignaturesTaken(const WidthMarkScope::BarWalk& walk, Takes&& takes)
{
    std::size_t low = 0;
    std::size_t high = walk.lines.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (takes(LineBefore(walk, middle), walk.lines[middle])) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::int64_t BarOfTick(const WidthMarkScope::BarWalk& walk, std::int64_t t)
{
    const std::size_t n = SignaturesTaken(
        walk, [t](const BarLine& before, const BarLine& line) { return before.boundary < t && line.tick <= t; });
    const BarLine last = LineBefore(walk, n);
    if (n > 0 && last.boundary > t) {
        // The last signature taken takes effect after the tick: the tick counts in the bars before it.
        const BarLine earlier = LineBefore(walk, n - 1);
        return earlier.bars + (t - earlier.boundary) / earlier.barLength;
    }
    return last.bars + (last.boundary < t ? (t - last.boundary) / last.barLength : 0);
}

std::int64_t TickOfBar(const WidthMarkScope::BarWalk& walk, std::int64_t b)
{
    const std::size_t n = SignaturesTaken(walk, [b](const BarLine& before, const BarLine&) { return before.bars < b; });
    const BarLine last = LineBefore(walk, n);
    if (n > 0 && last.bars > b) {
        // The bar lies before the last signature taken: counted back in the bars before it.
        return last.boundary - (last.bars - b) * LineBefore(walk, n - 1).barLength;
    }
    return last.boundary + (last.bars < b ? last.barLength * (b - last.bars) : 0);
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
    if (const auto* walk = BarWalkOf(globalList, crotchet, defNum, defDen)) {
        return static_cast<Bar>(ClampToTick(BarOfTick(*walk, tick)));
    }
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
    if (const auto* walk = BarWalkOf(globalList, crotchet, defNum, defDen)) {
        return static_cast<Tick>(ClampToTick(TickOfBar(*walk, bar)));
    }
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

std::shared_ptr<const TimeSigSpacing> TimeSigAt(const ObjectList& globalList, Tick tick)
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
