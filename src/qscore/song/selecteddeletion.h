#pragma once

#include <functional>

#include "qscore/song/iselectlist.h"

namespace qs {

class IQSContext;

// Deletes every object of a selection from the context's current song, in
// selection order; beforeDelete runs for each object first. When one of them
// was a stave attribute, whose deletion needs the whole page laid out again,
// the page is rebuilt and true is returned.
bool DeleteSelectedObjects(IQSContext* context, const ISelectList::Objects& objects,
                           const std::function<void(const ISelectable*)>& beforeDelete);

} // namespace qs
