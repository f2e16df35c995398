#include "qscore/display/partbands.h"

#include <algorithm>

namespace qs {

bool PartBands::TakeSurveys()
{
    parts = 0;
    everyBand.clear();
    for (const Survey& survey : surveys) {
        if (survey.changesState) return false;
        parts += survey.parts;
        everyBand.insert(everyBand.end(), survey.everyBand.begin(), survey.everyBand.end());
    }
    // Neighbours both find the parts on the line between them.
    std::ranges::sort(everyBand);
    const auto repeated = std::ranges::unique(everyBand);
    everyBand.erase(repeated.begin(), repeated.end());
    return true;
}

} // namespace qs
