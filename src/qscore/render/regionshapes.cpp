/*
 * Draws the shapes that stand for a region in one of its parts. Each drawing function gets its pen
 * and horizontal limits from a RegionStroke and draws nothing when that comes back empty; heights
 * are counted from the anchor's y, which grows downwards. Most sizes are fractions of the stave's
 * line gap, so a shape scales with the page. The stroke keeps the pen selected, so it has to stay
 * alive until the last line is drawn. Whatever a shape keeps for the region's opening or closing
 * is decided by the stroke's IsFirstPart and IsLastPart, both true for a region on one line.
 */
#include "qscore/render/regionshapes.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/dctypes.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/stavelist.h"
#include "qscore/markings/iregionview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/octaveline.h"
#include "qscore/render/regionstroke.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs::regionshapes {

namespace {

// Casts across from the object's view to the region's view, so an object that is no region gives
// the same empty result as a region without a number. The callers take either as a reason to draw
// nothing.
std::optional<int> ShownNumber(const IMusicObjectView& region)
{
    const auto* view = dynamic_cast<const IRegionView*>(&region);
    return view != nullptr ? view->GetShownNumber() : std::nullopt;
}

// The rest's bar is as thick as a beam, whatever the settings.
constexpr int kBarWidth = 20;
constexpr int kBold = 700;

// The height follows the line gap, so the number grows with the stave: a gap of 24 gives a font 48
// high.
LogFont NumberFont(int gap)
{
    LogFont font;
    font.height = 2 * gap;
    font.weight = kBold;
    font.italic = 1;
    font.SetFaceName("Times New Roman");
    return font;
}

// On paper the rest stands only in the part of its own stave, printed alone.
bool IsPrintedOn(const platform::Dc& dc, const IMusicObjectView& region)
{
    // Only a raster printer is restricted; a screen or a metafile shows the rest in every stave.
    if (dc.GetTechnology() != platform::Technology::RasterPrinter) return true;
    const auto song = region.SongLink().lock();
    if (!song) return false;
    const auto alone = SingleShownStave(song->GetStaves(), OutputDeviceType::Printer);
    // The result is tested before it is compared, because an empty one would otherwise equal the
    // missing stave of a region that has none.
    return alone && alone == region.GetStave();
}

// A repeat ending's bracket over the part, two line gaps high above one line
// gap below the anchor, with the ending's number (1 to 4) under it on the
// part that opens the region. The drops hang from the bracket's ends: the
// left one on the opening part, the right one on the closing part.
void DrawEnding(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                const std::shared_ptr<IDisplayable>& part, int thickness, bool leftDrop, bool rightDrop)
{
    // Asked before the stroke begins, so a region without a number leaves the device context
    // untouched.
    const auto number = ShownNumber(region);
    if (!number) return;
    const auto stroke = RegionStroke::Begin(dc, region, input, part, RegionStroke::PenWidth(thickness));
    if (!stroke) return;
    const int g = stroke->gap;
    // With a gap of 24 and the anchor at y 100, the drops end at 124 and the bracket runs at 76.
    const int bottom = point.y + g;
    const int top = bottom - 2 * g;
    const int left = stroke->left;
    const int right = stroke->right;
    // A number outside 1 to 4 still gets its bracket, only no sign. The sum relies on the four
    // signs following one another in SymbolIndex: ending 3 takes the one two places after REGION1.
    if (stroke->IsFirstPart() && *number >= 1 && *number <= 4) {
        const auto glyph = static_cast<int>(SymbolIndex::REGION1) + *number - 1;
        stroke->Sign(static_cast<SymbolIndex>(glyph), {left + g / 2, bottom});
    }
    // A part no wider than two line gaps has no room between its limits. Its number is already
    // drawn by then, so a very short ending still shows which one it is.
    if (left >= right) return;
    if (stroke->IsFirstPart() && leftDrop) stroke->Line({left, bottom}, {left, top});
    stroke->Line({left, top}, {right, top});
    if (stroke->IsLastPart() && rightDrop) stroke->Line({right, top}, {right, bottom});
}

// A part narrower than two line gaps draws its hairpin pointing the other
// way. The end of a hairpin that stops at the bar line opening the next line
// has a part that runs backwards from the place after that line's signs: it
// covers none of the line, and drawn it would be a long hairpin reversed
// under the clef.
std::optional<RegionStroke> HairpinStroke(platform::Dc& dc, const IMusicObjectView& region, const RenderInput& input,
                                          const std::shared_ptr<IDisplayable>& part, int thickness)
{
    // Begin turns away only a part of zero width, so a backward one, say from 300 to 180, has to
    // be stopped here. The null test comes first because the rectangle is read from the part.
    if (!part || part->GetRect().right < part->GetRect().left) return std::nullopt;
    return RegionStroke::Begin(dc, region, input, part, RegionStroke::PenWidth(thickness));
}

} // namespace

