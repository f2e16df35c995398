#pragma once

#include <memory>

#include "common/geom/point.h"
#include "platform/dc.h"
#include "qscleancore/symbolindex.h"

namespace qs {

class IDisplayable;
class IQSContext;
class IMusicObjectView;
class RenderInput;

// The shape each kind of region draws in one of its parts, at the part's
// anchor. A region of another kind than the function's draws nothing.
namespace regionshapes {

// A complete hairpin in every part, opening to the right.
void Crescendo(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
               const std::shared_ptr<IDisplayable>& part);
// A complete hairpin in every part, opening to the left.
void Decrescendo(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                 const std::shared_ptr<IDisplayable>& part);
// The octave sign, then a dashed line over the anchor that ends in a downward hook.
void HighOctave(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                const std::shared_ptr<IDisplayable>& part);
// The octave sign, then a dashed line under the anchor that ends in an upward hook.
void LowOctave(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
               const std::shared_ptr<IDisplayable>& part);
// The sign at the start of a pedal line.
[[nodiscard]] SymbolIndex PedalSign(const IQSContext& context);
// The octave sign at the start of an octave line.
[[nodiscard]] SymbolIndex OctaveSign(const IQSContext& context);
// The pedal sign, then a line under it that ends in an upward hook.
void Pedal(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
           const std::shared_ptr<IDisplayable>& part);
// The pedal sign, then a line over it that ends in a downward hook.
void PedalUp(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
             const std::shared_ptr<IDisplayable>& part);
// The bracket with its closing drop; the opening drop only when the
// preferences ask for it.
void RepeatEnding(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                  const std::shared_ptr<IDisplayable>& part);
// The bracket with its opening drop and open at its end.
void RepeatContinue(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                    const std::shared_ptr<IDisplayable>& part);
// The number of bars over the middle of a thick bar with a stroke at each
// end; on paper only in the part of its own stave, printed alone.
void MultiBarRest(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                  const std::shared_ptr<IDisplayable>& part);

} // namespace regionshapes

} // namespace qs
