#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/layout/staveentries.h"
#include "qscore/layout/trackplaces.h"
#include "qscore/song/isong.h"

namespace qs {

class IFont;

// Held around a run that lays out and builds pages one after another and
// files nothing meanwhile (a printout; PageMarkScopes holds one): while one
// lives on a thread for a song, the pages built there take the objects of
// their ticks, the staves of their lines, the places of the tracks and the
// room for the stave titles from
// what it gathered once for the run, each page only those of its own staves.
// The pages of a song whose staves fill many pages show the same bars in
// turn; gathered for each page, every page would look at every stave's
// objects, and a printout would take time growing with the square of the
// staves. Without one, a page gathers for itself.
//
// A scope opened while an outer one holds for the same song reads the outer
// one's gatherings. A list whose length changes is gathered again, and the
// objects of bars the run has gone past are let go.
class PageObjectsScope {
public:
    using MakeEntries = std::function<StaveEntries()>;

    // How the widest stave title is measured: on which device, in which
    // font, cut to how many characters (none for whole names), and whether
    // for the room the lines keep or for the titles drawn. A run measures
    // the titles of one device one way, as the device's page draws them.
    struct TitleWidthKey {
        OutputDeviceType device{};
        const IFont* font{nullptr};
        std::optional<int> shortened;
        bool forLines{false};
        auto operator<=>(const TitleWidthKey&) const = default;
    };

    explicit PageObjectsScope(const ISong& song);
    ~PageObjectsScope();
    PageObjectsScope(const PageObjectsScope&) = delete;
    PageObjectsScope& operator=(const PageObjectsScope&) = delete;

    // The list's entries for the ticks that the live scope of the song
    // keeps, made when first asked; null without one, where a page walks
    // its ticks itself.
    [[nodiscard]] static const StaveEntries* Entries(const ISong& song, const ObjectList& list,
                                                     const std::pair<Tick, Tick>& ticks, const MakeEntries& make);
    // Told by a page of the run as it starts building: the entries that end
    // before its start are let go. A run goes forward through the song, the
    // pages of one cycle of stave groups show the same bars in turn, and
    // kept to the run's end the entries would hold the whole song's objects
    // once more. A page asked for again is gathered again.
    static void PageStarts(const ISong& song, Tick start);
    // The places of the song's tracks, as the entries are kept or made.
    [[nodiscard]] static const TrackPlaces& Places(const ISong& song, std::optional<TrackPlaces>& own);
    // The widest of the song's stave titles, as measure gives it: kept by
    // the live scope of the song for the key, measured when first asked;
    // measured afresh without one.
    [[nodiscard]] static int WidestTitle(const ISong& song, const TitleWidthKey& key,
                                         const std::function<int()>& measure);
    // The song's staves numbered first to last, in the order of its list.
    [[nodiscard]] static StaveVector StavesNumbered(const ISong& song, int first, int last);

private:
    using Key = std::tuple<const ObjectList*, std::size_t, Tick, Tick>;

    [[nodiscard]] static PageObjectsScope* For(const ISong& song);

    const ISong* m_song;
    PageObjectsScope* m_outer;
    std::map<Key, StaveEntries> m_entries;
    std::optional<TrackPlaces> m_places;
    std::map<TitleWidthKey, int> m_titleWidths;
    // Each stave's number and place in the list, by number then place.
    std::vector<std::pair<int, std::size_t>> m_staveNumbers;
    const StaveVector* m_numbered{nullptr};
    std::size_t m_numberedCount{0};
};

} // namespace qs
