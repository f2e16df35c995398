#pragma once

#include <optional>
#include <string>

#include "common/geom/size.h"
#include "common/logfont.h"
#include "common/musictypes.h"
#include "qscore/context/font.h"
#include "qscore/context/stavetitleposition.h"
#include "qscore/layout/ipagesize.h"

namespace qs {

class IQSContext;

// The settings of the context that a song file carries and that a reader
// writes as it goes (staff space, divisions, page, paper, fonts, the song's
// texts). Taken before a read, it puts them back when the read fails, so a
// file that cannot be opened leaves the song in place as it was.
class SongSettingsSnapshot {
public:
    explicit SongSettingsSnapshot(const IQSContext& context);

    void Restore(IQSContext& context) const;

private:
    int m_lineGap;
    int m_widthFactor;
    Tick m_ticksPerDivision;
    Tick m_crotchetDuration;
    StaveTitlePosition m_staveTitlePosition;
    int m_currentPage;
    std::optional<geom::Size<int>> m_paperSize;
    IPageSize::Margins m_margins{};
    std::optional<Font> m_staveFont;
    LogFont m_tabFont;
    std::string m_title;
    std::string m_composer;
    std::string m_userString1;
    std::string m_userString2;
    std::string m_userString3;
    std::string m_copyright;
};

} // namespace qs
