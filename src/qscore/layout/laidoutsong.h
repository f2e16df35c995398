#pragma once

#include <cstdint>

#include "qscore/layout/songsshown.h"

namespace qs {

// The song that what was laid out on the page (its lines, its pages' ranges)
// belongs to. Laid out for one song it means nothing for another: once
// another song is current it counts as gone, so that showing a new song
// needs nobody to clear the page's layout first, and the next build lays the
// page out afresh. The page's reads ask it for every part placed, so it is
// told by the count of songs shown, a number read in place. Without a count
// to read, what is laid out always counts, as in a bare layout.
class LaidOutSong {
public:
    explicit LaidOutSong(const SongsShown* shown) : m_shown(shown) {}

    // What is laid out from now on belongs to the song current now.
    void Take()
    {
        if (m_shown != nullptr) m_taken = m_shown->count;
    }
    // Whether no other song has been shown since the last Take.
    [[nodiscard]] bool IsCurrent() const { return m_shown == nullptr || m_shown->count == m_taken; }

private:
    const SongsShown* m_shown;
    std::uint64_t m_taken{0};
};

} // namespace qs
