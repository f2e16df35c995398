#pragma once

#include "platform/imidioutput.h"
#include "qscore/song/isong.h"

namespace qs {

class IConfig;

// What a run asks a caching device to keep loaded: the patch of every track
// and the metronome's two clicks, each on its channel. Channels in the drum
// mask (bit n for channel n) play drum keys, not patches, and are left out.
[[nodiscard]] platform::IMidiOutput::PatchCache MelodicPatchCache(const TrackVector& tracks, int drumChannels,
                                                                  const IConfig& config);
// Every key of the drum patch on each drum channel.
[[nodiscard]] platform::IMidiOutput::PatchCache DrumPatchCache(int drumChannels);

} // namespace qs
