#include "qscore/io/filetext.h"

#include <array>
#include <cstdint>

#include "common/utf8append.h"
#include "common/utf8sequence.h"

namespace qs::io {
namespace {

// Windows-1252 at 0x80 to 0x9F; the five unassigned codes map to the C1
// controls of the same value, as the Windows converter does.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string DecodeFileText(std::string_view bytes)
{
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto value = static_cast<std::uint8_t>(c);
        if (value >= 0x80 && value <= 0x9F) {
            AppendUtf8(out, kHighControls[value - 0x80]);
        } else {
            AppendUtf8(out, value);
        }
    }
    return out;
}

std::string_view UpToFirstZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

} // namespace qs::io
