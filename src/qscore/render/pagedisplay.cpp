#include "qscore/render/pagedisplay.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "qscore/base/entriesforticks.h"
#include "qscore/base/kindcast.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pageobjectsscope.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/staveentries.h"
#include "qscore/layout/trackplaces.h"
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

// One list's objects on the page, as ForPageObjects takes them, found by
// their staves.
StaveEntries PageEntriesOf(const ObjectList& list, const std::pair<Tick, Tick>& ticks,
                           const std::vector<std::shared_ptr<MusicObjectImpl>>& fromBefore)
{
    std::vector<MusicObjectImpl*> inOrder;
    ForPageObjects(list, ticks, fromBefore, [&](MusicObjectImpl& object) { inOrder.push_back(&object); });
    return StaveEntries(inOrder);
}

// A score object of the page with what orders it among the page's tracks:
// each track's notes, then its extras, then its texts.
struct TrackObject {
    enum class Source { Notes, Extras, Texts };
    std::size_t place{0};
    Source source{Source::Notes};
    MusicObjectImpl* object{nullptr};
};

// The page's objects of the song's tracks in drawing order: by the tracks'
// places, each list's objects in the order of the list. Only the page's own
// staves' objects are looked at; a track with none on the page costs nothing.
std::vector<TrackObject> TrackObjectsOfPage(const RenderInput& input, const ISong& song, OutputDeviceType output,
                                            const std::optional<std::pair<Tick, Tick>>& ticks)
{
    const TrackVector& tracks = song.GetTracks();
    std::optional<TrackPlaces> ownPlaces;
    const TrackPlaces& places = PageObjectsScope::Places(song, ownPlaces);
    std::vector<TrackObject> found;
    if (ticks) {
        // The connectors reaching into the page are found once for both lists.
        std::optional<std::vector<std::shared_ptr<MusicObjectImpl>>> fromBefore;
        const StavesOnPage staves(input.GetLayout(), output);
        for (const auto& [list, source] : {std::pair{&song.GetNoteList(), TrackObject::Source::Notes},
                                           std::pair{&song.GetExtrasList(), TrackObject::Source::Extras}}) {
            const auto take = [&](MusicObjectImpl& object) {
                const auto place = places.FirstPlace(object.GetTrack().get());
                if (!place || !staves.Shows(object)) return;
                const auto& track = tracks[*place];
                if (output == OutputDeviceType::Printer ? track->IsPrintable() : track->IsVisible())
                    found.push_back({*place, source, &object});
            };
            const auto connectors = [&]() -> const auto&
            {
                if (!fromBefore) fromBefore = ConnectorsFromBefore(song, *ticks);
                return *fromBefore;
            };
            const auto* kept = PageObjectsScope::Entries(song, *list, *ticks,
                                                         [&] { return PageEntriesOf(*list, *ticks, connectors()); });
            if (kept != nullptr) {
                kept->ForStaves(staves.FirstNumber(), staves.LastNumber(), take);
            } else {
                ForPageObjects(*list, *ticks, connectors(), take);
            }
        }
    }
    for (const auto& text : song.GetTextList()) {
        if (!text) continue;
        for (const std::size_t place : places.Places(text->GetTrack().get()))
            found.push_back({place, TrackObject::Source::Texts, text.get()});
    }
    std::ranges::stable_sort(found, [](const TrackObject& a, const TrackObject& b) {
        return a.place != b.place ? a.place < b.place : a.source < b.source;
    });
    return found;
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
    if (const auto ticks = PageTicks(context)) PageObjectsScope::PageStarts(song, ticks->first);
    DisplayObjects result = RulerStaves(input, song, output, measure).ComputeStavesInAllRulers(kept, lines);
    Append(result,
           CollectGlobalDisplayObjects(song.GetGlobalList(), input, output, CurrentPageTickRange(context), kept));
    for (const TrackObject& placed : TrackObjectsOfPage(input, song, output, PageTicks(context))) {
        AppendPartsOf(result, placed.object->shared_from_this(), input, output, kept);
    }
    Append(result, CollectMarkerDisplayObjects(song.GetMarkers(), input, output));
    return result;
}

} // namespace qs
