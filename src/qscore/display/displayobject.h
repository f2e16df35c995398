#pragma once

#include <memory>

#include "common/colour.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"

namespace qs {

class IPartPainter;
class PartColours;

// The common base of every display object. Always made in one allocation
// (std::make_shared, as render's factory makes it), so it can hand its painter
// a shared reference to itself while drawing.
//
// A plain part is painted by the painter it was made with, which looks at the
// part's type, and without one draws nothing; a class of its own paints in
// Draw instead.
class DisplayObject : public IDisplayable, public IDrawable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(geom::Point<int> position, geom::Rect<int> rect, std::shared_ptr<IPartOwner> musicObject,
                  DisplayObjectType type, std::shared_ptr<Ruler> ruler, Tick tick,
                  const IPartPainter* painter = nullptr);

    [[nodiscard]] std::shared_ptr<IPartOwner> GetMusicObject() const override { return m_musicObject; }
    [[nodiscard]] const IPartOwner* GetOwner() const override { return m_musicObject.get(); }
    [[nodiscard]] DisplayObjectType GetType() const override { return m_type; }
    [[nodiscard]] geom::Point<int> GetPosition() const override { return m_position; }
    [[nodiscard]] geom::Rect<int> GetRect() const override { return m_rect; }
    [[nodiscard]] geom::Rect<int> GetDrawnBox() const override;
    [[nodiscard]] Tick GetTick() const override { return m_tick; }
    [[nodiscard]] std::shared_ptr<Ruler> GetRuler() const override { return m_ruler; }
    [[nodiscard]] bool HitTest(const geom::Rect<int>& pickArea) const override;
    [[nodiscard]] IDrawable* Drawable() override { return this; }

    void DrawObject(platform::Dc& dc) override;
    void DrawOnPage(platform::Dc& dc, PartColours& colours) override;
    void DrawExtents(platform::Dc& dc, int flags) override;
    // Nothing: a plain part has no drag image of its own, and the tools draw
    // its kind's instead.
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;
    // A dotted head-sized box where the object would land.
    void FastDrag(IQSContext& context, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
                  DisplayObjectType part) override;

    // Paints the part at a point; nothing in the base.
    virtual void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick);

    // Mouse hooks called before the score object's operation of the same name.
    virtual void LButtonDown(geom::Point<int> point, DisplayObjectType part);
    virtual void LButtonDblClk(geom::Point<int> point, DisplayObjectType part);
    virtual void RButtonDblClk(geom::Point<int> point, DisplayObjectType part);

    // The colour the part is drawn in on this device: its owner's track's
    // colour, black on paper when all colours print black. Black without a track.
    [[nodiscard]] Colour PartColour(const platform::Dc& dc) const;
    // Whether the owner's song still stands; parts of a song that is gone draw nothing.
    [[nodiscard]] bool OwnerSongStands() const;

protected:
    // Whether a click whose pick square meets what the part draws there takes
    // its owner: as at its anchor, only on a track that may be edited.
    [[nodiscard]] bool TakesOn(const geom::Rect<int>& drawn, const geom::Rect<int>& pickArea) const;
    // The painter the part was made with; null for none.
    [[nodiscard]] const IPartPainter* Painter() const { return m_painter; }
    // While the list paints this part among the page's: what the page resolved; else null.
    [[nodiscard]] const PartColours* OnPage() const { return m_page; }
    // What DrawObject paints once the colours are set. Classes with a Draw of
    // their own paint that at the anchor, without a tick.
    virtual void DrawPart(platform::Dc& dc);

private:
    geom::Point<int> m_position;
    geom::Rect<int> m_rect;
    std::shared_ptr<IPartOwner> m_musicObject;
    DisplayObjectType m_type;
    std::shared_ptr<Ruler> m_ruler;
    Tick m_tick;
    // Null for a part that draws nothing.
    const IPartPainter* m_painter;
    // While the list paints this part among the page's: what it resolved for the owner.
    const PartColours* m_page{nullptr};
};

} // namespace qs
