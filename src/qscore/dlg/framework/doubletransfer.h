#pragma once

#include <string>
#include <string_view>

#include "qscore/dlg/framework/transfer.h"

class QLineEdit;

namespace qs::dlg {

// A decimal number in an edit field, written with the fewest digits that
// read back as the very same number (0.1 shows as 0.1, not as the
// 0.10000000000000001 that seventeen digits would show). Text that is no
// number reads as 0.
[[nodiscard]] std::string DoubleNumberText(double value);
[[nodiscard]] double ParseDoubleNumberText(std::string_view text);
void TransferDouble(QLineEdit* edit, double& value, TransferDirection direction);

} // namespace qs::dlg
