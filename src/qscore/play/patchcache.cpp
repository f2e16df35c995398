#include "qscore/play/patchcache.h"

#include <string>

#include "qscore/base/midinumbers.h"
#include "qscore/context/iconfig.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// Settings and files may hold any number: only a patch and a melodic channel are marked.
void Mark(platform::IMidiOutput::PatchCache& cache, int patch, int channel, int drumChannels)
{
    if (patch < 0 || patch >= static_cast<int>(cache.size()) || channel < 0 || channel >= midi::kChannels) return;
    if ((drumChannels & (1 << channel)) != 0) return;
    cache[static_cast<std::size_t>(patch)] |= static_cast<std::uint16_t>(1U << channel);
}

} // namespace

platform::IMidiOutput::PatchCache MelodicPatchCache(const TrackVector& tracks, int drumChannels, const IConfig& config)
{
    platform::IMidiOutput::PatchCache cache{};
    for (const auto& track : tracks) {
        if (track) Mark(cache, track->GetPatch(), track->GetChannel(), drumChannels);
    }
    // The clicks' patches and channels from the settings the metronome plays them by.
    Mark(cache, config.GetInt("Metronome.DownPatch", 0), config.GetInt("Metronome.DownChannel", 0), drumChannels);
    Mark(cache, config.GetInt("Metronome.UpPatch", 0), config.GetInt("Metronome.UpChannel", 0), drumChannels);
    return cache;
}

platform::IMidiOutput::PatchCache DrumPatchCache(int drumChannels)
{
    platform::IMidiOutput::PatchCache cache{};
    cache.fill(static_cast<std::uint16_t>(drumChannels & 0xFFFF));
    return cache;
}

} // namespace qs
