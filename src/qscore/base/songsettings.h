#pragma once

#include <optional>
#include <string>

#include "common/geom/size.h"
#include "common/logfont.h"
#include "common/musictypes.h"
#include "qscore/base/stavetitleposition.h"

namespace qs {

// The settings a song holds beside its music: staff space, divisions, page
// and paper, fonts and the song's texts. A reader fills in what its file
// holds and leaves the rest empty; a song the context takes holds every one,
// the ones its file did not say being those the page showed before it.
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
    // The crotchet length the music is counted in, as a MIDI file is read.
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

    // Each setting these hold, and the other's where these hold none.
    [[nodiscard]] SongSettings Over(const SongSettings& rest) const;

    friend bool operator==(const SongSettings&, const SongSettings&) = default;
};

} // namespace qs
