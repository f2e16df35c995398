#include "qscore/base/stemlengths.h"

namespace qs {

namespace {

// Lengths in half line gaps, up and down; the down stem of a quaver is longer
// than its up stem so its tail clears the head.
struct StemRow {
    int halfGapsUp;
    int halfGapsDown;
    std::optional<SymbolIndex> tailUp;
    std::optional<SymbolIndex> tailDown;
};

StemRow RowFor(NoteType type)
{
    switch (type) {
    case NoteType::DemiSemiQuaver:
        return {9, 9, SymbolIndex::DSQUAVERTAIL, SymbolIndex::DSQUAVERTAIL_D};
    case NoteType::SemiQuaver:
        return {8, 8, SymbolIndex::SQUAVERTAIL, SymbolIndex::SQUAVERTAIL_D};
    case NoteType::Quaver:
        return {7, 8, SymbolIndex::QUAVERTAIL, SymbolIndex::QUAVERTAIL_D};
    case NoteType::Crotchet:
    case NoteType::Minim:
        return {7, 7, std::nullopt, std::nullopt};
    case NoteType::Semibreve:
    case NoteType::Breve:
        return {0, 0, std::nullopt, std::nullopt};
    default:
        return {10, 11, SymbolIndex::HDSQUAVERTAIL, SymbolIndex::HDSQUAVERTAIL_D};
    }
}

} // namespace

int StemLengths::Length(NoteType type, bool up, int lineGap)
{
    const StemRow row = RowFor(type);
    // The product is divided as a whole: 9·g/2 is (9·g)/2.
    return up ? row.halfGapsUp * lineGap / 2 : -(row.halfGapsDown * lineGap / 2);
}

std::optional<SymbolIndex> StemLengths::TailSign(NoteType type, bool up)
{
    const StemRow row = RowFor(type);
    return up ? row.tailUp : row.tailDown;
}

bool StemLengths::HasStem(NoteType type) { return type != NoteType::Semibreve && type != NoteType::Breve; }

int StemLengths::TailCount(NoteType type)
{
    switch (type) {
    case NoteType::HemiDemiSemiQuaver:
        return 4;
    case NoteType::DemiSemiQuaver:
        return 3;
    case NoteType::SemiQuaver:
        return 2;
    case NoteType::Quaver:
        return 1;
    default:
        return 0;
    }
}

} // namespace qs
