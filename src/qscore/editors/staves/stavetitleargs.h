#pragma once

#include <string>

#include "common/logfont.h"
#include "qscore/editors/staves/titlerefusal.h"

namespace qs::dlg {

inline constexpr int kStaveTitleDialogId = 4067;

// The stave's title with how every stave's title is printed: where it
// stands (0 above, 1 below, 2 left, 3 not at all), its font, whether it is
// repeated on every page and how many characters of it show after page 1
// (0: the whole title).
struct StaveTitleArgs {
    std::string title;
    int position{3};
    LogFont font;
    bool repeatOnAllPages{false};
    int charsAfterFirstPage{0};
    TitleRefusal titleRefusal;
};

} // namespace qs::dlg
