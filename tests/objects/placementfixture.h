#pragma once

#include <memory>
#include <string>

#include "markings/markingsfixture.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/note.h"
#include "qscore/song/track.h"

namespace qs::test {

// A song on a laid-out page: one line of music over the first bars, on which
// notes are placed, moved and dropped.
class PlacementFixture : public MarkingsFixture {
protected:
    static constexpr Tick kLineEnd = 3840;

    PlacementFixture()
    {
        auto line = std::make_shared<Ruler>(&context, &notifier, 100, 400, stave, stave);
        line->SetStartTick(0);
        line->SetEndTick(kLineEnd);
        line->AddRuleMark({RuleMarkType::Division, 200, 0});
        line->AddRuleMark({RuleMarkType::Division, 1160, kLineEnd});
        context.GetLayout()->InsertRuler(line);
    }

    std::shared_ptr<Note> MakeNote(Tick tick, NotePitch pitch = 30, Tick duration = 240)
    {
        return std::make_shared<Note>(&context, song, &notifier, &undoManager, std::weak_ptr<Track>{}, stave, tick,
                                      pitch, SharpOrFlat::None, duration);
    }

    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch = 30, Tick duration = 240)
    {
        auto note = MakeNote(tick, pitch, duration);
        song->AddToList(note);
        return note;
    }

    std::shared_ptr<Track> AddTrack(const std::string& name)
    {
        auto track = MakeTrack(&context, song, &notifier, &undoManager, name, 0, 0, "", 0, 0, 64, SharpOrFlat::None,
                               true, true, true, 0);
        song->AddToList(track);
        return track;
    }

    bool Filed(const std::shared_ptr<Note>& note) const { return song->IsInSong(note); }
};

} // namespace qs::test
