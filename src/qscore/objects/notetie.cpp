#include "qscore/objects/notetie.h"

namespace qs {

// The tie class is still to come; until then the pieces stand side by side
// untied, and the callers record no tie.
std::shared_ptr<MusicObjectImpl> TieNotePieces(ISong&, Note&, Note&)
{
    return nullptr;
}

} // namespace qs
