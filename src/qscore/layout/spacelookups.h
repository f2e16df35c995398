#pragma once

#include <functional>
#include <memory>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"
#include "qscore/layout/endofsonginfo.h"
#include "qscore/layout/padspace.h"
#include "qscore/layout/scaleregionspace.h"

namespace qs {

class IMusicObjectView;

// The marks of the song-level list that change the spacing of a line, for the
// ruler constructor. "After" means strictly after: callers that want a mark at
// the tick itself pass tick - 1. Each search starts at its tick.

// Which custom-space regions count, asked of each region as the score object it is.
using ScaleRegionFilter = std::function<bool(const IMusicObjectView& region)>;

// The region in force at the tick among those the filter accepts; a relative
// region's factor is taken as a percentage of baseFactor.
[[nodiscard]] ScaleRegionSpace ScaleRegionAt(const ObjectList& globalList, Tick tick, int baseFactor,
                                             const ScaleRegionFilter& filter);
[[nodiscard]] ScaleRegionSpace NextScaleRegionAfter(const ObjectList& globalList, Tick tick, int baseFactor,
                                                    const ScaleRegionFilter& filter);
// The pad's width counts half units: with the staff space as unit, half staff spaces.
[[nodiscard]] PadSpace NextPadAfter(const ObjectList& globalList, Tick tick, int unit);
// Either end flag of the mark (part or song) ends the line there.
[[nodiscard]] EndOfSongInfo NextEndOfSongAfter(const ObjectList& globalList, Tick tick);
// The tick of the last mark that ends the song, or -1 when none does.
[[nodiscard]] Tick EndOfSongTick(const ObjectList& globalList);

} // namespace qs
