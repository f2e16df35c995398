#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/actiontype.h"
#include "qscleancore/keptconnections.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A song from the kit, the object-change announcements it makes, and makers
// for the test objects the tests file in it.
class SongFixture : public ::testing::Test, public SongKit {
protected:
    using Announcement = std::pair<ActionType, const IPersistable*>;

    SongFixture();
    ~SongFixture() override;

    std::shared_ptr<TestScoreObject> Object(Tick tick, NotePitch pitch = 30, const std::shared_ptr<Stave>& stave = {},
                                            const std::shared_ptr<Track>& track = {})
    {
        return MakeObject({tick, pitch, 0, track, stave});
    }

    std::shared_ptr<Track> MakeNamedTrack(const std::string& name) { return MakeTrack({.name = name}); }

    int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }

    std::vector<Announcement> announced;

private:
    KeptConnections m_connection;
};

} // namespace qs::test
