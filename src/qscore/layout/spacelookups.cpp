#include "qscore/layout/spacelookups.h"

#include "common/rounding.h"
#include "qscore/layout/globallistsearch.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/objects/pad.h"

namespace qs {

namespace {

ScaleRegionSpace SpaceOf(const ScaleRegion& region, int baseFactor)
{
    const int factor =
        region.GetIsRelative() ? RoundHalfAwayFromZero(baseFactor * region.GetFactor() / 100.0) : region.GetFactor();
    return {true, region.GetAppliesTo(), factor, region.GetTick()};
}

std::shared_ptr<ScaleRegion> AcceptedRegion(const std::shared_ptr<IPersistable>& entry, const ScaleRegionFilter& filter)
{
    auto region = std::dynamic_pointer_cast<ScaleRegion>(entry);
    return region && (!filter || filter(region)) ? region : nullptr;
}

// The first entry of type M strictly after the tick.
template <class M>
const M* FirstAfter(const ObjectList& list, Tick tick)
{
    for (auto it = StartOfTick(list, tick); it != list.end(); ++it) {
        const auto* mark = dynamic_cast<const M*>(it->second.get());
        if (mark != nullptr && mark->GetTick() > tick) return mark;
    }
    return nullptr;
}

} // namespace

ScaleRegionSpace ScaleRegionAt(const ObjectList& globalList, Tick tick, int baseFactor, const ScaleRegionFilter& filter)
{
    for (auto it = std::make_reverse_iterator(EndOfTick(globalList, tick)); it != globalList.rend(); ++it) {
        const auto region = AcceptedRegion(it->second, filter);
        if (region && region->GetTick() <= tick) return SpaceOf(*region, baseFactor);
    }
    return {};
}

ScaleRegionSpace NextScaleRegionAfter(const ObjectList& globalList, Tick tick, int baseFactor,
                                      const ScaleRegionFilter& filter)
{
    for (auto it = StartOfTick(globalList, tick); it != globalList.end(); ++it) {
        const auto region = AcceptedRegion(it->second, filter);
        if (region && region->GetTick() > tick) return SpaceOf(*region, baseFactor);
    }
    return {};
}

PadSpace NextPadAfter(const ObjectList& globalList, Tick tick, int unit)
{
    const Pad* pad = FirstAfter<Pad>(globalList, tick);
    if (pad == nullptr) return {};
    return {true, RoundHalfAwayFromZero(unit * pad->GetPadSpace() * 0.5), pad->GetTick()};
}

EndOfSongInfo NextEndOfSongAfter(const ObjectList& globalList, Tick tick)
{
    const EndOfSong* mark = FirstAfter<EndOfSong>(globalList, tick);
    if (mark == nullptr) return {};
    return {true, mark->GetJustify(), mark->GetTreatAsPart() || mark->GetTreatAsEnd(), mark->GetTick()};
}

} // namespace qs