// Draws both arms in one stroke, from the upper right to the tip on the anchor's height and back
// to the lower right. There is no test of left against right, so a part narrower than two line
// gaps is still drawn.
void Crescendo(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
               const std::shared_ptr<IDisplayable>& part)
{
    const DisplayIni& settings = RegionStroke::Settings(input);
    const auto stroke = HairpinStroke(dc, region, input, part, settings.crescendoLineThickness);
    if (!stroke) return;
    // The setting is the whole opening, converted like a pen width and split evenly about the
    // anchor. Whole-number division drops an odd unit: an opening of 15 puts each arm 7 away.
    const int half = RegionStroke::PenWidth(settings.crescendoGap) / 2;
    stroke->Line({stroke->right, point.y - half}, {stroke->left, point.y}, {stroke->right, point.y + half});
}

// Mirrors Crescendo with the tip at the right. Thickness and opening come from the diminuendo
// settings, so the two hairpins can look different.
void Decrescendo(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                 const std::shared_ptr<IDisplayable>& part)
{
    const DisplayIni& settings = RegionStroke::Settings(input);
    const auto stroke = HairpinStroke(dc, region, input, part, settings.diminuendoLineThickness);
    if (!stroke) return;
    const int half = RegionStroke::PenWidth(settings.diminuendoGap) / 2;
    stroke->Line({stroke->left, point.y - half}, {stroke->right, point.y}, {stroke->left, point.y + half});
}

void HighOctave(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                const std::shared_ptr<IDisplayable>& part)
{
    const int width = RegionStroke::PenWidth(RegionStroke::Settings(input).octaveRegionLineThickness);
    const auto stroke = RegionStroke::Begin(dc, region, input, part, width);
    if (!stroke) return;
    const int g = stroke->gap;
    // The sign goes first because its call returns the x where the dashed line may start. With a
    // gap of 24 the sign is placed 24 under the anchor, the line runs 24 over it, and the positive
    // hook length of 36 leads down.
    const int start = octaveline::DrawOctaveSign(*stroke, {stroke->rect.left + g, point.y + g});
    octaveline::DrawOctaveLine(*stroke, start, point.y - g, width, (3 * g) / 2);
}

void LowOctave(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
               const std::shared_ptr<IDisplayable>& part)
{
    const int width = RegionStroke::PenWidth(RegionStroke::Settings(input).octaveRegionLineThickness);
    const auto stroke = RegionStroke::Begin(dc, region, input, part, width);
    if (!stroke) return;
    const int g = stroke->gap;
    // Sign and line share this height, unlike in HighOctave, where they stand on either side of
    // the anchor.
    const int y = point.y + g;
    const int start = octaveline::DrawOctaveSign(*stroke, {stroke->rect.left + g, y});
    // The negative length turns the hook upwards. Division rounds towards zero, so a gap of 25
    // gives -37, as long as the 37 of HighOctave.
    octaveline::DrawOctaveLine(*stroke, start, y, width, -(3 * g) / 2);
}

// The context goes unused; it is taken so that the function fits RegionRenderer::Sign, as
// OctaveSign does.
SymbolIndex PedalSign(const IQSContext&) { return SymbolIndex::ORN16; }

SymbolIndex OctaveSign(const IQSContext& context) { return octaveline::Sign(context); }

void Pedal(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
           const std::shared_ptr<IDisplayable>& part)
{
    const auto stroke = RegionStroke::Begin(
        dc, region, input, part, RegionStroke::PenWidth(RegionStroke::Settings(input).pedalRegionLineThickness));
    if (!stroke) return;
    const int g = stroke->gap;
    const int y = point.y + g;
    int start = stroke->rect.left + g;
    if (stroke->IsFirstPart()) {
        stroke->Sign(PedalSign(*stroke->context), {stroke->rect.left + g, y});
        // Leaves three line gaps for the sign. With a gap of 24 and the part's left edge at 100,
        // the sign is placed at 124 and the line starts at 196; a part that only continues the
        // region starts its line at 124.
        start = stroke->rect.left + 4 * g;
    }
    const int end = stroke->right;
    // The hook is drawn on every part, also on one that breaks off at the line's end. An opening
    // part needs more than five line gaps of width, over 120 at a gap of 24, or the sign stands
    // alone; without the test the line would run back over it.
    if (start < end) stroke->Line({start, y}, {end, y}, {end, y - (3 * g) / 2});
}

