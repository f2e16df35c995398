#include "qscore/song/shifttargets.h"

#include <algorithm>
#include <cstdint>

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

} // namespace

std::vector<Tick> ShiftTargets(const SongBars& bars, const std::vector<std::shared_ptr<MusicObjectImpl>>& moving,
                               const BarBeatTick& move)
{
    std::vector<Tick> targets;
    if (moving.empty()) return targets;
    targets.reserve(moving.size());
    if (std::ranges::any_of(moving,
                            [](const auto& object) { return object->GetObjectType() == ObjectType::TimeSig; })) {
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

} // namespace qs
