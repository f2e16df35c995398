#include "qscore/tools/pointertool.h"

#include <cstdlib>
#include <utility>

#include "common/geom/rect.h"
#include "platform/dc.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"

namespace qs {
namespace {

constexpr int kDefaultPickPixels = 5;

} // namespace

PointerTool::PointerTool(IQSContext* context, INotifier* notifier, WarningFunction warning)
    : MusicToolBase(context, notifier, std::move(warning))
{}

bool PointerTool::LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    m_doubleClicked = false;
    return MusicToolBase::LButtonUp(dc, point, keys);
}

bool PointerTool::LButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    m_doubleClicked = true;
    if (auto* list = Context() != nullptr ? Context()->GetDisplayList() : nullptr) {
        (void)list->LButtonDblClk(PickArea(dc, point), point);
    }
    return true;
}

bool PointerTool::RButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    if (auto* list = Context() != nullptr ? Context()->GetDisplayList() : nullptr) {
        (void)list->FindHit(PickArea(dc, point), {});
    }
    return true;
}

void PointerTool::PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object)
{
    m_dragObject = object;
    SaveBackground();
}

geom::Rect<int> PointerTool::PickArea(platform::Dc& dc, geom::Point<int> point) const
{
    const auto flags = Context() != nullptr ? Context()->GetControlFlags() : nullptr;
    const int pixels = flags ? flags->pickArea : kDefaultPickPixels;
    const auto origin = dc.DPtoLP({0, 0});
    const auto end = dc.DPtoLP({pixels, 0});
    const int half = origin && end ? std::abs(end->x - origin->x) : pixels;
    return {point.x - half, point.y - half, point.x + half, point.y + half};
}

} // namespace qs