void PedalUp(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
             const std::shared_ptr<IDisplayable>& part)
{
    const auto stroke = RegionStroke::Begin(
        dc, region, input, part, RegionStroke::PenWidth(RegionStroke::Settings(input).pedalRegionLineThickness));
    if (!stroke) return;
    const int g = stroke->gap;
    const int y = point.y - g;
    int start = stroke->rect.left + g;
    if (stroke->IsFirstPart()) {
        // The sign's point and the hook's lower end share one height, half a line gap under the
        // anchor: with a gap of 24 the line runs at -24 and both lie at +12.
        stroke->Sign(PedalSign(*stroke->context), {stroke->rect.left + g, y + (3 * g) / 2});
        start = stroke->rect.left + 4 * g;
    }
    const int end = stroke->right;
    if (start < end) stroke->Line({start, y}, {end, y}, {end, y + (3 * g) / 2});
}

void RepeatEnding(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                  const std::shared_ptr<IDisplayable>& part)
{
    const auto flags = input.Services().GetControlFlags();
    // Without control flags the value of a default ControlFlags decides, so the shape can be drawn
    // before or without any preferences.
    const bool leftDrop = flags ? flags->showLeftDropOnRepeatMarkers : ControlFlags{}.showLeftDropOnRepeatMarkers;
    DrawEnding(region, input, dc, point, part, RegionStroke::Settings(input).repeatRegionLineThickness, leftDrop, true);
}

// Shares DrawEnding with RepeatEnding but has its own thickness setting, and its opening drop does
// not depend on the preferences.
void RepeatContinue(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                    const std::shared_ptr<IDisplayable>& part)
{
    DrawEnding(region, input, dc, point, part, RegionStroke::Settings(input).repeatContinueLineThickness, true, false);
}

void MultiBarRest(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
                  const std::shared_ptr<IDisplayable>& part)
{
    const auto bars = ShownNumber(region);
    // Both tests come before the stroke, so a rest that is not to be shown sets nothing up on the
    // device context.
    if (!bars || !IsPrintedOn(dc, region)) return;
    // The constant is passed as it stands, in page units, and not through PenWidth, which converts
    // tenths of a millimetre.
    const auto stroke = RegionStroke::Begin(dc, region, input, part, kBarWidth);
    if (!stroke) return;
    const int g = stroke->gap;
    const int y = point.y;
    const int left = stroke->left;
    const int right = stroke->right;
    if (stroke->IsFirstPart()) {
        // A second scope inside the stroke's own: font, background mode and alignment last only
        // for this block, while the stroke's pen stays selected for the bar below.
        win::BaseDeviceContext scope(&dc);
        scope.SelectFont(NumberFont(g));
        scope.SetBkMode(platform::BkMode::Transparent);
        const bool metafile = dc.GetTechnology() == platform::Technology::Metafile;
        scope.SetTextAlign(platform::textalign::Center | platform::textalign::Baseline,
                           metafile ? std::optional<unsigned>(platform::textalign::Baseline) : std::nullopt);
        // Half the distance is added to the left limit, so limits of 124 and 376 centre the number
        // at 250. It also works when a narrow part has its limits crossed: 124 and 116 give 120.
        win::DrawText(dc, {(right - left) / 2 + left, y - g / 3}, std::to_string(*bars));
    }
    if (left >= right) return;
    stroke->Line({left, y}, {right, y});
    // The end strokes are centred on the bar's ends, one line gap high and six units wide. A rest
    // broken over two lines gets the left one on its first part and the right one on its last, so
    // the bar stays open at the break.
    if (stroke->IsFirstPart()) dc.Rectangle({left - 3, y - g / 2, left + 3, y + g / 2});
    if (stroke->IsLastPart()) dc.Rectangle({right - 3, y - g / 2, right + 3, y + g / 2});
}

} // namespace qs::regionshapes
