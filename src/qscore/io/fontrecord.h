#pragma once

#include "common/logfont.h"

namespace qs::io {

class ByteReader;
class ByteWriter;

// The 90-byte font record of the song file: every field of the logical font
// in a 16-bit word of its own.
void WriteFontRecord(ByteWriter& out, const LogFont& font);
[[nodiscard]] LogFont ReadFontRecord(ByteReader& in);

} // namespace qs::io
