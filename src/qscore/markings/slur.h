#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/tieimpl.h"

namespace qs {

// The curve over or under a phrase, from its first note to its last. It is a
// tie in its data; on the side of the stems it runs from stem end to stem end.
class Slur final : public TieImpl {
public:
    Slur(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
         const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, int orientation, int startGap,
         int endGap, int midOffset);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    // Unlinks the slur from its ends; their ties stay.
    void Disconnect() override;
};

} // namespace qs
