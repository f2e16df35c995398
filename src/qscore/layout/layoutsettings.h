#pragma once

#include <optional>

#include "common/musictypes.h"
#include "qscore/base/stavetitleposition.h"

namespace qs {

class IFont;
class IPageSize;

// The program's settings that laying out a page reads, read once when the
// pass starts: a search over every page asks no role per line or bar.
struct LayoutSettings {
    // The page.
    const IPageSize* pageSize{nullptr};
    int lineGap{0};
    // The stave titles, which may indent a line.
    StaveTitlePosition staveTitlePosition{};
    bool repeatStaveTitlesEachPage{false};
    std::optional<int> shortTitlesAfterPage1;
    const IFont* staveFont{nullptr};
    // How a line spaces its ticks and signs.
    int headWidth{0};
    int widthFactor{0};
    Tick crotchet{1};
    Tick ticksPerDivision{0};
    double divisionFactor{1.0};
    bool useTriplets{false};
    // Per cent of a beat's base width.
    int spaceBeforeBarLine{0};
    int spaceAfterBarLine{0};
    bool cancelKeySignatures{false};
    int defaultNumerator{4};
    int defaultDenominator{4};
    bool justifyLastSystem{true};
    bool clipRulers{true};
    bool resizeRulers{true};
    friend bool operator==(const LayoutSettings&, const LayoutSettings&) = default;
};

} // namespace qs
