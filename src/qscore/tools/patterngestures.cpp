#include "qscore/tools/gesturetable.h"

namespace qs {

void RegisterPatternGestures(GestureTable& /*table*/) {}

} // namespace qs
