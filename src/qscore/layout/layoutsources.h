#pragma once

#include "qscore/layout/layoutsettings.h"
#include "qscore/layout/songsshown.h"

namespace qs {

class ControlFlagsStore;
class ICurrentSong;
class IEditSettings;
class IPageGeometry;
class IViewSettings;
class Layout;

// Where the page's layout finds what it works with, handed in by the program
// that keeps them: the current song, the layout its lines go into, the roles
// its settings are read from (the view settings keep the current page too).
// Any may be absent, as in a bare table of pages; a pass without a song or a
// layout lays out nothing.
struct LayoutSources {
    const ICurrentSong* song{nullptr};
    Layout* layout{nullptr};
    const IPageGeometry* geometry{nullptr};
    const IEditSettings* editSettings{nullptr};
    IViewSettings* viewSettings{nullptr};
    const ControlFlagsStore* controlFlags{nullptr};
    // The program's count of songs shown, by which the pages laid out tell
    // they were laid out for another song; none in a bare table.
    const SongsShown* songsShown{nullptr};

    // The settings as they stand now; those of a missing role at their defaults.
    [[nodiscard]] LayoutSettings ReadSettings() const;
};

} // namespace qs
