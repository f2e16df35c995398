/*
 * Converts a pitch to a staff place and back by subtracting or adding one offset, the treble one
 * or the clef's, so both directions must choose it by the same rule.
 */
#include "qscore/layout/pitchutils.h"

#include "common/logger.h"
#include "qscore/layout/clefoffsets.h"

namespace qs {

namespace {

// A region sits where it would on a treble stave.
constexpr int kTrebleOffset = 6;

int Logged(int pitch, int result)
{
    QS_LOG(debug) << "pitch " << pitch << " rval " << result;
    return result;
}

} // namespace

DisplayPitch PitchUtils::NotePitchToDisplayPitch(ClefType clef, PitchType type, NotePitch pitch)
{
    if (pitch == -1 || type == PitchType::StavePosition) {
        return pitch;
    }
    const int offset = type == PitchType::TrebleOffset ? kTrebleOffset : MidCOffsetForClef(clef);
    return Logged(pitch, pitch - offset);
}

NotePitch PitchUtils::DisplayPitchToNotePitch(ClefType clef, PitchType type, DisplayPitch pitch)
{
    if (type == PitchType::StavePosition) {
        return pitch;
    }
    // Here -1 is an ordinary place, not a missing pitch: with the treble offset it becomes pitch
    // 5.
    const int offset = type == PitchType::TrebleOffset ? kTrebleOffset : MidCOffsetForClef(clef);
    return Logged(pitch, pitch + offset);
}

} // namespace qs
