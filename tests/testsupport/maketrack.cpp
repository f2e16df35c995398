/*
 * Spreads the settings over the positional arguments of qs::MakeTrack, whose order must be kept.
 * The qualified name selects that function rather than the one defined here.
 */
#include "testsupport/maketrack.h"

namespace qs::test {

std::shared_ptr<Track> MakeTrack(const ScoreServices& services, const TrackSettings& settings)
{
    return qs::MakeTrack(services, settings.name, settings.channel, settings.patch, settings.instrumentName,
                         settings.colour, settings.status, settings.velocity, settings.accidental, settings.isVisible,
                         settings.isPrintable, settings.isEditable, settings.pitchOffset);
}

} // namespace qs::test
