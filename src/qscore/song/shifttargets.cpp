#include "qscore/song/shifttargets.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "qscore/base/listkey.h"
#include "qscore/objects/beatstruct.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/songbars.h"

namespace qs {

namespace {

// How far the block moves: by bars and beats of the metre the gap is counted
// in. Going forwards that is the metre in force where the block starts once
// its own signatures have left (the one before the start, when a time
// signature of the block stands there); going back, the bars it passes over
// as they stand before the move.
std::int64_t BlockShift(const SongBars& bars, const std::vector<std::shared_ptr<MusicObjectImpl>>& block,
                        const BarBeatTick& move)
{
    const auto first = std::ranges::min(block, {}, [](const auto& object) { return object->GetTick(); });
    const Tick start = first->GetTick();
    const std::int64_t ticks = move.tick;
    const bool forwards = move.bar > 0 || (move.bar == 0 && move.beat > 0);
    if (!forwards)
        return std::int64_t{first->ShiftedTick(bars, {move.bar, 0})} - start +
               std::int64_t{move.beat} * bars.TicksPerBeatAt(start) + ticks;
    const bool signatureAtStart = std::ranges::any_of(block, [start](const auto& object) {
        return object->GetObjectType() == ObjectType::TimeSig && object->GetTick() == start;
    });
    const Tick bar = signatureAtStart ? bars.TicksPerBarBefore(start) : bars.TicksPerBarAt(start);
    const Tick beat = signatureAtStart ? bars.TicksPerBeatBefore(start) : bars.TicksPerBeatAt(start);
    return std::int64_t{move.bar} * bar + std::int64_t{move.beat} * beat + ticks;
}

bool CarriesTimeSignature(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects)
{
    return std::ranges::any_of(objects,
                               [](const auto& object) { return object->GetObjectType() == ObjectType::TimeSig; });
}

bool GoesBack(const BarBeatTick& move)
{
    return move.bar < 0 || (move.bar == 0 && (move.beat < 0 || (move.beat == 0 && move.tick < 0)));
}

} // namespace

std::vector<Tick> ShiftTargets(const SongBars& bars, const std::vector<std::shared_ptr<MusicObjectImpl>>& moving,
                               const BarBeatTick& move)
{
    std::vector<Tick> targets;
    if (moving.empty()) return targets;
    targets.reserve(moving.size());
    if (CarriesTimeSignature(moving)) {
        const std::int64_t by = BlockShift(bars, moving, move);
        for (const auto& object : moving) targets.push_back(KeyableTick(object->GetTick() + by));
        return targets;
    }
    for (const auto& object : moving) {
        const std::int64_t ticks =
            std::int64_t{move.beat} * bars.TicksPerBeatAt(object->GetTick()) + std::int64_t{move.tick};
        // A move past the last tick a song holds stops there all the same.
        targets.push_back(object->ShiftedTick(bars, BeatStruct{move.bar, KeyableTick(ticks)}));
    }
    return targets;
}

std::optional<std::string> WhyShiftRefused(const SongBars& bars,
                                           const std::vector<std::shared_ptr<MusicObjectImpl>>& moving,
                                           const BarBeatTick& move)
{
    if (moving.empty()) return std::nullopt;
    const bool carriesMetre = CarriesTimeSignature(moving);
    if (!move.relative) {
        // Every object goes to the one place: a signature that leaves its
        // own re-bars the music before the place, which then lies inside a bar.
        const Tick to = bars.ToTick(move);
        const bool movesMetre = std::ranges::any_of(moving, [to](const auto& object) {
            return object->GetObjectType() == ObjectType::TimeSig && object->GetTick() != to;
        });
        if (movesMetre)
            return "The selection holds a time signature, which stands at the start of a bar: it moves by whole "
                   "bars only. Give a change of bars (\"+1:0:0\").";
        return std::nullopt;
    }
    if (carriesMetre && (move.beat != 0 || move.tick != 0))
        return "The selection holds a time signature, which stands at the start of a bar: it moves by whole bars "
               "only, with no beats or ticks.";
    if (move.bar == 0 && move.beat == 0 && move.tick == 0) return std::nullopt;
    const auto targets = ShiftTargets(bars, moving, move);
    for (std::size_t i = 0; i < moving.size(); ++i) {
        if (targets[i] != moving[i]->GetTick()) return std::nullopt;
    }
    if (GoesBack(move))
        return fmt::format(
            "Nothing in the selection can move back: it starts in bar {}, and nothing goes before "
            "the first bar.",
            bars.TickToBar(std::ranges::min(moving, {}, [](const auto& o) { return o->GetTick(); })->GetTick()) + 1);
    return "Nothing in the selection can move on: it stands at the last tick a song can hold.";
}

} // namespace qs
