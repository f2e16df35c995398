#pragma once

#include <memory>
#include <utility>

#include "qscore/base/scoreservices.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/song/icurrentsong.h"

namespace qs {

// What a palette's prototype object is built with: the current song, the
// notifier and the undo manager that every score object is built with. The
// note tool places copies of it. A palette hands them to the objects'
// factories, so that it compiles without the kind's class.
inline ScoreServices PrototypeServices(IQSContext& context)
{
    return ScoreServices{SongOf(context), context.Services().GetNotifier(), UndoManagerOf(context),
                         &context.Services().GetControlFlagsStore(), context.Services().GetScoreSettings()};
}

// A prototype of the class, with the object's own values after the services.
template <class Object, class... Values>
std::shared_ptr<Object> MakePrototype(IQSContext& context, Values&&... values)
{
    return std::make_shared<Object>(PrototypeServices(context), std::forward<Values>(values)...);
}

} // namespace qs
