/*
 * Tallies a song's score objects per track and per stave in a single pass, for later lookup by
 * address. Each count is a snapshot: objects added or removed afterwards do not change it.
 */
#include "qscore/io/songobjectcounts.h"

#include "qscore/base/playablekind.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"
#include "qscore/song/scoreobjectvisit.h"

namespace qs {

SongObjectCounts SongObjectCounts::All(const ISong& song)
{
    SongObjectCounts counts;
    // A first sight of a track or stave creates its entry at zero before the increment. An object
    // without one is counted under the null key.
    const auto count = [&counts](const IMusicObjectView& object) {
        ++counts.m_tracks[object.GetTrack().get()];
        ++counts.m_staves[object.GetStave().get()];
    };
    VisitObjectViews(song.GetNoteList(), "notelist", count);
    VisitObjectViews(song.GetExtrasList(), "extraslist", count);
    VisitObjectViews(song.GetKeySigList(), "keySiglist", count);
    VisitObjectViews(song.GetGlobalList(), "globalslist", count);
    VisitObjectViews(song.GetTextList(), "textlist", count);
    return counts;
}

SongObjectCounts SongObjectCounts::Playable(const ISong& song)
{
    SongObjectCounts counts;
    // Only the note list is walked, and its other kinds are passed over.
    VisitObjectViews(song.GetNoteList(), "notelist", [&counts](const IMusicObjectView& object) {
        if (IsPlayableKind(object.GetObjectType())) {
            ++counts.m_tracks[object.GetTrack().get()];
            ++counts.m_staves[object.GetStave().get()];
        }
    });
    return counts;
}

int SongObjectCounts::OnTrack(const Track* track) const
{
    // A lookup with find adds no entry, and an absent track simply has a count of 0.
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? 0 : found->second;
}

int SongObjectCounts::OnStave(const Stave* stave) const
{
    const auto found = m_staves.find(stave);
    return found == m_staves.end() ? 0 : found->second;
}

} // namespace qs
