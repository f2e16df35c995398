#pragma once

#include <vector>

namespace qs {

// One stave as page packing sees it, in the song's stave order.
struct StaveBand {
    int number{0};
    // Band height in page units: line gap x (space above + space below + 4).
    int height{0};
    // Shown for the output kind being laid out; hidden staves take no room.
    bool shown{true};
};

struct StavePacking {
    // Summed heights of the shown staves.
    int lineHeight{0};
    // 0 when a stave is taller than the usable height on its own.
    int groupCount{0};
};

// Indices into the band vector; -1 when there is no stave.
struct StaveGroupRange {
    int first{-1};
    int last{-1};
};

// Staves that do not fit one page height are cut into groups, one line per
// page, and the pages cycle through the groups.
[[nodiscard]] StavePacking PackStaveBands(const std::vector<StaveBand>& bands, int usableHeight);
// The staves a page shows; pages count from 1.
[[nodiscard]] StaveGroupRange StaveGroupForPage(const std::vector<StaveBand>& bands, int usableHeight, int page);

} // namespace qs
