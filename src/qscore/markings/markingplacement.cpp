#include "qscore/markings/markingplacement.h"

#include <fmt/format.h>

#include "common/trace.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveshown.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/isong.h"
#include "qswindows/drawprimitives.h"

namespace qs::markingplacement {

namespace {

const Layout* LayoutOf(const IQSContext* context) { return context != nullptr ? context->GetLayout() : nullptr; }

int LineGapOf(const IQSContext* context) { return context != nullptr ? context->GetLineGap() : 0; }

} // namespace

std::expected<int, Error> XForTick(const IQSContext* context, Tick tick, RuleMarkType type)
{
    const Layout* layout = LayoutOf(context);
    if (layout == nullptr) return ErrorResult("expected ruler, but got nullptr");
    return layout->GetXPosForTick(tick, type);
}

std::expected<int, Error> StaveMiddleY(const IQSContext* context, OutputDeviceType device, Tick tick,
                                       const std::shared_ptr<Stave>& stave)
{
    const Layout* layout = LayoutOf(context);
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!ruler) return ErrorResult(fmt::format("cannot get ruler in {}", tick));
    if (!stave || !ruler->ContainsStave(stave) || !IsStaveShown(*stave, device)) {
        return ErrorResult("stave is not shown on this line");
    }
    const int y = MiddleLineY(ruler->GetTopY(), *stave, LineGapOf(context));
    if (y < 0) return ErrorResult("position x is less than zero or y iss less than zero");
    return y;
}

int MiddleLineY(int rulerTop, const Stave& stave, int lineGap)
{
    return rulerTop + lineGap * (stave.GetSpaceAbove() + 2) + stave.GetScreenOffset();
}

int BelowRulerTop(const IQSContext* context, Tick tick)
{
    const Layout* layout = LayoutOf(context);
    const int top = layout != nullptr ? layout->GetRulerTopForTick(tick) : -1;
    return top + LineGapOf(context);
}

std::vector<std::shared_ptr<Stave>> ShownStaves(const ISong& song, const Ruler& ruler, OutputDeviceType device)
{
    std::vector<std::shared_ptr<Stave>> shown;
    for (const auto& stave : song.GetStaves()) {
        if (stave && ruler.ContainsStave(stave) && IsStaveShown(*stave, device)) shown.push_back(stave);
    }
    return shown;
}

std::vector<std::shared_ptr<IDisplayable>> SinglePart(MusicObjectImpl& object, const std::expected<int, Error>& x,
                                                      const std::expected<int, Error>& y, DisplayObjectType type,
                                                      std::string_view file, int line, const IPartPainter* painter)
{
    if (!x || !y) {
        const std::string text = std::string(x ? "" : "x is not valid ") + (y ? "" : "y is not valid");
        debug::Trace(file, "CreateDisplayObjects", text, line);
        return {};
    }
    const Layout* layout = LayoutOf(object.GetContext());
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(object.GetTick()) : nullptr;
    const geom::Point<int> position{*x, *y};
    return {DisplayObjectFactory::Create(position, object.GetExtents().Offset(position.x, position.y),
                                         object.shared_from_this(), type, ruler, -1, painter)};
}

std::optional<int> CursorStaveMiddleY(const IQSContext* context, const CursorPos& cursor)
{
    const Layout* layout = LayoutOf(context);
    const auto stave = cursor.coord.stave.lock();
    if (layout == nullptr || !stave) return std::nullopt;
    return MiddleLineY(layout->GetRulerTopForTick(cursor.coord.tick), *stave, LineGapOf(context));
}

void DrawDragOutline(platform::Dc& dc, const IQSContext* context, const geom::Rect<int>& rect)
{
    if (context == nullptr) return;
    win::DrawXorDottedRect(dc, rect, context->GetHighlightColour());
}

} // namespace qs::markingplacement
