/*
 * Tuplet arithmetic without stored state: counting steps, suggesting a number, scaling an offset
 * and building a function that gives each note's shift in ticks. That function captures plain
 * numbers by value, so it can outlive the entries it was worked out from.
 */
#include "qscore/markings/tupletcalculator.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "common/rounding.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/selectionqueries.h"

namespace qs {

namespace {

using Entries = std::vector<std::shared_ptr<const ISelectable>>;

// Stands in wherever no shift can be worked out, so the caller always gets a function it can call.
TupletCalculator::Adjustment NoMove()
{
    return [](const std::shared_ptr<const MusicObjectImpl>&) { return Tick{0}; };
}

std::vector<const MusicObjectImpl*> ScoreObjects(const Entries& entries)
{
    std::vector<const MusicObjectImpl*> objects;
    for (const auto& entry : entries) {
        // Entries of other kinds are dropped. The raw pointers are valid only while the entries
        // keep their objects alive.
        if (const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get())) objects.push_back(object);
    }
    return objects;
}

// The part of its written length by which a note plays shorter or longer;
// empty for a note without length, whose ratio means nothing.
std::optional<double> OffsetRatio(const MusicObjectImpl& object)
{
    if (object.GetDuration() == 0) return std::nullopt;
    // An offset of -160 on a length of 480 gives one third.
    return std::fabs(static_cast<double>(object.GetPlayDurationTickOffset()) / object.GetDuration());
}

bool AllShareRatio(const std::vector<const MusicObjectImpl*>& objects, double ratio)
{
    for (const auto* object : objects) {
        const auto own = OffsetRatio(*object);
        if (!own || *own != ratio) return false;
    }
    return true;
}

} // namespace

int TupletCalculator::CountSteps(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last,
                                 int step)
{
    const auto* from = dynamic_cast<const MusicObjectImpl*>(first.get());
    const auto* to = dynamic_cast<const MusicObjectImpl*>(last.get());
    if (!from || !to || step == 0) return 0;
    // Both ends count: ticks 0 and 960 with step 480 give 3. A remainder is dropped by the integer
    // division.
    return (to->GetTick() - from->GetTick()) / step + 1;
}

int TupletCalculator::SuggestNumber(int count, const std::shared_ptr<ITieable>& object, int base)
{
    const auto* note = dynamic_cast<const MusicObjectImpl*>(object.get());
    if (!note) return count - 1;
    if (base == 0) return 0;
    // With offset -160, base 480 and count 3 this is 320 * 3 / 480 = 2. A note with no offset
    // gives back the count itself, which is then replaced by one less.
    const int suggested =
        RoundHalfAwayFromZero(static_cast<double>(note->GetPlayDurationTickOffset() + base) * count / base);
    return suggested == count ? count - 1 : suggested;
}

int TupletCalculator::ScaleOffset(int a, int b, int c)
{
    if (a == 0 || b == 0 || c == 0) return 0;
    // For a 3, b 2 and c 480 the result is -160. The difference is widened first so that a product
    // too big for int survives until the division.
    return static_cast<int>((static_cast<std::int64_t>(b) - a) * c / a);
}

// Notes that all play the same share shorter are stretched back by that
// share; any other group is spread so that it fills the sum of its lengths
// from the first note on, which stays where it is.
TupletCalculator::Adjustment TupletCalculator::MakeAdjustmentFn(const Entries& entries)
{
    if (entries.size() < 2) return NoMove();
    const auto objects = ScoreObjects(entries);
    SelectionQueries::Objects selectable;
    for (const auto& entry : entries) selectable.push_back(std::const_pointer_cast<ISelectable>(entry));
    // The pair is unpacked with the last object first; swapping the names would turn the span
    // round.
    const auto [last, first] = SelectionQueries::ObjectRange(selectable);
    if (!first || !last) return NoMove();
    const Tick start = first->GetTick();

    const auto ratio = OffsetRatio(*first);
    // A ratio of 1 is kept out because the stretch below would divide by zero.
    if (first->GetPlayDurationTickOffset() != 0 && ratio && *ratio != 1.0 && AllShareRatio(objects, *ratio)) {
        // A ratio of one third gives 0.5, so a note 320 after the start moves on by 160 to 480.
        const double stretch = *ratio / (1.0 - *ratio);
        return [start, stretch](const std::shared_ptr<const MusicObjectImpl>& note) {
            return note ? Tick{RoundHalfAwayFromZero((note->GetTick() - start) * stretch)} : Tick{0};
        };
    }

    const Tick spanned = last->GetTick() - start;
    // Objects on a single tick have no distance to scale, and the division below would be by zero.
    if (spanned == 0) return NoMove();
    long long total = 0;
    for (const auto* object : objects) total += object->GetDuration();
    // The last length is left out because the span ends where the last object starts. Three notes
    // of 480 at ticks 0, 240 and 480 give 960 / 480 = 2, so the middle one moves from 240 to 480.
    const double scale = static_cast<double>(total - last->GetDuration()) / spanned;
    return [start, scale](const std::shared_ptr<const MusicObjectImpl>& note) {
        if (!note) return Tick{0};
        return Tick{start + RoundHalfAwayFromZero((note->GetTick() - start) * scale) - note->GetTick()};
    };
}

} // namespace qs
