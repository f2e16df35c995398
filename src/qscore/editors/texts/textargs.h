#pragma once

#include <string>

#include "common/logfont.h"
#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kTextDialogId = 4048;

// How far from the page's corner a text may be placed, in the user's units.
inline constexpr double kTextLargestPosition = 10000.0;

// What the Edit Text dialog shows of a free text: its track, its text (empty
// deletes it), its place on the page in the user's units (named by units),
// the pages it shows on (placement 0 one page, the one numbered page; 1 all
// pages, 2 odd, 3 even, 4 all but the first), its alignment (0 left, 1
// centre, 2 right) and its font.
struct TextArgs {
    ComboBoxData track;
    std::string text;
    std::string horizontal;
    std::string vertical;
    int placement{1};
    int page{1};
    int alignment{0};
    LogFont font;
    std::string units;
    // The widest value the place takes either way, in the units shown: what
    // the song file keeps, as the editor works it out.
    double largestPosition{kTextLargestPosition};
};

} // namespace qs::dlg
