/*
 * Works out which signs a key signature shows and where they stand. The key type gives a count and
 * the choice of sharps or flats, the clef gives a pattern of seven positions, and a key uses the
 * pattern's first entries up to its count. Place then turns the positions into page points.
 */
#include "qscore/markings/keysigglyphs.h"

#include <array>
#include <cstdlib>

#include "qscore/markings/keytransposition.h"

namespace qs {

namespace {

using Pattern = std::array<int, 7>;

struct ClefPatterns {
    // The entries follow the order in which keys gain signs, F C G D A E B for sharps and the
    // reverse for flats. Taking the first few is right only while that order holds.
    Pattern sharps;
    Pattern flats;
};

constexpr ClefPatterns kTreble{{-4, -1, -5, -2, 1, -3, 0}, {0, -3, 1, -2, 2, -1, 3}};
constexpr ClefPatterns kBass{{-2, 1, -3, 0, 3, -1, 2}, {2, -1, 3, 0, 4, 1, 5}};
constexpr ClefPatterns kAlto{{-3, 0, -4, -1, 2, -2, 1}, {1, -2, 2, -1, 3, 0, 4}};
constexpr ClefPatterns kTenor{{2, -2, 1, -3, 0, -4, -1}, {-1, -4, 0, -3, 1, -2, 2}};
constexpr ClefPatterns kPlain{{0, 3, -1, 2, 5, 1, 4}, {0, -3, 1, -2, 2, -1, 3}};

const ClefPatterns& PatternsFor(ClefType clef)
{
    switch (clef) {
    case ClefType::Treble:
    case ClefType::BarberShopTreble:
        return kTreble;
    case ClefType::Bass:
    case ClefType::BarberShopBass:
        return kBass;
    case ClefType::Alto:
        return kAlto;
    case ClefType::Tenor:
        return kTenor;
    default:
        return kPlain;
    }
}

const Pattern& PatternFor(KeySigType type, ClefType clef)
{
    const auto& patterns = PatternsFor(clef);
    // C major falls on the sharp side, which does no harm as its count is zero.
    return KeySigGlyphs::HasFlats(type) ? patterns.flats : patterns.sharps;
}

std::vector<PlacedGlyph> Place(SymbolIndex symbol, const std::vector<int>& positions, geom::Point<int> p, int gap)
{
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int x = p.x + static_cast<int>(i) * gap;
        // With a gap of 8, position -4 lies 12 above p.y: 4 down, then 16 up. Halving before
        // multiplying keeps the steps equal at odd gaps, so a gap of 7 gives steps of 3.
        glyphs.push_back({symbol, {x, p.y + gap / 2 + positions[i] * (gap / 2)}});
    }
    return glyphs;
}

} // namespace

int KeySigGlyphs::AccidentalCount(KeySigType type)
{
    // Type 10 is two away from C major at 8, so two sharps; type 5 is three flats.
    return std::abs(static_cast<int>(NormaliseKeySigType(type)) - static_cast<int>(KeySigType::CMajor));
}

bool KeySigGlyphs::HasFlats(KeySigType type) { return NormaliseKeySigType(type) < KeySigType::CMajor; }

std::vector<int> KeySigGlyphs::AccidentalPositions(KeySigType type, ClefType clef)
{
    const auto& pattern = PatternFor(type, clef);
    return {pattern.begin(), pattern.begin() + AccidentalCount(type)};
}

std::vector<int> KeySigGlyphs::CancelPositions(KeySigType type, KeySigType previous, ClefType clef)
{
    // The previous key's pattern is used, because naturals stand where the old signs stood.
    const auto& pattern = PatternFor(previous, clef);
    const int kept = AccidentalCount(type);
    const int dropped = AccidentalCount(previous);
    // A change of side cancels every old sign. Three flats followed by C major give three
    // naturals, while leaving C major gives none.
    if (HasFlats(type) != HasFlats(previous)) return {pattern.begin(), pattern.begin() + dropped};
    // Without this check the range below would run backwards when signs are added.
    if (kept >= dropped) return {};
    // Going from four sharps to two in the treble clef leaves the third and fourth entries, -5 and
    // -2.
    return {pattern.begin() + kept, pattern.begin() + dropped};
}

std::vector<PlacedGlyph> KeySigGlyphs::Accidentals(KeySigType type, ClefType clef, geom::Point<int> p, int gap)
{
    const auto symbol = HasFlats(type) ? SymbolIndex::FLAT : SymbolIndex::SHARP;
    return Place(symbol, AccidentalPositions(type, clef), p, gap);
}

std::vector<PlacedGlyph> KeySigGlyphs::Naturals(KeySigType type, KeySigType previous, ClefType clef, geom::Point<int> p,
                                                int gap)
{
    return Place(SymbolIndex::NATURAL, CancelPositions(type, previous, clef), p, gap);
}

} // namespace qs
