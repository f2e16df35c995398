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
    // midOffset tenths of a line gap, upward (negative) when the tie lies above.
    [[nodiscard]] int GetCurveHeight() const override;
    // Beside the head, half a line gap above or below its centre. A note that
    // cannot be placed is an error, so the tie is not drawn rather than drawn
    // toward the page corner.
    [[nodiscard]] std::expected<geom::Point<int>, Error> GetBaseStartPos(OutputDeviceType device,
                                                                         DoubleDotted doubleDotted) const override;
    [[nodiscard]] std::expected<geom::Point<int>, Error> GetBaseEndPos(OutputDeviceType device,
                                                                       DoubleDotted doubleDotted) const override;

private:
    [[nodiscard]] std::expected<geom::Point<int>, Error> BesideHead(const std::weak_ptr<ITieable>& end,
                                                                    OutputDeviceType device) const;
};

} // namespace qs
