#include "qscore/layout/rulerconstructor.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/rounding.h"

namespace qs {

namespace {

struct NoteValue {
    int sixtyFourths;
    int type;
};

// Plain, dotted and double-dotted values, in sixty-fourths of a crotchet.
constexpr std::array<NoteValue, 24> kNoteValues{{
    {4, 0},   {6, 0},   {7, 0},   {8, 1},   {12, 1},  {14, 1},  {16, 2},  {24, 2},
    {28, 2},  {32, 3},  {48, 3},  {56, 3},  {64, 4},  {96, 4},  {112, 4}, {128, 5},
    {192, 5}, {224, 5}, {256, 6}, {384, 6}, {448, 6}, {512, 7}, {768, 7}, {896, 7},
}};

// At equal distance the larger value wins.
int NearestNoteType(long long sixtyFourths)
{
    if (sixtyFourths <= kNoteValues.front().sixtyFourths) return kNoteValues.front().type;
    if (sixtyFourths >= kNoteValues.back().sixtyFourths) return kNoteValues.back().type;
    const NoteValue* best = &kNoteValues.front();
    for (const NoteValue& value : kNoteValues) {
        if (std::llabs(value.sixtyFourths - sixtyFourths) <= std::llabs(best->sixtyFourths - sixtyFourths)) {
            best = &value;
        }
    }
    return best->type;
}

// Lengths that divide or drive loops are never below one tick.
Tick AtLeastOne(Tick ticks) { return std::max<Tick>(ticks, 1); }

} // namespace

Tick RulerConstructor::DivisionLength(Tick barLength, Tick ticksPerDivision, Tick crotchet)
{
    crotchet = AtLeastOne(crotchet);
    if (ticksPerDivision <= 0) return crotchet;
    if (barLength % ticksPerDivision == 0) return ticksPerDivision;
    const long long sixtyFourths = static_cast<long long>(ticksPerDivision) * 64 / crotchet;
    const int type = NearestNoteType(sixtyFourths);
    return AtLeastOne(static_cast<Tick>(static_cast<long long>(crotchet) * (1LL << type) / 16));
}

Tick RulerConstructor::NextDivisionTick(Tick tick, Tick barLength, Tick divisionLength, Tick crotchet,
                                        bool useTriplets, double divisionFactor)
{
    divisionLength = AtLeastOne(divisionLength);
    barLength = AtLeastOne(barLength);
    const Tick remainder = barLength % divisionLength;
    const Tick raw = remainder != 0 ? remainder : std::min(barLength, divisionLength);
    Tick step = std::max(crotchet / 8, RoundHalfAwayFromZero(raw * divisionFactor));
    if (useTriplets) step = step * 2 / 3;
    // A factor of 0, a tiny crotchet or the triplet third could leave no step.
    return tick + AtLeastOne(step);
}

} // namespace qs
