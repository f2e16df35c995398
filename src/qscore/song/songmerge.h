#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/musictypes.h"

namespace qs {

class INotifier;
class ISong;
class IUndoManager;
class SongBars;

// True when the source's objects, moved as MergeSong moves them to the tick,
// all stay at or before the last tick a song can hold.
[[nodiscard]] bool MergeFitsInSong(const ISong& source, Tick tick);

// The first time signature the source carries, in its own ticks; empty when it carries none.
[[nodiscard]] std::optional<Tick> FirstTimeSigTick(const ISong& source);

// Where a merge that would land the source's earliest object at the landing
// tick lands it instead, so that the source's first time signature stands on
// a bar line of the destination: the bar line where, counted in the
// destination's bars, that signature takes effect. A signature inside a bar
// waits for the next bar line while the music around it does not, so every
// pasted bar would stand across the destination's bar lines. The landing
// itself when the source carries no time signature or it falls on a bar line.
[[nodiscard]] std::int64_t LandingOnBarLine(const ISong& source, std::int64_t landing, const SongBars& destination);

// What a merge adds to the destination that it lacks: the tracks and the
// staves, found by name, that the source's objects stand on.
struct MergeAdds {
    bool tracks{false};
    bool staves{false};
};

// Moves the objects of a freshly read song into the destination so that the
// source's earliest object lands at the tick, re-attaching each to the
// destination's stave and track of the same name (one the adds ask for is
// added when the destination has none, else the first); a text bound to a page is
// bound to the given page. Nothing lands past the last tick a song can hold.
// Every moved object, texts included, is announced as added and recorded in
// the open undo step. Song-level marks of the same type already at a landing
// tick make way for the source's; their removal is recorded, so undoing the
// merge brings them back. A stave keeps one clef and one key signature at a
// tick, whatever the source brings. The panes are told the destination's
// current track again. Returns the destination, or empty when there is none.
std::shared_ptr<ISong> MergeSong(ISong* source, const std::shared_ptr<ISong>& destination, Tick tick, int page,
                                 INotifier* notifier, IUndoManager* undoManager, MergeAdds adds = {});

} // namespace qs
