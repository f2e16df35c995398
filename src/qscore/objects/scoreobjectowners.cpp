#include "qscore/objects/scoreobjectowners.h"

#include "qscore/song/isong.h"

namespace qs {

// Tracks and staves are not yet classes of their own here: until they are,
// objects report no names, no lock and find nothing by name.

std::string ScoreObjectOwners::TrackName(const std::shared_ptr<Track>&) {
    return "<unknown>";
}

std::string ScoreObjectOwners::StaveName(const std::shared_ptr<Stave>&) {
    return "<unknown>";
}

bool ScoreObjectOwners::IsLocked(const std::shared_ptr<Track>&) {
    return false;
}

std::shared_ptr<Track> ScoreObjectOwners::FindTrack(const ISong&, const std::string&) {
    return {};
}

std::shared_ptr<Stave> ScoreObjectOwners::FindStave(const ISong&, const std::string&) {
    return {};
}

} // namespace qs
