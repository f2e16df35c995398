#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/addresstable.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class ControlFlags;
class ISong;
class MusicObjectImpl;
class Note;
class SongBars;
class Stave;
class Track;

// What the notes of the selected bars sound as Auto Layout starts, so that
// once the notes are written again each bar is spelt again to sound as
// before. Quantising moves notes over bar lines: a note moved into the next
// bar leaves behind the sharp it took from its bar, and one moved into a
// bar takes that bar's; Auto Layout changes how music is written, never
// what it sounds. A note written again as pieces sounds as the note it was
// written from; a piece tied on from another, as that one.
class KeptSounds {
public:
    // Reads the bars of the selected notes, and the bars beside them, which
    // a note may move into; bars are counted with the time signature given
    // where the song has none.
    KeptSounds(const ISong& song, int defaultNumerator, int defaultDenominator);
    ~KeptSounds();
    KeptSounds(const KeptSounds&) = delete;
    KeptSounds& operator=(const KeptSounds&) = delete;

    // Every note of the bars read before, and of the bars of the selected
    // notes now, gets the accidental that keeps its sound, read in written
    // order with the accidentals before it in its bar; a note that sounds so
    // already keeps what it has.
    void Respell(ISong& song) const;

private:
    // A note and the pieces written in its place share its stave, track,
    // staff step, accidental and the tick it starts sounding at.
    using Place = std::tuple<const Stave*, const Track*, NotePitch, int, std::int64_t>;
    // Each place once, with the sound of the first note given there, in one
    // open-addressed table of the places' numbers: a node for each place of a
    // whole song cost more than the look-ups.
    class PlaceSounds {
    public:
        explicit PlaceSounds(std::size_t count);
        // The first sound given at a place stays.
        void Add(const Place& place, MidiPitch sound);
        [[nodiscard]] std::optional<MidiPitch> Find(const Place& place) const;

    private:
        // The place's slot, or the free slot where it would go.
        [[nodiscard]] std::size_t SlotOf(const Place& place) const;

        std::vector<std::pair<Place, MidiPitch>> m_places;
        // A place's number plus one; 0 marks a free slot.
        std::vector<std::uint32_t> m_slots;
        unsigned m_shift{64};
    };
    [[nodiscard]] static Place PlaceOf(const MusicObjectImpl& note);
    [[nodiscard]] std::optional<MidiPitch> SoundOf(const MusicObjectImpl& note, const PlaceSounds& byPlace) const;

    std::shared_ptr<const ControlFlags> m_flags;
    std::vector<std::pair<Bar, const Stave*>> m_bars;
    // Held, so that no note taken out of the song leaves its address to a new one.
    std::vector<std::shared_ptr<MusicObjectImpl>> m_notes;
    AddressTable<MusicObjectImpl, MidiPitch> m_sounds;
};

} // namespace qs
