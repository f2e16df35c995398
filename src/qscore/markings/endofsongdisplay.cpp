#include "common/logger.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/markingedits.h"

namespace qs {

void EndOfSong::LButtonDblClk(geom::Point<int>, DisplayObjectType part)
{
    if (!LockSong()) return;
    auto* frame = m_context->GetFrameWindow();
    if (frame != nullptr && frame->Edit(*this, part).value_or(false)) markingedits::RebuildPage(m_context);
}

void EndOfSong::EditProperties(geom::Point<int> point, DisplayObjectType part) { LButtonDblClk(point, part); }

std::vector<std::shared_ptr<IDisplayable>> EndOfSong::CreateDisplayObjects(OutputDeviceType device)
{
    if (!LockSong()) return {};
    const Layout* layout = m_context->GetLayout();
    const auto line = layout != nullptr ? layout->GetRulerForTick(m_tick - 1) : nullptr;
    if (!line) {
        QS_LOG(error) << "failed GetRulerFromTick(GetTick() - 1)";
        return {};
    }
    // A mark one tick short of the line's end is drawn on the line's closing
    // bar. Laying a page out never changes the song, so the mark keeps its tick.
    const Tick drawnAt = line->GetEndTick() == m_tick + 1 ? line->GetEndTick() : m_tick;
    auto x = line->GetXPos(drawnAt, RuleMarkType::Bar);
    if (!x) x = line->GetXPos(drawnAt, RuleMarkType::AtTick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    return BarParts(device, *line, *x, m_context->GetLineGap(), drawnAt);
}

// A thin bar to the left of a thick one; the flags do not change the drawing.
void EndOfSong::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    if (!LockSong() || !displayObject) return;
    const int gap = m_context->GetLineGap();
    DrawBar(dc, *displayObject, point.x, gap / 2);
    DrawBar(dc, *displayObject, point.x + gap / (-2), gap / 8);
}

} // namespace qs
