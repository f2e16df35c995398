/*
 * Answers a score object's questions about its track and stave from the arguments alone, with a
 * fallback for a null owner and a lookup by name for finding one again.
 */
#include "qscore/objects/scoreobjectowners.h"

#include "qscore/base/unknowntext.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs {

std::string ScoreObjectOwners::TrackName(const std::shared_ptr<Track>& track)
{
    return track ? track->GetName() : kUnknownText;
}

std::string ScoreObjectOwners::StaveName(const std::shared_ptr<Stave>& stave)
{
    return stave ? stave->GetName() : kUnknownText;
}

bool ScoreObjectOwners::IsLocked(const std::shared_ptr<Track>& track) { return track && !track->IsEditable(); }

std::shared_ptr<Track> ScoreObjectOwners::FindTrack(const ISong& song, const std::string& name)
{
    if (name.empty()) return {};
    // Null entries are skipped, and of two tracks with the same name the first in the song's order
    // is found.
    for (const auto& track : song.GetTracks()) {
        if (track && track->GetName() == name) return track;
    }
    return {};
}

std::shared_ptr<Stave> ScoreObjectOwners::FindStave(const ISong& song, const std::string& name)
{
    return StaveList::FindByName(song.GetStaves(), name);
}

} // namespace qs
