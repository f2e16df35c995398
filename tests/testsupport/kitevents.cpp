/*
 * Turns event records into event objects and back. AddEvent picks the class by the record's kind,
 * builds the object and files it in the services' song; EventsIn walks a list and reads its events
 * into records with the same fields, so a test can compare what it filed with what the list holds.
 */
#include "testsupport/kitevents.h"

#include <stdexcept>

#include "qscore/base/objectlist.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/sysex.h"
#include "qscore/song/isong.h"

namespace qs::test {

namespace {

// The four event classes take the same constructor arguments, so one template builds them all. The
// result is held as EventImpl, the base that EventsIn casts to.
template <class Kind>
std::shared_ptr<EventImpl> Make(const ScoreServices& services, const EventRecord& event)
{
    return std::make_shared<Kind>(services, event.track, event.stave, event.tick, event.channel, event.status,
                                  event.data);
}

std::shared_ptr<EventImpl> MakeOfKind(const ScoreServices& services, const EventRecord& event)
{
    switch (event.kind) {
    case ObjectType::Event:
        return Make<Event>(services, event);
    case ObjectType::PitchWheel:
        return Make<PitchWheel>(services, event);
    case ObjectType::ChannelPressure:
        return Make<ChannelPressure>(services, event);
    case ObjectType::SysEx:
        return Make<SysEx>(services, event);
    default:
        throw std::invalid_argument("not a kind of MIDI event");
    }
}

} // namespace

std::shared_ptr<IMusicObjectView> AddEvent(const ScoreServices& services, const EventRecord& event)
{
    // Building comes first, so a wrong kind throws before the song is touched. If the song no
    // longer exists, the event is still returned but filed nowhere.
    auto made = MakeOfKind(services, event);
    if (auto song = services.song.lock()) song->AddToList(made);
    return made;
}

std::vector<EventRecord> EventsIn(const ObjectList& list)
{
    std::vector<EventRecord> events;
    for (const auto& [key, entry] : list) {
        const auto* event = dynamic_cast<const EventImpl*>(entry.get());
        // A list entry that is no EventImpl is skipped, so the result can be shorter than the
        // list.
        if (!event) continue;
        events.push_back({event->GetObjectType(), event->GetTick(), event->GetChannel(), event->GetStatus(),
                          event->GetData(), event->GetTrack(), event->GetStave()});
    }
    return events;
}

} // namespace qs::test
