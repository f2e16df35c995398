/*
 * Enters one shared tempo gesture object in the table under the tempo class number.
 */
#include "qscore/base/classnumbers.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/tempogestures.h"

namespace qs {

void RegisterPatternGestures(GestureTable& table)
{
    static const TempoGestures tempo;
    table.Add(classnumber::kTempo, tempo);
}

} // namespace qs
