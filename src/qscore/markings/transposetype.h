#pragma once

namespace qs {

// How the Transpose command moves pitches: by scale steps or by semitones.
enum class TransposeType : int {
    Diatonic = 0,
    Chromatic = 1,
};

} // namespace qs
