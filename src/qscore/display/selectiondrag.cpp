/*
 * Works out from the dragged object and the cursor how a selection moves, and which selected
 * objects follow. Of fills the values and OfMove adjusts one of them; TakesAlong then tests each
 * object against them. A tick or pitch of -1 means the object has none.
 */
#include "qscore/display/selectiondrag.h"

#include <algorithm>

#include "qscore/base/cursorpos.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/pitchtype.h"
#include "qscore/display/idisplayable.h"
#include "qscore/song/clefinforce.h"

namespace qs {

namespace {

bool IsPitchMovable(const IPartOwner& object) { return object.GetPitch() != -1 && !KeepsItsPitch(object.GetGroup()); }

} // namespace

SelectionDrag SelectionDrag::Of(const IPartOwner& dragged, const CursorPos& cursor, DeltaPitch delta)
{
    SelectionDrag values;
    values.hasTick = dragged.GetTick() != -1;
    values.pitchMovable = IsPitchMovable(dragged);
    values.hasNeither = dragged.GetTick() < 0 && !values.pitchMovable;
    values.tickOffset = values.hasTick ? cursor.coord.tick - dragged.GetTick() : 0;
    values.pitchOffset = values.pitchMovable ? delta : 0;
    // Null when the cursor's stave is gone or was never set.
    values.target = cursor.coord.stave.lock();
    return values;
}

SelectionDrag SelectionDrag::OfMove(const IPartOwner& dragged, const CursorPos& cursor, DeltaPitch delta)
{
    SelectionDrag values = Of(dragged, cursor, delta);
    // Only this flag differs from Of. A dragged signature with tick -1 and pitch 60 has it true in
    // Of, as its pitch cannot move, but false here.
    values.hasNeither = dragged.GetTick() < 0 && dragged.GetPitch() == -1;
    return values;
}

bool SelectionDrag::TakesAlong(const IPartOwner& object, DisplayObjectType textTest) const
{
    // One shared trait is enough: with a dragged object that has a tick, any object with a tick
    // follows, whatever its pitch.
    return (hasTick && object.GetTick() != -1) || (pitchMovable && object.GetPitch() != -1) ||
           (hasNeither && textTest == DisplayObjectType::Text);
}

bool KeepsItsPitch(PitchType type) { return type == PitchType::Signature || type == PitchType::NotConverted; }

bool IsWholeObjectPart(const IDisplayable& part)
{
    return static_cast<int>(ValidateDisplayObjectType(static_cast<int>(part.GetType()))) < 1000;
}

std::expected<ClefType, Error> ClefAt(const ISong& song, Tick tick, const std::shared_ptr<Stave>& stave)
{
    if (!stave) return ClefType::Treble;
    return ClefTypeInForce(song, tick, *stave);
}

// Tick 100 moved by -480 gives -380, which is raised to 0.
Tick MovedTick(Tick tick, Tick offset) { return std::max(tick + offset, Tick{0}); }

} // namespace qs
