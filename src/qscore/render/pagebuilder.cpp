#include "qscore/render/pagebuilder.h"

#include <iterator>
#include <memory>
#include <vector>

#include "common/logger.h"
#include "platform/dc.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/context/font.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stavepacking.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/markings/endofsong.h"
#include "qscore/render/pagedisplay.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/icurrentsong.h"

namespace qs {

namespace {

// An end mark one tick short of the end of the line it closes belongs on the
// line's closing bar, where the song then ends. It is filed there as the
// page's lines are laid out, before any part is made, so drawing reads the
// song and never changes it.
void FileEndMarksOnClosingBars(const Layout& layout, const ObjectList& globalList)
{
    std::vector<std::shared_ptr<EndOfSong>> moving;
    for (const auto& line : layout.GetRulers()) {
        if (!line) continue;
        const Tick tick = line->GetEndTick() - 1;
        const auto [first, last] = EntriesForTicks(globalList, tick, tick);
        for (auto entry = first; entry != last; ++entry) {
            auto mark = std::dynamic_pointer_cast<EndOfSong>(entry->second);
            if (mark && mark->GetTick() == tick && layout.GetRulerForTick(tick - 1) == line) moving.push_back(mark);
        }
    }
    for (const auto& mark : moving) mark->SetTick(mark->GetTick() + 1);
}

} // namespace

void PageBuilder::DoPage(const RenderInput& input, platform::Dc& dc, OutputDeviceType device)
{
    IPageGeometry& geometry = input.Geometry();
    const int gap = geometry.GetLineGap();
    const TitleMeasure titleMeasure = [&dc, gap](const IFont* font, const std::string& text) {
        return TextExtents(dc, font, text, gap);
    };
    const TextMeasure staveMeasure = [&dc, gap, &geometry](const std::string& text) {
        return TextExtents(dc, geometry.GetStaveFont(), text, gap);
    };
    DoPage(input, device, titleMeasure, staveMeasure);
}

void PageBuilder::DoPage(const RenderInput& input, OutputDeviceType device, const TitleMeasure& titleMeasure,
                         const TextMeasure& staveMeasure)
{
    IQSContext& context = input.Context();
    DisplayList* displayList = DisplayListOf(context);
    Layout* layout = LayoutOf(context);
    if (displayList == nullptr || layout == nullptr) {
        return;
    }
    displayList->flush();
    displayList->SetRebuild(false);
    layout->ClearRulers();

    const auto song = SongOf(context);
    IPageSize* pageSize = context.PageGeometry().GetPageSize();
    PageDetails* pages = PageDetailsOf(context);
    if (!song || pageSize == nullptr || pages == nullptr) {
        return;
    }
    // A page with no stave to show has no lines and no parts.
    if (ComputePageDetails(song->GetStaves(), *pageSize, context.PageGeometry().GetLineGap(), device).groupCount == 0) {
        return;
    }
    const int page = context.ViewSettings().GetCurrentPage();
    pages->LayOutLines(device, page, titleMeasure);
    FileEndMarksOnClosingBars(*layout, song->GetGlobalList());
    // The page's notes each ask for their stave's clef; the parts are made
    // without filing or moving a sign.
    const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
    auto parts = GetDataToCompute(input, *song, device, staveMeasure);
    auto& shown = displayList->GetObjects();
    shown.insert(shown.end(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
}

geom::Size<int> PageBuilder::TextExtents(platform::Dc& dc, const IFont* font, const std::string& text, int lineGap)
{
    const auto* known = dynamic_cast<const Font*>(font);
    if (known == nullptr) {
        QS_LOG(error) << "converting to Font";
        return {0, 0};
    }
    LogFont record = known->GetRecord();
    record.height = FontUtils::HeightConversion(record.height);
    const LogFont previous = dc.SelectFont(record);
    const geom::Size<int> measured = dc.GetTextExtent(text);
    dc.SelectFont(previous);
    return {lineGap + measured.cx, measured.cy};
}

} // namespace qs
