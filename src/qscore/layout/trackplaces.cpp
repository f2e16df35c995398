/*
 * Maps each track pointer to its first index and keeps later repeats apart, so finding all places
 * scans only the repeats.
 */
#include "qscore/layout/trackplaces.h"

namespace qs {

TrackPlaces::TrackPlaces(const TrackVector& tracks) : m_tracks(&tracks), m_count(tracks.size())
{
    m_first.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // try_emplace leaves an existing entry alone: for tracks A, B, A the map keeps A at 0 and
        // index 2 becomes a repeat.
        if (!m_first.try_emplace(tracks[i].get(), i).second) m_repeats.push_back(i);
    }
}

std::optional<std::size_t> TrackPlaces::FirstPlace(const Track* track) const
{
    // Null entries are indexed too, so without this check null could get a place.
    if (track == nullptr) return std::nullopt;
    const auto found = m_first.find(track);
    if (found == m_first.end()) return std::nullopt;
    return found->second;
}

std::vector<std::size_t> TrackPlaces::Places(const Track* track) const
{
    std::vector<std::size_t> places;
    const auto found = m_first.find(track);
    if (found == m_first.end()) return places;
    places.push_back(found->second);
    for (const std::size_t repeat : m_repeats) {
        if ((*m_tracks)[repeat].get() == track) places.push_back(repeat);
    }
    return places;
}

} // namespace qs
