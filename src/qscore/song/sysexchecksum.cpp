#include "qscore/song/sysexchecksum.h"

#include <vector>

#include "common/parsehelpers.h"

namespace qs {

namespace {

// The low 8 bits of the hexadecimal number a token starts with; 0 when none.
// Only the low bits are kept while reading, so long tokens never overflow.
unsigned LowByteOfHex(std::string_view token)
{
    const IntegerText number = ScanIntegerText(token, 16);
    unsigned value = 0;
    for (const char c : number.digits) {
        value = (value * 16 + static_cast<unsigned>(DigitValue(c))) & 0xFF;
    }
    return number.negative ? (256 - value) & 0xFF : value;
}

} // namespace

int ParseSysExHex(std::string_view text, std::string_view separators, unsigned skip)
{
    const std::vector<std::string_view> tokens = SplitAny(text, separators);
    if (skip >= tokens.size()) return 0;
    unsigned sum = 0;
    for (std::size_t i = skip; i < tokens.size(); ++i) sum = (sum + LowByteOfHex(tokens[i])) & 0xFF;
    return static_cast<int>(((256 - sum) & 0xFF) & 0x7F);
}

} // namespace qs
