#include "qscore/display/displaylist.h"

#include "common/logger.h"

namespace qs {

void DisplayList::flush()
{
    QS_LOG(debug) << "flushing display list";
    m_flushed = true;
    m_objects.clear();
}

} // namespace qs
