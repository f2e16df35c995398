#pragma once

#include <memory>
#include <type_traits>

#include "qscore/base/kindcast.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// The score object that answers for one of its sides (filed, selectable,
// undoable), or null for an object of another kind. Whole-song edits ask
// this of every object, often several times over; a cast walks the class
// tree comparing type names, so each class is asked once per thread.
template <class Side>
[[nodiscard]] auto ScoreObjectBehind(Side* side)
{
    using Target = std::conditional_t<std::is_const_v<Side>, const MusicObjectImpl, MusicObjectImpl>;
    thread_local KindCast<Target, Side> cast;
    return cast(side);
}

// The object seen from another of its sides: through the score object behind
// it when it is one, else by a cast (a track, a song record).
template <class To, class Side>
[[nodiscard]] To* SideAs(Side* side)
{
    if (auto* score = ScoreObjectBehind(side)) return score;
    return dynamic_cast<To*>(side);
}

template <class To, class Side>
[[nodiscard]] std::shared_ptr<To> SideAs(const std::shared_ptr<Side>& side)
{
    if (auto* score = ScoreObjectBehind(side.get())) return std::shared_ptr<To>(side, score);
    return std::dynamic_pointer_cast<To>(side);
}

} // namespace qs
