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
#include "qscore/song/writtenaccidentals.h"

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
    // whole song cost more than the look-ups. A slot holds a part of its
    // place's hash beside the number, so that a probe past other places reads
    // no place but the one it finds.
    class PlaceSounds {
    public:
        // Room for this many places.
        void Reserve(std::size_t count);
        // The first sound given at a place stays.
        void Add(const Place& place, MidiPitch sound);
        // Reads the place's slot into the cache ahead of its look-up; once
        // the slot is at hand, the place it names.
        void Prefetch(const Place& place) const;
        void PrefetchNamed(const Place& place) const;
        [[nodiscard]] std::optional<MidiPitch> Find(const Place& place) const;

    private:
        [[nodiscard]] static std::uint64_t HashOf(const Place& place);
        // The place's slot, or the free slot where it would go.
        [[nodiscard]] std::size_t SlotOf(const Place& place, std::uint64_t hash) const;

        std::vector<std::pair<Place, MidiPitch>> m_places;
        // A place's number plus one in the low half, its hash's top half
        // above; 0 marks a free slot.
        std::vector<std::uint64_t> m_slots;
        unsigned m_shift{64};
    };
    [[nodiscard]] static Place PlaceOf(const MusicObjectImpl& note);
    // Where the notes written again in their place start sounding, the
    // notes that left the song are found by.
    [[nodiscard]] PlaceSounds PlacesNow() const;
    // Whether the note may be one of those read, with a sound of its own.
    [[nodiscard]] bool MayBeKept(const MusicObjectImpl& note) const;
    // What the note sounded as itself, or as the first note at its place.
    [[nodiscard]] std::optional<MidiPitch> OwnSound(const MusicObjectImpl& note, const PlaceSounds& byPlace) const;
    // What the note sounded: `own`, its own sound, else that of the note
    // it is tied on from, and so on.
    [[nodiscard]] std::optional<MidiPitch> SoundOf(const MusicObjectImpl& note, std::optional<MidiPitch> own,
                                                   const PlaceSounds& byPlace) const;
    // The own sounds of many notes, looked up together.
    void OwnSounds(const std::vector<std::shared_ptr<MusicObjectImpl>>& notes, const PlaceSounds& byPlace,
                   std::vector<std::optional<MidiPitch>>& into) const;

    std::shared_ptr<const ControlFlags> m_flags;
    std::vector<std::pair<Bar, const Stave*>> m_bars;
    // Held, so that no note taken out of the song leaves its address to a
    // new one, each with its sound, in the order they were read.
    std::vector<std::pair<std::shared_ptr<MusicObjectImpl>, WrittenAccidentals::Heard>> m_notes;
    AddressTable<MusicObjectImpl, MidiPitch> m_sounds;
    // The first id an object made after the notes were read can have.
    int m_firstNewId{0};
};

} // namespace qs
