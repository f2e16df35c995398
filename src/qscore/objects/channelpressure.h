/*
 * Defines the channel pressure event by constants alone. EventKind reads them through its template
 * parameter, so the class must pass itself and keep these five names.
 */
#pragma once

#include "qscore/objects/eventkind.h"

namespace qs {

// A channel pressure message: data is the pressure.
class ChannelPressure final : public EventKind<ChannelPressure> {
public:
    using EventKind::EventKind;

    static constexpr ObjectType kObjectType = ObjectType::ChannelPressure;
    static constexpr int kClassNumber = 270;
    static constexpr const char* kTypeName = "ChannelPressure";
    static constexpr DisplayObjectType kDisplayType = DisplayObjectType::ChannelPressure;
    static constexpr SymbolIndex kSymbol = SymbolIndex::CHANNELPRESSURE;
};

} // namespace qs
