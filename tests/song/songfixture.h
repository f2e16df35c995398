/*
 * Gives each test a fresh song wired to its own notifier and undo manager, so no state passes from
 * test to test. Helpers make objects with the song's services, and some also file them.
 * Persistable announcements are collected in order for tests to compare or clear.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/actiontype.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/layout/stave.h"
#include "qscore/song/iundo.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undomanager.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {

// A song with its own notifier and undo manager, the object-change
// announcements it makes, and makers for the objects the tests file in it.
class SongFixture : public ::testing::Test {
protected:
    using Announcement = std::pair<ActionType, const IPersistable*>;

    SongFixture()
    {
        m_connection = notifier.ConnectPersistable(
            [this](ActionType action, const IPersistable* object) { announced.emplace_back(action, object); });
    }
    // Must disconnect here, before the members go: the list of announcements is destroyed before
    // the song, and a late announcement would write into it.
    ~SongFixture() override { m_connection.disconnect(); }

    // Makes an object without filing it, so a test can set its id or tick first.
    std::shared_ptr<TestScoreObject> Object(Tick tick, NotePitch pitch = 30, const std::shared_ptr<Stave>& stave = {},
                                            const std::shared_ptr<Track>& track = {})
    {
        return TestScoreObject::Make(nullptr, song, &notifier, &undoManager, {tick, pitch, 0, track, stave});
    }

    std::shared_ptr<Stave> AddStave(const std::string& name, int number)
    {
        auto stave = MakeStave(nullptr, song, &notifier, &undoManager, name, number);
        song->AddToList(stave);
        return stave;
    }

    std::shared_ptr<Track> MakeNamedTrack(const std::string& name)
    {
        return MakeTrack(nullptr, song, &notifier, &undoManager, name, 0, 0, "", 0, 0, 64, SharpOrFlat::None, true,
                         true, true, 0);
    }

    std::shared_ptr<Track> AddTrack(const std::string& name)
    {
        auto track = MakeNamedTrack(name);
        song->AddToList(track);
        return track;
    }

    int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }

    // Declared ahead of the config and the song, which are built with pointers to them and are
    // destroyed before them.
    Notifier notifier;
    UndoManager undoManager;
    Config config{&notifier};
    std::shared_ptr<Song> song = MakeSong(nullptr, &notifier, &undoManager, config, kDefaultCrotchetDuration);
    // The raw pointers serve to compare identity; they do not keep the objects alive.
    std::vector<Announcement> announced;

private:
    INotifier::Connection m_connection;
};

} // namespace qs::test
