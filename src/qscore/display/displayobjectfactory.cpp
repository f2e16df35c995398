/*
 * Makes display parts, asking an installed class maker first and falling back to a plain
 * DisplayObject. One maker serves the whole process, so it has to be set before any part that
 * should get a class of its own is made.
 */
#include "qscore/display/displayobjectfactory.h"

#include <atomic>

#include "qscore/display/displayobject.h"

namespace qs {

namespace {

std::atomic<DisplayObjectFactory::ClassMaker> g_classMaker{nullptr};

} // namespace

// Release here pairs with acquire in Create: a thread that sees the maker also sees what was
// written before it was stored.
void DisplayObjectFactory::SetClassMaker(ClassMaker maker) { g_classMaker.store(maker, std::memory_order_release); }

std::shared_ptr<IDisplayable> DisplayObjectFactory::Create(geom::Point<int> position, geom::Rect<int> rect,
                                                           const std::shared_ptr<IPartOwner>& musicObject,
                                                           DisplayObjectType type, const std::shared_ptr<Ruler>& ruler,
                                                           Tick tick, const IPartPainter* painter)
{
    if (const ClassMaker maker = g_classMaker.load(std::memory_order_acquire)) {
        // An empty answer from the maker leaves the part to the plain class.
        if (auto part = maker(position, rect, musicObject, type, ruler, tick, painter)) return part;
    }
    return std::make_shared<DisplayObject>(position, rect, musicObject, type, ruler, tick, painter);
}

std::shared_ptr<IDisplayable> DisplayObjectFactory::CreateForDragging(DisplayObjectType type,
                                                                      const std::shared_ptr<IPartOwner>& musicObject,
                                                                      const IPartPainter* painter)
{
    return Create({0, 0}, {0, 0, 0, 0}, musicObject, type, nullptr, -1, painter);
}

} // namespace qs
