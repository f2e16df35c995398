#pragma once

#include "qscore/objects/eventkind.h"

namespace qs {

// A system-exclusive message: data are the bytes after 0xF0, normally ending with 0xF7.
class SysEx final : public EventKind<SysEx> {
public:
    using EventKind::EventKind;

    static constexpr ObjectType kObjectType = ObjectType::SysEx;
    static constexpr int kClassNumber = 333;
    static constexpr const char* kTypeName = "SysEx";
    static constexpr DisplayObjectType kDisplayType = DisplayObjectType::SysEx;
    static constexpr SymbolIndex kSymbol = SymbolIndex::SYSEX;
};

} // namespace qs
