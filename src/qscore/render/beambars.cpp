/*
 * Plans a beam's bars in one pass over its stems from left to right. A stem's stub can be decided
 * only once its right neighbour is known, so each step first settles the previous stem and then
 * adds the full bars up to the current one. The last stem has no right neighbour and is settled
 * after the loop.
 */
#include "qscore/render/beambars.h"

#include <algorithm>

namespace qs {

std::vector<BeamBars::Run> BeamBars::Plan(const std::vector<Stem>& stems, int lineGap)
{
    std::vector<Run> runs;
    // Half the distance caps the stub: with a line gap of 8 and stems 10 apart it is 5, not 12.
    const auto stubLength = [lineGap](const Stem& from, const Stem& to) {
        return std::min(3 * lineGap / 2, (to.x - from.x) / 2);
    };
    // The bars the previous stem shares with the one before it.
    int shared = 0;
    for (std::size_t i = 1; i < stems.size(); ++i) {
        const Stem& previous = stems[i - 1];
        const Stem& stem = stems[i];
        if (previous.tails > shared && !previous.stubsHidden) {
            const int s = stubLength(previous, stem);
            // The first stem counts as standing on the beat.
            const Tick tick = i == 1 ? 0 : previous.tick;
            const Tick duration = i == 1 ? 0 : previous.duration;
            // With duration 240, tick 480 is on the beat and tick 240 is not.
            if (tick < 1 || duration < 1 || tick % (2 * duration) == 0) {
                runs.push_back({previous.tails, previous.x, previous.x + s});
            } else if (stem.tails <= shared) {
                // If the next stem has more tails than shared, the full bars added below already
                // lead right from this stem, so no left stub is needed.
                runs.push_back({previous.tails, previous.x - s, previous.x});
            }
        }
        shared = std::min(previous.tails, stem.tails);
        runs.push_back({shared, previous.x, stem.x});
    }
    if (stems.size() < 2) return runs;
    const Stem& last = stems.back();
    if (last.tails > shared && !last.stubsHidden) {
        const int s = stubLength(stems[stems.size() - 2], last);
        runs.push_back({last.tails, last.x - s, last.x});
    }
    return runs;
}

} // namespace qs
