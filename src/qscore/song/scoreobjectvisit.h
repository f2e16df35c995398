#pragma once

#include <functional>
#include <memory>

#include "qscore/base/objectlist.h"
#include "qscore/song/isong.h"

namespace qs {

class IMusicObjectView;
class MusicObjectImpl;

// The walk of ForEachScoreObject for a caller that hands the objects on or
// reads them through their view, so that it compiles without their class:
// every score object of one of the song's lists in list order, the entries
// that are not score objects logged and passed over.
void VisitScoreObjects(const ObjectList& list, const char* listName,
                       const std::function<void(const std::shared_ptr<MusicObjectImpl>&)>& visit);
void VisitScoreObjects(const TextList& list, const char* listName,
                       const std::function<void(const std::shared_ptr<MusicObjectImpl>&)>& visit);
// The same, reading each object in place: no pointer is shared for it.
void VisitObjectViews(const ObjectList& list, const char* listName,
                      const std::function<void(const IMusicObjectView&)>& visit);
void VisitObjectViews(const TextList& list, const char* listName,
                      const std::function<void(const IMusicObjectView&)>& visit);

} // namespace qs
