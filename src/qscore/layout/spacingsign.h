#pragma once

#include "qscore/base/ipersistable.h"
#include "qscore/objects/imusicobjectview.h"

namespace qs {

// An entry of a song list as the layout reads a sign: the score object, for
// its tick and stave, and what the layout reads of it: S is a spacing view
// (ClefSpacing, TimeSigSpacing, PadSpacing, ...). Both are empty when the
// entry is no such sign.
template <class S>
struct SpacingSign {
    const IMusicObjectView* object{nullptr};
    const S* spacing{nullptr};

    explicit operator bool() const { return spacing != nullptr; }
};

template <class S>
[[nodiscard]] SpacingSign<S> AsSpacingSign(const IPersistable* entry)
{
    const auto* spacing = dynamic_cast<const S*>(entry);
    const auto* object = spacing != nullptr ? dynamic_cast<const IMusicObjectView*>(entry) : nullptr;
    return object != nullptr ? SpacingSign<S>{object, spacing} : SpacingSign<S>{};
}

} // namespace qs
