#pragma once

#include <unordered_map>

namespace qs {

class ISong;
class Stave;
class Track;

// How many score objects each track and each stave of a song has, counted in
// one walk over the lists so that asking for every track stays linear in the
// song's length.
class SongObjectCounts {
public:
    // Objects of the note, extras, key-signature and global lists and the texts.
    [[nodiscard]] static SongObjectCounts All(const ISong& song);
    // Notes and MIDI event objects of the note list.
    [[nodiscard]] static SongObjectCounts Playable(const ISong& song);

    [[nodiscard]] int OnTrack(const Track* track) const;
    [[nodiscard]] int OnStave(const Stave* stave) const;

private:
    std::unordered_map<const Track*, int> m_tracks;
    std::unordered_map<const Stave*, int> m_staves;
};

} // namespace qs
