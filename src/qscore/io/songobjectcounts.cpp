#include "qscore/io/songobjectcounts.h"

#include "qscore/base/playablekind.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/isong.h"
#include "qscore/song/scoreobjectwalk.h"

namespace qs {

SongObjectCounts SongObjectCounts::All(const ISong& song)
{
    SongObjectCounts counts;
    const auto count = [&counts](const std::shared_ptr<MusicObjectImpl>& object) {
        ++counts.m_tracks[object->GetTrack().get()];
        ++counts.m_staves[object->GetStave().get()];
    };
    ForEachScoreObject(song.GetNoteList(), "notelist", count);
    ForEachScoreObject(song.GetExtrasList(), "extraslist", count);
    ForEachScoreObject(song.GetKeySigList(), "keySiglist", count);
    ForEachScoreObject(song.GetGlobalList(), "globalslist", count);
    ForEachScoreObject(song.GetTextList(), "textlist", count);
    return counts;
}

SongObjectCounts SongObjectCounts::Playable(const ISong& song)
{
    SongObjectCounts counts;
    ForEachScoreObject(song.GetNoteList(), "notelist", [&counts](const std::shared_ptr<MusicObjectImpl>& object) {
        if (IsPlayableKind(object->GetObjectType())) {
            ++counts.m_tracks[object->GetTrack().get()];
            ++counts.m_staves[object->GetStave().get()];
        }
    });
    return counts;
}

int SongObjectCounts::OnTrack(const Track* track) const
{
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? 0 : found->second;
}

int SongObjectCounts::OnStave(const Stave* stave) const
{
    const auto found = m_staves.find(stave);
    return found == m_staves.end() ? 0 : found->second;
}

} // namespace qs
