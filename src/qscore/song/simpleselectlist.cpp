#include "qscore/song/simpleselectlist.h"

#include <utility>

namespace qs {

SimpleSelectList::SimpleSelectList(IQSContext* context, IUndoManager* undoManager, Objects objects)
    : SelectListBase(context, nullptr, undoManager, SelectionEntries(std::move(objects)))
{}

std::unique_ptr<ISelectList> SimpleSelectList::Clone() const
{
    return std::make_unique<SimpleSelectList>(m_context, m_undoManager, m_entries.Get());
}

} // namespace qs
