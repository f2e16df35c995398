#pragma once

#include <optional>

#include "common/sharporflat.h"
#include "qscleancore/symbolindex.h"
#include "qscore/base/accent.h"

namespace qs::notesigns {

// The sign of an accidental; a double sharp without its own symbol is drawn
// as sharps, a double flat as two flats. None for no accidental.
[[nodiscard]] std::optional<SymbolIndex> AccidentalSign(SharpOrFlat accidental, bool useDoubleSharpSymbol);
// The sign of an accent; none for no accent.
[[nodiscard]] std::optional<SymbolIndex> AccentSign(Accent accent);

} // namespace qs::notesigns
