/*
 * Converts both ways between a button's index and its accidental through one table, so the two
 * directions can't disagree.
 */
#include "qscore/editors/notes/accidentalbuttons.h"

#include <algorithm>
#include <array>

namespace qs::dlg {
namespace {

// The position in this table is the button index, so its order must stay that of the buttons on
// the dialog.
constexpr std::array<SharpOrFlat, kAccidentalButtonCount> kButtons{SharpOrFlat::None,        SharpOrFlat::Sharp,
                                                                   SharpOrFlat::Flat,        SharpOrFlat::Natural,
                                                                   SharpOrFlat::DoubleSharp, SharpOrFlat::DoubleFlat};

} // namespace

SharpOrFlat AccidentalOfButton(int index)
{
    // The range is tested before the cast, because -1 as size_t would be a huge index.
    return index >= 0 && index < kAccidentalButtonCount ? kButtons[static_cast<std::size_t>(index)] : SharpOrFlat::None;
}

int ButtonOfAccidental(SharpOrFlat accidental)
{
    const auto* found = std::find(kButtons.begin(), kButtons.end(), accidental);
    return found == kButtons.end() ? 0 : static_cast<int>(found - kButtons.begin());
}

} // namespace qs::dlg
