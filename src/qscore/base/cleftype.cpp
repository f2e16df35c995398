/*
 * Turns a stored clef value into its export name or its music-font sign by using the value as an
 * index into a fixed table.
 */
#include "qscore/base/cleftype.h"

#include <array>

#include "common/enumname.h"

namespace qs {

namespace {

constexpr std::array<const char*, 7> kClefNames{"Treble",           "Bass",          "Alto", "Tenor", "Drum",
                                                "BarberShopTreble", "BarberShopBass"};

// Indexed by the ClefType value, so the order must follow the enum: Drum, 4, picks DRUMCLEF.
constexpr std::array<SymbolIndex, 7> kClefSymbols{SymbolIndex::TREBLECLEF,        SymbolIndex::BASSCLEF,
                                                  SymbolIndex::ALTOCLEF,          SymbolIndex::TENORCLEF,
                                                  SymbolIndex::DRUMCLEF,          SymbolIndex::BarberShopTrebleClef,
                                                  SymbolIndex::BarberShopBassClef};

} // namespace

std::string ClefTypeName(ClefType type) { return EnumName(type, kClefNames); }

std::optional<SymbolIndex> ClefSymbol(ClefType type)
{
    const auto index = static_cast<int>(type);
    // Tested while still signed: -1 and 7 both give nullopt instead of reading outside the table.
    if (index < 0 || index >= static_cast<int>(kClefSymbols.size())) return std::nullopt;
    return kClefSymbols[static_cast<std::size_t>(index)];
}

} // namespace qs
