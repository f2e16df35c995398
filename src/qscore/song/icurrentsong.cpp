/*
 * Finds the ICurrentSong role of a context and reads the song or undo manager from it. SongOf and
 * UndoManagerOf answer null when the role is not found, whereas CurrentSongOf returns a reference
 * and so has to throw.
 */
#include "qscore/song/icurrentsong.h"

#include <stdexcept>
#include <utility>

#include "qscore/context/rolefinder.h"
#include "qscore/song/isong.h"

namespace qs {

std::shared_ptr<ISong> SongOf(const IQSContext* context)
{
    const auto* current = FindRole<ICurrentSong>(context);
    return current != nullptr ? current->GetSong() : nullptr;
}

std::shared_ptr<ISong> SongOf(const IQSContext& context) { return SongOf(&context); }

IUndoManager* UndoManagerOf(const IQSContext* context)
{
    const auto* current = FindRole<ICurrentSong>(context);
    return current != nullptr ? current->GetUndoManager() : nullptr;
}

IUndoManager* UndoManagerOf(const IQSContext& context) { return UndoManagerOf(&context); }

const ICurrentSong& CurrentSongOf(const IQSContext& context)
{
    const auto* current = FindRole<ICurrentSong>(&context);
    if (current == nullptr) throw std::logic_error("the context keeps no current song");
    return *current;
}

// std::as_const picks the const overload, which does the lookup and the throwing; without it this
// function would call itself without end.
ICurrentSong& CurrentSongOf(IQSContext& context)
{
    // The role is found on the same object, which the caller may change.
    return const_cast<ICurrentSong&>(CurrentSongOf(std::as_const(context)));
}

} // namespace qs
