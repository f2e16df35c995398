/*
 * Adds up the bands' surveys, stopping with a partial count at the first one that changes state.
 */
#include "qscore/display/partbands.h"

namespace qs {

bool PartBands::TakeSurveys()
{
    parts = 0;
    for (const Survey& survey : surveys) {
        if (survey.changesState) return false;
        parts += survey.parts;
    }
    return true;
}

} // namespace qs
