#pragma once

#include <string>
#include <vector>

#include "qscore/context/filtersets.h"

namespace qs::data {

// The filter-set dialog's transfer record: the sets to edit (a copy the
// caller takes back after OK), the set shown first and the dialog's caption.
struct PasteSpecialArgs {
    // The names of the 128 controllers, in controller order.
    std::vector<std::string> controllerNames;
    FilterSets filterSets;
    // The FilterList::Type shown; Default lets the user choose.
    int type{FilterList::Default};
    std::string caption;
};

// The dialog's id with the user interaction; its record is a PasteSpecialArgs*.
inline constexpr int kPasteSpecialDialogId = 4033;

} // namespace qs::data
