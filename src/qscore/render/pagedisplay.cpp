#include "qscore/render/pagedisplay.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "qscore/base/entriesforticks.h"
#include "qscore/base/kindcast.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/playmarker.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/musicobjectlinks.h"
#include "qscore/render/keptparts.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rulerstaves.h"
#include "qscore/render/stavesonpage.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

void Append(DisplayObjects& to, DisplayObjects&& more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// An object whose parts the build keeps shows those; any other is made.
void AppendPartsOf(DisplayObjects& to, const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                   OutputDeviceType output, const KeptParts* kept)
{
    if (const DisplayObjects* parts = kept != nullptr ? kept->ObjectParts(object.get()) : nullptr) {
        to.insert(to.end(), parts->begin(), parts->end());
    } else {
        Append(to, PartsOf(object, input, output));
    }
}

} // namespace

std::pair<Tick, Tick> CurrentPageTickRange(const IQSContext& context)
{
    const PageDetails* pages = PageDetailsOf(context);
    const int page = context.ViewSettings().GetCurrentPage();
    if (pages == nullptr) {
        return {0, 0};
    }
    const auto details = pages->GetPage(page);
    return {details.startTick, details.endTick};
}

DisplayObjects CollectGlobalDisplayObjects(const ObjectList& globalList, const RenderInput& input,
                                           OutputDeviceType output, const std::pair<Tick, Tick>& pageRange,
                                           const KeptParts* kept)
{
    DisplayObjects result;
    const auto [first, last] = EntriesForTicks(globalList, pageRange.first, pageRange.second);
    for (auto it = first; it != last; ++it) {
        auto object = std::dynamic_pointer_cast<MusicObjectImpl>(it->second);
        if (object && object->GetTick() >= pageRange.first && object->GetTick() <= pageRange.second) {
            AppendPartsOf(result, object, input, output, kept);
        }
    }
    return result;
}

namespace {

// The ticks whose objects are drawn on the current page: from the start of its
// first line (the page's start) to the page's end, the end included.
std::optional<std::pair<Tick, Tick>> PageTicks(const IQSContext& context)
{
    const Layout* layout = LayoutOf(context);
    if (layout == nullptr || layout->GetRulerCount() == 0) {
        return std::nullopt;
    }
    auto [first, last] = CurrentPageTickRange(context);
    for (const auto& ruler : layout->GetRulers()) {
        if (ruler) {
            first = std::min(first, ruler->GetStartTick());
        }
    }
    return std::pair{first, last};
}

bool InTicks(const MusicObjectImpl& object, const std::pair<Tick, Tick>& ticks)
{
    return object.GetTick() >= ticks.first && object.GetTick() <= ticks.second;
}

// The entry filing this very object; end() when the list does not hold it (a
// connector of another list).
ObjectList::const_iterator EntryOf(const ObjectList& list, const MusicObjectImpl& object)
{
    return list.FindObject(&object);
}

// The connectors filed in the list ahead of the page's ticks that end on it:
// an object of an earlier tick draws nothing else here. A connector is filed
// at the tick it was made with (often the song's start), not at its ends, so
// it is found from the page's objects, which hold their connectors, and never
// by walking from the song's start.
// Any list's: each list takes those it files.
std::vector<std::shared_ptr<MusicObjectImpl>> ConnectorsFromBefore(const ISong& song,
                                                                   const std::pair<Tick, Tick>& ticks)
{
    std::vector<std::shared_ptr<MusicObjectImpl>> found;
    std::unordered_set<const MusicObjectImpl*> seen;
    KindCast<MusicObjectImpl, IPersistable> asScoreObject;
    // The notes of a beam or a slur follow one another: the one just looked
    // at is passed over without another type question.
    const ITieable* lastLink = nullptr;
    const auto [first, last] = EntriesForTicks(song.GetNoteList(), ticks.first, ticks.second);
    for (auto it = first; it != last; ++it) {
        const auto* object = asScoreObject(it->second.get());
        if (object == nullptr || !InTicks(*object, ticks)) {
            continue;
        }
        const MusicObjectLinks& links = object->GetLinks();
        for (const auto* link : {&links.tieLeft, &links.tieRight, &links.slurLeft, &links.slurRight, &links.tripletLeft,
                                 &links.tripletRight, &links.beam}) {
            ITieable* tieable = link->get();
            if (tieable == nullptr || tieable == lastLink) continue;
            lastLink = tieable;
            auto* connector = dynamic_cast<MusicObjectImpl*>(tieable);
            if (connector != nullptr && connector->GetTick() < ticks.first && seen.insert(connector).second) {
                found.push_back(std::shared_ptr<MusicObjectImpl>(*link, connector));
            }
        }
    }
    return found;
}

} // namespace

