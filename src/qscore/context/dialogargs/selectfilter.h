#pragma once

#include <string>

namespace qs::dlg {

// What the Select dialog keeps for the whole run: the beat range, the two
// accidental indices and whether to add to the existing selection. The
// lists are built afresh at every use and open on "[all]", so no earlier
// choice of pitch, track, stave, duration or patch narrows a later selection
// unseen; the accidentals open on Nat.
struct SelectFilter {
    std::string lowBeat;
    std::string highBeat;
    int lowAccidental{};
    int highAccidental{};
    bool addToSelection{};

    friend bool operator==(const SelectFilter&, const SelectFilter&) = default;
};

} // namespace qs::dlg
