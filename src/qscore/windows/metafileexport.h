#pragma once

#include <cstdint>
#include <vector>

#include "common/geom/rect.h"
#include "common/geom/size.h"
#include "platform/qt/qttextmeasure.h"

namespace qs {

class IQSContext;
class PageWindow;

// Draws the current page into an enhanced metafile, with
// the page's lines and display objects built for a metafile as a printout
// builds them for the printer. Going away it has the page built for the
// screen again at its next paint ("MetaFile.RecalcPage" bit 1: at once), so
// the screen never shows the metafile's objects.
class MetafileExport {
public:
    MetafileExport(IQSContext& context, PageWindow& page);
    ~MetafileExport();
    MetafileExport(const MetafileExport&) = delete;
    MetafileExport& operator=(const MetafileExport&) = delete;

    // The whole page, mapped as the page window maps a metafile, in a
    // picture frame of the size in millimetres.
    [[nodiscard]] std::vector<std::uint8_t> Page(geom::Size<int> millimetres);
    // A PNG of the area as the metafile shows it; empty before the metafile is drawn.
    [[nodiscard]] std::vector<std::uint8_t> Picture(const geom::Rect<int>& area) const;

private:
    IQSContext& m_context;
    PageWindow& m_page;
    platform::qt::QtTextMeasure m_measure;
    bool m_drawn{false};
};

} // namespace qs
