/*
 * Places, paints and drags the tempo sign. CreateDisplayObjects first asks ShowsTempoMarks, then
 * derives x and y from the tick for a single part. Draw and Drag measure in line gaps, so the
 * sign's offset and the outline's size follow the scale of the staves.
 */
#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingplacement.h"
#include "qscore/markings/tempo.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

// "Display.MidiEvents" above this shows every event, tempo marks included.
constexpr int kShowAllEvents = 127;

bool ShowsTempoMarks(const IQSContext* context, OutputDeviceType device)
{
    // A missing context or missing settings hide the marks.
    const DisplayIni* display = context != nullptr ? context->GetDisplayIni() : nullptr;
    // The limit itself does not show them: 127 hides, 128 shows.
    return display != nullptr && display->midiEvents > kShowAllEvents && device == OutputDeviceType::Screen;
}

} // namespace

std::expected<int, Error> Tempo::FindXPos() const
{
    return markingplacement::XForTick(m_context, m_tick, GetRuleMarkType());
}

std::expected<int, Error> Tempo::FindPos(OutputDeviceType) const
{
    return markingplacement::BelowRulerTop(m_context, m_tick);
}

std::vector<std::shared_ptr<IDisplayable>> Tempo::CreateDisplayObjects(OutputDeviceType device)
{
    if (!ShowsTempoMarks(m_context, device)) return {};
    // Both positions are handed on as expected values, errors included, so a failed lookup reaches
    // SinglePart along with this place in the source.
    return markingplacement::SinglePart(*this, FindXPos(), FindPos(device), DisplayObjectType::Tempo, __FILE__,
                                        __LINE__);
}

// The tempo number is not painted: the sign says where the tempo changes.
void Tempo::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick)
{
    if (!LockSong()) return;
    const int gap = m_context->GetLineGap();
    const auto scope = markingdrawing::SignScope(dc, m_context, gap);
    // The sign starts one gap left of its point, at 92 for x 100 and a gap of 8, just as the drag
    // outline starts one gap left of the cursor.
    win::DrawPageSymbol(dc, SymbolIndex::TEMPO, {point.x - gap, point.y});
}

void Tempo::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    const Layout* layout = m_context->GetLayout();
    // The order counts: the coordinate is tested before its tick is used, and the layout before it
    // is dereferenced.
    if (!cursor.coord.isValid || layout == nullptr || !layout->GetRulerForTick(cursor.coord.tick)) return;
    const int top = layout->GetRulerTopForTick(cursor.coord.tick);
    const int gap = m_context->GetLineGap();
    // The outline follows the cursor sideways but hangs from the ruler top: cursor x 100, top 50
    // and gap 8 give 92, 50, 108, 66.
    markingplacement::DrawDragOutline(dc, m_context, {cursor.pt.x - gap, top, cursor.pt.x + gap, top + 2 * gap});
}

// shared_from_this requires that a shared pointer already owns the tempo.
void Tempo::ReDisplay() { markingdrawing::ShowAgain(m_context, shared_from_this()); }

} // namespace qs
