#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "common/colour.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "common/sharporflat.h"
#include "qscore/base/accent.h"
#include "qscore/base/dot.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/headtype.h"
#include "qscore/base/notetype.h"
#include "qscore/base/stemorientation.h"
#include "qscore/objects/aftertouch.h"

namespace qs {

class IMusicObjectView;
class IPartOwner;
class ISong;
class ITieable;
class Stave;
class Track;

// What is read of a note by those that draw, drag, play or show it: its
// place, its looks, its links and what it sends, so that a reader compiles
// without the score objects' implementation. A note answers it; AsNote finds
// it on anything that may be a note.
//
// The note answers through its own class, not a table of virtual functions:
// a second table pointer would make every note of a song 16 bytes bigger,
// and the reads are as cheap as the note's own getters behind one call.
class INoteView {
public:
    // Patch 0xFFFF: the track's patch is used.
    static constexpr std::uint16_t kNoPatch = 0xFFFF;

    // The note as every score object answers, for what reads any kind.
    [[nodiscard]] const IMusicObjectView& Object() const;

    // --- where it stands ---
    [[nodiscard]] int GetId() const;
    [[nodiscard]] Tick GetTick() const;
    [[nodiscard]] NotePitch GetPitch() const;
    // The pitch it sounds at, as MIDI numbers it.
    [[nodiscard]] MidiPitch GetMidiPitch() const;
    [[nodiscard]] std::shared_ptr<Stave> GetStave() const;
    [[nodiscard]] std::shared_ptr<Track> GetTrack() const;
    [[nodiscard]] std::weak_ptr<ISong> GetSong() const;
    [[nodiscard]] const std::weak_ptr<ISong>& SongLink() const;
    // Its track's colour on the device; empty when it has no track.
    [[nodiscard]] std::optional<Colour> GetTrackColour(OutputDeviceType device) const;

    // --- how long it is written and sounds ---
    [[nodiscard]] Tick GetDuration() const;
    [[nodiscard]] int GetPlayTickOffset() const;
    // The length in ticks with which it sounds.
    [[nodiscard]] Tick GetPlayDuration() const;
    [[nodiscard]] std::tuple<NoteType, Dot> GetNoteTypeFromDuration(Tick duration, DoubleDotted doubleDotted) const;
    // The note value and dots as drawn; the first reads the song's crotchet.
    [[nodiscard]] std::tuple<NoteType, Dot> GetDisplayedNoteType(DoubleDotted doubleDotted) const;
    [[nodiscard]] std::tuple<NoteType, Dot> GetDisplayedNoteType(Tick crotchet, DoubleDotted doubleDotted) const;

    // --- how it is drawn ---
    // 1: stem up, 0: stem down, as the note itself has it.
    [[nodiscard]] int GetOrientation() const;
    // The beam's side for a beamed note, else the note's own.
    [[nodiscard]] StemOrientation GetStemOrientation() const;
    [[nodiscard]] bool IsHeadFlipped() const;
    [[nodiscard]] HeadType GetHeadType() const;
    [[nodiscard]] Accent GetAccent() const;
    // 1 for a grace note.
    [[nodiscard]] int GetGraceType() const;
    [[nodiscard]] bool IsTailHidden() const;
    [[nodiscard]] int GetTailCount(DoubleDotted doubleDotted) const;
    [[nodiscard]] SharpOrFlat GetAccidental() const;
    [[nodiscard]] bool GetShowAccidental() const;
    // The accidental's horizontal offset in page units.
    [[nodiscard]] int GetAccidentalOffset() const;

    // --- its links; empty without one ---
    [[nodiscard]] std::shared_ptr<ITieable> GetBeam() const;
    [[nodiscard]] std::shared_ptr<ITieable> GetTieRight() const;

    // --- what it sends ---
    [[nodiscard]] std::uint8_t GetStatus() const;
    // 255: the track's channel.
    [[nodiscard]] std::uint8_t GetChannel() const;
    [[nodiscard]] std::uint16_t GetVelocity() const;
    [[nodiscard]] std::uint16_t GetPatch() const;
    [[nodiscard]] const std::vector<AfterTouch>& GetAfterTouches() const;

protected:
    // Only a note is one.
    INoteView() = default;
    INoteView(const INoteView&) = default;
    INoteView& operator=(const INoteView&) = default;
    ~INoteView() = default;
};

// The object as a note, or null when it is of another kind.
[[nodiscard]] const INoteView* AsNote(const IPartOwner& object);
[[nodiscard]] const INoteView* AsNote(const ITieable& object);

} // namespace qs
