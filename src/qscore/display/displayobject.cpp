#include "qscore/display/displayobject.h"

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

constexpr int kFirstDecoration = 2000;

// Edges included: the pick square is small and a point on its border is a hit.
bool Encloses(const geom::Rect<int>& area, geom::Point<int> point)
{
    return area.left <= point.x && point.x <= area.right && area.top <= point.y && point.y <= area.bottom;
}

} // namespace

DisplayObject::DisplayObject(geom::Point<int> position, geom::Rect<int> rect,
                             std::shared_ptr<MusicObjectImpl> musicObject, DisplayObjectType type,
                             std::shared_ptr<Ruler> ruler, Tick tick)
    : m_position(position), m_rect(rect), m_musicObject(std::move(musicObject)), m_type(type),
      m_ruler(std::move(ruler)), m_tick(tick)
{
}

bool DisplayObject::HitTest(const geom::Rect<int>& pickArea) const
{
    if (static_cast<int>(ValidateDisplayObjectType(static_cast<int>(m_type))) >= kFirstDecoration) {
        return false;
    }
    if (!Encloses(pickArea, m_position)) {
        return false;
    }
    if (m_musicObject) {
        if (auto track = m_musicObject->GetTrack()) {
            return track->IsEditable();
        }
    }
    return true;
}

} // namespace qs
