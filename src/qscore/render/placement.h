#pragma once

#include <expected>
#include <vector>

#include "common/error.h"
#include "common/geom/rect.h"
#include "common/outputdevicetype.h"
#include "qscore/base/rulemarktype.h"

namespace qs {

class IMusicObjectView;
class RenderInput;

// Where an object of each kind stands on the page and what it snaps to,
// worked out by its kind's renderer; the score objects hold none of it.
namespace placement {

// The rule marks a dragged or placed object snaps to: its kind's renderer's,
// and the tick's marks up to the clef's for a kind without one.
[[nodiscard]] std::vector<RuleMarkType> HitPartsOf(const IMusicObjectView& object);

// The object's x on the page; an error where the layout has no place for it.
[[nodiscard]] std::expected<int, Error> XPosOf(const IMusicObjectView& object, const RenderInput& input);
// The object's y on the page for the device.
[[nodiscard]] std::expected<int, Error> PosOf(const IMusicObjectView& object, const RenderInput& input,
                                              OutputDeviceType device);
// The box the object's parts cover around its point.
[[nodiscard]] geom::Rect<int> ExtentsOf(const IMusicObjectView& object, const RenderInput& input);
// The box of the text the object shows around its point; empty for a kind
// that shows no text.
[[nodiscard]] geom::Rect<int> TextBoxOf(const IMusicObjectView& object, const RenderInput& input);

} // namespace placement

} // namespace qs
