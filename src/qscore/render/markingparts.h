#pragma once

#include <expected>
#include <memory>
#include <string_view>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/error.h"
#include "common/geom/rect.h"
#include "common/outputdevicetype.h"

namespace qs {

class IDisplayable;
class IMusicObjectView;
class IPartPainter;
class ISong;
class RenderInput;
class Ruler;
class Stave;

// The parts that the signatures, clefs and tempo marks show on a laid-out line.
namespace markingparts {

// The staves the line shows on the device, in the song's order.
[[nodiscard]] std::vector<std::shared_ptr<Stave>> ShownStaves(const ISong& song, const Ruler& ruler,
                                                              OutputDeviceType device);

// The one part of an object that stands at (x, y) on the input's layout, its extents around that
// point, on the line that holds its tick, painted by the painter (its kind's
// renderer); without one the part draws nothing. When x or y is missing
// there is no part, and a trace from the caller's place says "x is not valid "
// when x failed followed by "y is not valid" when y failed. The part's box
// also holds `drawn`, what the part draws around that point beyond its extents.
[[nodiscard]] std::vector<std::shared_ptr<IDisplayable>>
SinglePart(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
           const std::expected<int, Error>& x, const std::expected<int, Error>& y, DisplayObjectType type,
           std::string_view file, int line, const IPartPainter* painter = nullptr, const geom::Rect<int>& drawn = {});

} // namespace markingparts

} // namespace qs
