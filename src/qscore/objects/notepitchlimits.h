#pragma once

#include "common/musictypes.h"

namespace qs {

// The pitches a note the note builder makes may take, for the whole program:
// 1 to 180 at first, then what the last file load read from the configuration.
// Recording keeps to them too, so a song recorded after a load holds no note
// that loading its file would refuse.
class NotePitchLimits {
public:
    static void Set(NotePitch lowest, NotePitch highest);
    [[nodiscard]] static NotePitch Lowest();
    [[nodiscard]] static NotePitch Highest();
};

} // namespace qs
