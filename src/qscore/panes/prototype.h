#pragma once

#include <memory>
#include <utility>

#include "qscore/base/scoreservices.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/song/icurrentsong.h"

namespace qs {

// A palette's prototype object: made with the context, the current song, the
// notifier and the undo manager that every score object is built with, and
// the object's own values after them. The note tool places copies of it.
template <class Object, class... Values>
std::shared_ptr<Object> MakePrototype(IQSContext& context, Values&&... values)
{
    return std::make_shared<Object>(ScoreServices{SongOf(context), context.Services().GetNotifier(),
                                                  UndoManagerOf(context), &context.Services().GetControlFlagsStore(),
                                                  context.Services().GetScoreSettings()},
                                    std::forward<Values>(values)...);
}

} // namespace qs
