/*
 * Sets up what tests of markings share: a song attached to a context, a notifier and undo manager
 * used by every object made here, and a first stave with a treble clef. The helpers build an
 * object with pointers to these members and file it in the song. Refresh notices sent by objects
 * are collected in a list, and the player's state is changed by sending a notice, as the context
 * listens for it. Objects made here must not be used after the fixture is gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "common/actiontype.h"
#include "common/playerstatus.h"
#include "fakeframewindow.h"
#include "qscleancore/notifier.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/config.h"
#include "qscore/context/qscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/song/iundo.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undomanager.h"
#include "testsupport/fakepagewindow.h"

namespace qs::test {

// A song in a real context, with a stave that has its clef at tick 0, the
// refresh notices the objects send, and fake windows that count the editors
// run and the page rebuilds asked for.
class MarkingsFixture : public ::testing::Test {
protected:
    static constexpr int kLineGap = 40;

    MarkingsFixture()
    {
        // The services, the player connection and the windows are in place before the song is set,
        // and the song before any stave is added.
        context.KeepNotifier(&notifier);
        context.CreateServices();
        context.ConnectPlayerStatus();
        context.SetLineGap(kLineGap);
        context.SetFrameWindow(&frame);
        context.SetPageWindow(&page);
        context.SetSong(song);
        // Connected before the stave and clef are added, so a refresh sent while they are filed is
        // recorded too; a test that counts refreshes should clear the list first.
        m_connection = notifier.ConnectPersistable([this](ActionType action, const IPersistable* object) {
            if (action == ActionType::Refresh) refreshed.push_back(object);
        });
        stave = AddStave("Upper", 1);
        AddClef(stave, 0, ClefType::Treble);
    }
    ~MarkingsFixture() override
    {
        // The callback captures this, so it is cut off while the list it writes to still exists.
        m_connection.disconnect();
        // The song is destroyed before the context, because it is declared after it; the context
        // lets go of it here first.
        context.SetSong(nullptr);
    }

    std::shared_ptr<Stave> AddStave(const std::string& name, int number)
    {
        auto added = MakeStave(&context, song, &notifier, &undoManager, name, number);
        song->AddToList(added);
        return added;
    }

    std::shared_ptr<Clef> AddClef(const std::shared_ptr<Stave>& on, Tick tick, ClefType type, int scalePercent = 100)
    {
        auto clef = std::make_shared<Clef>(&context, song, &notifier, &undoManager, on, tick, type, scalePercent);
        // ShouldDelete::No files the clef beside any sign already at that tick instead of
        // replacing it.
        song->AddToList(clef, ShouldDelete::No);
        return clef;
    }

    std::shared_ptr<KeySig> AddKeySig(const std::shared_ptr<Stave>& on, Tick tick, KeySigType type)
    {
        auto keySig = std::make_shared<KeySig>(&context, song, &notifier, &undoManager, on, tick,
                                               KeySigDetails{type, 0}, 0);
        song->AddToList(keySig, ShouldDelete::No);
        return keySig;
    }

    // A drop at the tick on the stave, as the pointer tool hands it over.
    static CursorPos DropAt(Tick tick, const std::shared_ptr<Stave>& on)
    {
        CursorPos cursor;
        cursor.coord = ScoreCoord{tick, nullptr, on, 35};
        return cursor;
    }

    void SetPlaying(bool playing) { notifier.Notify(playing ? PlayerStatus::Playing : PlayerStatus::Stopped); }
    int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }
    // Both halves are needed: the display list marked for rebuilding and the page invalidated at
    // least once since the fixture was built.
    bool PageRebuildAsked() const { return context.GetDisplayList()->GetRebuild() && page.invalidations > 0; }

    Notifier notifier;
    UndoManager undoManager;
    Config config{&notifier};
    FakeFrameWindow frame;
    FakePageWindow page;
    QSContext context;
    // Its initialiser uses the context, notifier, undo manager and config, so all four must stay
    // declared above it.
    std::shared_ptr<Song> song = MakeSong(&context, &notifier, &undoManager, config, kDefaultCrotchetDuration);
    std::shared_ptr<Stave> stave;
    // Plain pointers that keep nothing alive: compare them with living objects, do not dereference
    // them.
    std::vector<const IPersistable*> refreshed;

private:
    INotifier::Connection m_connection;
};

} // namespace qs::test
