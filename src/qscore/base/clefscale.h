#pragma once

#include <algorithm>

namespace qs {

// The sizes a clef is drawn at, in percent of the normal size. The clef's
// drawing and the room the layout keeps for it agree on them.
inline constexpr int kMinClefScalePercent = 10;
inline constexpr int kMaxClefScalePercent = 200;

// The scale kept within those limits: what the clef's setter stores, and what
// a clef read from a damaged file is drawn and spaced at.
[[nodiscard]] constexpr int LimitClefScalePercent(int scalePercent)
{
    return std::clamp(scalePercent, kMinClefScalePercent, kMaxClefScalePercent);
}

} // namespace qs
