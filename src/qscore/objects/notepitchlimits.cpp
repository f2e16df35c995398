#include "qscore/objects/notepitchlimits.h"

#include <atomic>

namespace qs {
namespace {

// A recording's note builder may be made while no load runs, on another
// thread than the loads that set them.
std::atomic<NotePitch> g_lowestPitch{1};
std::atomic<NotePitch> g_highestPitch{180};

} // namespace

void NotePitchLimits::Set(NotePitch lowest, NotePitch highest)
{
    g_lowestPitch.store(lowest, std::memory_order_relaxed);
    g_highestPitch.store(highest, std::memory_order_relaxed);
}

NotePitch NotePitchLimits::Lowest() { return g_lowestPitch.load(std::memory_order_relaxed); }

NotePitch NotePitchLimits::Highest() { return g_highestPitch.load(std::memory_order_relaxed); }

} // namespace qs
