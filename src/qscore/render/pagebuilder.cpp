#include "qscore/render/pagebuilder.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "common/logger.h"
#include "platform/dc.h"
#include "qscore/base/rulemarktype.h"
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
#include "qscore/layout/rulemark.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stavepacking.h"
#include "qscore/render/keptparts.h"
#include "qscore/render/pagedisplay.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/icurrentsong.h"

namespace qs {

namespace {

// The first tick after the line's first bar; the line's end when it holds one bar.
Tick FirstBarEnd(const Ruler& line)
{
    for (const auto& mark : line.GetRuleMarks()) {
        if (mark.type == RuleMarkType::Bar && mark.tick > line.GetStartTick()) return mark.tick;
    }
    return line.GetEndTick();
}

// How many lines lie wholly above the change at the tick. A change in a
// line's first bar may let that bar fit on the line before (a space, a scale
// region or a sign gone) or show at that line's end (a sign carried over),
// so the line before is laid out again too.
std::size_t LinesAbove(const Layout& layout, Tick changedFrom)
{
    const auto& lines = layout.GetRulers();
    const auto after = std::ranges::upper_bound(lines, changedFrom, {},
                                                [](const auto& line) { return line ? line->GetStartTick() : Tick{0}; });
    auto above = static_cast<std::size_t>(after - lines.begin());
    if (above == 0) return 0;
    --above;
    if (above > 0 && changedFrom < FirstBarEnd(*lines[above])) --above;
    return above;
}

bool StillHolds(const Layout& layout, const std::vector<std::shared_ptr<Ruler>>& kept)
{
    const auto& lines = layout.GetRulers();
    return lines.size() > kept.size() && std::equal(kept.begin(), kept.end(), lines.begin());
}

} // namespace

void PageBuilder::DoPage(const RenderInput& input, platform::Dc& dc, OutputDeviceType device,
                         std::optional<Tick> changedFrom)
{
    IPageGeometry& geometry = input.Geometry();
    const int gap = geometry.GetLineGap();
    const TitleMeasure titleMeasure = [&dc, gap](const IFont* font, const std::string& text) {
        return TextExtents(dc, font, text, gap);
    };
    const TextMeasure staveMeasure = [&dc, gap, &geometry](const std::string& text) {
        return TextExtents(dc, geometry.GetStaveFont(), text, gap);
    };
    DoPage(input, device, titleMeasure, staveMeasure, changedFrom);
}

void PageBuilder::DoPage(const RenderInput& input, OutputDeviceType device, const TitleMeasure& titleMeasure,
                         const TextMeasure& staveMeasure, std::optional<Tick> changedFrom)
{
    IQSContext& context = input.Context();
    DisplayList* displayList = DisplayListOf(context);
    Layout* layout = LayoutOf(context);
    if (displayList == nullptr || layout == nullptr) {
        return;
    }
    std::optional<KeptParts> kept;
    if (const std::size_t above = changedFrom ? LinesAbove(*layout, *changedFrom) : 0; above > 0) {
        kept.emplace(*displayList, layout->GetRulers(), above);
        if (kept->LineCount() == 0) kept.reset();
    }
    const std::vector<std::shared_ptr<Ruler>> keptLines =
        kept ? std::vector(layout->GetRulers().begin(),
                           layout->GetRulers().begin() + static_cast<std::ptrdiff_t>(kept->LineCount()))
             : std::vector<std::shared_ptr<Ruler>>{};
    const DisplayList::PageBuild built = displayList->StartPageBuild();
    if (!kept) layout->ClearRulers();

    const auto song = SongOf(context);
    IPageSize* pageSize = context.PageGeometry().GetPageSize();
    PageDetails* pages = PageDetailsOf(context);
    // A page with no stave to show has no lines and no parts.
    if (!song || pageSize == nullptr || pages == nullptr ||
        ComputePageDetails(song->GetStaves(), *pageSize, context.PageGeometry().GetLineGap(), device).groupCount == 0) {
        layout->ClearRulers();
        return;
    }
    const int page = context.ViewSettings().GetCurrentPage();
    // The page's notes each ask for their stave's clef; the parts are made
    // without filing or moving a sign.
    const auto clefs = pages->LayOutLinesForParts(device, page, titleMeasure, keptLines.size());
    if (kept && !StillHolds(*layout, keptLines)) kept.reset();
    std::vector<LineParts> lines;
    auto parts = GetDataToCompute(input, *song, device, staveMeasure, kept ? &*kept : nullptr, &lines);
    built.parts.insert(built.parts.end(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
    built.lines = std::move(lines);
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
