#include "qscore/tools/gesturetable.h"

namespace qs {

void RegisterNoteGestures(GestureTable& /*table*/) {}

} // namespace qs
