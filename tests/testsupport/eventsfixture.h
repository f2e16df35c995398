#pragma once

#include <cstdint>
#include <memory>

#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/eventimpl.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {

// MIDI events on a track of their own and the fixture's stave.
class EventsFixture : public MarkingsFixture {
protected:
    static constexpr int kTop = 1000;

    EventsFixture() : track(AddTrack()) {}

    template <class T>
    std::shared_ptr<T> AddEvent(Tick tick, std::uint8_t status, const EventImpl::Data& data, std::uint8_t channel = 3)
    {
        return Add<T>(track, stave, tick, channel, status, data);
    }

    // One line of music from tick 0 to 1920 at kTop for the events to stand on.
    void LayOutOneLine()
    {
        auto line = std::make_shared<Ruler>(LayoutOf(context), &notifier, kTop, kTop + 800, stave, stave);
        line->SetStartTick(0);
        line->SetEndTick(1920);
        line->AddRuleMark(RuleMark{RuleMarkType::Bar, 100, 0});
        line->AddRuleMark(RuleMark{RuleMarkType::Bar, 1500, 960});
        line->AddRuleMark(RuleMark{RuleMarkType::Bar, 2300, 1920});
        LayoutOf(context)->InsertRuler(line);
    }

    std::shared_ptr<Track> track;
};

} // namespace qs::test
