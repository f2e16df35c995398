#pragma once

#include <optional>
#include <string>

#include "qscleancore/symbolindex.h"

namespace qs {

// Which clef a stave shows. The values are stored in song files.
enum class ClefType : int {
    Treble = 0,
    Bass = 1,
    Alto = 2,
    Tenor = 3,
    Drum = 4,
    BarberShopTreble = 5,
    BarberShopBass = 6,
};

// "Treble", "Bass", ... as the JSON export writes it; empty for a damaged value.
[[nodiscard]] std::string ClefTypeName(ClefType type);
// The music-font sign that draws the clef; none for a damaged value.
[[nodiscard]] std::optional<SymbolIndex> ClefSymbol(ClefType type);

} // namespace qs
