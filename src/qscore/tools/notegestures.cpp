/*
 * Carries out the mouse gestures on a note: drawing its drag image, dropping it, toggling its look
 * on a double click and opening its properties. The handlers receive a general object and cast it,
 * so an object of another kind is passed over without effect.
 */
#include "qscore/tools/notegestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/note.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/notedragimage.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

void NoteGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                        const CursorPos& cursor, DisplayObjectType) const
{
    const auto* note = dynamic_cast<const Note*>(&object);
    const RenderInput* input = RenderInputOf(context);
    if (note != nullptr && input != nullptr) NoteDragImage::Draw(dc, *note, *input, cursor);
}

void NoteGestures::Finish(IQSContext&, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                          NotePitch pitch, const std::shared_ptr<IDisplayable>&) const
{
    // Tick and stave come from the cursor, but the pitch is the separate argument;
    // cursor.coord.pitch is not read.
    if (auto* note = dynamic_cast<Note*>(&object)) note->DropAt(cursor.coord.tick, pitch, cursor.coord.stave.lock());
}

// On the accidental: shown or hidden. Elsewhere a beamed note's head flips,
// as its stem's direction belongs to its beam; any other note's stem flips.
void NoteGestures::LButtonDblClk(IQSContext&, MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    auto* note = dynamic_cast<Note*>(&object);
    if (!note) return;
    // A note whose song can no longer be reached is left alone, since there would be nowhere to
    // record the operation.
    const auto song = LockSong(note->SongLink());
    if (!song) return;
    if (part == DisplayObjectType::NoteAccident) {
        // In each branch the operation is opened before the note changes, so that the change falls
        // within it.
        song->StartNewOperation("Toggle SharpOrFlat", ISong::kOpenOperation);
        note->SetShowAccidental(!note->GetShowAccidental());
    } else if (note->GetLinks().beam) {
        song->StartNewOperation("Flip Note Head", ISong::kOpenOperation);
        note->SetHeadFlipped(!note->IsHeadFlipped());
    } else {
        song->StartNewOperation("Flip Note Stem", ISong::kOpenOperation);
        // Orientation 1 becomes 0, and any other value becomes 1.
        note->SetOrientation(note->GetOrientation() == 1 ? 0 : 1);
    }
    note->NotifyRefresh();
    note->UpdateBeam(note);
}

void NoteGestures::EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                  DisplayObjectType part) const
{
    auto* note = dynamic_cast<Note*>(&object);
    // The frame is fetched only for a note, so the single check below covers both pointers.
    auto* frame = note != nullptr ? context.Ports().GetFrameWindow() : nullptr;
    if (!frame) return;
    // An edit that returns no value counts as unchanged, and the page is not refreshed.
    if (frame->Edit(*note, part).value_or(false)) note->NotifyRefresh();
}

} // namespace qs
