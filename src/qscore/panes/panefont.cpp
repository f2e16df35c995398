/*
 * Fills a LogFont record with the given height, weight 400 and Arial, then converts it to a QFont.
 */
#include "qscore/panes/panefont.h"

#include "common/logfont.h"
#include "platform/qt/logfontconversion.h"

namespace qs {

QFont PaneFont(int cellHeight)
{
    LogFont record;
    record.height = cellHeight;
    record.weight = 400;
    record.SetFaceName("Arial");
    return platform::qt::ToQFont(record);
}

} // namespace qs
