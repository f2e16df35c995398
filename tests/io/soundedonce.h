#pragma once

// What is heard of a file once its ticks are put on the song's scale.

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "testsupport/soundednotes.h"

namespace qs::test {

// A key struck again within a tick of the song is struck once there, from
// the later strike: the import passes over the note of no length the earlier
// strike leaves on that scale.
inline SoundedFile StruckOnce(SoundedFile file)
{
    std::map<std::tuple<std::int64_t, int, int>, int> strikes;
    for (const SoundedNote& note : file.notes) ++strikes[{note.start, note.channel, note.key}];
    std::erase_if(file.notes, [&](const SoundedNote& note) {
        int& count = strikes[{note.start, note.channel, note.key}];
        if (note.length > 0 || count < 2) return false;
        --count;
        return true;
    });
    return file;
}

// Written, a note the song's scale gives no length sounds a tick, unless its
// track strikes its key again there.
inline SoundedFile Sounding(SoundedFile file) { return HeldOnTicks(std::move(file)); }

} // namespace qs::test
