#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

namespace qs {

// Where a build of the whole page draws a part among the others, as a value
// that sorts the way the build draws: the staves of its lines first, then
// the song-wide marks, then each track's notes, its other objects and its
// texts, then the play markers. A part made again after an edit is drawn
// where this places it, so that whatever overlaps it shows as a whole
// build shows it.
struct DrawOrder {
    enum class Stage : std::uint8_t { Lines, SongMarks, Tracks, Markers, Unknown };
    // Within a track: which of its lists the object comes from.
    enum class TrackList : std::uint8_t { Notes, Extras, Texts };

    Stage stage{Stage::Unknown};
    // The track's place among the song's.
    std::size_t track{0};
    TrackList list{TrackList::Notes};
    // The key the object is filed under; a text's or a marker's place in its list.
    std::uint64_t key{0};
    // The object's place among those filed under the same key.
    std::size_t among{0};

    friend auto operator<=>(const DrawOrder&, const DrawOrder&) = default;
};

} // namespace qs
