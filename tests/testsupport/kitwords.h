#pragma once

#include <memory>
#include <string>

#include "common/geom/point.h"
#include "common/musictypes.h"
#include "qscore/base/ipersistable.h"

namespace qs {
class SharedFont;
class Stave;
class Track;
struct ScoreServices;
} // namespace qs

namespace qs::test {

// Texts and lyrics in the font and alignment given, as the dialogs make
// them, for a test that files them in a song to see what a command, a file
// or a page makes of them, so that it compiles without their classes.
[[nodiscard]] std::shared_ptr<IPersistable> MakeTextAt(const ScoreServices& services,
                                                       const std::shared_ptr<Track>& track, geom::Point<int> where,
                                                       int onPages, const std::string& text, const SharedFont& font,
                                                       int alignment);
[[nodiscard]] std::shared_ptr<IPersistable>
MakeLyricAt(const ScoreServices& services, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
            Tick tick, NotePitch pitch, int xAdjust, const std::string& text, const SharedFont& font, int alignment);
} // namespace qs::test
