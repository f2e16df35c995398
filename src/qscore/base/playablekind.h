#pragma once

#include "common/objecttype.h"

namespace qs {

// Whether objects of the kind sound when the song plays: notes and MIDI
// events. The tracks and staves that hold them are the ones a player or a
// MIDI file gives channels and parts.
[[nodiscard]] constexpr bool IsPlayableKind(ObjectType type)
{
    switch (type) {
    case ObjectType::Note:
    case ObjectType::Event:
    case ObjectType::ChannelPressure:
    case ObjectType::PitchWheel:
    case ObjectType::AfterTouch:
    case ObjectType::SysEx:
        return true;
    default:
        return false;
    }
}

} // namespace qs
