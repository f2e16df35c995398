#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "qscore/base/objectlist.h"
#include "qscore/layout/itimesigspacing.h"
#include "qscore/layout/spacingsign.h"

namespace qs {

// While one lives on a thread, the bar arithmetic there on its song-level
// list reads the time signatures gathered when it began instead of walking
// the list, which holds tempos and other marks too, and telling each entry's
// kind: a run that asks for the bar of every note of a big song files no time
// signature meanwhile. A list whose length changes is walked as before.
class TimeSigScope {
public:
    struct Memo {
        const ObjectList* list{nullptr};
        std::size_t length{0};
        // The time signatures in list order, each beside its list key.
        std::vector<std::pair<ObjectList::key_type, SpacingSign<ITimeSigSpacing>>> signs;
    };

    explicit TimeSigScope(const ObjectList& globalList);
    ~TimeSigScope();
    TimeSigScope(const TimeSigScope&) = delete;
    TimeSigScope& operator=(const TimeSigScope&) = delete;

    // The memo of the innermost live scope on this thread for the list, or null.
    [[nodiscard]] static const Memo* For(const ObjectList& globalList);

private:
    Memo m_memo;
    const Memo* m_outer;
};

} // namespace qs
