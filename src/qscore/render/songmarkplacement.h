#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/error.h"
#include "common/musictypes.h"

namespace qs {

class IDisplayable;
class IMusicObjectView;
class IPartPainter;
class IQSContext;
class RenderInput;
class Ruler;

// Where the song-level marks (bar marks, custom space, play markers) and the
// regions stand on a laid-out line, and how far their drag images reach.
namespace songmarkplacement {

// A stretch of page y, top to bottom.
struct VerticalSpan {
    int top{};
    int bottom{};
};

// From the top line of the first stave to the bottom line of the last stave
// of the line that holds the tick; empty when no line holds it. With
// fromBandTop the span starts at the top of the first stave's band instead.
[[nodiscard]] std::optional<VerticalSpan> StavesSpan(const IQSContext* context, Tick tick, bool fromBandTop = false);

// The x of a tick on the line: its bar line when one stands there (at the
// line's start, the opening bar line before the clef and signatures), else
// the place after the marks at the tick (interpolated between marks).
[[nodiscard]] std::expected<int, Error> BarOrAfterSignsX(const Ruler& line, Tick tick);

// The one part of a song mark: at its tick's x on the input's line (as above), a line
// gap below the line's top, its extents around that point; none when no line
// holds the tick or the x cannot be found (logged).
[[nodiscard]] std::vector<std::shared_ptr<IDisplayable>> MarkPart(const std::shared_ptr<IMusicObjectView>& object,
                                                                  const RenderInput& input, DisplayObjectType type,
                                                                  const IPartPainter* painter);

} // namespace songmarkplacement

} // namespace qs
