/*
 * Gives tests plain functions for changing notes and for making and reading ties and beams. The
 * note setters each pass straight on to the note, which must not be null. AddTie and AddBeamAt
 * build the connector, file it in the services' song if that still exists, and then link it with
 * its notes, so the links are made even when nothing is filed.
 */
#include "testsupport/kitnotes.h"

#include "qscore/markings/beam.h"
#include "qscore/markings/tie.h"
#include "qscore/objects/note.h"
#include "qscore/objects/notebuilder.h"
#include "qscore/song/isong.h"

namespace qs::test {

// The header repeats the value so that tests needn't include the note's class; the build stops if
// the two ever differ.
static_assert(kNoteTrackChannel == BaseNoteImpl::kTrackChannel);

void SetPitch(const std::shared_ptr<Note>& note, NotePitch pitch) { note->SetPitch(pitch); }

void SetPitchAndAccidental(const std::shared_ptr<Note>& note, NotePitch pitch, SharpOrFlat accidental)
{
    note->SetPitchAndAccidental({pitch, accidental});
}

void SetDuration(const std::shared_ptr<Note>& note, Tick duration) { note->SetDuration(duration, DoubleDotted::No); }

void SetOrientation(const std::shared_ptr<Note>& note, int orientation) { note->SetOrientation(orientation); }

void SetPlayDurationTickOffset(const std::shared_ptr<Note>& note, int offset)
{
    note->SetPlayDurationTickOffset(offset);
}

void SetPlayTickOffset(const std::shared_ptr<Note>& note, int offset) { note->SetPlayTickOffset(offset); }

void SetPatch(const std::shared_ptr<Note>& note, std::uint16_t patch) { note->SetPatch(patch); }

void SetVelocity(const std::shared_ptr<Note>& note, std::uint16_t velocity) { note->SetVelocity(velocity); }

void SetChannel(const std::shared_ptr<Note>& note, std::uint8_t channel) { note->SetChannel(channel); }

void SetAfterTouches(const std::shared_ptr<Note>& note, const std::vector<AfterTouch>& afterTouches)
{
    note->SetAfterTouch(afterTouches);
}

std::shared_ptr<Tie> AddTie(const ScoreServices& services, const std::shared_ptr<Note>& from,
                            const std::shared_ptr<Note>& to, int orientation)
{
    // The track and stave are read from the first note, and both notes are dereferenced below, so
    // neither may be null.
    auto tie = std::make_shared<Tie>(services, from->GetTrack(), from->GetStave(), from, to, orientation, 2, 2, 4);
    if (auto song = services.song.lock()) song->AddToList(tie);
    // Each note has a separate link for either side, so a note in the middle of a chain can hold
    // the tie that ends at it as well as the one that starts there.
    from->SetTieRight(tie);
    to->SetTieLeft(tie);
    return tie;
}

// The reference has no share in the tie, so the caller must hold on to the shared_ptr while using
// it.
const ITieView& TieView(const std::shared_ptr<Tie>& tie) { return *tie; }

BeamReading ReadBeam(const std::shared_ptr<Beam>& beam)
{
    return {beam->GetLeftPitch(), beam->GetRightPitch(), beam->GetOrientation(), beam->GetNotes()};
}

std::vector<std::shared_ptr<ITieable>> BeamNotesOf(const ITieable& connector)
{
    const auto* beam = dynamic_cast<const Beam*>(&connector);
    // The failed cast gives a null pointer, not an exception, so another kind of connector ends up
    // as an empty list.
    return beam ? beam->GetNotes() : std::vector<std::shared_ptr<ITieable>>{};
}

void AutoBeam(const std::shared_ptr<Beam>& beam) { beam->AutoBeam(); }

std::shared_ptr<Beam> AddBeamAt(const ScoreServices& services, Tick tick, int leftPitch, int rightPitch,
                                const std::vector<std::shared_ptr<Note>>& notes)
{
    // The empty weak pointers leave the beam without track and stave; the closing 1 puts it above
    // the notes.
    auto beam =
        std::make_shared<Beam>(services, std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, leftPitch, rightPitch, 1);
    if (auto song = services.song.lock()) song->AddToList(beam);
    // The constructor takes no tick, so it has to be set separately.
    beam->SetTick(tick);
    for (const auto& note : notes) {
        // The link is made from both sides: the note learns its beam and the beam lists the note.
        // Notes are added in the order given; an empty vector leaves a beam with no notes.
        note->SetBeam(beam);
        beam->AddNote(note);
    }
    return beam;
}

std::unique_ptr<INoteBuilder> MakeNoteBuilder(const ScoreServices& services, const IEditSettings* editSettings,
                                              const TrackVector* tracks, const StaveVector* staves)
{
    // The raw pointers hand over no ownership, so the caller keeps the settings, tracks and staves
    // alive for as long as the builder uses them.
    return NoteBuilder::Create(services, editSettings, tracks, staves);
}

} // namespace qs::test
