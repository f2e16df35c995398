#include "qscore/render/partdraworder.h"

#include <algorithm>
#include <iterator>

#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/objectlist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/playmarkerkind.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

using Stage = DrawOrder::Stage;

// The object's key in the list and its place among the entries of that key,
// which the build walks in the list's order; unknown when the list does not file it.
DrawOrder Filed(const ObjectList& list, const IPersistable& object, DrawOrder order)
{
    const auto entry = list.FindObject(&object);
    if (entry == list.end()) return {};
    order.key = entry->first;
    order.among = static_cast<std::size_t>(std::distance(list.equal_range(entry->first).first, entry));
    return order;
}

// Each track's objects are drawn in turn, by the track's place; an object of
// no track of the song is not drawn.
DrawOrder OfTrack(const ISong& song, const IPartOwner& owner, DrawOrder::TrackList list)
{
    const auto track = owner.TrackLink().lock();
    const auto& tracks = song.GetTracks();
    const auto place = std::ranges::find(tracks, track);
    if (!track || place == tracks.end()) return {};
    return {.stage = Stage::Tracks, .track = static_cast<std::size_t>(place - tracks.begin()), .list = list};
}

DrawOrder OfText(const ISong& song, const IPartOwner& owner)
{
    DrawOrder order = OfTrack(song, owner, DrawOrder::TrackList::Texts);
    const auto& texts = song.GetTextList();
    const auto place = std::ranges::find_if(
        texts, [&owner](const auto& text) { return static_cast<const IPartOwner*>(text.get()) == &owner; });
    if (order.stage == Stage::Unknown || place == texts.end()) return {};
    order.key = static_cast<std::uint64_t>(place - texts.begin());
    return order;
}

DrawOrder OfMarker(const ISong& song, const IPartOwner& owner)
{
    const PlayMarkerKind kinds[] = {PlayMarkerKind::PlayFrom, PlayMarkerKind::PlayTo, PlayMarkerKind::RecordFrom,
                                    PlayMarkerKind::RecordTo};
    for (std::uint64_t i = 0; i < std::size(kinds); ++i) {
        const auto& marker = song.GetMarkers().GetMarker(kinds[i]);
        if (static_cast<const IPartOwner*>(marker.get()) == &owner) return {.stage = Stage::Markers, .key = i};
    }
    return {};
}

} // namespace

DrawOrder PartDrawOrder(const ISong& song, const IDisplayable& part)
{
    const IPartOwner* owner = part.GetOwner();
    // A line's own parts carry the tick of their bar or line.
    if (owner == nullptr || part.GetTick() != -1) return {.stage = Stage::Lines};
    const auto* filed = dynamic_cast<const IPersistable*>(owner);
    if (filed == nullptr) return {};
    switch (filed->GetListType()) {
    case kStaveList:
    case kKeySigList:
        return {.stage = Stage::Lines};
    case kGlobalList:
        return Filed(song.GetGlobalList(), *filed, {.stage = Stage::SongMarks});
    case kNoteList:
        return Filed(song.GetNoteList(), *filed, OfTrack(song, *owner, DrawOrder::TrackList::Notes));
    case kExtrasList:
        return Filed(song.GetExtrasList(), *filed, OfTrack(song, *owner, DrawOrder::TrackList::Extras));
    case kTextList:
        return OfText(song, *owner);
    case kMarkerList:
        return OfMarker(song, *owner);
    default:
        return {};
    }
}

} // namespace qs
