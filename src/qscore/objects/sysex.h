#pragma once

#include "qscore/base/scoreservices.h"
#include "qscore/objects/eventimpl.h"

namespace qs {

// A system-exclusive message: data are the bytes after 0xF0, normally ending with 0xF7.
class SysEx final : public EventImpl {
public:
    SysEx(const ScoreServices& services, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
          Tick tick, std::uint8_t channel, std::uint8_t status, const Data& data);
    SysEx(const ScoreServices& services, std::uint8_t status);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    [[nodiscard]] std::shared_ptr<EventImpl> Clone(const std::shared_ptr<Track>& track,
                                                   const std::shared_ptr<Stave>& stave, Tick tick) const override;
    [[nodiscard]] DisplayObjectType GetEventDisplayType() const override;
    [[nodiscard]] SymbolIndex GetEventSymbol() const override;
};

} // namespace qs
