#pragma once

#include <memory>
#include <string>

namespace qs {

class ISong;
class Stave;
class Track;

// What a score object reads of the track and stave it belongs to.
class ScoreObjectOwners {
public:
    // The name, or "<unknown>" without one.
    static std::string TrackName(const std::shared_ptr<Track>& track);
    static std::string StaveName(const std::shared_ptr<Stave>& stave);
    // A locked track refuses every change of its objects; no track locks nothing.
    static bool IsLocked(const std::shared_ptr<Track>& track);
    // The song's track or stave of that name; empty when there is none.
    static std::shared_ptr<Track> FindTrack(const ISong& song, const std::string& name);
    static std::shared_ptr<Stave> FindStave(const ISong& song, const std::string& name);
};

} // namespace qs
