#pragma once

#include <cstddef>

#include "common/geom/point.h"

namespace qs {

// What the page reads of a free text beyond its words (ILyricView): where it
// stands and on which pages, so that drawing it does not build against the
// markings. The text answers it.
class ITextView {
public:
    // Longer expanded texts are cut to this many characters.
    static constexpr std::size_t kMaxExpandedCharacters = 256;

    virtual ~ITextView() = default;

    [[nodiscard]] virtual const geom::Point<int>& GetWhere() const = 0;
    // Whether the text shows on the page of that number.
    [[nodiscard]] virtual bool IsOnPage(int page) const = 0;
};

} // namespace qs
