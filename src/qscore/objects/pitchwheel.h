#pragma once

#include "qscore/objects/eventkind.h"

namespace qs {

// A pitch-wheel move: data are the message's two 7-bit bytes, low part first.
class PitchWheel final : public EventKind<PitchWheel> {
public:
    using EventKind::EventKind;

    static constexpr ObjectType kObjectType = ObjectType::PitchWheel;
    static constexpr int kClassNumber = 309;
    static constexpr const char* kTypeName = "PitchWheel";
    static constexpr DisplayObjectType kDisplayType = DisplayObjectType::PitchWheel;
    static constexpr SymbolIndex kSymbol = SymbolIndex::PITCHWHEEL;
};

} // namespace qs
