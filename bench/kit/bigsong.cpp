/*
 * Builds the benchmarks' song and gives them functions to fill and inspect it, keeping the
 * includes of the note, beam, tie and other marking classes on this side of the header. The
 * constructor prepares the context, song, tracks and staves; the Add methods then take stave and
 * track numbers, look up the objects and file what they make in the member song. The static File
 * functions do the same for a caller's own services and reach the song through them, while the
 * Make functions only return the object. A beam or tie is linked from both sides, so the notes
 * know it as well.
 */
#include "bigsong.h"

#include <cstddef>

#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"

namespace qs::bench {

BigSong::BigSong(int staveCount, int trackCount)
{
    // Notifier and config are handed over before the services are created, and the settings,
    // current song and page geometry are reached only after that.
    context.KeepNotifier(&notifier);
    context.KeepConfig(config, {});
    context.CreateServices();
    context.EditSettings().SetCrotchetDuration(240);
    CurrentSongOf(context).InitNewSong();
    context.PageGeometry().SetLineGap(40);
    context.PageGeometry().SetHeadWidth(40);
    context.PageGeometry().SetWidthFactor(100);
    context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
    // Margins of 1000 on each side of the 10500 by 14850 page leave 8500 by 12850 for the music.
    context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);

    // From here on Services() carries the new song. Before this line its song would be empty, and
    // FileStave below would have nothing to add to.
    song = SongOf(context);
    for (int i = 0; i < trackCount; ++i) {
        tracks.push_back(
            qs::MakeTrack(Services(), "Track", i, 0, "", 0, 0, 64, qs::SharpOrFlat::None, true, true, true, 0));
        song->AddToList(tracks.back());
    }
    for (int i = 0; i < staveCount; ++i) staves.push_back(FileStave(Services(), i));
}

// Made anew on each call from the current member values, so a bundle taken before the song is set
// does not learn of it later.
ScoreServices BigSong::Services() { return ScoreServices{song, &notifier, UndoManagerOf(context)}; }

std::shared_ptr<qs::Note> BigSong::AddNote(int stave, qs::Tick tick, qs::NotePitch pitch, qs::Tick length, int track,
                                           qs::SharpOrFlat accidental)
{
    // The numbers count from 0 and are not checked, so they must be below the track and stave
    // counts given to the constructor. The default track 0 needs at least one track.
    return FileNote(Services(), tracks[static_cast<std::size_t>(track)], staves[static_cast<std::size_t>(stave)], tick,
                    pitch, accidental, length);
}

// The notes follow each other without gaps, each starting where the one before ends: from tick 480
// with length 120 and count 4 they start at 480, 600, 720 and 840. All have the same pitch. Stem
// directions are left as the notes were made, unlike in FileBeamOver.
void BigSong::AddBeamedNotes(int stave, int track, qs::Tick tick, qs::NotePitch pitch, qs::Tick length, int count)
{
    auto beam = std::make_shared<qs::Beam>(Services(), tracks[static_cast<std::size_t>(track)],
                                           staves[static_cast<std::size_t>(stave)], 35, 36, 1);
    song->AddToList(beam);
    for (int j = 0; j < count; ++j) {
        const auto note = AddNote(stave, tick + j * length, pitch, length, track);
        // Both directions are set by hand: the note points to its beam and the beam lists its
        // note. With one of them left out, code starting from the other side would not find the
        // link.
        note->SetBeam(beam);
        beam->AddNote(note);
    }
}

void BigSong::AddKeySig(int stave, qs::Tick tick, qs::KeySigType type)
{
    FileKeySig(Services(), staves[static_cast<std::size_t>(stave)], tick, type);
}

void BigSong::AddTempo(qs::Tick tick, int tempo) { song->AddToList(qs::MakeTempo(Services(), tick, tempo)); }

// The first note holds the tie on its right and the second on its left, so the order of the
// arguments matters: from is the earlier note.
void BigSong::AddTie(int stave, int track, const std::shared_ptr<qs::Note>& from, const std::shared_ptr<qs::Note>& to)
{
    auto tie = std::make_shared<qs::Tie>(Services(), tracks[static_cast<std::size_t>(track)],
                                         staves[static_cast<std::size_t>(stave)], from, to, 0, 2, 2, 4);
    song->AddToList(tie);
    from->SetTieRight(tie);
    to->SetTieLeft(tie);
}

void BigSong::AddEndOfSong(qs::Tick tick) { FileEndOfSong(Services(), tick); }

// Call it once the song is filled: an Undo in a benchmark then takes back the benchmark's own step
// and not the building of the song.
void BigSong::Finish() { song->ClearUndo(); }

const qs::INoteView& BigSong::View(const std::shared_ptr<qs::Note>& note) { return *note; }

std::shared_ptr<qs::ISelectable> BigSong::Selectable(const std::shared_ptr<qs::Note>& note) { return note; }

