#pragma once

#include <memory>
#include <optional>
#include <string>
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

// Why the objects stay where they are, told to the user instead of moving
// them: objects that carry a time signature move by whole bars only, by a
// relative move, for the signature must stand on a bar line; and a relative move that would leave
// every one of them where it is (at the start of the song going back, or at
// the last tick going on) moves nothing. Empty when they can go.
[[nodiscard]] std::optional<std::string> WhyShiftRefused(const SongBars& bars,
                                                         const std::vector<std::shared_ptr<MusicObjectImpl>>& moving,
                                                         const BarBeatTick& move);

} // namespace qs
