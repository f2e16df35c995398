/*
 * Wraps the ForEachScoreObject template in plain functions for the keyed list and the text list,
 * handing the visitor either the shared pointer or a view reference.
 */
#include "qscore/song/scoreobjectvisit.h"

#include "qscore/song/scoreobjectwalk.h"

namespace qs {

void VisitScoreObjects(const ObjectList& list, const char* listName,
                       const std::function<void(const std::shared_ptr<MusicObjectImpl>&)>& visit)
{
    ForEachScoreObject(list, listName, visit);
}

void VisitScoreObjects(const TextList& list, const char* listName,
                       const std::function<void(const std::shared_ptr<MusicObjectImpl>&)>& visit)
{
    ForEachScoreObject(list, listName, visit);
}

void VisitObjectViews(const ObjectList& list, const char* listName,
                      const std::function<void(const IMusicObjectView&)>& visit)
{
    // The walk skips null pointers before calling this, so the dereference always has an object.
    // Capturing visit by reference suffices because the walk ends before the function returns.
    ForEachScoreObject(list, listName, [&visit](const std::shared_ptr<MusicObjectImpl>& object) { visit(*object); });
}

void VisitObjectViews(const TextList& list, const char* listName,
                      const std::function<void(const IMusicObjectView&)>& visit)
{
    ForEachScoreObject(list, listName, [&visit](const std::shared_ptr<MusicObjectImpl>& object) { visit(*object); });
}

} // namespace qs
