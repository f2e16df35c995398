#pragma once

#include <memory>

#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

// A song on a laid-out page: one line of music over the first bars, on which
// notes are placed, moved and dropped.
class PlacementFixture : public MarkingsFixture {
protected:
    static constexpr Tick kLineEnd = 3840;

    PlacementFixture()
    {
        auto line = std::make_shared<Ruler>(LayoutOf(context), &notifier, 100, 400, stave, stave);
        line->SetStartTick(0);
        line->SetEndTick(kLineEnd);
        line->AddRuleMark({RuleMarkType::Division, 200, 0});
        line->AddRuleMark({RuleMarkType::Division, 1160, kLineEnd});
        LayoutOf(context)->InsertRuler(line);
    }

    // A note on the fixture's stave.
    std::shared_ptr<Note> MakeNote(Tick tick, NotePitch pitch = 30, Tick duration = 240)
    {
        return SongKit::MakeNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave});
    }

    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch = 30, Tick duration = 240)
    {
        auto note = MakeNote(tick, pitch, duration);
        song->AddToList(note);
        return note;
    }

    bool Filed(const std::shared_ptr<Note>& note) const { return song->IsInSong(note); }
};

} // namespace qs::test
