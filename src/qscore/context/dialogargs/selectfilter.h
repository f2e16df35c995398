#pragma once

#include <string>

namespace qs::dlg {

// The choices of the Select dialog that are kept between its uses: the beat
// range, the two accidental indices and whether to add to the existing
// selection. The lists are rebuilt every time the dialog opens, each on
// "[all]".
struct SelectFilter {
    std::string lowBeat;
    std::string highBeat;
    int lowAccidental{};
    int highAccidental{};
    bool addToSelection{};

    friend bool operator==(const SelectFilter&, const SelectFilter&) = default;
};

} // namespace qs::dlg
