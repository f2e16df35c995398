#include "qscore/tools/gesturetable.h"

namespace qs {

void RegisterSignGestures(GestureTable& /*table*/) {}

} // namespace qs
