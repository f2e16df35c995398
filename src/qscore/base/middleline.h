#pragma once

namespace qs {

// The pitch that names a stave's middle line: heights of lyrics, guitar
// chords and stems count in staff steps from it.
inline constexpr int kMiddleLinePitch = 35;

} // namespace qs
