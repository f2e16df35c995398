#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/utf8cut.h"

namespace qs {

// What a stave's title shows on a line after the first: the first `count`
// characters of its name when a count is set, else the whole name. The layout
// keeps room for the titles by this and the page draws them by it, so the two
// agree; a count below 0, which only a hand-edited configuration holds, limits
// nothing.
constexpr std::string_view ShortStaveTitle(std::string_view name, std::optional<int> count)
{
    if (!count || *count < 0) return name;
    return FirstUtf8Characters(name, static_cast<std::size_t>(*count));
}

} // namespace qs
