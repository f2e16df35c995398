#pragma once

#include "qscore/base/names/multipleentry.h"

namespace qs::dlg {

using ::qs::kMultipleEntry;

} // namespace qs::dlg
