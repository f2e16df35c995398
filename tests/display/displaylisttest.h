#pragma once

#include <gtest/gtest.h>
#include <memory>
#include "partsobject.h"
#include "recordingsurface.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/qscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/undomanager.h"

namespace qs::test {

// A context with a song and its display list shown on a recording surface.
class DisplayListTest : public ::testing::Test {
protected:
    DisplayListTest() {
        context.KeepNotifier(&notifier);
        context.CreateServices();
        context.SetSong(song);
        list().SetSurface(&surface);
        list().SetRebuild(false);
    }

    DisplayList& list() { return *context.GetDisplayList(); }

    // Files an object in the song and puts its parts on the page.
    std::shared_ptr<PartsObject> Show(std::vector<std::pair<DisplayObjectType, geom::Point<int>>> shape) {
        auto object = std::make_shared<PartsObject>(&context, song, &notifier, &undoManager, TestScoreObject::Place{0, 30, 240, {}, {}});
        object->shape = std::move(shape);
        object->log = &log;
        song->AddToList(object);
        auto parts = object->CreateDisplayObjects(OutputDeviceType::Screen);
        list().GetObjects().insert(list().GetObjects().end(), parts.begin(), parts.end());
        return object;
    }

    void SetExtents(int flags) {
        auto flagsCopy = std::make_shared<ControlFlags>(*context.GetControlFlags());
        flagsCopy->showObjectExtents = flags;
        context.SetControlFlags(flagsCopy);
    }

    Notifier notifier;
    UndoManager undoManager;
    Config config{nullptr};
    QSContext context;
    std::shared_ptr<Song> song = MakeSong(&context, &notifier, &undoManager, config, kDefaultCrotchetDuration);
    RecordingSurface surface;
    DrawLog log;
};

} // namespace qs::test
