#pragma once

// Standard MIDI Files as other programs write them, made up from a seed: the
// music of players and sequencers (notes let go before, on and after bar
// lines and struck again, chords, unisons on two channels of a track, keys
// struck twice at one tick, stray note-offs, humanised starts) with sharps
// and flats in several key signatures, written as such programs write it
// (note-offs as 0x8n and as 0x9n of velocity 0, running status, several
// channels in a track, formats 0 and 1, divisions from 96 to 960).

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace qs::test {

struct PlayedMidiFile {
    std::string bytes;
    int division{480};
    // Every note-on that sounds, as (file time, key).
    std::multiset<std::pair<std::int64_t, int>> noteOns;
};

struct PlayedMidiShape {
    // The keys played, from the lowest to the highest: a narrow range puts
    // many notes on one staff step.
    int lowestKey{48};
    int highestKey{84};
    // Only one channel, one music track and plain notes and chords, as one
    // player plays one part.
    bool onePart{false};
};

[[nodiscard]] PlayedMidiFile MakePlayedMidiFile(unsigned seed, const PlayedMidiShape& shape = {});

// The note-ons as (tick, key), their times at `crotchet` ticks a crotchet,
// rounded as the reader rounds them.
[[nodiscard]] std::multiset<std::pair<std::int64_t, int>>
AtTicks(const std::multiset<std::pair<std::int64_t, int>>& ons, int division, int crotchet);

} // namespace qs::test
