#pragma once

#include <cstddef>
#include <vector>

#include "common/outputdevicetype.h"
#include "qscore/layout/stavepacking.h"

namespace qs {

// While one lives on a thread, the packing of its staves into page heights
// is worked out there once for each device, line gap and page height, and
// every page asks it for its group instead of walking all the staves: a
// printout of a song whose staves fill many pages lays out each page in
// turn. A run that changes no stave meanwhile opens one around its loop; a
// stave vector whose length changes is walked as before.
//
// A scope opened while an outer one still holds for the same staves reads
// the outer one's packings.
class StavePackingScope {
public:
    struct Packing {
        OutputDeviceType device{};
        int lineGap{0};
        int usableHeight{0};
        StavePacking packing;
        // Index of each group's first stave, one for each group.
        std::vector<int> groupStarts;
    };

    explicit StavePackingScope(const PageStaves& staves);
    ~StavePackingScope();
    StavePackingScope(const StavePackingScope&) = delete;
    StavePackingScope& operator=(const StavePackingScope&) = delete;

    // The packing kept by the innermost live scope for the staves, worked out
    // when first asked; null without one.
    [[nodiscard]] static const Packing* For(const PageStaves& staves, int lineGap, OutputDeviceType device,
                                            int usableHeight);

private:
    const PageStaves* m_staves;
    std::size_t m_count;
    std::vector<Packing> m_packings;
    StavePackingScope* m_outer;
};

} // namespace qs
