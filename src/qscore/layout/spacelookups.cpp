#include "qscore/layout/spacelookups.h"

#include "common/rounding.h"
#include "qscore/layout/globallistsearch.h"
#include "qscore/layout/iendofsongspacing.h"
#include "qscore/layout/iscaleregionspacing.h"
#include "qscore/layout/spacingsign.h"
#include "qscore/objects/pad.h"

namespace qs {

namespace {

using RegionSign = SpacingSign<IScaleRegionSpacing>;

ScaleRegionSpace SpaceOf(const RegionSign& region, int baseFactor)
{
    const IScaleRegionSpacing& spacing = *region.spacing;
    const int factor =
        spacing.GetIsRelative() ? RoundHalfAwayFromZero(baseFactor * spacing.GetFactor() / 100.0) : spacing.GetFactor();
    return {true, spacing.GetAppliesTo(), factor, region.object->GetTick()};
}

RegionSign AcceptedRegion(const std::shared_ptr<IPersistable>& entry, const ScaleRegionFilter& filter)
{
    const auto region = AsSpacingSign<IScaleRegionSpacing>(entry.get());
    return region && (!filter || filter(*region.object)) ? region : RegionSign{};
}

// The first sign of kind S strictly after the tick.
template <class S>
SpacingSign<S> FirstAfter(const ObjectList& list, Tick tick)
{
    for (auto it = StartOfTick(list, tick); it != list.end(); ++it) {
        const auto mark = AsSpacingSign<S>(it->second.get());
        if (mark && mark.object->GetTick() > tick) return mark;
    }
    return {};
}

} // namespace

ScaleRegionSpace ScaleRegionAt(const ObjectList& globalList, Tick tick, int baseFactor, const ScaleRegionFilter& filter)
{
    for (auto it = std::make_reverse_iterator(EndOfTick(globalList, tick)); it != globalList.rend(); ++it) {
        const auto region = AcceptedRegion(it->second, filter);
        if (region && region.object->GetTick() <= tick) return SpaceOf(region, baseFactor);
    }
    return {};
}

ScaleRegionSpace NextScaleRegionAfter(const ObjectList& globalList, Tick tick, int baseFactor,
                                      const ScaleRegionFilter& filter)
{
    for (auto it = StartOfTick(globalList, tick); it != globalList.end(); ++it) {
        const auto region = AcceptedRegion(it->second, filter);
        if (region && region.object->GetTick() > tick) return SpaceOf(region, baseFactor);
    }
    return {};
}

PadSpace NextPadAfter(const ObjectList& globalList, Tick tick, int unit)
{
    const auto pad = FirstAfter<Pad>(globalList, tick);
    if (!pad) return {};
    return {true, RoundHalfAwayFromZero(unit * pad.spacing->GetPadSpace() * 0.5), pad.object->GetTick()};
}

EndOfSongInfo NextEndOfSongAfter(const ObjectList& globalList, Tick tick)
{
    const auto mark = FirstAfter<IEndOfSongSpacing>(globalList, tick);
    if (!mark) return {};
    const IEndOfSongSpacing& spacing = *mark.spacing;
    return {true, spacing.GetJustify(), spacing.GetTreatAsPart() || spacing.GetTreatAsEnd(), mark.object->GetTick()};
}

} // namespace qs
