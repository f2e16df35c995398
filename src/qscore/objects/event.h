#pragma once

#include "qscore/objects/eventkind.h"

namespace qs {

// A controller message: data are the controller number and its value.
class Event final : public EventKind<Event> {
public:
    using EventKind::EventKind;

    static constexpr ObjectType kObjectType = ObjectType::Event;
    static constexpr int kClassNumber = 278;
    static constexpr const char* kTypeName = "Event";
    static constexpr DisplayObjectType kDisplayType = DisplayObjectType::MidiEvent;
    static constexpr SymbolIndex kSymbol = SymbolIndex::MidiEvent;
};

} // namespace qs
