#pragma once

#include <optional>
#include <string>

#include "common/geom/size.h"
#include "common/logfont.h"
#include "common/musictypes.h"
#include "qscore/base/stavetitleposition.h"

namespace qs {

// The settings a song file carries beside its music: staff space, divisions,
// page and paper, fonts and the song's texts. A reader fills in what its file
// holds and leaves the rest empty; the context makes them the program's when
// it takes the song, so a file that is refused, or one merged into the song,
// changes none of them.
struct SongSettings {
    // The paper and its margins, in page units.
    struct Paper {
        geom::Size<int> size{};
        int left{0};
        int top{0};
        int right{0};
        int bottom{0};

        friend bool operator==(const Paper&, const Paper&) = default;
    };

    std::optional<int> lineGap;
    std::optional<int> widthFactor;
    std::optional<Tick> ticksPerDivision;
    std::optional<Tick> crotchetDuration;
    std::optional<StaveTitlePosition> staveTitlePosition;
    // The page the song was left at.
    std::optional<int> currentPage;
    std::optional<Paper> paper;
    std::optional<LogFont> staveFont;
    std::optional<LogFont> tabFont;
    std::optional<std::string> title;
    std::optional<std::string> composer;
    std::optional<std::string> userString1;
    std::optional<std::string> userString2;
    std::optional<std::string> userString3;
    std::optional<std::string> copyright;
};

} // namespace qs
