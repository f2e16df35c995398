#pragma once

#include <memory>

#include "common/logger.h"
#include "qscore/base/kindcast.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// Calls visit with every score object of one of the song's lists (a keyed
// list or the text list), in list order; entries that are not score objects
// are logged and passed over.
template <typename List, typename Visit>
void ForEachScoreObject(const List& list, const char* listName, Visit&& visit)
{
    // A whole-song walk: the type question is asked once per class.
    KindCast<MusicObjectImpl, IPersistable> asScoreObject;
    for (const auto& entry : list) {
        std::shared_ptr<MusicObjectImpl> score;
        if constexpr (requires { entry.second; }) {
            score = asScoreObject(entry.second);
        } else {
            score = entry;
        }
        if (!score) {
            QS_LOG(info) << "error casting object of std::shared_ptr<qs::IPersistable> to MusicObjectImpl in "
                         << listName;
            continue;
        }
        visit(score);
    }
}

} // namespace qs
