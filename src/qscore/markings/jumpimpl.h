#pragma once

#include <memory>

#include "qscore/base/scoreservices.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A bar mark that belongs to the whole song rather than to one stave: it has
// no track and no stave, only a tick, and lives in the song's global list.
// The concrete marks add their identity and their copy.
class JumpImpl : public MusicObjectImpl {
public:
    JumpImpl(const ScoreServices& services, Tick tick, ObjectType objectType);

    [[nodiscard]] int GetListType() const override;
    // Jumps have no pitch, so nothing converts one by clef.
    [[nodiscard]] PitchType GetGroup() const override;
    void BuildUndoObject() override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
};

} // namespace qs
