#pragma once

#include <string>

#include "common/logfont.h"
#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kLyricDialogId = 4046;
// The horizontal offset's own limit, in the user's units.
inline constexpr double kLyricLargestOffset = 500.0;

// What the Edit Lyric dialog shows of one syllable: its stave and track, its
// text (empty deletes it), its height from the stave's middle line, its
// horizontal offset in the user's units (named by units), whether the whole
// line of lyrics takes the change, its alignment (0 left, 1 centre, 2
// right) and its font.
struct LyricArgs {
    ComboBoxData stave;
    ComboBoxData track;
    std::string text;
    int yPosition{0};
    std::string xOffset;
    bool applyToLine{false};
    int alignment{0};
    LogFont font;
    std::string units;
    // The widest value the field takes either way, in the units shown: what
    // the song file keeps, as the editor works it out.
    double largestOffset{kLyricLargestOffset};
};

} // namespace qs::dlg
