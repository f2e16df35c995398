/*
 * Holds three fixed lists of rule marks, each built on the first call of its function and shared
 * from then on, so callers get a reference rather than a copy.
 */
#include "qscore/render/hitparts.h"

namespace qs::hitparts {

using enum RuleMarkType;

const std::vector<RuleMarkType>& EveryMark()
{
    static const std::vector<RuleMarkType> marks{Division, TimeSig, KeySig, Bar, Pad, Triplet, Clef};
    return marks;
}

const std::vector<RuleMarkType>& NotePlaces()
{
    static const std::vector<RuleMarkType> marks{AfterSigns, Division, Triplet, Pad};
    return marks;
}

const std::vector<RuleMarkType>& DivisionPlaces()
{
    static const std::vector<RuleMarkType> marks{AfterSigns, Division, Pad};
    return marks;
}

} // namespace qs::hitparts
