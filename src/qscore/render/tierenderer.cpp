#include "qscore/render/tierenderer.h"
#include "qscore/render/displayobjectfactory.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "common/logger.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/staveshown.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/itieable.h"
#include "qscore/render/curveplacement.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

// The box of a curve piece from x1 to x2 whose ends lie at y1 and y2, with
// room for the curve's height either way and two line gaps besides. A piece
// drawn leftwards (a slur ending on the first note of a line, which stands
// left of where the piece starts) gets its gaps outside it too: a repaint of
// the area around an end redraws the parts whose boxes meet it.
geom::Rect<int> CurveBox(int x1, int y1, int x2, int y2, int height, int gap)
{
    return {std::min(x1, x2) - gap, std::min(y1, y2) - height - 2 * gap, std::max(x1, x2) + gap,
            std::max(y1, y2) + height + 2 * gap};
}

// A note taken out of its tie or slur to go to another stave (the user
// agreeing) lets go of it, and so does the other end, while the connector
// still names both. The page finds a connector through the notes that hold
// it, so such a one shows nowhere, and remade on its own it draws nothing
// either, not a curve from one stave to the other.
bool LetGoAcrossStaves(const IMusicObjectView& object, const ITieable& first, const ITieable& last)
{
    if (first.GetStave() == last.GetStave()) return false;
    const auto* connector = dynamic_cast<const ITieable*>(&object);
    const auto holds = [connector](const ITieable& end) {
        for (const auto& link : {end.GetTieLeft(), end.GetTieRight(), end.GetSlurLeft(), end.GetSlurRight(),
                                 end.GetTripletLeft(), end.GetTripletRight()}) {
            if (link.get() == connector) return true;
        }
        return false;
    };
    return !holds(first) && !holds(last);
}

} // namespace

// Ends stored out of time order are drawn in order: the earlier end gets the
// start of the curve here, while the connector keeps its ends as they are and
// each handle still moves the end it belongs to.
DisplayObjects TieRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                        OutputDeviceType device) const
{
    DisplayObjects parts;
    const ITieView* connector = object ? AsTie(*object) : nullptr;
    if (connector == nullptr) return parts;
    const IQSContext* context = &input.Context();
    auto first = connector->GetTieFrom();
    auto last = connector->GetTieTo();
    const Layout* layout = LayoutOf(*context);
    if (!first || !last || !layout || LetGoAcrossStaves(*object, *first, *last)) return parts;
    // A connector with neither end on the page draws nothing here; asking its
    // ends for places that are on no line of the page would only fail.
    if (const PageDetails* pages = PageDetailsOf(*context)) {
        const auto page = pages->GetPage(context->ViewSettings().GetCurrentPage());
        const auto onPage = [&](Tick t) { return t >= page.startTick && t < page.endTick; };
        if (!onPage(first->GetTick()) && !onPage(last->GetTick())) return parts;
    }
    DisplayObjectType firstHandle = connector->GetLeftHandleType();
    DisplayObjectType lastHandle = connector->GetRightHandleType();
    const bool reversed = last->GetTick() < first->GetTick();
    if (reversed) {
        std::swap(first, last);
        std::swap(firstHandle, lastHandle);
    }
    const auto ruler = layout->GetCurrentRuler();
    const auto stave = first->GetStave();
    if (!ruler || !ruler->ContainsStave(stave) || !stave || !IsStaveShown(ViewOf(*stave), device)) return parts;
    const Tick from = first->GetTick();
    const Tick to = last->GetTick();
    // An end on another page has no line here: the curve is drawn up to the
    // page's edge, as over a line break, and the other page draws the rest.
    const auto firstRuler = layout->GetRulerForTick(from);
    const auto secondRuler = layout->GetRulerForTick(to);
    const CurvePlacement curves(input, device);
    const auto placeEnd = [&](bool earlier) -> std::optional<geom::Point<int>> {
        const bool storedStart = earlier != reversed;
        auto position = storedStart ? curves.Start(*connector) : curves.End(*connector);
        if (!position) {
            QS_LOG(error) << position.error().text;
            return std::nullopt;
        }
        return *position;
    };
    std::optional<geom::Point<int>> start;
    std::optional<geom::Point<int>> end;
    if (firstRuler && !(start = placeEnd(true))) return parts;
    if (secondRuler && !(end = placeEnd(false))) return parts;

    const int gap = context->PageGeometry().GetLineGap();
    const int curve = curves.Height(*connector);
    const int height = std::abs(curve);
    const DisplayObjectType whole = connector->GetWholeDisplayType();
    const auto make = [&](geom::Point<int> at, geom::Rect<int> box, DisplayObjectType type,
                          const std::shared_ptr<Ruler>& on) {
        parts.push_back(DisplayObjectFactory::Create(at, box, object, type, on, -1, input.PainterOf(*this)));
    };
    // Both handles belong to the line of the earlier end, none when that line is not laid out.
    const auto handle = [&](geom::Point<int> at, DisplayObjectType type) { make(at, {at, at}, type, firstRuler); };

    if (start && end && firstRuler->GetTopY() == secondRuler->GetTopY()) {
        const auto control = curves.Control(*connector);
        if (!control) {
            QS_LOG(error) << control.error().text;
            return parts;
        }
        const geom::Point<int> s = *start;
        const geom::Point<int> e = *end;
        make(*control, CurveBox(s.x, s.y, e.x, e.y, height, gap), whole, firstRuler);
        handle(s, firstHandle);
        handle(e, lastHandle);
        return parts;
    }
    if (start) {
        const geom::Point<int> s = *start;
        const int right = PageRightEdge(context->PageGeometry().GetPageSize());
        make({s.x + (right - s.x) / 2, s.y + curve}, CurveBox(s.x, s.y, right, s.y + curve, height, gap), whole,
             firstRuler);
        handle(s, firstHandle);
    }
    if (end) {
        const geom::Point<int> e = *end;
        const auto lineStart = curves.SecondLineStartX(to);
        if (!lineStart) return {};
        const int left = *lineStart;
        make({left + (e.x - left) / 2, e.y + curve}, CurveBox(left, e.y, e.x, e.y + curve, height, gap), whole,
             secondRuler);
        handle(e, lastHandle);
    }
    return parts;
}

} // namespace qs
