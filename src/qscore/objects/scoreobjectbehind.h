#pragma once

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

} // namespace qs
