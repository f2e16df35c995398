#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "qscore/base/objectlist.h"
#include "qscore/layout/endofsongspacing.h"
#include "qscore/layout/globallistsearch.h"
#include "qscore/layout/padspacing.h"
#include "qscore/layout/scaleregionspacing.h"
#include "qscore/layout/spacingsign.h"
#include "qscore/layout/timesigspacing.h"

namespace qs {

// While one lives on a thread, the searches there of its song-level list for
// the marks that set the widths of a line (time signatures, pads, custom-space
// regions, end marks) read those marks as gathered when first asked instead
// of walking the list, which holds tempos and other marks too, and telling
// each entry's kind. Without it a line whose song has no such mark after it
// walked to the list's end, and laying out every page of a big song took time
// growing with the square of its length. A run that files nothing meanwhile
// opens one around its loop; a list whose length changes since the gathering
// is walked as before. A scope that is never asked costs nothing.
//
// A scope opened while an outer one still holds for the same list reads the
// outer one's marks: a page-by-page loop gathers once.
class WidthMarkScope {
public:
    // The marks of one kind in list order, each beside its list key.
    template <class S>
    using Signs = std::vector<std::pair<ObjectList::key_type, SpacingSign<S>>>;

    // Where each gathered time signature took effect, for the crotchet and
    // defaults a run counts bars with: the bar line, the bars before it and
    // the bar length from it on. The bar counts walk it by halving.
    struct BarLine {
        std::int64_t tick{0};
        std::int64_t boundary{0};
        std::int64_t bars{0};
        std::int64_t barLength{1};
    };
    struct BarWalk {
        bool built{false};
        Tick crotchet{0};
        int defNum{0};
        int defDen{0};
        // False when a signature stands before tick 0: the searches need the lines in order.
        bool ordered{true};
        std::int64_t firstBarLength{1};
        std::vector<BarLine> lines;
    };

    struct Memo {
        const ObjectList* list{nullptr};
        bool gathered{false};
        std::size_t length{0};
        Signs<TimeSigSpacing> timeSigs;
        Signs<PadSpacing> pads;
        Signs<ScaleRegionSpacing> regions;
        Signs<EndOfSongSpacing> ends;
        // Made when bars are first counted; the gathering it is made from never changes.
        mutable BarWalk barWalk;
    };

    explicit WidthMarkScope(const ObjectList& globalList);
    ~WidthMarkScope();
    WidthMarkScope(const WidthMarkScope&) = delete;
    WidthMarkScope& operator=(const WidthMarkScope&) = delete;

    // The memo of the innermost live scope on this thread for the list, or null.
    [[nodiscard]] static const Memo* For(const ObjectList& globalList);

private:
    static void Gather(Memo& memo);

    Memo m_memo;
    Memo* m_outer;
};

// The searches of the list itself, over gathered signs: the last sign the
// accept takes at or before the tick, looking back from the end of the
// tick's keys, and the first strictly after it, looking on from its keys.
template <class S, class Accept>
[[nodiscard]] SpacingSign<S> LastGatheredAtOrBefore(const WidthMarkScope::Signs<S>& signs, Tick tick, Accept&& accept)
{
    const auto key = SongLevelKey(static_cast<std::int64_t>(tick) + 1);
    auto it =
        key ? std::partition_point(signs.begin(), signs.end(), [&](const auto& sign) { return sign.first < *key; })
            : signs.end();
    while (it != signs.begin()) {
        --it;
        if (accept(it->second) && it->second.object->GetTick() <= tick) return it->second;
    }
    return {};
}

template <class S, class Accept>
[[nodiscard]] SpacingSign<S> FirstGatheredAfter(const WidthMarkScope::Signs<S>& signs, Tick tick, Accept&& accept)
{
    const auto key = SongLevelKey(tick);
    auto it =
        key ? std::partition_point(signs.begin(), signs.end(), [&](const auto& sign) { return sign.first < *key; })
            : signs.begin();
    for (; it != signs.end(); ++it) {
        if (accept(it->second) && it->second.object->GetTick() > tick) return it->second;
    }
    return {};
}

} // namespace qs
