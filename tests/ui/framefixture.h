#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <cstddef>
#include <memory>

#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/song/iselectlist.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/qsframewindow.h"
#include "testsupport/offeredtool.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"
#include "ui/songonpage.h"

namespace qs::test {

// A main window shown offscreen over a song of sixteen notes on one stave,
// with every question answered from a script.
class FrameFixture : public ::testing::Test, public SongKit {
protected:
    FrameFixture()
    {
        StartSongOnPage(*this);
        context.DialogMemory().SetNumFilesToDisplay(5);
        context.KeepToolManager(&tools);
        track = AddTrack("Piano");
        stave = AddStave("Melody", 0, ClefType::Treble);
        for (int i = 0; i < 16; ++i)
            AddNote({.tick = i * 240, .pitch = 30 + i % 6, .duration = 240, .stave = stave, .track = track});
        frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
        frame->resize(900, 700);
        frame->show();
        QApplication::processEvents();
    }
    ~FrameFixture() override
    {
        frame.reset();
        context.KeepToolManager(nullptr);
    }

    // The song counts as edited, as after any change the user made.
    void Edit() { undoManager.BeginOperation(); }
    // Adds the first notes of the song's note list to the selection.
    void SelectFirstNotes(std::size_t count)
    {
        std::size_t taken = 0;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (taken++ == count) break;
            if (auto selectable = std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object)))
                song->GetSelectList().AddObject(selectable);
        }
    }

    OfferedTool offered;
    MusicToolManager tools{&context, &notifier, {}, offered.Factory()};
    ScriptedUserInteraction interaction;
    TempFolder folder;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::unique_ptr<QSFrameWindow> frame;
};

} // namespace qs::test
