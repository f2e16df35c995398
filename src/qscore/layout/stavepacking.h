#pragma once

#include <memory>
#include <vector>

#include "common/outputdevicetype.h"

namespace qs {

class IPageSize;
class Stave;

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
// The index of each group's first stave; empty when a stave cannot fit.
[[nodiscard]] std::vector<int> StaveGroupStarts(const std::vector<StaveBand>& bands, int usableHeight);

struct PageStaveRange {
    std::shared_ptr<Stave> first;
    std::shared_ptr<Stave> last;
};

using PageStaves = std::vector<std::shared_ptr<Stave>>;

// The bands of the song's staves for a device, with the line gap given.
[[nodiscard]] std::vector<StaveBand> StaveBandsFor(const PageStaves& staves, int lineGap, OutputDeviceType device);
// Paper height less the top and bottom margins.
[[nodiscard]] int UsablePageHeight(const IPageSize& pageSize);
[[nodiscard]] StavePacking ComputePageDetails(const PageStaves& staves, const IPageSize& pageSize, int lineGap,
                                              OutputDeviceType device);
[[nodiscard]] PageStaveRange StaveRangeForPage(const PageStaves& staves, const IPageSize& pageSize, int lineGap,
                                               OutputDeviceType device, int page);

} // namespace qs
