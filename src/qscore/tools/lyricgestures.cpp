/*
 * Carries a lyric from press to drop: Start opens the undoable operation, Drag only outlines the
 * text box at the cursor, and Finish writes the new tick, pitch and stave. Finish makes all its
 * tests before the first change, so a refused drop leaves the object as it was. The double click
 * stands apart from this and hands the object to the frame window's editor.
 */
#include "qscore/tools/lyricgestures.h"

#include <fmt/format.h>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/placement.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

void LyricGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    EditOf(object).StartOperation("Move Lyric");
}

void LyricGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                         const CursorPos& cursor, DisplayObjectType) const
{
    if (!cursor.coord.isValid || !LockSong(object.SongLink())) return;
    const RenderInput* input = RenderInputOf(context);
    if (input == nullptr) return;
    // The text box is relative to the lyric's own point, so it is shifted by pt: a left edge of -5
    // with pt.x at 200 is outlined from 195.
    dragfeedback::DrawDragOutline(dc, &context, placement::TextBoxOf(object, *input).Offset(cursor.pt.x, cursor.pt.y));
}

void LyricGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device,
                           const CursorPos& cursor, NotePitch, const std::shared_ptr<IDisplayable>&) const
{
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing || !cursor.coord.isValid) return;
    IMusicObjectEdit& edit = EditOf(object);
    const auto song = LockSong(edit.ObjectView().SongLink());
    // The cursor holds the stave weakly; the lock keeps it alive until the setters are done.
    const auto stave = cursor.coord.stave.lock();
    const Layout* layout = LayoutOf(context);
    if (!song || !stave || layout == nullptr) return;
    const Tick tick = cursor.coord.tick;
    // The clef is found first, so a drop without one changes nothing.
    const auto clef = ClefTypeInForce(*song, tick, *stave);
    if (!clef) {
        QS_LOG(error) << fmt::format("unable to get clef at tick {}", tick);
        return;
    }
    // The pitch handed in is ignored. It is worked out again from dragPt.y as a stave position,
    // under the clef in force at the new tick.
    const NotePitch pitch =
        layout->PositionForTextObject(device, stave, *clef, tick, PitchType::StavePosition, cursor.dragPt.y).second;
    // Called while the object still holds its old tick, pitch and stave, so it must stay ahead of
    // the setters.
    edit.BuildUndoObject();
    edit.SetTick(tick);
    edit.SetPitch(pitch);
    edit.SetStave(stave);
    edit.NotifyRefresh();
}

void LyricGestures::LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                  DisplayObjectType part) const
{
    auto* frame = context.Ports().GetFrameWindow();
    // An editor that gives no result counts as no change; only a true answer refreshes.
    if (frame != nullptr && frame->Edit(object, part).value_or(false)) EditOf(object).NotifyRefresh();
}

} // namespace qs
