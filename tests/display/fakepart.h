/*
 * Gives display tests a part that can be hit and drawn with no painter behind it. Hits are decided
 * from the anchor point, the type number and the track's editable state, while drawing just
 * appends a line to a log. Parts that share one log therefore leave their common drawing order in
 * it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/track.h"

namespace qs::test {

// What a part drew, in drawing order: "draw <id>/<type>" and "extents <id>/<type>".
using DrawLog = std::vector<std::string>;

// A display object with the anchor hit rule every part has, drawing into a log.
class FakePart : public IDisplayable, public IDrawable {
public:
    // The log is held as a raw pointer and used when drawing, so it must outlive the part. A null
    // log will do for a part that is never drawn.
    FakePart(std::shared_ptr<IMusicObjectView> object, DisplayObjectType type, geom::Point<int> position, DrawLog* log)
        : m_object(std::move(object)),
          m_type(type),
          m_position(position),
          m_log(log)
    {}

    std::shared_ptr<IPartOwner> GetMusicObject() const override { return m_object; }
    DisplayObjectType GetType() const override { return m_type; }
    geom::Point<int> GetPosition() const override { return m_position; }
    geom::Rect<int> GetRect() const override
    {
        // An anchor at (100, 100) gives {90, 90, 110, 110}. HitTest does not look at this box.
        return {m_position.x - 10, m_position.y - 10, m_position.x + 10, m_position.y + 10};
    }
    Tick GetTick() const override { return -1; }
    std::shared_ptr<Ruler> GetRuler() const override { return nullptr; }
    bool HitTest(const geom::Rect<int>& area) const override
    {
        // Types numbered 2000 or above are never hit, wherever they lie.
        if (static_cast<int>(m_type) >= 2000) return false;
        // The edges count as inside: with area.right at 105, an anchor at x 105 passes and one at
        // 106 does not.
        if (m_position.x < area.left || m_position.x > area.right || m_position.y < area.top ||
            m_position.y > area.bottom)
            return false;
        const auto track = m_object ? m_object->GetTrack() : nullptr;
        // A part with no object or no track can still be hit; a track that is not editable rules
        // it out.
        return !track || track->IsEditable();
    }
    void DrawObject(platform::Dc&) override { m_log->push_back("draw " + Name()); }
    void DrawExtents(platform::Dc&, int) override { m_log->push_back("extents " + Name()); }
    void Drag(platform::Dc&, DragMode, const CursorPos&, DisplayObjectType) override {}
    void FastDrag(IQSContext&, platform::Dc&, DragMode, const CursorPos& cursor, DisplayObjectType) override
    {
        fastDrags.push_back(cursor.coord);
    }

    // Where each light drag image was asked for.
    std::vector<ScoreCoord> fastDrags;

private:
    std::string Name() const
    {
        // A part without an object is logged under id 0.
        return std::to_string(m_object ? m_object->GetId() : 0) + "/" + std::to_string(static_cast<int>(m_type));
    }

    std::shared_ptr<IMusicObjectView> m_object;
    DisplayObjectType m_type;
    geom::Point<int> m_position;
    DrawLog* m_log;
};

} // namespace qs::test
