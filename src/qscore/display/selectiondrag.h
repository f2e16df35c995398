#pragma once

#include <expected>
#include <memory>

#include "common/displayobjecttype.h"
#include "common/error.h"
#include "common/musictypes.h"
#include "qscore/base/cleftype.h"

namespace qs {

class IDisplayable;
class IPartOwner;
class ISong;
class Stave;
struct CursorPos;
enum class PitchType : int;

// What the dragged object says about a drag of the selection: whether the
// others move in time, in pitch, or (for texts) at all, by how much, and to
// which stave. Both the images while the mouse moves and the move at the
// drop read it.
struct SelectionDrag {
    bool hasTick{false};
    bool pitchMovable{false};
    bool hasNeither{false};
    Tick tickOffset{0};
    DeltaPitch pitchOffset{0};
    std::shared_ptr<Stave> target;

    // The tick offset counts from the dragged object's tick; an object
    // without one moves nothing in time.
    [[nodiscard]] static SelectionDrag Of(const IPartOwner& dragged, const CursorPos& cursor, DeltaPitch delta);
    // The same for the move at the drop, where a dragged text takes the other
    // selected objects along only when it has neither a tick nor any pitch;
    // the images look at whether it can move in pitch.
    [[nodiscard]] static SelectionDrag OfMove(const IPartOwner& dragged, const CursorPos& cursor, DeltaPitch delta);
    // Whether a selected object goes along; a text goes along a dragged text.
    [[nodiscard]] bool TakesAlong(const IPartOwner& object, DisplayObjectType textTest) const;
};

// Signatures and what is not converted keep their pitch when they move.
[[nodiscard]] bool KeepsItsPitch(PitchType type);
// Whether the part stands for its whole object, not a handle or a decoration.
[[nodiscard]] bool IsWholeObjectPart(const IDisplayable& part);
// The clef in force on a stave at a tick; an object without a stave reads
// its pitch in the treble clef.
[[nodiscard]] std::expected<ClefType, Error> ClefAt(const ISong& song, Tick tick, const std::shared_ptr<Stave>& stave);
// A tick moved by the offset, never before the song's start.
[[nodiscard]] Tick MovedTick(Tick tick, Tick offset);

} // namespace qs
