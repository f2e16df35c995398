/*
 * Answers the mouse on a stave: a press makes it the current stave, a double click passes it to
 * the frame window for editing, and the end of a drag turns the vertical distance into a new place
 * among the song's staves.
 */
#include "common/displayobjecttype.h"
#include "common/logger.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/song/isong.h"

namespace qs {

void Stave::LButtonDown(geom::Point<int> /*point*/, DisplayObjectType /*part*/)
{
    if (!LockSong()) return;
    IStateFactory* factory = m_context->GetStateFactory();
    if (factory == nullptr) {
        return;
    }
    ScoreCoord& current = factory->GetState().current;
    // Tick, ruler and pitch are carried over, so a press changes only the stave of the current
    // position.
    const ScoreCoord onThisStave{current.tick, current.ruler, std::dynamic_pointer_cast<Stave>(shared_from_this()),
                                 current.pitch};
    if (onThisStave != current) {
        current = onThisStave;
    }
}

void Stave::LButtonDblClk(geom::Point<int> /*point*/, DisplayObjectType part)
{
    if (IFrameWindow* frame = m_context->GetFrameWindow()) (void)frame->Edit(*this, part);
}

void Stave::Finish(OutputDeviceType /*device*/, const CursorPos& cursor, NotePitch /*pitch*/,
                   const std::shared_ptr<IDisplayable>& displayObject)
{
    if (IsPlayerPlaying() || !displayObject || displayObject->GetType() != DisplayObjectType::Stave) {
        return;
    }
    const auto song = LockSong();
    if (!song) return;
    // Only the vertical distance counts: pressed at y 300 and released at 340, a stave at offset
    // 100 is placed as if at 140.
    const int moved = cursor.dragPt.y - cursor.mouseDownPt.y;
    const Layout* layout = m_context->GetLayout();
    // Only a change of number takes an undo copy, and it holds the old order:
    // the offset itself is laid out afresh from the order.
    StaveList::ReorderByOffset(song->GetStaves(), layout != nullptr ? layout->GetCurrentRuler() : nullptr,
                               std::dynamic_pointer_cast<Stave>(shared_from_this()), m_screenOffset + moved);
    // Has to follow the reordering, which is given the old offset plus the move; added earlier,
    // the move would count twice.
    m_screenOffset += moved;
    GetNotifier()->Notify(SignalType::Repaint);
}

} // namespace qs
