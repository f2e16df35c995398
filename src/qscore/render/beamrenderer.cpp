#include "qscore/render/beamrenderer.h"
#include "qscore/render/displayobjectfactory.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/base/stemlengths.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/staveshown.h"
#include "qscore/markings/ibeamview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/itieable.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

bool StandTogether(const BeamGeometry::NoteExtremes& ends)
{
    return ends.first->GetTick() == ends.last->GetTick() && ends.first->GetXAdjust() == ends.last->GetXAdjust();
}

// Taken from what the part draws, not from which notes are highest and lowest
// in pitch: a note moved past the beam, or ends a file or a drag put among
// the notes, carry stems and bars beyond the line and the extreme heads. A
// part drawn outside its box is missed by every repaint, and every band of a
// large one, that meets only the part outside.
geom::Rect<int> DrawnBox(const IBeamView& beam, const RenderInput& input, OutputDeviceType device,
                         const BeamGeometry::NoteExtremes& ends, const win::Chord& line)
{
    const IQSContext* context = &input.Context();
    const bool oneChord = StandTogether(ends);
    const int gap = context->PageGeometry().GetLineGap();
    const int headWidth = context->PageGeometry().GetHeadWidth();
    const DoubleDotted doubleDotted = DisplaySettings::DoubleDottedOf(&context->ViewSettings());
    geom::Rect<int> box{std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::max(line.x1, line.x2),
                        std::max(line.y1, line.y2)};
    const auto take = [&box](int x, int y) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
    };
    // Each stem runs from its head to the line.
    int tails = 1;
    for (const auto& note : beam.GetNotes()) {
        const auto x = NotePlacement::XOf(*note, input);
        const auto y = NotePlacement::YOf(*note, input, device);
        if (!x || !y) continue;
        take(*x, *y);
        tails = std::max(tails, note->GetTailCount(doubleDotted));
    }
    // Stems stand half a head beside their heads, bars end half a head past
    // the stems, and a stub reaches up to a gap and a half beyond its stem:
    // the line is followed that far out past the outer notes, where a slope
    // carries it above or below its ends.
    const int reach = headWidth / 2 + 3 * gap / 2;
    const int sign = beam.GetOrientation() == 1 ? 1 : -1;
    const int barsDepth = gap / 2 + (tails - 1) * (3 * gap / 4);
    for (const int x : {box.left - reach, box.right + reach}) {
        const int y = line.x1 == line.x2 ? line.y1
                                         : RoundHalfAwayFromZero(line.y1 + static_cast<double>(line.y2 - line.y1) *
                                                                               (x - line.x1) / (line.x2 - line.x1));
        take(x, y);
        // The bars lie on the notes' side of the line.
        if (!oneChord) take(x, y + sign * barsDepth);
    }
    // A chord alone under the beam stands on its outer note's own stem.
    const auto* stemmed = AsNote(*(beam.GetOrientation() == 1 ? ends.highest : ends.lowest));
    if (oneChord && stemmed != nullptr) {
        if (const auto y = placement::PosOf(stemmed->Object(), input, device)) {
            const bool up = stemmed->GetStemOrientation() == StemOrientation::Up;
            take(box.left,
                 *y - StemLengths::Length(std::get<NoteType>(stemmed->GetDisplayedNoteType(doubleDotted)), up, gap));
        }
    }
    // Room for the pens and the shading of the edges.
    const int margin =
        gap + DisplaySettings::ThicknessToWidth(DisplaySettings::Of(&context->ViewSettings()).stemLineThickness);
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

} // namespace

DisplayObjects BeamRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                         OutputDeviceType device) const
{
    const IBeamView* beam = object ? AsBeam(*object) : nullptr;
    if (beam == nullptr || !BeamPlacement::IsOnOneLine(*beam, input.GetLayout())) return {};
    const auto ends = beam->ScanNoteExtremes();
    if (!ends.first || !ends.last || !ends.highest || !ends.lowest) return {};
    const auto stave = ends.first->GetStave();
    if (!stave || !IsStaveShown(ViewOf(*stave), device)) return {};

    const IQSContext* context = &input.Context();
    const int orientation = beam->GetOrientation();
    const int headWidth = context->PageGeometry().GetHeadWidth();
    const int offsetSize = ends.first->GetGraceType() == 1 ? headWidth / 4 : headWidth / 2;
    const int offset = orientation != 0 ? offsetSize : -offsetSize;

    if (const PageDetails* pages = PageDetailsOf(*context)) {
        const PageDetails::Page page = pages->GetPage(context->ViewSettings().GetCurrentPage());
        const auto onPage = [&page](Tick tick) { return tick >= page.startTick && tick <= page.endTick; };
        if (!onPage(ends.first->GetTick()) || !onPage(ends.last->GetTick())) return {};
    }
    // A part is made only where the extreme notes can be placed.
    if (!NotePlacement::YOf(*ends.lowest, input, device)) return {};
    const win::Chord line = BeamPlacement::Line(*beam, input, ends.first, ends.last);
    if (orientation != 1) {
        if (const auto highestY = NotePlacement::YOf(*ends.highest, input, device); !highestY) {
            QS_LOG(error) << fmt::format("{}", highestY.error().text);
            return {};
        }
    }
    const auto ruler = LayoutOf(*context)->GetRulerForTick(ends.first->GetTick());
    const IPartPainter* painter = input.PainterOf(*this);
    const auto make = [&](geom::Point<int> at, geom::Rect<int> box, DisplayObjectType type) {
        return DisplayObjectFactory::Create(at, box, object, type, ruler, -1, painter);
    };
    DisplayObjects parts;
    parts.push_back(make({(line.x1 + line.x2) / 2 + offset, (line.y1 + line.y2) / 2},
                         DrawnBox(*beam, input, device, ends, line), DisplayObjectType::Beam));
    if (context->Services().GetControlFlags()->selectBeamEnds && !StandTogether(ends)) {
        parts.push_back(
            make({line.x1 + offset, line.y1}, {line.x1, line.y1, line.x1, line.y1}, DisplayObjectType::BeamLeft));
        parts.push_back(
            make({line.x2 + offset, line.y2}, {line.x2, line.y2, line.x2, line.y2}, DisplayObjectType::BeamRight));
    }
    return parts;
}

} // namespace qs
