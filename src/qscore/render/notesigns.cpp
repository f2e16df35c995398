/*
 * Maps accidentals and accents to music symbols through two switches that share no state. A value
 * without a case gives an empty optional, so test the result before using it.
 */
#include "qscore/render/notesigns.h"

namespace qs::notesigns {

std::optional<SymbolIndex> AccidentalSign(SharpOrFlat accidental, bool useDoubleSharpSymbol)
{
    switch (accidental) {
    case SharpOrFlat::Sharp:
        return SymbolIndex::SHARP;
    case SharpOrFlat::Natural:
        return SymbolIndex::NATURAL;
    case SharpOrFlat::DoubleSharp:
        // With the flag off this gives the same sign as a single sharp, so the number of signs to
        // draw must come from the accidental, not from this result.
        return useDoubleSharpSymbol ? SymbolIndex::DOUBLESHARP : SymbolIndex::SHARP;
    case SharpOrFlat::Flat:
    case SharpOrFlat::DoubleFlat:
        return SymbolIndex::FLAT;
    default:
        return std::nullopt;
    }
}

std::optional<SymbolIndex> AccentSign(Accent accent)
{
    switch (accent) {
    case Accent::Staccato:
        return SymbolIndex::STACCATO;
    case Accent::Staccatissimo:
        return SymbolIndex::VERYSTACCATO;
    case Accent::Martelato:
        return SymbolIndex::STRONG;
    case Accent::Marcato:
        return SymbolIndex::MARCATO;
    case Accent::Tenuto:
        return SymbolIndex::FIRM;
    default:
        return std::nullopt;
    }
}

} // namespace qs::notesigns