namespace {

// The page's objects of one list, in the order they are drawn: the
// connectors from before the page in the list's order of keys (those filed
// ahead of the page's entries first; within one key, in the order they were
// made), then the page's entries. `take` is called for each.
template <class Take>
void ForPageObjects(const ObjectList& list, const std::pair<Tick, Tick>& ticks,
                    const std::vector<std::shared_ptr<MusicObjectImpl>>& fromBefore, Take&& take)
{
    const auto [first, last] = EntriesForTicks(list, ticks.first, ticks.second);
    std::unordered_set<const MusicObjectImpl*> inRange;
    std::vector<std::pair<std::pair<ObjectList::key_type, int>, MusicObjectImpl*>> ahead;
    for (const auto& connector : fromBefore) {
        const auto entry = EntryOf(list, *connector);
        if (entry == list.end()) {
            continue;
        }
        if (first == list.end() || entry->first < first->first) {
            ahead.push_back({{entry->first, connector->GetId()}, connector.get()});
        } else {
            inRange.insert(connector.get());
        }
    }
    std::ranges::sort(ahead, {}, [](const auto& placed) { return placed.first; });
    for (const auto& [place, connector] : ahead) take(*connector);
    KindCast<MusicObjectImpl, IPersistable> asScoreObject;
    for (auto it = first; it != last; ++it) {
        auto* object = asScoreObject(it->second.get());
        if (object != nullptr && (InTicks(*object, ticks) || inRange.contains(object))) take(*object);
    }
}

// Each track's display objects of one list's page, by the tracks' places, in
// one walk over the page: each object asks for its track once, not once for
// every track of the song.
std::vector<DisplayObjects>
CollectTracksPageDisplayObjects(const ObjectList& list, const RenderInput& input, OutputDeviceType output,
                                const TrackVector& tracks, const std::pair<Tick, Tick>& ticks,
                                const std::vector<std::shared_ptr<MusicObjectImpl>>& fromBefore,
                                const StavesOnPage& staves, const KeptParts* kept)
{
    std::vector<DisplayObjects> result(tracks.size());
    std::unordered_map<const Track*, std::size_t> places;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        places.try_emplace(tracks[i].get(), i);
    }
    ForPageObjects(list, ticks, fromBefore, [&](MusicObjectImpl& object) {
        const auto place = places.find(object.GetTrack().get());
        if (place != places.end() && place->first != nullptr && staves.Shows(object)) {
            AppendPartsOf(result[place->second], object.shared_from_this(), input, output, kept);
        }
    });
    return result;
}

} // namespace

DisplayObjects CollectPageDisplayObjects(const RenderInput& input, const ObjectList& list, OutputDeviceType output,
                                         const std::shared_ptr<Track>& track)
{
    DisplayObjects result;
    const auto ticks = PageTicks(input.Context());
    const auto song = SongOf(input.Context());
    if (!ticks || !song) {
        return result;
    }
    const StavesOnPage staves(input.GetLayout(), output);
    ForPageObjects(list, *ticks, ConnectorsFromBefore(*song, *ticks), [&](MusicObjectImpl& object) {
        if ((!track || object.GetTrack() == track) && staves.Shows(object)) {
            Append(result, PartsOf(object.shared_from_this(), input, output));
        }
    });
    return result;
}

DisplayObjects CollectMarkerDisplayObjects(const SongMarkers& markers, const RenderInput& input,
                                           OutputDeviceType output)
{
    DisplayObjects result;
    for (const PlayMarkerKind kind :
         {PlayMarkerKind::PlayFrom, PlayMarkerKind::PlayTo, PlayMarkerKind::RecordFrom, PlayMarkerKind::RecordTo}) {
        if (markers.GetPlacedTick(kind) != -1) Append(result, PartsOf(markers.GetMarker(kind), input, output));
    }
    return result;
}

DisplayObjects GetDataToCompute(const RenderInput& input, const ISong& song, OutputDeviceType output,
                                const TextMeasure& measure, const KeptParts* kept, std::vector<LineParts>* lines)
{
    const IQSContext& context = input.Context();
    const TrackVector& tracks = song.GetTracks();
    DisplayObjects result = RulerStaves(input, song, output, measure).ComputeStavesInAllRulers(kept, lines);
    Append(result,
           CollectGlobalDisplayObjects(song.GetGlobalList(), input, output, CurrentPageTickRange(context), kept));
    // The connectors reaching into the page are found once for both lists.
    const auto ticks = PageTicks(context);
    const auto fromBefore =
        ticks ? ConnectorsFromBefore(song, *ticks) : std::vector<std::shared_ptr<MusicObjectImpl>>{};
    const StavesOnPage staves(input.GetLayout(), output);
    const auto collect = [&](const ObjectList& list) {
        return ticks ? CollectTracksPageDisplayObjects(list, input, output, tracks, *ticks, fromBefore, staves, kept)
                     : std::vector<DisplayObjects>(tracks.size());
    };
    const auto notes = collect(song.GetNoteList());
    const auto extras = collect(song.GetExtrasList());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& track = tracks[i];
        if (track && (output == OutputDeviceType::Printer ? track->IsPrintable() : track->IsVisible())) {
            result.insert(result.end(), notes[i].begin(), notes[i].end());
            result.insert(result.end(), extras[i].begin(), extras[i].end());
        }
        for (const auto& text : song.GetTextList()) {
            if (text && text->GetTrack() == track) {
                AppendPartsOf(result, text, input, output, kept);
            }
        }
    }
    Append(result, CollectMarkerDisplayObjects(song.GetMarkers(), input, output));
    return result;
}

} // namespace qs