bool BigSong::SetPatchOfNote(qs::ISelectable& object, std::uint16_t patch)
{
    auto* note = dynamic_cast<qs::Note*>(&object);
    // The pointer form of the cast gives null for another kind of object, which is then left
    // untouched.
    if (note == nullptr) return false;
    note->SetPatch(patch);
    return true;
}

std::shared_ptr<qs::Stave> BigSong::FileStave(const ScoreServices& services, int number, qs::ClefType clef,
                                              const std::string& name)
{
    // The bundle holds the song weakly, so the caller must keep the song alive. Locking it once
    // here holds it for both additions, the stave before the clef that refers to it.
    const auto song = services.song.lock();
    auto stave = qs::MakeStave(services, name, number);
    song->AddToList(stave);
    song->AddToList(std::make_shared<qs::Clef>(services, stave, 0, clef, 100));
    return stave;
}

void BigSong::FileKeySig(const ScoreServices& services, const std::shared_ptr<qs::Stave>& stave, qs::Tick tick,
                         qs::KeySigType type)
{
    services.song.lock()->AddToList(
        std::make_shared<qs::KeySig>(services, std::weak_ptr<qs::Track>{}, stave, tick, type, 0));
}

std::shared_ptr<qs::IPersistable> BigSong::MakeTempo(const ScoreServices& services, qs::Tick tick, int tempo)
{
    return qs::MakeTempo(services, tick, tempo);
}

// Nothing here locks the song, so a bundle without one will do, as when a benchmark fills an
// object list of its own.
std::shared_ptr<qs::IPersistable> BigSong::MakeTimeSig(const ScoreServices& services, qs::Tick tick, int numerator,
                                                       int denominator)
{
    return qs::MakeTimeSig(services, tick, numerator, denominator, false);
}

std::shared_ptr<qs::Note> BigSong::MakeNote(const ScoreServices& services, const std::shared_ptr<qs::Track>& track,
                                            const std::shared_ptr<qs::Stave>& stave, qs::Tick tick, qs::NotePitch pitch,
                                            qs::SharpOrFlat accidental, qs::Tick length)
{
    return std::make_shared<qs::Note>(services, track, stave, tick, pitch, accidental, length);
}

std::shared_ptr<qs::Note> BigSong::FileNote(const ScoreServices& services, const std::shared_ptr<qs::Track>& track,
                                            const std::shared_ptr<qs::Stave>& stave, qs::Tick tick, qs::NotePitch pitch,
                                            qs::SharpOrFlat accidental, qs::Tick length)
{
    // The song is needed only for the filing in the next step; MakeNote itself does not reach for
    // it.
    auto note = MakeNote(services, track, stave, tick, pitch, accidental, length);
    services.song.lock()->AddToList(note);
    return note;
}

void BigSong::FileBeamOver(const ScoreServices& services, const std::vector<std::shared_ptr<qs::Note>>& notes,
                           qs::NotePitch left, qs::NotePitch right)
{
    // The track and stave are taken from the first note, so an empty list must stop here. No beam
    // is filed then.
    if (notes.empty()) return;
    auto beam =
        std::make_shared<qs::Beam>(services, notes.front()->GetTrack(), notes.front()->GetStave(), left, right, 1);
    // Every note gets its stem up and its link to the beam before the beam enters the song's list,
    // so the beam is filed complete.
    for (const auto& note : notes) {
        note->SetOrientation(1);
        beam->AddNote(note);
        note->SetBeam(beam);
    }
    services.song.lock()->AddToList(beam);
}

void BigSong::FileEndOfSong(const ScoreServices& services, qs::Tick tick)
{
    services.song.lock()->AddToList(std::make_shared<qs::EndOfSong>(services, tick));
}

void BigSong::SetOrientation(qs::Note& note, int orientation) { note.SetOrientation(orientation); }

void BigSong::SetPitch(qs::Note& note, qs::NotePitch pitch) { note.SetPitch(pitch); }

// Walks the list in its own order and passes over clefs, key signatures and other objects, so the
// cost grows with what stands before the first note.
std::shared_ptr<qs::Note> BigSong::FirstNote(const qs::ObjectList& list)
{
    for (const auto& [key, object] : list) {
        if (auto note = std::dynamic_pointer_cast<qs::Note>(object)) return note;
    }
    return nullptr;
}

// The conversion to the interface needs the full note class, which callers of the header see only
// as a declaration. The result shares ownership of the same note.
std::shared_ptr<qs::IPartOwner> BigSong::Owner(const std::shared_ptr<qs::Note>& note) { return note; }

// The plain size of the class: memory that its members hold elsewhere on the heap is not counted.
std::size_t BigSong::NoteObjectBytes() { return sizeof(qs::Note); }

} // namespace qs::bench
