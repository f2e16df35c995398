/*
 * Merges two sets of song settings, field by field, into a new set.
 */
#include "qscore/base/songsettings.h"

namespace qs {

namespace {

template <typename T>
void Complete(std::optional<T>& field, const std::optional<T>& rest)
{
    // A held value wins even when it is zero or an empty text; when both are empty, the field
    // stays empty.
    if (!field) field = rest;
}

} // namespace

SongSettings SongSettings::Over(const SongSettings& rest) const
{
    SongSettings whole = *this;
    // Every field of SongSettings needs its line here: one left out would stay empty in the result
    // even when rest holds it.
    Complete(whole.lineGap, rest.lineGap);
    Complete(whole.widthFactor, rest.widthFactor);
    Complete(whole.ticksPerDivision, rest.ticksPerDivision);
    Complete(whole.crotchetDuration, rest.crotchetDuration);
    Complete(whole.staveTitlePosition, rest.staveTitlePosition);
    Complete(whole.currentPage, rest.currentPage);
    Complete(whole.paper, rest.paper);
    Complete(whole.staveFont, rest.staveFont);
    Complete(whole.tabFont, rest.tabFont);
    Complete(whole.title, rest.title);
    Complete(whole.composer, rest.composer);
    Complete(whole.userString1, rest.userString1);
    Complete(whole.userString2, rest.userString2);
    Complete(whole.userString3, rest.userString3);
    Complete(whole.copyright, rest.copyright);
    return whole;
}

} // namespace qs
