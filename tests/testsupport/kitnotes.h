#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/objects/aftertouch.h"
#include "qscore/song/isong.h"

namespace qs {
class Beam;
class IEditSettings;
class INoteBuilder;
class ITieable;
class ITieView;
class Note;
class Stave;
class Tie;
class Track;
struct ScoreServices;
} // namespace qs

namespace qs::test {

// The channel a note set to it takes from its track.
inline constexpr std::uint8_t kNoteTrackChannel = 255;

// Edits of a kit note through the note's own setters, as an edit makes them
// (a note of a song announces each and keeps its undo copy), for a test that
// sets up or changes notes without building against the notes' class.
void SetPitch(const std::shared_ptr<Note>& note, NotePitch pitch);
void SetPitchAndAccidental(const std::shared_ptr<Note>& note, NotePitch pitch, SharpOrFlat accidental);
// A note that becomes a crotchet or longer leaves its beam.
void SetDuration(const std::shared_ptr<Note>& note, Tick duration);
// 1: stem up, 0: stem down.
void SetOrientation(const std::shared_ptr<Note>& note, int orientation);
// How much longer (or, below 0, shorter) than written the note sounds, and
// how much later it starts, in ticks.
void SetPlayDurationTickOffset(const std::shared_ptr<Note>& note, int offset);
void SetPlayTickOffset(const std::shared_ptr<Note>& note, int offset);
// INoteView::kNoPatch: the track's patch.
void SetPatch(const std::shared_ptr<Note>& note, std::uint16_t patch);
void SetVelocity(const std::shared_ptr<Note>& note, std::uint16_t velocity);
// kNoteTrackChannel: the track's channel.
void SetChannel(const std::shared_ptr<Note>& note, std::uint8_t channel);
void SetAfterTouches(const std::shared_ptr<Note>& note, const std::vector<AfterTouch>& afterTouches);

// A tie from one note to the next on the first one's track and stave, with
// the plain shape (gaps 2 and 2, middle 4), filed in the services' song and
// linked as the program links one: the first note's tie to the right and the
// second's to the left. Orientation 1 lies above the notes.
std::shared_ptr<Tie> AddTie(const ScoreServices& services, const std::shared_ptr<Note>& from,
                            const std::shared_ptr<Note>& to, int orientation = 0);
[[nodiscard]] const ITieView& TieView(const std::shared_ptr<Tie>& tie);

// What a test reads of a beam: the pitches its line joins at its two ends,
// its side (1 above the notes) and its notes in order.
struct BeamReading {
    int leftPitch{0};
    int rightPitch{0};
    int orientation{0};
    std::vector<std::shared_ptr<ITieable>> notes;
};
[[nodiscard]] BeamReading ReadBeam(const std::shared_ptr<Beam>& beam);
// The notes of a connector that is a beam, in order; empty for any other.
[[nodiscard]] std::vector<std::shared_ptr<ITieable>> BeamNotesOf(const ITieable& connector);
// Lays the beam's line again from its notes, as the program does after an edit.
void AutoBeam(const std::shared_ptr<Beam>& beam);
// A beam of no track or stave at the tick, its line from the left pitch to
// the right, above the notes, filed in the services' song; the notes learn it.
std::shared_ptr<Beam> AddBeamAt(const ScoreServices& services, Tick tick, int leftPitch, int rightPitch,
                                const std::vector<std::shared_ptr<Note>>& notes);

// The note builder a recording or a MIDI file's reader makes, over the
// tracks and staves given, for a test that enters notes as they do.
[[nodiscard]] std::unique_ptr<INoteBuilder> MakeNoteBuilder(const ScoreServices& services,
                                                            const IEditSettings* editSettings,
                                                            const TrackVector* tracks, const StaveVector* staves);

} // namespace qs::test
