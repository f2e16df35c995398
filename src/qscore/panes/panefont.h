#pragma once

#include <QFont>

namespace qs {

// The face the panes and palettes write in, "Arial" (its metric-compatible
// substitute here), of the given cell height in pixels and normal weight, as
// their font records give it.
QFont PaneFont(int cellHeight);

} // namespace qs
