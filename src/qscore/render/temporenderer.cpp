/*
 * Makes, places and paints the sign of a tempo mark. CreateParts alone decides whether a mark
 * appears, from the display setting and the device; Draw does not ask again. The place comes from
 * the object's tick and rule mark type across the page and from the top of its line down it.
 * SignPlace holds the offset of the sign from that place and serves both the measuring and the
 * painting, so the two move together.
 */
#include "qscore/render/temporenderer.h"

#include "common/displayobjecttype.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/markingdrawing.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qscore/song/locksong.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

// "Display.MidiEvents" above this shows every event, tempo marks included.
constexpr int kShowAllEvents = 127;

bool ShowsTempoMarks(const IQSContext* context, OutputDeviceType device)
{
    const DisplayIni* display = context != nullptr ? context->ViewSettings().GetDisplayIni() : nullptr;
    // The comparison is strict: a setting of 127 hides the marks and 128 shows them. A missing
    // context or display setting counts as hidden, and devices other than the screen get no marks
    // whatever the setting.
    return display != nullptr && display->midiEvents > kShowAllEvents && device == OutputDeviceType::Screen;
}

// The sign stands a line gap left of the mark's place.
geom::Point<int> SignPlace(int gap) { return {-gap, 0}; }

} // namespace

DisplayObjects TempoRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                          OutputDeviceType device) const
{
    if (!ShowsTempoMarks(&input.Context(), device)) return {};
    // The sign's stem reaches above the gaps around its place.
    const int gap = input.Geometry().GetLineGap();
    // The sign's own reach is passed along besides the place, since GetExtents covers only line
    // gaps around the place and knows nothing of the sign.
    return markingparts::SinglePart(object, input, placement::XPosOf(*object, input),
                                    placement::PosOf(*object, input, device), DisplayObjectType::Tempo, __FILE__,
                                    __LINE__, input.PainterOf(*this),
                                    devicemeasure::SignReach(input, SymbolIndex::TEMPO, SignPlace(gap)));
}

std::expected<int, Error> TempoRenderer::FindXPos(const IMusicObjectView& object, const RenderInput& input) const
{
    return signplacement::XForTick(input, object.GetTick(), object.GetRuleMarkType());
}

std::expected<int, Error> TempoRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                 OutputDeviceType) const
{
    return signplacement::BelowRulerTop(input, object.GetTick());
}

geom::Rect<int> TempoRenderer::GetExtents(const IMusicObjectView&, const RenderInput& input) const
{
    return signplacement::GapsAround(input, 2, 2);
}

void TempoRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                         geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    if (!LockSong(object.SongLink())) return;
    const IQSContext* context = &input.Context();
    const int gap = context->PageGeometry().GetLineGap();
    // Kept in a named variable so that it lives until the function ends, past the drawing of the
    // sign.
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    // With a gap of 8 a mark at (100, 40) has its sign drawn at (92, 40).
    const geom::Point<int> place = SignPlace(gap);
    win::DrawPageSymbol(dc, SymbolIndex::TEMPO, {point.x + place.x, point.y + place.y});
}

bool TempoRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
