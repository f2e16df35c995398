#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <utility>

#include <gsl/gsl>

#include "common/displayobjecttype.h"
#include "common/error.h"
#include "common/geom/point.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/curveshape.h"

namespace qs {

class IQSContext;
class ISong;

// The drawing facts of a tie, slur or tuplet: where its curve runs, how it
// bows, and the reshaped curve while one of its parts is dragged.
class IConnectorDrawing {
public:
    virtual ~IConnectorDrawing() = default;

    [[nodiscard]] virtual gsl::not_null<IQSContext*> GetContext() const = 0;
    // Nothing is drawn once the song is gone.
    [[nodiscard]] virtual std::weak_ptr<ISong> GetSong() const = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;

    // The ticks of the objects it joins, its first end's first; empty when
    // either is gone.
    [[nodiscard]] virtual std::optional<std::pair<Tick, Tick>> GetEndTicks() const = 0;
    // The curve's ends; an error when an end cannot be placed.
    [[nodiscard]] virtual std::expected<geom::Point<int>, Error> GetStartPos(OutputDeviceType device) const = 0;
    [[nodiscard]] virtual std::expected<geom::Point<int>, Error> GetEndPos(OutputDeviceType device) const = 0;
    // Signed height of the curve's control point beyond the midpoint of its ends.
    [[nodiscard]] virtual int GetCurveHeight() const = 0;
    [[nodiscard]] virtual int GetGapSize() const = 0;
    // The number a tuplet shows over its notes; other connectors show none (0).
    [[nodiscard]] virtual int GetNumberToShow() const = 0;

    // The curve reshaped by dragging one of its parts to the point. A preview
    // stores nothing. Empty when an end is gone or cannot be placed.
    virtual std::optional<CurveShape> Tweak(OutputDeviceType device, geom::Point<int> point, DisplayObjectType part,
                                            bool preview) = 0;
};

} // namespace qs
