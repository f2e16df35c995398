#pragma once

#include "common/musictypes.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/pitchtype.h"

namespace qs {

// Between a note's pitch and its place on the staff. Regions ignore the clef
// and guitar tabs, lyrics, ornaments and symbols store the place itself.
class PitchUtils {
public:
    // No pitch (-1) stays no pitch.
    [[nodiscard]] static DisplayPitch NotePitchToDisplayPitch(ClefType clef, PitchType type, NotePitch pitch);
    [[nodiscard]] static NotePitch DisplayPitchToNotePitch(ClefType clef, PitchType type, DisplayPitch pitch);
};

} // namespace qs
