#pragma once

#include <memory>
#include <optional>

#include "common/colour.h"
#include "common/musictypes.h"
#include "common/objecttype.h"
#include "common/outputdevicetype.h"

namespace qs {

class ISong;
class Stave;
class Track;
enum class PitchType : int;

// The score object a part on the page belongs to, as the display list and
// its parts see it: who it is, where it stands, how the page shows it and
// whether it is selected. Every score object answers it; what draws the
// object reads the object itself.
class IPartOwner {
public:
    virtual ~IPartOwner() = default;

    // --- who it is ---
    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual ObjectType GetObjectType() const = 0;
    [[nodiscard]] virtual int GetClassNumber() const = 0;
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
    // Whether its parts draw on the device. Most objects have one flag for
    // every device; a stave may be hidden on the screen and still printed.
    [[nodiscard]] virtual bool IsShownOn(OutputDeviceType device) const = 0;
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
};

} // namespace qs
