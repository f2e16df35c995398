#pragma once

#include <functional>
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
    // stave's name after it, so the title field can show a rename.
    std::function<std::string()> editTitles;
    TitleRefusal titleRefusal;
};

} // namespace qs::dlg
