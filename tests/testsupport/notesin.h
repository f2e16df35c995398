#pragma once

#include <memory>
#include <vector>

#include "qscore/base/objectlist.h"
#include "qscore/objects/imusicobjectview.h"

namespace qs::test {

// The notes of a song list in list order, as the view every score object
// answers: enough for a test that only asks where notes stand and on which
// track, without building against the notes' class.
[[nodiscard]] std::vector<std::shared_ptr<const IMusicObjectView>> NotesIn(const ObjectList& list);

} // namespace qs::test
