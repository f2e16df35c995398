#pragma once

#include <memory>
#include <vector>

#include "common/barbeattick.h"
#include "common/musictypes.h"

namespace qs {

class MusicObjectImpl;
class SongBars;

// Where a move by bars, beats and ticks takes each of the objects, in their
// order, every move counted in the bars given as they stand before any of
// them moves: moved one after the other in bars rebuilt each time, a time
// signature gone ahead would re-bar the objects after it. Each object keeps
// its place in its bar, a beat being as long as the time signature makes it
// where the object stands. Objects that carry time signatures move as one
// block, so that each signature lands on a bar line and every bar keeps its
// beats: forwards by bars and beats of the metre in force where the block
// starts once its own signatures have left it, backwards by the bars it
// passes over.
[[nodiscard]] std::vector<Tick> ShiftTargets(const SongBars& bars,
                                             const std::vector<std::shared_ptr<MusicObjectImpl>>& moving,
                                             const BarBeatTick& move);

} // namespace qs
