/*
 * Drags a symbol by drawing it with its own renderer, and drops it at a staff position worked out
 * from the clef and the layout. The press and the dialog come from SignGestures, but Finish is
 * replaced: it ignores the pitch handed in and asks the layout for one. It gathers the stave,
 * song, clef and layout before the first setter, so an early return leaves the symbol untouched.
 */
#include "qscore/tools/symbolgestures.h"

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rendertable.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qscore/tools/dragger.h"

namespace qs {

// Moving a symbol shares its caption with moving a guitar chord.
SymbolGestures::SymbolGestures() : SignGestures({.moveCaption = "Move Guitar Chord"}) {}

void SymbolGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                          const CursorPos& cursor, DisplayObjectType) const
{
    const KindRenderer* renderer = RenderTable::Get().Find(object);
    const RenderInput* input = RenderInputOf(context);
    if (renderer == nullptr || input == nullptr) return;
    // Dragger chooses the point and the lambda draws the symbol there. It captures locals by
    // reference, so it must not be kept beyond this call.
    Dragger::DragWithPitch(
        dc, &context, object.SongLink(), cursor, object.GetGroup(),
        [&](platform::Dc& on, geom::Point<int> point) { renderer->Draw(object, *input, on, point, nullptr, -1); });
}

void SymbolGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device,
                            const CursorPos& cursor, NotePitch, const std::shared_ptr<IDisplayable>&) const
{
    IMusicObjectEdit& edit = EditOf(object);
    if (edit.IsPlayerPlaying() || !cursor.coord.isValid) return;
    // Holding the locked pointer keeps the stave alive until the drop is done.
    const auto stave = cursor.coord.stave.lock();
    if (!stave) return;
    const auto song = LockSong(edit.ObjectView().SongLink());
    if (!song) return;
    const Tick tick = cursor.coord.tick;
    // The clef is found first, so a drop without one changes nothing.
    const auto clef = ClefTypeInForce(*song, tick, *stave);
    if (!clef) {
        QS_LOG(error) << clef.error().text;
        return;
    }
    const Layout* layout = LayoutOf(context);
    if (layout == nullptr) return;
    // The result pairs a weak stave with a pitch. The height used is that of the drag point, not
    // of cursor.pt.
    const auto position =
        layout->PositionForTextObject(device, stave, *clef, tick, edit.ObjectView().GetGroup(), cursor.dragPt.y);
    edit.SetTick(tick);
    // A point on no stave of the line keeps the staff position the symbol had.
    if (!position.first.expired()) edit.SetPitch(position.second);
    // The stave is the one under the cursor; the stave in the layout's answer only tells whether
    // its pitch can be used.
    edit.SetStave(stave);
    edit.NotifyRefresh();
}

geom::Point<int> SymbolGestures::DragImageAt(IQSContext& context, const IMusicObjectView& object,
                                             const CursorPos& cursor) const
{
    // When Dragger has no place for the image, it goes to the cursor's own point.
    return Dragger::ImageAt(&context, object.SongLink(), cursor, object.GetGroup()).value_or(cursor.pt);
}

} // namespace qs
