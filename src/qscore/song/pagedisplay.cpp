/*
 * Gathers the display objects of the current page and appends them to the context's display list.
 * Song::AddPageDisplayObjects starts the work, and GetDataToCompute joins the parts in a fixed
 * order: ruler staves, global objects, each track's objects followed by the texts on it, then
 * markers. The page's tick range, read from the context, bounds the global objects on both sides,
 * while CollectPageDisplayObjects uses only its end.
 */
#include "qscore/song/pagedisplay.h"

#include "qscore/context/displayrequests.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/rulerstaves.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveshown.h"
#include "qscore/song/song.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// Moves the elements over, so the source's entries must not be used afterwards.
void Append(DisplayObjects& to, DisplayObjects&& more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

// Without page details the range is 0 to 0, which still lets global objects at tick 0 through.
std::pair<Tick, Tick> CurrentPageTickRange(const IQSContext& context)
{
    const PageDetails* pages = context.GetPageDetails();
    const int page = context.GetCurrentPage();
    if (pages == nullptr) {
        return {0, 0};
    }
    const auto details = pages->GetPage(page);
    return {details.startTick, details.endTick};
}

DisplayObjects CollectGlobalDisplayObjects(const ObjectList& globalList, OutputDeviceType output,
                                           const std::pair<Tick, Tick>& pageRange)
{
    DisplayObjects result;
    for (const auto& [key, entry] : globalList) {
        auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry);
        // Both ends count: an object at tick 3840 belongs to a page ending at 3840 and also to one
        // starting there.
        if (object && object->GetTick() >= pageRange.first && object->GetTick() <= pageRange.second) {
            Append(result, object->CreateDisplayObjects(output));
        }
    }
    return result;
}

DisplayObjects CollectPageDisplayObjects(IQSContext* context, const ObjectList& list, OutputDeviceType output,
                                         const std::shared_ptr<Track>& track)
{
    DisplayObjects result;
    const Layout* layout = context->GetLayout();
    if (layout == nullptr || layout->GetRulerCount() == 0) {
        return result;
    }
    // Objects of earlier pages are visited too: a tie or beam may start there.
    const Tick lastTick = CurrentPageTickRange(*context).second;
    for (const auto& [key, entry] : list) {
        auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry);
        if (!object) {
            continue;
        }
        // Stopping here relies on the list running in rising tick order; an object exactly at
        // lastTick is still taken.
        if (object->GetTick() > lastTick) {
            break;
        }
        // A null track means no filter, so objects of all tracks pass.
        if (track && object->GetTrack() != track) {
            continue;
        }
        // An object without a stave is kept, since there is no stave that could be hidden.
        if (auto stave = object->GetStave(); stave && !IsStaveShown(*stave, output)) {
            continue;
        }
        Append(result, object->CreateDisplayObjects(output));
    }
    return result;
}

DisplayObjects GetDataToCompute(IQSContext& context, const ISong& song, const ObjectList& globalList,
                                const TrackVector& tracks, OutputDeviceType output, const TextMeasure& measure)
{
    DisplayObjects result = RulerStaves(context, song, output, measure).ComputeStavesInAllRulers();
    Append(result, CollectGlobalDisplayObjects(globalList, output, CurrentPageTickRange(context)));
    for (const auto& track : tracks) {
        Append(result, track->GetDisplayObjects(output));
        // The text list is walked once per track, so texts come out grouped by track, and a text
        // whose track is not in the vector is left out.
        for (const auto& text : song.GetTextList()) {
            if (text && text->GetTrack() == track) {
                Append(result, text->CreateDisplayObjects(output));
            }
        }
    }
    Append(result, song.GetMarkers().CreateDisplayObjects(output));
    return result;
}

void Song::AddPageDisplayObjects(OutputDeviceType output, const TextMeasure& measure)
{
    // Checked before collecting, so nothing is computed when there is no list to fill.
    if (m_context->GetDisplayList() == nullptr) {
        return;
    }
    AppendToDisplayList(*m_context, GetDataToCompute(*m_context, *this, m_globalList, m_tracks, output, measure));
}

} // namespace qs
