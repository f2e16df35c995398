#pragma once

#include <memory>
#include <optional>

#include "common/colour.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "platform/brush.h"
#include "platform/dc.h"
#include "platform/pen.h"

namespace qs {

class IPartOwner;
class ISong;
class Track;
struct PageSettings;

// The colours of a page's parts while the display list paints them in
// order. An object's parts lie together in the list, so its visibility is
// asked once for all of them, not once per part; objects of one song and
// track, one after another, share their song's standing and the track's
// colour, found once for the run; and the device context's text colour,
// brush and pen are changed only where a part needs others than are in force.
// Each part starts as DisplayObject::DrawObject would start it: in its
// track's colour, or in the colours the page began with where it has none.
// It also hands the parts what the page read of the settings once for all.
class PartColours {
public:
    // The settings may be null: each part then reads its own.
    explicit PartColours(platform::Dc& dc, const PageSettings* settings = nullptr);

    // False when the owner draws nothing; else its colours are in force.
    bool Use(const IPartOwner& owner);
    // The colours the page began with, for what is drawn after the parts.
    void UseBase() { Apply(m_base); }
    // The colour in force: the owner's track colour, empty without a track.
    [[nodiscard]] std::optional<Colour> TrackColour() const { return m_colour; }
    // Whether the owner last used still has its song.
    [[nodiscard]] bool SongStands() const { return m_songStands; }
    // The crotchet's length in that song, which a note's value is read against.
    [[nodiscard]] Tick CrotchetDuration() const { return m_crotchet; }
    [[nodiscard]] const PageSettings* Settings() const { return m_settings; }

private:
    // The colours a part starts in.
    struct Set {
        Colour text;
        platform::Brush brush;
        platform::Pen pen;
    };
    void Resolve(const IPartOwner& owner);
    // Taken again only when the owner's song or track is not the last one's.
    void UseSong(const std::weak_ptr<ISong>& link);
    void UseTrack(const IPartOwner& owner);
    void Apply(const Set& set);

    platform::Dc& m_dc;
    const PageSettings* m_settings;
    OutputDeviceType m_device;
    Set m_base;
    const IPartOwner* m_owner{nullptr};
    bool m_visible{false};
    // Held while the page is painted: the song the owners drawn last stand in.
    std::shared_ptr<ISong> m_song;
    bool m_songStands{false};
    Tick m_crotchet{0};
    // The track of the owner drawn last, whose colour is m_colour; kept, so
    // that no other track can come to share its link.
    std::optional<std::weak_ptr<Track>> m_track;
    std::optional<Colour> m_colour;
    Set m_owners;
};

} // namespace qs
