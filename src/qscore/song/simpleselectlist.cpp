/*
 * Makes a list silent by giving the base a null notifier, and clones it through the same
 * constructor from a copy of the objects.
 */
#include "qscore/song/simpleselectlist.h"

#include <utility>

namespace qs {

SimpleSelectList::SimpleSelectList(std::weak_ptr<ISong> song, IUndoManager* undoManager, Objects objects)
    : SelectListBase(std::move(song), nullptr, undoManager, SelectionEntries(std::move(objects)))
{}

std::unique_ptr<ISelectList> SimpleSelectList::Clone() const
{
    return std::make_unique<SimpleSelectList>(m_song, m_undoManager, m_entries.Get());
}

} // namespace qs
