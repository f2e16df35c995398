#pragma once

namespace qs {

// Whether an edit in progress touches one object (Current) or many (Selected);
// bulk operations set Selected so that per-note upkeep can wait until they end.
enum class EditMode : int {
    Null = 0,
    Current = 1,
    Selected = 2,
};

} // namespace qs
