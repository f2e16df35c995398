/*
 * Keeps the entries that are score objects and say they are notes; others are skipped, so the
 * result can be empty but holds no null pointer.
 */
#include "testsupport/notesin.h"

#include "qscore/base/ipersistable.h"

namespace qs::test {

std::vector<std::shared_ptr<const IMusicObjectView>> NotesIn(const ObjectList& list)
{
    std::vector<std::shared_ptr<const IMusicObjectView>> notes;
    for (const auto& [key, entry] : list) {
        auto object = std::dynamic_pointer_cast<const IMusicObjectView>(entry);
        if (object && object->IsNote()) notes.push_back(std::move(object));
    }
    return notes;
}

} // namespace qs::test
