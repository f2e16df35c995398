#pragma once

#include <memory>

#include "qscore/base/scoreservices.h"
#include "qscore/song/track.h"
#include "testsupport/tracksettings.h"

namespace qs::test {

// A track made with the services and the settings, as the Add Track command makes one.
[[nodiscard]] std::shared_ptr<Track> MakeTrack(const ScoreServices& services, const TrackSettings& settings);

} // namespace qs::test
