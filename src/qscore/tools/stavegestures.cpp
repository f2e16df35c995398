/*
 * Makes a clicked stave the current one and moves a dragged stave up or down. Start opens the
 * operation, Drag only shows a guide, and Finish does the work: it reorders the song's staves and
 * then stores the new offset. The distance is worked out in Finish from the press and drag points,
 * so no drag state is kept here.
 */
#include "qscore/tools/stavegestures.h"

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "common/stringtable.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qscore/tools/gesturesteps.h"

namespace qs {

namespace {

constexpr int kMoveStaveCaption = 305;

std::shared_ptr<Stave> SharedStave(MusicObjectImpl& object)
{
    // The cast is unchecked, so the object must really be a Stave, and it must already be owned by
    // a shared_ptr for shared_from_this to work.
    return std::static_pointer_cast<Stave>(object.shared_from_this());
}

} // namespace

void StaveGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation(LoadProgramString(kMoveStaveCaption));
}

void StaveGestures::Drag(IQSContext& context, IMusicObjectView&, platform::Dc&, DragMode, const CursorPos& cursor,
                         DisplayObjectType part) const
{
    if (part != DisplayObjectType::Stave) return;
    if (IPageWindow* page = context.Ports().GetPageWindow()) page->DrawHorizontalGuide(cursor.pt.y);
}

void StaveGestures::LButtonDown(IQSContext& context, MusicObjectImpl& object, geom::Point<int>, DisplayObjectType) const
{
    // The lock serves only as a test that the song still exists.
    if (!LockSong(object.SongLink())) return;
    auto* state = ViewStateOf(&context);
    if (state == nullptr) return;
    ScoreCoord& current = state->current;
    // The tick, ruler and pitch stay as they were, so a click on a stave does not move the
    // position in time.
    const ScoreCoord onThisStave{current.tick, current.ruler, SharedStave(object), current.pitch};
    if (onThisStave != current) current = onThisStave;
}

void StaveGestures::LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                  DisplayObjectType part) const
{
    gesturesteps::OpenEditor(context, object, part);
}

void StaveGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                           NotePitch, const std::shared_ptr<IDisplayable>& part) const
{
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing || !part ||
        part->GetType() != DisplayObjectType::Stave)
        return;
    const auto song = LockSong(object.SongLink());
    if (!song) return;
    const auto stave = SharedStave(object);
    // Sideways movement is ignored. A press at y 200 dragged to y 170 gives -30, so an offset of
    // 50 becomes 20.
    const int moved = cursor.dragPt.y - cursor.mouseDownPt.y;
    const Layout* layout = LayoutOf(context);
    // Only a change of number takes an undo copy, and it holds the old order:
    // the offset itself is laid out afresh from the order.
    StaveList::ReorderByOffset(song->GetStaves(), layout != nullptr ? layout->GetCurrentRuler() : nullptr, stave,
                               stave->GetScreenOffset() + moved);
    // The offset is stored only after the reordering, which gets the new value as an argument
    // while the stave still has the old one.
    stave->SetScreenOffset(stave->GetScreenOffset() + moved);
    object.GetNotifier()->Notify(SignalType::Repaint);
}

} // namespace qs
