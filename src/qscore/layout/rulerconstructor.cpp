#include "qscore/layout/rulerconstructor.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/ipagesize.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/layoutpass.h"
#include "qscore/layout/pageobjectsscope.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/rulerlinebuilder.h"
#include "qscore/layout/shortstavetitle.h"
#include "qscore/layout/spacelookups.h"
#include "qscore/layout/stavelist.h"
#include "qscore/layout/stavepacking.h"
#include "qscore/song/isong.h"
#include "qscore/song/songqueries.h"

namespace qs {

namespace {

struct NoteValue {
    int sixtyFourths;
    int type;
};

// Plain, dotted and double-dotted values, in sixty-fourths of a crotchet.
constexpr std::array<NoteValue, 24> kNoteValues{{
    {4, 0},   {6, 0},   {7, 0},   {8, 1},   {12, 1},  {14, 1},  {16, 2},  {24, 2},
    {28, 2},  {32, 3},  {48, 3},  {56, 3},  {64, 4},  {96, 4},  {112, 4}, {128, 5},
    {192, 5}, {224, 5}, {256, 6}, {384, 6}, {448, 6}, {512, 7}, {768, 7}, {896, 7},
}};

// At equal distance the larger value wins.
int NearestNoteType(long long sixtyFourths)
{
    if (sixtyFourths <= kNoteValues.front().sixtyFourths) return kNoteValues.front().type;
    if (sixtyFourths >= kNoteValues.back().sixtyFourths) return kNoteValues.back().type;
    const NoteValue* best = &kNoteValues.front();
    for (const NoteValue& value : kNoteValues) {
        if (std::llabs(value.sixtyFourths - sixtyFourths) <= std::llabs(best->sixtyFourths - sixtyFourths)) {
            best = &value;
        }
    }
    return best->type;
}

// Lengths that divide or drive loops are never below one tick.
Tick AtLeastOne(Tick ticks) { return std::max<Tick>(ticks, 1); }

// The left indent of a line: room for the stave titles where they stand left
// of the staves, on the song's first line and, when titles repeat, on the
// first line of every page.
int LeftIndent(const LayoutSettings& settings, Tick start, bool firstOnPage, int titleWidth)
{
    const bool left = settings.staveTitlePosition == StaveTitlePosition::Left;
    if (start == 0) return left ? titleWidth : 0;
    return firstOnPage && left && settings.repeatStaveTitlesEachPage ? titleWidth : 0;
}

// The room for the stave titles left of the staves, measured once for a run
// of pages: every page of a song of many staves keeps the same.
int TitleRoom(const LayoutPass& pass, OutputDeviceType device, int pageIndex, const TitleMeasure& measure)
{
    if (!measure) return 0;
    const auto shortened = pageIndex != 0 ? pass.settings.shortTitlesAfterPage1 : std::nullopt;
    return PageObjectsScope::WidestTitle(*pass.song, {device, pass.settings.staveFont, shortened, true}, [&] {
        return RulerConstructor::MaxStaveTitleWidth(pass, pageIndex, measure);
    });
}

} // namespace

std::optional<Tick> RulerConstructor::ConstructRulers(const LayoutPass& pass, OutputDeviceType device, int page,
                                                      Tick start, const TitleMeasure& measure, std::size_t keep)
{
    QS_LOG(debug) << "ConstructRulers";
    const IPageSize* pageSize = pass.settings.pageSize;
    if (pageSize == nullptr) return std::nullopt;
    Layout& layout = pass.layout;
    const int gap = pass.settings.lineGap;
    const StaveVector& staves = pass.song->GetStaves();
    const auto single = SingleShownStave(staves, device);
    const StavePacking details = ComputePageDetails(staves, *pageSize, gap, device);
    const PageStaveRange range = StaveRangeForPage(staves, *pageSize, gap, device, page);
    const int usable = UsablePageHeight(*pageSize);
    const auto margins = pageSize->GetMargins();
    const int lineHeight = details.lineHeight;
    // Lines kept from the last pass do not outlast a page that has none now.
    if (details.groupCount == 0 || lineHeight <= 0) {
        if (keep > 0) layout.ClearRulers();
        // Lines without height would never fill the page.
        if (details.groupCount != 0) QS_LOG(warning) << "staves have no height: no lines laid out";
        return std::nullopt;
    }
    const Tick endOfSong = EndOfSongTick(pass.song->GetGlobalList());
    // Titles above the staves take no room on the line, so they are not measured.
    const bool titlesLeft = pass.settings.staveTitlePosition == StaveTitlePosition::Left;
    const int titleWidth = titlesLeft ? TitleRoom(pass, device, page - 1, measure) : 0;
    const int rightX = pageSize->GetPaperSize().cx - margins.right - 1;

    const LinesFrame frame{pass.settings,     device,           page,        start, titleWidth, lineHeight,
                           range.first.get(), range.last.get(), single.get()};
    Tick s = start;
    int y = margins.top;
    std::shared_ptr<Ruler> first;
    if (keep > 0 && layout.GetLinesFrame() == frame && keep < layout.GetRulers().size()) {
        first = layout.GetRulers().front();
        s = layout.GetRulers()[keep]->GetStartTick();
        y = layout.GetRulers()[keep - 1]->GetBottomY();
        layout.ClearRulersFrom(keep);
    } else if (keep > 0) {
        layout.ClearRulers();
    }
    // A walk over several pages stacks their lines in one layout, which then
    // holds no single frame.
    if (layout.GetRulers().empty() || first) {
        layout.SetLinesFrame(frame);
    } else {
        layout.ClearLinesFrame();
    }
    while (endOfSong == -1 || s < endOfSong) {
        auto ruler = std::make_shared<Ruler>(&layout, layout.GetNotifier(), y, y + lineHeight, range.first, range.last);
        if (!first) first = ruler;
        y = ruler->GetBottomY();
        const int leftX = LeftIndent(pass.settings, s, ruler == first, titleWidth) + 2 * gap + margins.left;
        s = ConstructRuler(pass, device, ruler, s, leftX, rightX, single);
        layout.InsertRuler(ruler);
        layout.SetCurrentRuler(ruler);
        if (y - margins.top + lineHeight > usable) break;
    }
    if (first) layout.SetCurrentRuler(first);
    QS_LOG(info) << "testing logger tick " << s;
    return s;
}

Tick RulerConstructor::ConstructRuler(const LayoutPass& pass, OutputDeviceType device,
                                      const std::shared_ptr<Ruler>& ruler, Tick start, int leftX, int rightX,
                                      const std::shared_ptr<Stave>& singleShownStave)
{
    if (!ruler) return -1;
    RulerLineBuilder builder(pass, device, *ruler, singleShownStave);
    return builder.Build(start, leftX, rightX);
}

int RulerConstructor::MaxStaveTitleWidth(const LayoutPass& pass, int pageIndex, const TitleMeasure& measure)
{
    if (!measure) return 0;
    const auto shortTitles = pass.settings.shortTitlesAfterPage1;
    int widest = 0;
    for (const auto& stave : pass.song->GetStaves()) {
        if (!stave) continue;
        std::string title = ViewOf(*stave).GetName();
        if (pageIndex != 0 && shortTitles) {
            title = std::string{ShortStaveTitle(title, shortTitles)};
        }
        widest = std::max(widest, measure(pass.settings.staveFont, title).cx);
    }
    return widest;
}

Tick RulerConstructor::DivisionLength(Tick barLength, Tick ticksPerDivision, Tick crotchet)
{
    crotchet = AtLeastOne(crotchet);
    if (ticksPerDivision <= 0) return crotchet;
    if (barLength % ticksPerDivision == 0) return ticksPerDivision;
    const long long sixtyFourths = static_cast<long long>(ticksPerDivision) * 64 / crotchet;
    const int type = NearestNoteType(sixtyFourths);
    return AtLeastOne(static_cast<Tick>(static_cast<long long>(crotchet) * (1LL << type) / 16));
}

Tick RulerConstructor::NextDivisionTick(Tick tick, Tick barLength, Tick divisionLength, Tick crotchet, bool useTriplets,
                                        double divisionFactor)
{
    divisionLength = AtLeastOne(divisionLength);
    barLength = AtLeastOne(barLength);
    const Tick remainder = barLength % divisionLength;
    const Tick raw = remainder != 0 ? remainder : std::min(barLength, divisionLength);
    Tick step = std::max(crotchet / 8, RoundHalfAwayFromZero(raw * divisionFactor));
    if (useTriplets) step = step * 2 / 3;
    // A factor of 0, a tiny crotchet or the triplet third could leave no step.
    return tick + AtLeastOne(step);
}

} // namespace qs
