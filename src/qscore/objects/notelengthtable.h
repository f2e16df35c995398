#pragma once

#include <span>
#include <tuple>

#include "common/musictypes.h"
#include "qscore/base/dot.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/notetype.h"

namespace qs {

// The notatable lengths in units of 1/64 crotchet, plain, dotted and (when
// allowed) double-dotted, with the note value each is written as.
class NoteLengthTable {
public:
    struct Row {
        int units;
        NoteType type;
        Dot dot;
    };

    // The rows in ascending length; without double dots the 16 plain and dotted ones.
    [[nodiscard]] static std::span<const Row> Rows(DoubleDotted doubleDotted);
    // The nearer of the two neighbouring lengths, the longer on a tie; clamped
    // to the shortest and longest length.
    [[nodiscard]] static const Row& NearestNoteLength(int units, DoubleDotted doubleDotted);
    // The note value and dots a length in ticks is written as, against the
    // crotchet's length in ticks.
    [[nodiscard]] static std::tuple<NoteType, Dot> TypeOfDuration(Tick duration, Tick crotchet,
                                                                  DoubleDotted doubleDotted);
};

} // namespace qs
