#include "qscore/display/displaylist.h"

namespace qs {

void DisplayList::flush()
{
    m_flushed = true;
    m_objects.clear();
}

} // namespace qs
