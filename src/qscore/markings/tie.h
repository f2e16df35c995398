#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/tieimpl.h"

namespace qs {

// The curve that ties a note to the next note of the same pitch, so that the
// two sound as one. It runs beside the note heads, on the side away from the
// stems when it is made by tying.
class Tie final : public TieImpl {
public:
    Tie(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
        const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, int orientation, int startGap,
        int endGap, int midOffset);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    // Unlinks the tie from its notes; the tie keeps its own ends.
    void Disconnect() override;
};

} // namespace qs
