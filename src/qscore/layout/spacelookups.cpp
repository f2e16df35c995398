/*
 * Finds the marks of the song-level list that change a line's spacing, from a given tick on or
 * back, and turns the mark found into plain numbers. Each search has two paths: marks already
 * gathered by a WidthMarkScope for the list are searched when there are some, otherwise the list
 * itself is walked. Both paths have to give the same answer, so a change to a condition in one
 * belongs in the other too.
 */
#include "qscore/layout/spacelookups.h"

#include <algorithm>

#include "common/rounding.h"
#include "qscore/layout/endofsongspacing.h"
#include "qscore/layout/globallistsearch.h"
#include "qscore/layout/padspacing.h"
#include "qscore/layout/scaleregionspacing.h"
#include "qscore/layout/spacingsign.h"
#include "qscore/layout/widthmarkscope.h"
#include "qscore/song/songqueries.h"

namespace qs {

namespace {

using RegionSign = SpacingSign<ScaleRegionSpacing>;

// Needs a region that was found, since both pointers are read unchecked. With a base factor of 15,
// a relative 50 gives 7.5 and so 8, while an absolute 50 stays 50.
ScaleRegionSpace SpaceOf(const RegionSign& region, int baseFactor)
{
    const ScaleRegionSpacing& spacing = *region.spacing;
    const int factor =
        spacing.GetIsRelative() ? RoundHalfAwayFromZero(baseFactor * spacing.GetFactor() / 100.0) : spacing.GetFactor();
    return {true, spacing.GetAppliesTo(), factor, region.object->GetTick()};
}

// An empty filter takes every region. An entry that is no region fails first, so the filter is not
// handed a null object.
bool Accepts(const RegionSign& region, const ScaleRegionFilter& filter)
{
    return region && (!filter || filter(*region.object));
}

// Picks the gathered list for a kind of sign at compile time. This general form has no body, so a
// new kind needs its own specialization.
template <class S>
const WidthMarkScope::Signs<S>& SignsOf(const WidthMarkScope::Memo& memo);
template <>
const WidthMarkScope::Signs<PadSpacing>& SignsOf(const WidthMarkScope::Memo& memo)
{
    return memo.pads;
}
template <>
const WidthMarkScope::Signs<ScaleRegionSpacing>& SignsOf(const WidthMarkScope::Memo& memo)
{
    return memo.regions;
}
template <>
const WidthMarkScope::Signs<EndOfSongSpacing>& SignsOf(const WidthMarkScope::Memo& memo)
{
    return memo.ends;
}

// The first sign of kind S strictly after the tick that accept takes. The
// search starts at the tick's keys, in the gathered marks when a scope holds.
template <class S, class Accept>
SpacingSign<S> FirstAfter(const ObjectList& list, Tick tick, Accept&& accept)
{
    if (const auto* memo = WidthMarkScope::For(list)) return FirstGatheredAfter(SignsOf<S>(*memo), tick, accept);
    for (auto it = StartOfTick(list, tick); it != list.end(); ++it) {
        const auto mark = AsSpacingSign<S>(it->second.get());
        // The walk begins with the marks at the tick itself, and this test makes the search
        // strict: from tick 96, a mark at 96 is passed over and one at 120 is taken.
        if (mark && accept(mark) && mark.object->GetTick() > tick) return mark;
    }
    return {};
}

template <class S>
SpacingSign<S> FirstAfter(const ObjectList& list, Tick tick)
{
    return FirstAfter<S>(list, tick, [](const SpacingSign<S>&) { return true; });
}

} // namespace

ScaleRegionSpace ScaleRegionAt(const ObjectList& globalList, Tick tick, int baseFactor, const ScaleRegionFilter& filter)
{
    if (const auto* memo = WidthMarkScope::For(globalList)) {
        const auto region =
            LastGatheredAtOrBefore(memo->regions, tick, [&](const RegionSign& sign) { return Accepts(sign, filter); });
        return region ? SpaceOf(region, baseFactor) : ScaleRegionSpace{};
    }
    // Walking backwards makes the first accepted region the latest one, and among several at the
    // same tick the last in the list.
    for (auto it = std::make_reverse_iterator(EndOfTick(globalList, tick)); it != globalList.rend(); ++it) {
        const auto region = AsSpacingSign<ScaleRegionSpacing>(it->second.get());
        if (Accepts(region, filter) && region.object->GetTick() <= tick) return SpaceOf(region, baseFactor);
    }
    return {};
}

ScaleRegionSpace NextScaleRegionAfter(const ObjectList& globalList, Tick tick, int baseFactor,
                                      const ScaleRegionFilter& filter)
{
    const auto region =
        FirstAfter<ScaleRegionSpacing>(globalList, tick, [&](const RegionSign& sign) { return Accepts(sign, filter); });
    return region ? SpaceOf(region, baseFactor) : ScaleRegionSpace{};
}

PadSpace NextPadAfter(const ObjectList& globalList, Tick tick, int unit)
{
    const auto pad = FirstAfter<PadSpacing>(globalList, tick);
    if (!pad) return {};
    // With a unit of 5, a pad of 3 gives 7.5, rounded to 8.
    return {true, RoundHalfAwayFromZero(unit * pad.spacing->GetPadSpace() * 0.5), pad.object->GetTick()};
}

EndOfSongInfo NextEndOfSongAfter(const ObjectList& globalList, Tick tick)
{
    const auto mark = FirstAfter<EndOfSongSpacing>(globalList, tick);
    if (!mark) return {};
    const EndOfSongSpacing& spacing = *mark.spacing;
    return {true, spacing.GetJustify(), spacing.GetTreatAsPart() || spacing.GetTreatAsEnd(), mark.object->GetTick()};
}

Tick EndOfSongTick(const ObjectList& globalList)
{
    const auto* memo = WidthMarkScope::For(globalList);
    if (memo == nullptr) return FindEndOfSongTick(globalList);
    // The list runs in tick order, so the first mark found from the back is the last one.
    for (auto it = memo->ends.rbegin(); it != memo->ends.rend(); ++it) {
        // A mark that ends just a part is passed over here, though NextEndOfSongAfter reports it.
        if (it->second.spacing->GetTreatAsEnd()) return it->second.object->GetTick();
    }
    return -1;
}

} // namespace qs
