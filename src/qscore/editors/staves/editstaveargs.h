#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/editors/staves/titlerefusal.h"

namespace qs::dlg {

inline constexpr int kEditStaveDialogId = 4001;

// What the Edit Stave dialog shows: the stave's values in the record the
// context keeps between uses, and what its "Titles..." button runs.
struct EditStaveArgs {
    data::AddStaveArgs values;
    // Runs the Stave Titles dialog over the same stave and answers the
    // stave's new name when it was renamed there, so the title field shows
    // the rename and otherwise keeps what the user typed.
    std::function<std::optional<std::string>()> editTitles;
    TitleRefusal titleRefusal;
};

} // namespace qs::dlg
