#pragma once

#include <string>

#include "common/logfont.h"
#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kTabDialogId = 4064;

// What the Edit Guitar Tab dialog shows of a chord: its track, its name
// among the chords the program knows, its place as bar:beat:tick, its height
// from the stave's middle line, whether its name and its grid show, and the
// font of every chord's name.
struct TabArgs {
    ComboBoxData track;
    ComboBoxData chord;
    std::string beat;
    int position{0};
    bool showName{true};
    bool showMatrix{true};
    LogFont font;
};

} // namespace qs::dlg
