#pragma once

#include <memory>

namespace qs {

class ICurrentSong;
class ISong;

// The song that what was laid out on the page (its lines, its pages' ranges)
// belongs to. Laid out for one song it means nothing for another: once
// another song is current it counts as gone, so that showing a new song
// needs nobody to clear the page's layout first, and the next build lays the
// page out afresh. Without a current song to ask, what is laid out always
// counts, as in a bare layout.
class LaidOutSong {
public:
    explicit LaidOutSong(const ICurrentSong* current) : m_current(current) {}

    // What is laid out from now on belongs to the song current now.
    void Take();
    // Whether the song current now is the one taken: no song taken and none
    // current count as the same.
    [[nodiscard]] bool IsCurrent() const;

private:
    const ICurrentSong* m_current;
    // Held weakly: the page keeps no song alive. A song gone since compares
    // by its share, which cannot be mistaken for a song made later.
    std::weak_ptr<const ISong> m_song;
};

} // namespace qs
