#pragma once

#include "qscore/base/scoreservices.h"
#include "qscore/objects/eventimpl.h"

namespace qs {

// A pitch-wheel move: data are the message's two 7-bit bytes, low part first.
class PitchWheel final : public EventImpl {
public:
    PitchWheel(const ScoreServices& services, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
               Tick tick, std::uint8_t channel, std::uint8_t status, const Data& data);
    PitchWheel(const ScoreServices& services, std::uint8_t status);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    [[nodiscard]] std::shared_ptr<EventImpl> Clone(const std::shared_ptr<Track>& track,
                                                   const std::shared_ptr<Stave>& stave, Tick tick) const override;
    [[nodiscard]] DisplayObjectType GetEventDisplayType() const override;
    [[nodiscard]] SymbolIndex GetEventSymbol() const override;
};

} // namespace qs
