#pragma once

#include <optional>

#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/symboldefinition.h"

namespace qs::io {

class ByteReader;
class ByteWriter;

// The packed forms of the user-symbol and guitar-chord definitions that the
// symbol and guitar-tab records carry. Lengths are single bytes read as
// signed, so the writer cuts each text to 127 bytes (on a character boundary)
// and a grid to 127 cells; the reader refuses a block whose lengths are
// negative or run past its record.
namespace definitionblocks {

inline constexpr std::size_t kMaxBlockText = 127;

void WriteSymbol(ByteWriter& out, const SymbolDefinition& definition, int revision);
[[nodiscard]] std::optional<SymbolDefinition> ReadSymbol(ByteReader& in, int revision);

void WriteGuitarTab(ByteWriter& out, const GuitarTabDefinition& definition);
[[nodiscard]] std::optional<GuitarTabDefinition> ReadGuitarTab(ByteReader& in);

} // namespace definitionblocks

} // namespace qs::io
