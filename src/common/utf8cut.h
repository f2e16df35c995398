#pragma once

#include <algorithm>
#include <string_view>

namespace qs {

// The longest start of the text that fits in `maxBytes` without splitting a
// UTF-8 character.
constexpr std::string_view CutUtf8(std::string_view text, std::size_t maxBytes)
{
    std::size_t n = std::min(text.size(), maxBytes);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

// The first `count` characters of the text (all of it when it is shorter).
constexpr std::string_view FirstUtf8Characters(std::string_view text, std::size_t count)
{
    std::size_t n = 0;
    for (std::size_t seen = 0; n < text.size(); ++n) {
        if ((static_cast<unsigned char>(text[n]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, n);
}

} // namespace qs
