/*
 * Builds songs, tracks, staves, notes and markings for tests, all on one context, notifier and
 * undo manager. The Make methods return an object that the kit has not put in the song, while the
 * Add methods file it there as well. The context does not show the kit's song until ShowSong hands
 * it over, whereas StartNewSong has the context make a song and takes that one up.
 */
#include "testsupport/songkit.h"

#include <utility>

#include "qscore/context/config.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/tie.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "testsupport/maketrack.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {

// MakeSong passes on the notifier, the undo manager and the config, so these members must be
// initialised before the song. The cast to a reference throws std::bad_cast if the context's undo
// manager is of another type.
SongKit::SongKit() : undoManager(dynamic_cast<UndoManager&>(*UndoManagerOf(context))), song(MakeSong()) {}

// The context may hold the song; it lets go before the song's objects go.
SongKit::~SongKit() { CurrentSongOf(context).SetSong(nullptr); }

std::shared_ptr<Song> SongKit::MakeSong(Tick crotchetDuration)
{
    return qs::MakeSong(&notifier, &undoManager, *config, crotchetDuration, &context.Services().GetControlFlagsStore(),
                        context.Services().GetScoreSettings());
}

void SongKit::StartNewSong()
{
    CurrentSongOf(context).InitNewSong();
    // The kit drops its earlier song here, so objects a test added before this call are not in the
    // song it now holds. The cast would leave a null song if the context held another kind.
    song = std::dynamic_pointer_cast<Song>(SongOf(context));
}

void SongKit::ShowSong() { CurrentSongOf(context).SetSong(song); }

void SongKit::SetPage(int lineGap, geom::Size<int> paper)
{
    auto& geometry = context.PageGeometry();
    geometry.SetLineGap(lineGap);
    // Has to follow SetLineGap, since the head width is fitted to the gap the geometry holds at
    // this moment.
    FitHeadWidthToLineGap(geometry);
    geometry.GetPageSize()->SetPaperSize(paper);
    geometry.GetPageSize()->SetMargins(1000, 1000, 1000, 1000);
}

std::shared_ptr<Track> SongKit::MakeTrack(const TrackSettings& settings)
{
    // The namespace is needed: inside the class the bare name would find this member itself and
    // call it without end.
    return test::MakeTrack(Services(), settings);
}

std::shared_ptr<Track> SongKit::AddTrack(const TrackSettings& settings)
{
    auto track = MakeTrack(settings);
    song->AddToList(track);
    return track;
}

std::shared_ptr<Track> SongKit::AddTrack(const char* name) { return AddTrack(TrackSettings{.name = name}); }

std::shared_ptr<Stave> SongKit::MakeStave(const std::string& name, int number)
{
    return qs::MakeStave(Services(), name, number);
}

std::shared_ptr<Stave> SongKit::MakeStaveWithoutSong(const std::string& name, int number)
{
    // The empty first service stands for the song, so the stave gets the notifier and undo manager
    // but belongs to no song.
    return qs::MakeStave(ScoreServices{{}, &notifier, &undoManager}, name, number);
}

std::shared_ptr<Stave> SongKit::AddStave(const std::string& name, int number)
{
    auto stave = MakeStave(name, number);
    song->AddToList(stave);
    return stave;
}

std::shared_ptr<Stave> SongKit::AddStave(const std::string& name, int number, ClefType clef)
{
    auto stave = AddStave(name, number);
    // At tick 0 the clef holds from the very start of the stave; the overload without a clef type
    // leaves the stave with none.
    AddClef(stave, 0, clef);
    return stave;
}

std::shared_ptr<Clef> SongKit::AddClef(const std::shared_ptr<Stave>& stave, Tick tick, ClefType clef, int scalePercent)
{
    return Add<Clef>(stave, tick, clef, scalePercent);
}

std::shared_ptr<Note> SongKit::MakeNote(const NotePlace& place)
{
    // The order of the arguments differs from the order of the fields in the callers' braces, so a
    // new field must be placed here by hand.
    return Make<Note>(place.track, place.stave, place.tick, place.pitch, place.accidental, place.duration);
}

std::shared_ptr<Note> SongKit::AddNote(const NotePlace& place)
{
    auto note = MakeNote(place);
    song->AddToList(note);
    return note;
}

namespace {

// The beam learns the notes and each note its beam.
void Join(const std::shared_ptr<Beam>& beam, const std::vector<std::shared_ptr<Note>>& notes)
{
    for (const auto& note : notes) {
        note->SetBeam(beam);
        beam->AddNote(note);
    }
}

// A marking takes its track and stave from its first note, even where later notes lie on another
// stave. Without notes both pointers are empty, so a beam of no notes can still be made.
std::pair<std::weak_ptr<Track>, std::weak_ptr<Stave>> OwnersOfFirst(const std::vector<std::shared_ptr<Note>>& notes)
{
    if (notes.empty()) return {};
    return {notes.front()->GetTrack(), notes.front()->GetStave()};
}

} // namespace

std::shared_ptr<Beam> SongKit::MakeBeam(const std::vector<std::shared_ptr<Note>>& notes, int orientation)
{
    const auto [track, stave] = OwnersOfFirst(notes);
    auto beam = Make<Beam>(track, stave, 0, 0, orientation);
    Join(beam, notes);
    return beam;
}

std::shared_ptr<Beam> SongKit::AddBeam(const std::vector<std::shared_ptr<Note>>& notes, int orientation)
{
    const auto [track, stave] = OwnersOfFirst(notes);
    // The beam has no notes yet when Add returns; they and the beam are linked only by the Join
    // that follows.
    auto beam = Add<Beam>(track, stave, 0, 0, orientation);
    Join(beam, notes);
    return beam;
}

std::shared_ptr<Tie> SongKit::AddTie(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to,
                                     int orientation)
{
    // Both notes must exist, as each is dereferenced here or below. The tie belongs to the track
    // and stave of the note it starts from.
    const auto [track, stave] = OwnersOfFirst({from});
    auto tie = Add<Tie>(track, stave, from, to, orientation, 2, 2, 4);
    // The tie was given its two notes, but the notes learn of it only here: the first holds it on
    // its right, the second on its left.
    from->SetTieRight(tie);
    to->SetTieLeft(tie);
    return tie;
}

std::shared_ptr<TestScoreObject> SongKit::MakeObject(const TestObjectPlace& place)
{
    return TestScoreObject::Make(Services(), place);
}

std::shared_ptr<IMusicObjectView> SongKit::MakeObjectViewWithoutSong(const TestObjectPlace& place)
{
    // Returned as the view interface, unlike MakeObject, which keeps the test type and passes the
    // kit's full services.
    return MakeWithoutSong<TestScoreObject>(place);
}

std::shared_ptr<TestScoreObject> SongKit::AddObject(const TestObjectPlace& place)
{
    auto object = MakeObject(place);
    song->AddToList(object);
    return object;
}

} // namespace qs::test
