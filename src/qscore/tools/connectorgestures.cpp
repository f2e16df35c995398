#include "qscore/tools/gesturetable.h"

namespace qs {

void RegisterConnectorGestures(GestureTable& /*table*/) {}

} // namespace qs
