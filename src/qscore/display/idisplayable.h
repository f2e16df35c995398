#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "qscore/display/idrawable.h"

namespace qs {

class IPartOwner;
class Ruler;

// One drawn part of a score object on the laid-out page. The display list
// holds these; everything about where the part is and what it belongs to is
// fixed when it is made.
class IDisplayable {
public:
    virtual ~IDisplayable() = default;

    [[nodiscard]] virtual std::shared_ptr<IPartOwner> GetMusicObject() const = 0;
    // The same object, only to compare or ask: no share is taken, so the
    // display list can look through a page's parts cheaply.
    [[nodiscard]] virtual const IPartOwner* GetOwner() const { return GetMusicObject().get(); }
    [[nodiscard]] virtual DisplayObjectType GetType() const = 0;
    // The anchor point, in logical page units.
    [[nodiscard]] virtual geom::Point<int> GetPosition() const = 0;
    // What invalidation and clipping use; hit tests use the anchor instead.
    [[nodiscard]] virtual geom::Rect<int> GetRect() const = 0;
    // Everything the part draws: what the page repaints when the part comes
    // or goes, and where a repaint finds it. Its box, unless what paints it
    // reaches further.
    [[nodiscard]] virtual geom::Rect<int> GetDrawnBox() const { return GetRect(); }
    // -1 for parts of score objects; the bar's or line's tick for the parts
    // the layout of a line makes.
    [[nodiscard]] virtual Tick GetTick() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Ruler> GetRuler() const = 0;
    // Whether the mouse square hits the part.
    [[nodiscard]] virtual bool HitTest(const geom::Rect<int>& pickArea) const = 0;
    // Whether drawing the part changes what the context answers to the parts
    // drawn meanwhile (a grace note halves the line gap and head width while
    // it draws); a page with such a part is not painted in bands at once.
    // Every part of one score object answers alike.
    [[nodiscard]] virtual bool ChangesStateWhileDrawing() const { return false; }
    // The part's drawing, null for a part that draws nothing. A page draws
    // every part it shows, so parts that draw answer without a cast.
    [[nodiscard]] virtual IDrawable* Drawable() { return dynamic_cast<IDrawable*>(this); }
};

} // namespace qs
