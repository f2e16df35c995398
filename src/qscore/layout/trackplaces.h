#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "qscore/song/isong.h"

namespace qs {

class Track;

// Where each track stands among the song's tracks, which is the order a page
// draws their objects in, found without a walk over the tracks.
class TrackPlaces {
public:
    explicit TrackPlaces(const TrackVector& tracks);

    // The first place of the track; none for no track or one not among them.
    [[nodiscard]] std::optional<std::size_t> FirstPlace(const Track* track) const;
    // Every place of the track (no track stands where the list holds none),
    // in order.
    [[nodiscard]] std::vector<std::size_t> Places(const Track* track) const;

    // Whether the places were taken from these tracks as they stand now.
    [[nodiscard]] bool TakenFrom(const TrackVector& tracks) const
    {
        return m_tracks == &tracks && m_count == tracks.size();
    }

private:
    const TrackVector* m_tracks;
    std::size_t m_count;
    std::unordered_map<const Track*, std::size_t> m_first;
    // The places of tracks that stand in the list more than once, after
    // their first.
    std::vector<std::size_t> m_repeats;
};

} // namespace qs
