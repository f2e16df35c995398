/*
 * Places clef-dependent signs by table: one function gives middle C's distance from the middle
 * line, the other adds a clef offset to a fixed pattern of accidentals. Both count steps downwards
 * as positive and keep no state.
 */
#include "qscore/layout/clefoffsets.h"

#include <algorithm>
#include <array>

namespace qs {

namespace {

constexpr int kMostSigns = 7;

} // namespace

int MidCOffsetForClef(ClefType clef)
{
    switch (clef) {
    case ClefType::Treble:
        return 6;
    case ClefType::Bass:
        return -6;
    case ClefType::Tenor:
        return -2;
    // The barbershop clefs lie an octave, seven steps, from the plain ones: 6 - 7 = -1, and -6 + 7
    // = 1 for the bass.
    case ClefType::BarberShopTreble:
        return -1;
    case ClefType::BarberShopBass:
        return 1;
    // Alto comes here too: its middle C is on the middle line.
    default:
        return 0;
    }
}

std::vector<int> KeySigAccidentalPositions(SharpOrFlat kind, int count, ClefType clef)
{
    constexpr std::array<int, kMostSigns> kSharps{0, 3, -1, 2, 5, 1, 4};
    constexpr std::array<int, kMostSigns> kFlats{0, -3, 1, -2, 2, -1, 3};
    // Tenor sharps start low and rise first, so they need their own pattern; with offset 2 they
    // run 2, -2, 1, -3, 0, -4, -1, all within the stave.
    constexpr std::array<int, kMostSigns> kTenorSharps{0, -4, -1, -5, -2, -6, -3};
    const bool sharps = kind == SharpOrFlat::Sharp;
    const auto& pattern = sharps && clef == ClefType::Tenor ? kTenorSharps : sharps ? kSharps : kFlats;
    int offset = 0;
    switch (clef) {
    case ClefType::Treble:
    case ClefType::BarberShopTreble:
        offset = sharps ? -4 : 0;
        break;
    case ClefType::Bass:
    case ClefType::BarberShopBass:
        offset = sharps ? -2 : 2;
        break;
    case ClefType::Alto:
        offset = sharps ? -3 : 1;
        break;
    case ClefType::Tenor:
        offset = sharps ? 2 : -1;
        break;
    default:
        break;
    }
    std::vector<int> positions;
    // The clamp also keeps at() within the pattern. Two sharps in the bass clef give 0 - 2 = -2
    // and 3 - 2 = 1.
    for (int i = 0; i < std::clamp(count, 0, kMostSigns); ++i) {
        positions.push_back(pattern.at(static_cast<std::size_t>(i)) + offset);
    }
    return positions;
}

} // namespace qs
