#pragma once

#include "common/keysigtype.h"

namespace qs {

// How a semitone offset from C is spelt on the sharp side and on the flat
// side, as a step from C (0 C ... 6 B, 7 the C above) and the major key whose
// tonic that spelling names (Invalid where there is none).
struct SpellingRow {
    int semitone{0};
    int sharpStep{0};
    KeySigType sharpKey{KeySigType::Invalid};
    int flatStep{0};
    KeySigType flatKey{KeySigType::Invalid};

    friend bool operator==(const SpellingRow&, const SpellingRow&) = default;
};

} // namespace qs
