/*
 * Finds the note value and dots a length in ticks is written with. The length is scaled to 1/64 of
 * a crotchet, so the tables don't depend on the tick resolution, and the closest row is found by
 * binary search. Both tables must therefore stay in ascending order, and their end rows limit the
 * result.
 */
#include "qscore/objects/notelengthtable.h"

#include <algorithm>
#include <array>

namespace qs {

namespace {

using Row = NoteLengthTable::Row;

constexpr std::array<Row, 16> kSingleDotted{{
    {4, NoteType::HemiDemiSemiQuaver, Dot::None},
    {6, NoteType::HemiDemiSemiQuaver, Dot::Single},
    {8, NoteType::DemiSemiQuaver, Dot::None},
    {12, NoteType::DemiSemiQuaver, Dot::Single},
    {16, NoteType::SemiQuaver, Dot::None},
    {24, NoteType::SemiQuaver, Dot::Single},
    {32, NoteType::Quaver, Dot::None},
    {48, NoteType::Quaver, Dot::Single},
    {64, NoteType::Crotchet, Dot::None},
    {96, NoteType::Crotchet, Dot::Single},
    {128, NoteType::Minim, Dot::None},
    {192, NoteType::Minim, Dot::Single},
    {256, NoteType::Semibreve, Dot::None},
    {384, NoteType::Semibreve, Dot::Single},
    {512, NoteType::Breve, Dot::None},
    {768, NoteType::Breve, Dot::Single},
}};

// A double dot makes a length 7/4 of the plain one: 64 becomes 112, which still sorts before the
// next plain value, 128.
constexpr std::array<Row, 24> kDoubleDotted{{
    {4, NoteType::HemiDemiSemiQuaver, Dot::None},
    {6, NoteType::HemiDemiSemiQuaver, Dot::Single},
    {7, NoteType::HemiDemiSemiQuaver, Dot::Double},
    {8, NoteType::DemiSemiQuaver, Dot::None},
    {12, NoteType::DemiSemiQuaver, Dot::Single},
    {14, NoteType::DemiSemiQuaver, Dot::Double},
    {16, NoteType::SemiQuaver, Dot::None},
    {24, NoteType::SemiQuaver, Dot::Single},
    {28, NoteType::SemiQuaver, Dot::Double},
    {32, NoteType::Quaver, Dot::None},
    {48, NoteType::Quaver, Dot::Single},
    {56, NoteType::Quaver, Dot::Double},
    {64, NoteType::Crotchet, Dot::None},
    {96, NoteType::Crotchet, Dot::Single},
    {112, NoteType::Crotchet, Dot::Double},
    {128, NoteType::Minim, Dot::None},
    {192, NoteType::Minim, Dot::Single},
    {224, NoteType::Minim, Dot::Double},
    {256, NoteType::Semibreve, Dot::None},
    {384, NoteType::Semibreve, Dot::Single},
    {448, NoteType::Semibreve, Dot::Double},
    {512, NoteType::Breve, Dot::None},
    {768, NoteType::Breve, Dot::Single},
    {896, NoteType::Breve, Dot::Double},
}};

} // namespace

std::span<const Row> NoteLengthTable::Rows(DoubleDotted doubleDotted)
{
    if (doubleDotted == DoubleDotted::Yes) return kDoubleDotted;
    return kSingleDotted;
}

const Row& NoteLengthTable::NearestNoteLength(int units, DoubleDotted doubleDotted)
{
    const auto rows = Rows(doubleDotted);
    const auto above =
        std::lower_bound(rows.begin(), rows.end(), units, [](const Row& row, int value) { return row.units < value; });
    if (above == rows.begin()) return rows.front();
    if (above == rows.end()) return rows.back();
    const auto below = std::prev(above);
    // An exact match is the upper row, at distance 0, and wins. 40 lies 8 from both 32 and 48 and
    // gives 48.
    return units - below->units < above->units - units ? *below : *above;
}

std::tuple<NoteType, Dot> NoteLengthTable::TypeOfDuration(Tick duration, Tick crotchet, DoubleDotted doubleDotted)
{
    // Widened before multiplying so that a long duration can't overflow. 720 ticks against a
    // crotchet of 480 give 96, a dotted crotchet; a crotchet of zero or less gives the shortest
    // value.
    const long long units = crotchet > 0 ? static_cast<long long>(duration) * 64 / crotchet : 0;
    // The upper limit lies far above the longest row, so it keeps the cast within int without
    // changing the row chosen.
    const Row& row = NearestNoteLength(static_cast<int>(std::clamp<long long>(units, 0, 1 << 20)), doubleDotted);
    return {row.type, row.dot};
}

} // namespace qs
