#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "qscore/base/cursorpos.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A treble stave whose clef changes to bass at tick 960, and the context's
// display list showing the song, for dragging a selection of notes whose
// parts the page shows.
class SelectionDragFixture : public ::testing::Test, public SongKit {
protected:
    SelectionDragFixture()
    {
        ShowSong();
        list().SetRebuild(false);
        track = AddTrack("Piano");
        stave = AddStave("Upper", 1, ClefType::Treble);
        bassClef = AddClef(stave, 960, ClefType::Bass);
    }
    ~SelectionDragFixture() override
    {
        CurrentSongOf(context).SetSong(nullptr);
        song.reset();
    }

    DisplayList& list() { return *DisplayListOf(context); }

    std::shared_ptr<Note> ShownNote(Tick tick, NotePitch pitch, bool selected = true)
    {
        auto note = AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .track = track});
        ShowOnPage(ObjectOf(note));
        if (selected) song->GetSelectList().AddObject(SelectableOf(note));
        return note;
    }

    std::shared_ptr<IDisplayable> ShowOnPage(const std::shared_ptr<IMusicObjectView>& object)
    {
        const auto part = DisplayObjectFactory::Create({object->GetTick(), 500}, {0, 0, 10, 10}, object,
                                                       object->GetDisplayObjectType(), nullptr, -1);
        list().GetObjects().push_back(part);
        return part;
    }

    // The cursor over the stave at the tick.
    [[nodiscard]] static CursorPos Cursor(Tick tick, const std::shared_ptr<Stave>& on)
    {
        return {{0, 0}, {0, 0}, {0, 0}, ScoreCoord{tick, nullptr, on, 35}};
    }

    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Clef> bassClef;
};

} // namespace qs::test
