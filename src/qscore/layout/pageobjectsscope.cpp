/*
 * Lets pages built in one run share what was gathered for a song, through a pointer to the scope
 * live on the thread. The static methods look that scope up with For: if it belongs to the song
 * asked about, they fill its caches on first use and answer from them; otherwise they work the
 * answer out afresh or, in Entries, return null. Entries and stave numbers are checked by list
 * address and length alone, so staves must not be renumbered while a scope lives.
 */
#include "qscore/layout/pageobjectsscope.h"

#include <algorithm>
#include <iterator>

#include "qscore/base/objectlist.h"
#include "qscore/layout/stave.h"

namespace qs {

namespace {

thread_local PageObjectsScope* t_objectsScope = nullptr;

} // namespace

PageObjectsScope::PageObjectsScope(const ISong& song) : m_song(&song), m_outer(t_objectsScope)
{
    // An inner scope for the same song stays unregistered, so its destructor finds a different
    // pointer and leaves the outer scope in place.
    if (m_outer != nullptr && m_outer->m_song == &song) return;
    t_objectsScope = this;
}

PageObjectsScope::~PageObjectsScope()
{
    if (t_objectsScope == this) t_objectsScope = m_outer;
}

PageObjectsScope* PageObjectsScope::For(const ISong& song)
{
    PageObjectsScope* scope = t_objectsScope;
    return scope != nullptr && scope->m_song == &song ? scope : nullptr;
}

const StaveEntries* PageObjectsScope::Entries(const ISong& song, const ObjectList& list,
                                              const std::pair<Tick, Tick>& ticks, const MakeEntries& make)
{
    PageObjectsScope* scope = For(song);
    if (scope == nullptr) return nullptr;
    const Key key{&list, list.size(), ticks.first, ticks.second};
    auto found = scope->m_entries.find(key);
    if (found == scope->m_entries.end()) found = scope->m_entries.emplace(key, make()).first;
    // Map nodes keep their address as others are added, so the pointer holds until PageStarts
    // drops the entry or the scope ends.
    return &found->second;
}

void PageObjectsScope::PageStarts(const ISong& song, Tick start)
{
    PageObjectsScope* scope = For(song);
    if (scope == nullptr) return;
    // Element 3 of the key is the range's last tick: with start 1920, a range ending at 1919 goes
    // and one ending at 1920 stays.
    std::erase_if(scope->m_entries, [start](const auto& entry) { return std::get<3>(entry.first) < start; });
}

const TrackPlaces& PageObjectsScope::Places(const ISong& song, std::optional<TrackPlaces>& own)
{
    const TrackVector& tracks = song.GetTracks();
    PageObjectsScope* scope = For(song);
    if (scope == nullptr) return own.emplace(tracks);
    if (!scope->m_places || !scope->m_places->TakenFrom(tracks)) scope->m_places.emplace(tracks);
    return *scope->m_places;
}

int PageObjectsScope::WidestTitle(const ISong& song, const TitleWidthKey& key, const std::function<int()>& measure)
{
    PageObjectsScope* scope = For(song);
    if (scope == nullptr) return measure();
    auto found = scope->m_titleWidths.find(key);
    if (found == scope->m_titleWidths.end()) found = scope->m_titleWidths.emplace(key, measure()).first;
    return found->second;
}

StaveVector PageObjectsScope::StavesNumbered(const ISong& song, int first, int last)
{
    const StaveVector& staves = song.GetStaves();
    StaveVector found;
    const auto numbered = [&](const std::shared_ptr<Stave>& stave) {
        return stave && first <= stave->GetNumber() && stave->GetNumber() <= last;
    };
    PageObjectsScope* scope = For(song);
    if (scope == nullptr) {
        std::ranges::copy_if(staves, std::back_inserter(found), numbered);
        return found;
    }
    auto& numbers = scope->m_staveNumbers;
    if (scope->m_numbered != &staves || scope->m_numberedCount != staves.size()) {
        numbers.clear();
        for (std::size_t i = 0; i < staves.size(); ++i) {
            if (staves[i]) numbers.emplace_back(staves[i]->GetNumber(), i);
        }
        // Staves numbered 3, 1, 2 sort to (1, 1), (2, 2), (3, 0). Asking for 2 to 3 then finds
        // places 2 and 0, put back as 0 and 2, the order the plain copy gives.
        std::ranges::sort(numbers);
        scope->m_numbered = &staves;
        scope->m_numberedCount = staves.size();
    }
    std::vector<std::size_t> places;
    for (auto it = std::ranges::lower_bound(numbers, std::pair{first, std::size_t{0}});
         it != numbers.end() && it->first <= last; ++it) {
        places.push_back(it->second);
    }
    // A list out of number order is read in its own order.
    std::ranges::sort(places);
    for (const std::size_t place : places) found.push_back(staves[place]);
    return found;
}

} // namespace qs
