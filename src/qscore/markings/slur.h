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
    // midOffset tenths of a line gap, upward (negative) when the slur lies above.
    [[nodiscard]] int GetCurveHeight() const override;
    // At the note head, or at the stem end when the slur lies on the stem's
    // side; half a line gap beyond it. An end that cannot be placed is an
    // error, so the slur is not drawn rather than drawn toward the page corner.
    [[nodiscard]] std::expected<geom::Point<int>, Error> GetBaseStartPos(OutputDeviceType device,
                                                                         DoubleDotted doubleDotted) const override;
    [[nodiscard]] std::expected<geom::Point<int>, Error> GetBaseEndPos(OutputDeviceType device,
                                                                       DoubleDotted doubleDotted) const override;

private:
    [[nodiscard]] std::expected<geom::Point<int>, Error>
    BasePosAt(const std::weak_ptr<ITieable>& end, OutputDeviceType device, DoubleDotted doubleDotted) const;
};

} // namespace qs
