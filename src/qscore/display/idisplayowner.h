#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <gsl/gsl>

#include "common/colour.h"
#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/musictypes.h"
#include "common/objecttype.h"
#include "common/outputdevicetype.h"

namespace platform {
class Dc;
}

namespace qs {

class IBeamDrawing;
class IDisplayable;
class IEventData;
class INoteDrawing;
class IQSContext;
class ISong;
class Stave;
class Track;
struct CursorPos;
enum class DragMode : int;
enum class PitchType : int;

// The score object a part on the page belongs to, as the display list and
// its parts see it. Every score object answers it.
//
// The part classes that draw on their own (notes, beams, ties and tuplets,
// clefs, MIDI events, guitar chords) read the facts of their kind through the
// interface their owner hands out below; an owner of another kind hands out
// none, and the part draws nothing.
class IDisplayOwner {
public:
    virtual ~IDisplayOwner() = default;

    // --- who it is ---
    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual ObjectType GetObjectType() const = 0;
    [[nodiscard]] virtual int GetClassNumber() const = 0;
    [[nodiscard]] virtual gsl::not_null<IQSContext*> GetContext() const = 0;
    // The song it is filed in; its parts draw nothing once the song is gone.
    [[nodiscard]] virtual std::weak_ptr<ISong> GetSong() const = 0;
    // Its song and its track (empty without one) as they are linked, for a
    // page to see that the owner drawn before shares them without taking either.
    [[nodiscard]] virtual const std::weak_ptr<ISong>& SongLink() const = 0;
    [[nodiscard]] virtual const std::weak_ptr<Track>& TrackLink() const = 0;

    // --- where it stands ---
    // -1 when it has no tick of its own.
    [[nodiscard]] virtual Tick GetTick() const = 0;
    // -1 when it has no pitch of its own.
    [[nodiscard]] virtual NotePitch GetPitch() const = 0;
    [[nodiscard]] virtual PitchType GetGroup() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Stave> GetStave() const = 0;

    // --- how the page shows it ---
    [[nodiscard]] virtual bool IsVisible() const = 0;
    // True when a change to it needs the whole page laid out again.
    [[nodiscard]] virtual bool IsStaveAttribute() const = 0;
    // Its track's colour on the device; empty when it has no track.
    [[nodiscard]] virtual std::optional<Colour> GetTrackColour(OutputDeviceType device) const = 0;
    // An object without a track may be edited.
    [[nodiscard]] virtual bool IsOnEditableTrack() const = 0;
    // Whether its song's selection holds it.
    [[nodiscard]] virtual bool IsSelected() const = 0;
    // Adds it to its song's selection.
    virtual void AddToSelection() = 0;
    virtual std::vector<std::shared_ptr<IDisplayable>> CreateDisplayObjects(OutputDeviceType device) = 0;
    // Paints one of its plain parts, whose type says which.
    virtual void Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                      Tick tick) = 0;

    // --- the mouse ---
    virtual void LButtonDown(geom::Point<int> point, DisplayObjectType part) = 0;
    virtual void LButtonDblClk(geom::Point<int> point, DisplayObjectType part) = 0;
    virtual void RButtonDblClk(geom::Point<int> point, DisplayObjectType part) = 0;
    // One step of dragging one of its parts: an XOR image.
    virtual void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) = 0;
    // The drop of a dragged part at the cursor, with the pitch it lands on.
    virtual void Finish(OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                        const std::shared_ptr<IDisplayable>& displayObject) = 0;

    // --- the facts of its kind; empty for an object of another kind ---
    [[nodiscard]] virtual const INoteDrawing* GetNoteDrawing() const = 0;
    [[nodiscard]] virtual const IBeamDrawing* GetBeamDrawing() const = 0;
    [[nodiscard]] virtual const IEventData* GetEventData() const = 0;
};

} // namespace qs
