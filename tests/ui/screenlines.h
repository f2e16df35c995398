#pragma once

#include <memory>
#include <vector>

#include "common/musictypes.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/song/track.h"
#include "testsupport/songkit.h"

namespace qs::test {

// Where the screen's lines start: the ruler and the status bar's beat are read from them.
[[nodiscard]] inline std::vector<Tick> ScreenLineStarts(const IQSContext& context)
{
    std::vector<Tick> starts;
    if (const Layout* layout = LayoutOf(context)) {
        for (const auto& line : layout->GetRulers()) starts.push_back(line->GetStartTick());
    }
    return starts;
}

// Adds notes enough to fill pages past the first, a crotchet each.
inline void FillPagesPastTheFirst(SongKit& kit, const std::shared_ptr<Stave>& stave,
                                  const std::shared_ptr<Track>& track)
{
    for (int i = 32; i < 400; ++i)
        kit.AddNote({.tick = i * 240, .pitch = 28 + i % 9, .duration = 240, .stave = stave, .track = track});
}

} // namespace qs::test
