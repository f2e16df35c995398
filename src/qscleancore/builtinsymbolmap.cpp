/*
 * Builds the default symbol map in two passes: each listed symbol first gets its own enum value as
 * character number, then a small table replaces the entries that differ.
 */
#include "qscleancore/builtinsymbolmap.h"

#include <array>
#include <utility>

namespace qs {

namespace {

// A -50 % x offset centres the character on the drawing point.
constexpr int kCentred = -50;

struct Override {
    SymbolIndex symbol;
    int index;
    int xOffsetAsPercent;
    bool secondFont;
};

// The count must match the rows: a larger one still compiles, and its zero-filled rows would
// overwrite the entry of the symbol valued 0.
constexpr std::array<Override, 11> kOverrides{{
    {SymbolIndex::ORN25, 148, kCentred, true},
    {SymbolIndex::BarberShopTrebleClef, 71, 0, true},
    {SymbolIndex::BarberShopBassClef, 70, 0, true},
    {SymbolIndex::ORN15, 148, kCentred, false},
    {SymbolIndex::DD_SEMIBREVEREST, 113, kCentred, true},
    {SymbolIndex::DD_CROTCHETREST, 121, kCentred, true},
    {SymbolIndex::DD_QUAVERREST, 122, kCentred, true},
    {SymbolIndex::DD_SQUAVERREST, 123, kCentred, true},
    {SymbolIndex::DD_DSQUAVERREST, 124, kCentred, true},
    {SymbolIndex::DD_HDSQUAVERREST, 125, kCentred, true},
    {SymbolIndex::DD_MINIMREST, 126, kCentred, true},
}};

} // namespace

std::map<SymbolIndex, SymbolEntry> BuiltinSymbolMap()
{
    std::map<SymbolIndex, SymbolEntry> map;
    for (const SymbolIndex symbol : AllSymbolIndices()) {
        map.emplace(symbol, SymbolEntry{static_cast<int>(symbol), 0, 0, {}});
    }
    for (const Override& o : kOverrides) {
        // Assignment replaces the whole entry from the first pass, where emplace would keep it.
        // ORN25 ends as character 148 at -50 with the second font named.
        map[o.symbol] = SymbolEntry{o.index, o.xOffsetAsPercent, 0, o.secondFont ? SecondMusicFontName : ""};
    }
    return map;
}

} // namespace qs
