#include "qswindows/symboltext.h"

namespace qs::win {

std::string SymbolText(int characterCode)
{
    const unsigned low = static_cast<unsigned>(characterCode) & 0xFFu;
    // U+F000 + low in UTF-8: always three bytes.
    return std::string{static_cast<char>(0xEF), static_cast<char>(0x80 | (low >> 6)),
                       static_cast<char>(0x80 | (low & 0x3F))};
}

} // namespace qs::win
