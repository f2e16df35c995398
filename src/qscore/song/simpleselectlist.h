#pragma once

#include "qscore/song/selectlistbase.h"

namespace qs {

// A silent working list for commands that query or delete a range of objects
// without touching the user's selection.
class SimpleSelectList : public SelectListBase {
public:
    SimpleSelectList(std::weak_ptr<ISong> song, IUndoManager* undoManager, Objects objects);

    std::unique_ptr<ISelectList> Clone() const override;
};

} // namespace qs
