#include "qscore/render/stavedrawing.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/font.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pagefonts.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/shortstavetitle.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qscore/song/songnumbering.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboldrawing.h"

namespace qs {

namespace {

constexpr Colour kBlack{0x000000};
// The bracket's bar is drawn in a near-black that tells it apart from the
// staff in a metafile while looking the same on paper.
constexpr Colour kBracketPen{8};
constexpr Colour kBracketFill{4};
constexpr int kBracketWidthPerLineGap = 28;
constexpr int kBracketWidthDivisor = 50;
constexpr int kStaffLines[] = {0, -1, 1, -2, 2};

// A metafile keeps no font of its own for the signs drawn into it later.
void SelectMusicFontOnMetafile(win::BaseDeviceContext& scope, const IQSContext& context)
{
    if (platform::OutputDeviceTypeOf(*scope.Dc()) == OutputDeviceType::Metafile) {
        scope.SelectFont(PageFonts::Music(context));
    }
}

// The stave font with its stored height turned into logical units.
LogFont StaveTextFont(const IQSContext& context)
{
    LogFont font;
    if (const IFont* stored = context.PageGeometry().GetStaveFont()) {
        if (const auto* whole = dynamic_cast<const Font*>(stored)) font = whole->GetRecord();
        font.height = stored->GetHeight();
    }
    font.height = FontUtils::HeightConversion(font.height);
    return font;
}

// Titles and bar numbers: the text in the stave font, clipped to the part.
void DrawStaveText(platform::Dc& dc, const IQSContext& context, unsigned alignment, geom::Point<int> at,
                   const geom::Rect<int>& clip, std::string_view text)
{
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(StaveTextFont(context));
    scope.SetTextAlign(alignment);
    win::DrawClippedText(dc, at, clip, text);
}

} // namespace

// A name starting with '#' keeps the stave untitled while still naming it.
bool StaveDrawing::IsTitleShown(const std::string& name) { return !name.empty() && name.front() != '#'; }

void StaveDrawing::Draw(platform::Dc& dc, const IStaveView& stave, const RenderInput& input, const IDisplayable& part)
{
    if (!LockSong(stave.GetSong())) return;
    switch (part.GetType()) {
    case DisplayObjectType::Stave:
        DrawStave(dc, stave, input, part);
        break;
    case DisplayObjectType::StaveBrace:
        DrawBrace(dc, stave, input, part);
        break;
    case DisplayObjectType::StaveBar:
        DrawBarLine(dc, stave, input, part);
        break;
    case DisplayObjectType::BarNumber:
        DrawBarNumber(dc, stave, input, part);
        break;
    case DisplayObjectType::StaveTitle:
        DrawTitle(dc, stave, input, part);
        break;
    case DisplayObjectType::StaveShortTitle:
        DrawShortTitle(dc, stave, input, part);
        break;
    default:
        break;
    }
}

// The staff is drawn whatever the stave's hidden-lines and hidden-clef flags
// say: those hide bar lines and clefs, not the stave itself.
void StaveDrawing::DrawStave(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                             const IDisplayable& part)
{
    const IQSContext* context = &input.Context();
    win::BaseDeviceContext scope(&dc);
    SelectMusicFontOnMetafile(scope, *context);
    scope.SelectPen(win::SolidPen(
        DisplaySettings::ThicknessToWidth(DisplaySettings::Of(&context->ViewSettings()).staveLineThickness), kBlack));
    const int gap = context->PageGeometry().GetLineGap();
    const int x1 = part.GetRect().left;
    const int x2 = part.GetRect().right;
    const int y = part.GetPosition().y;
    QS_LOG(debug) << fmt::format("drawing stave {} id {} x1 {} x2 {} y {}", stave.GetName(), stave.GetId(), x1, x2, y);
    for (const int line : kStaffLines) {
        win::MoveTo(dc, x1, y + line * gap);
        win::LineTo(dc, x2, y + line * gap);
    }
}

// Drawn on the lower stave of a joined pair; the part's rectangle runs from
// 4 line gaps above the upper stave's middle line to 4 below this one's.
void StaveDrawing::DrawBrace(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                             const IDisplayable& part)
{
    const IQSContext* context = &input.Context();
    win::BaseDeviceContext scope(&dc);
    SelectMusicFontOnMetafile(scope, *context);
    const int gap = context->PageGeometry().GetLineGap();
    const geom::Rect<int> rect = part.GetRect();
    const geom::Point<int> position = part.GetPosition();
    const int height = rect.bottom - rect.top - 4 * gap;
    scope.SetTextAlign(platform::textalign::Baseline);

    if (stave.GetBraceType() != BraceType::Curly) {
        // A bracket over three or more staves is drawn pair by pair; only the
        // group's two ends get a hook.
        const auto device = platform::OutputDeviceTypeOf(dc);
        const auto self = AsStave(part.GetMusicObject());
        const Layout* layout = LayoutOf(*context);
        std::shared_ptr<Stave> next;
        std::shared_ptr<Stave> previous;
        bool previousHasPrevious = false;
        if (layout && self) {
            next = layout->GetNextStaveInRuler(device, self);
            previous = layout->GetPreviousStaveInRuler(device, self);
            previousHasPrevious = previous && layout->GetPreviousStaveInRuler(device, previous) != nullptr;
        }
        const LogFont second = PageFonts::Second(*context);
        if (!(next && ViewOf(*next).GetBraceToLast())) {
            win::DrawSymbol(dc, SymbolIndex::BRACEBOTTOM, {position.x + gap, rect.bottom}, second);
        }
        if (!(previous && ViewOf(*previous).GetBraceToLast() && previousHasPrevious)) {
            win::DrawSymbol(dc, SymbolIndex::BRACETOP, {position.x + gap, rect.top + 4 * gap}, second);
        }
        scope.SelectPen(win::SolidPen(1, kBracketPen));
        scope.SelectBrush(platform::Brush::Solid(kBracketFill));
        const int left = rect.right - 2 * gap;
        dc.Rectangle({left, rect.top + 2 * gap, left + gap * kBracketWidthPerLineGap / kBracketWidthDivisor,
                      rect.bottom - 2 * gap});
        return;
    }

    // The brace glyph spans 8 line gaps at scale 1; stretch it to the pair.
    const double scale = gap > 0 ? static_cast<double>(height) / (8.0 * gap) : 1.0;
    scope.SelectFont(PageFonts::Scaled(context->Services().GetControlFlags()->musicFontName.c_str(), gap, scale));
    scope.SetBkMode(platform::BkMode::Transparent);
    win::DrawSymbol(dc, SymbolIndex::CURLYBRACE, position, PageFonts::Second(*context));
}

void StaveDrawing::DrawTitle(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                             const IDisplayable& part)
{
    const IQSContext* context = &input.Context();
    if (!IsTitleShown(stave.GetName())) return;
    const geom::Rect<int> rect = part.GetRect();
    DrawStaveText(dc, *context, platform::textalign::Left | platform::textalign::Top, {rect.left, rect.top}, rect,
                  stave.GetName());
}

void StaveDrawing::DrawShortTitle(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                                  const IDisplayable& part)
{
    const IQSContext* context = &input.Context();
    if (!IsTitleShown(stave.GetName())) return;
    const std::string_view text =
        ShortStaveTitle(stave.GetName(), context->PageGeometry().GetShowFirstNCharsStaveTitleAfterPage1());
    const geom::Rect<int> rect = part.GetRect();
    DrawStaveText(dc, *context, platform::textalign::Left | platform::textalign::Top, {rect.left, rect.top}, rect,
                  text);
}

void StaveDrawing::DrawBarNumber(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                                 const IDisplayable& part)
{
    const auto song = LockSong(stave.GetSong());
    const IQSContext* context = &input.Context();
    if (!song) return;
    const auto flags = context->Services().GetControlFlags();
    const Bar bar = TickToBar(song->GetGlobalList(), part.GetTick(), song->GetCrotchetDuration(),
                              flags->defaultNumerator, flags->defaultDenominator);
    const auto number = PrintedBarNumber(song->GetNumbering(), bar + 1);
    if (!number) return;
    DrawStaveText(dc, *context, platform::textalign::Bottom | platform::textalign::Center, part.GetPosition(),
                  part.GetRect(), std::to_string(*number));
}

// A stave with hidden lines still shows the bar lines at the ends of its line
// when the song asks for them.
void StaveDrawing::DrawBarLine(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                               const IDisplayable& part)
{
    const auto song = LockSong(stave.GetSong());
    const IQSContext* context = &input.Context();
    if (!song) return;
    if (stave.AreLinesHidden()) {
        const auto ruler = part.GetRuler();
        const SongNumbering& numbering = song->GetNumbering();
        const bool atStart = numbering.showLeftBarLine && ruler && part.GetTick() == ruler->GetStartTick();
        const bool atEnd = numbering.showRightBarLine && ruler && part.GetTick() == ruler->GetEndTick();
        if (!atStart && !atEnd) return;
    }
    const geom::Rect<int> rect = part.GetRect();
    win::DrawBlock(dc, {part.GetPosition().x, rect.top}, rect.bottom - rect.top,
                   DisplaySettings::ThicknessToWidth(DisplaySettings::Of(&context->ViewSettings()).barLineThickness),
                   context->Services().GetControlFlags()->verticalLineFix);
}

} // namespace qs
