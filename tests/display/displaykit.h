#pragma once

#include <memory>
#include <utility>

#include "qscleancore/notifier.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/config.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undomanager.h"
#include "testsupport/fakecontext.h"
#include "testsupport/maketrack.h"
#include "testsupport/tracksettings.h"

namespace qs::test {

// What a display test builds its score objects with: the fake roles the
// display area reads (no program context), a notifier, an undo manager and
// an empty song made on them, which the fake services hold as the current
// song. A test sets a role's values directly (`context.services.playerStatus`).
class DisplayKit {
public:
    DisplayKit()
    {
        context.services.notifier = &notifier;
        context.undoManager = &undoManager;
        context.services.config = config;
        context.song = song;
    }
    // The song's objects go while the services still stand.
    ~DisplayKit() { context.song.reset(); }
    DisplayKit(const DisplayKit&) = delete;
    DisplayKit& operator=(const DisplayKit&) = delete;

    [[nodiscard]] ScoreServices Services()
    {
        return ScoreServices{song, &notifier, &undoManager, &context.services.controlFlags, &context.scoreSettings};
    }

    // A score object of the kit's song; the arguments are the ones its
    // constructor takes after the song's services.
    template <typename T, typename... Args>
    std::shared_ptr<T> Make(Args&&... args)
    {
        return std::make_shared<T>(Services(), std::forward<Args>(args)...);
    }
    // A score object that belongs to no song.
    template <typename T, typename... Args>
    std::shared_ptr<T> MakeWithoutSong(Args&&... args)
    {
        return std::make_shared<T>(ServicesWithoutSong(), std::forward<Args>(args)...);
    }
    [[nodiscard]] ScoreServices ServicesWithoutSong()
    {
        return ScoreServices{{}, &notifier, &undoManager, &context.services.controlFlags, &context.scoreSettings};
    }
    [[nodiscard]] std::shared_ptr<Track> MakeTrack(const TrackSettings& settings = {})
    {
        return test::MakeTrack(Services(), settings);
    }

    FakeContext context;
    Notifier notifier;
    // The settings store in memory, never written to a file.
    std::shared_ptr<Config> config{std::make_shared<Config>(&notifier)};
    UndoManager undoManager{&context.Services()};
    std::shared_ptr<Song> song{
        MakeSong(&notifier, &undoManager, *config, kDefaultCrotchetDuration, &context.services.controlFlags)};
};

} // namespace qs::test
