#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/geom/size.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undomanager.h"
#include "testsupport/noteplace.h"
#include "testsupport/testcontext.h"
#include "testsupport/testobjectplace.h"
#include "testsupport/tracksettings.h"

namespace qs {
class Beam;
class IMusicObjectView;
class Clef;
class Note;
class Stave;
class Tie;
} // namespace qs

namespace qs::test {

class TestScoreObject;

// The one way tests build songs: a real test context with an empty song in it
// and makers for what tests put in songs. Everything is made with the kit's
// context, notifier and undo manager (the context's own, as in the program);
// the Add makers also file what they make in the song.
class SongKit : public TestContext {
public:
    SongKit();
    ~SongKit();
    SongKit(const SongKit&) = delete;
    SongKit& operator=(const SongKit&) = delete;

    // The kit's song, notifier, undo manager, control flags and score
    // settings (the context's), as score objects are built with them.
    [[nodiscard]] ScoreServices Services()
    {
        return ScoreServices{song, &notifier, &undoManager, &context.Services().GetControlFlagsStore(),
                             context.Services().GetScoreSettings()};
    }

    // Any score object of the kit's song; the arguments are the ones its
    // constructor takes after the song's services.
    template <typename T, typename... Args>
    std::shared_ptr<T> Make(Args&&... args)
    {
        return std::make_shared<T>(Services(), std::forward<Args>(args)...);
    }
    // The same, filed in the song.
    template <typename T, typename... Args>
    std::shared_ptr<T> Add(Args&&... args)
    {
        auto object = Make<T>(std::forward<Args>(args)...);
        song->AddToList(object);
        return object;
    }
    // A score object that belongs to no song.
    template <typename T, typename... Args>
    std::shared_ptr<T> MakeWithoutSong(Args&&... args)
    {
        auto services = Services();
        services.song.reset();
        return std::make_shared<T>(services, std::forward<Args>(args)...);
    }

    // Another empty song with the kit's services.
    [[nodiscard]] std::shared_ptr<Song> MakeSong(Tick crotchetDuration = kDefaultCrotchetDuration);
    // The context's new song, as a new document starts, becomes the kit's song.
    void StartNewSong();
    // The kit's song becomes the context's song, the one the page shows.
    void ShowSong();
    // The page as the main window lays it out: this line gap, the head width
    // the window fits to it, and the paper with margins of 20 mm. The kit's
    // context never started and has no head width until one is set; empty
    // bars then take next to no room, and a page past a song's last note
    // holds over a hundred thousand of them (seconds to build and draw).
    void SetPage(int lineGap, geom::Size<int> paper);

    [[nodiscard]] std::shared_ptr<Track> MakeTrack(const TrackSettings& settings = {});
    std::shared_ptr<Track> AddTrack(const TrackSettings& settings = {});
    std::shared_ptr<Track> AddTrack(const char* name);

    [[nodiscard]] std::shared_ptr<Stave> MakeStave(const std::string& name, int number = 0);
    [[nodiscard]] std::shared_ptr<Stave> MakeStaveWithoutSong(const std::string& name, int number = 0);
    std::shared_ptr<Stave> AddStave(const std::string& name, int number = 0);
    // A stave that starts with the clef at tick 0.
    std::shared_ptr<Stave> AddStave(const std::string& name, int number, ClefType clef);
    std::shared_ptr<Clef> AddClef(const std::shared_ptr<Stave>& stave, Tick tick, ClefType clef,
                                  int scalePercent = 100);

    [[nodiscard]] std::shared_ptr<Note> MakeNote(const NotePlace& place);
    std::shared_ptr<Note> AddNote(const NotePlace& place);
    // A beam over the notes, which learn their beam; orientation 1 is above
    // the notes, 0 below. It takes the first note's track and stave.
    [[nodiscard]] std::shared_ptr<Beam> MakeBeam(const std::vector<std::shared_ptr<Note>>& notes, int orientation = 1);
    // The same, filed in the song.
    std::shared_ptr<Beam> AddBeam(const std::vector<std::shared_ptr<Note>>& notes, int orientation = 1);

    // A tie from one note to the next on the first's track and stave, of the
    // usual shape (gaps of 2, middle 4), which the notes learn.
    std::shared_ptr<Tie> AddTie(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to,
                                int orientation = 0);

    [[nodiscard]] std::shared_ptr<TestScoreObject> MakeObject(const TestObjectPlace& place = {});
    // The same, filed in the song.
    std::shared_ptr<TestScoreObject> AddObject(const TestObjectPlace& place = {});
    // A test object of no song, as the page reads any score object.
    [[nodiscard]] std::shared_ptr<IMusicObjectView> MakeObjectViewWithoutSong(const TestObjectPlace& place = {});

    UndoManager& undoManager;
    std::shared_ptr<Song> song;
};

} // namespace qs::test
