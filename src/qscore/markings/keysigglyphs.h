#pragma once

#include <vector>

#include "common/geom/point.h"
#include "common/keysigtype.h"
#include "qscleancore/symbolindex.h"
#include "qscore/base/cleftype.h"

namespace qs {

// One sign of a key signature and where it is painted.
struct PlacedGlyph {
    SymbolIndex symbol{SymbolIndex::SHARP};
    geom::Point<int> at;

    friend bool operator==(const PlacedGlyph&, const PlacedGlyph&) = default;
};

// Where the sharps, flats and cancelling naturals of key signatures stand.
class KeySigGlyphs {
public:
    // Sharps or flats of the key (at most seven); none for C major.
    [[nodiscard]] static int AccidentalCount(KeySigType type);
    [[nodiscard]] static bool HasFlats(KeySigType type);

    // The staff positions of the key's accidentals under the clef, in half
    // staff spaces from the middle line, downwards positive.
    [[nodiscard]] static std::vector<int> AccidentalPositions(KeySigType type, ClefType clef);

    // The positions of the naturals that cancel the previous key before this one.
    [[nodiscard]] static std::vector<int> CancelPositions(KeySigType type, KeySigType previous, ClefType clef);

    // The key's accidentals painted from point p, one staff space apart.
    [[nodiscard]] static std::vector<PlacedGlyph> Accidentals(KeySigType type, ClefType clef, geom::Point<int> p,
                                                              int gap);

    // The cancelling naturals painted from point p, one staff space apart.
    [[nodiscard]] static std::vector<PlacedGlyph> Naturals(KeySigType type, KeySigType previous, ClefType clef,
                                                           geom::Point<int> p, int gap);
};

} // namespace qs
