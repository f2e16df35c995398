/*
 * Draws the current page into a metafile and, from the same display list, a PNG of a part of it.
 * Page has to run first: it fills the list with the metafile's objects, and Picture returns
 * nothing until then. Both leave the list in that state, and the destructor hands it back to the
 * screen.
 */
#include "qscore/windows/metafileexport.h"

#include <algorithm>
#include <memory>

#include "platform/emfdc.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/page/pagewindow.h"
#include "qscore/windows/pagepicture.h"

namespace qs {
namespace {

// Hundredths of a millimetre, the units of a metafile's picture frame, in a millimetre.
constexpr int kDeviceUnitsPerMillimetre = 100;
// A picture side of ten metres at most: larger sizes in the settings are mistakes.
constexpr int kLargestMillimetres = 10000;
constexpr int kRecalcPaintNow = 1;

} // namespace

MetafileExport::MetafileExport(IQSContext& context, PageWindow& page) : m_context(context), m_page(page) {}

MetafileExport::~MetafileExport()
{
    // The rebuild mark has to be set before UpdateWindow below, which paints at once and would
    // otherwise draw the metafile's objects.
    if (auto* list = DisplayListOf(m_context)) list->SetRebuild(true);
    m_page.Invalidate(false);
    const auto config = m_context.Services().GetConfig();
    if (config && (config->GetInt("MetaFile.RecalcPage", 0) & kRecalcPaintNow) != 0) m_page.UpdateWindow();
}

std::vector<std::uint8_t> MetafileExport::Page(geom::Size<int> millimetres)
{
    auto* list = DisplayListOf(m_context);
    // A width of 210 gives 21000; 0 is raised to 1 and gives 100, so the frame is never empty.
    const geom::Size<int> frame{std::clamp(millimetres.cx, 1, kLargestMillimetres) * kDeviceUnitsPerMillimetre,
                                std::clamp(millimetres.cy, 1, kLargestMillimetres) * kDeviceUnitsPerMillimetre};
    platform::EmfDc dc(m_measure, frame);
    m_page.SetupDC(dc);
    m_page.DoPage(dc);
    if (list != nullptr) list->ShowObjects(dc);
    m_drawn = true;
    return dc.Finish();
}

std::vector<std::uint8_t> MetafileExport::Picture(const geom::Rect<int>& area) const
{
    auto* list = DisplayListOf(m_context);
    return m_drawn && list != nullptr ? PagePicture(*list, area) : std::vector<std::uint8_t>{};
}

} // namespace qs
