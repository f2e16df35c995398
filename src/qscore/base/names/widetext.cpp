/*
 * Encodes wide text as UTF-8. Both overloads reduce their input to single code points and pass
 * each to the same encoder, which also does the range checks, so bad text raises an exception and
 * no partial result is returned.
 */
#include "qscore/base/names/widetext.h"

#include <stdexcept>

namespace qs {

namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

[[noreturn]] void InvalidText() { throw std::range_error("invalid wide text: not convertible to UTF-8"); }

bool IsSurrogate(char32_t c) { return c >= kHighSurrogateFirst && c <= kSurrogateLast; }

void AppendUtf8(std::string& out, char32_t c)
{
    if (IsSurrogate(c) || c > kLastCodePoint) {
        InvalidText();
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the top bits and each following byte six more: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string WideToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Only a high surrogate opens a pair; a low one met here goes on alone and is rejected by
        // AppendUtf8.
        if (c >= kHighSurrogateFirst && c < kLowSurrogateFirst) {
            if (i + 1 >= text.size() || text[i + 1] < kLowSurrogateFirst || text[i + 1] > kSurrogateLast) {
                InvalidText();
            }
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The increment consumes the low
            // half.
            c = 0x10000 + ((c - kHighSurrogateFirst) << 10) + (text[++i] - kLowSurrogateFirst);
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        AppendUtf8(out, static_cast<char32_t>(c));
    }
    return out;
}

} // namespace qs
