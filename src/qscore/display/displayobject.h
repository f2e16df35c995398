#pragma once

#include <memory>

#include "qscore/display/idisplayable.h"

namespace qs {

// The common base of every display object. Always made through the factory,
// in one allocation, so it can hand its score object a shared reference to
// itself while drawing.
class DisplayObject : public IDisplayable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(geom::Point<int> position, geom::Rect<int> rect, std::shared_ptr<MusicObjectImpl> musicObject,
                  DisplayObjectType type, std::shared_ptr<Ruler> ruler, Tick tick);

    [[nodiscard]] std::shared_ptr<MusicObjectImpl> GetMusicObject() const override { return m_musicObject; }
    [[nodiscard]] DisplayObjectType GetType() const override { return m_type; }
    [[nodiscard]] geom::Point<int> GetPosition() const override { return m_position; }
    [[nodiscard]] geom::Rect<int> GetRect() const override { return m_rect; }
    [[nodiscard]] Tick GetTick() const override { return m_tick; }
    [[nodiscard]] std::shared_ptr<Ruler> GetRuler() const override { return m_ruler; }
    [[nodiscard]] bool HitTest(const geom::Rect<int>& pickArea) const override;

private:
    geom::Point<int> m_position;
    geom::Rect<int> m_rect;
    std::shared_ptr<MusicObjectImpl> m_musicObject;
    DisplayObjectType m_type;
    std::shared_ptr<Ruler> m_ruler;
    Tick m_tick;
};

} // namespace qs
