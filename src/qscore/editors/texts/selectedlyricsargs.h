#pragma once

#include <string>

#include "common/logfont.h"
#include "qscore/editors/framework/comboboxdata.h"
#include "qscore/editors/framework/multipleentry.h"
#include "qscore/editors/texts/lyricargs.h"

namespace qs::dlg {

inline constexpr int kSelectedLyricsDialogId = 5001;

// What the Edit Selected Lyrics dialog shows of the selected lyrics: what
// they share, or "[multiple]" where they differ (alignment 3 "Leave alone";
// multipleFonts set, with a font named "[multiple]").
struct SelectedLyricsArgs {
    ComboBoxData stave;
    ComboBoxData track;
    int alignment{0};
    std::string text;
    std::string yPosition;
    std::string xOffset;
    bool multipleFonts{false};
    LogFont font;
    std::string units;
    // The widest X offset either way, in the units shown: what the song file
    // keeps, and no wider than a lyric's own field takes.
    double largestOffset{kLyricLargestOffset};
};

} // namespace qs::dlg
