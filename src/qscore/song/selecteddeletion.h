#pragma once

#include <functional>
#include <memory>

#include "qscore/song/iselectlist.h"

namespace qs {

class INotifier;
class ISong;

// Deletes every object of a selection from the song, in selection order;
// beforeDelete runs for each object first. When one of them was a stave
// attribute, whose deletion needs the whole page laid out again, the page is
// rebuilt (a notice on the notifier) and true is returned.
bool DeleteSelectedObjects(const std::shared_ptr<ISong>& song, INotifier* notifier, const ISelectList::Objects& objects,
                           const std::function<void(const ISelectable*)>& beforeDelete);

} // namespace qs
