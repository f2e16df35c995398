/*
 * Implements a score object whose parts are dictated by a PartsShape that tests can edit in place.
 * ShapeOf hands out that shape by reference, and later calls to PartsMadeBy or ShapePartsMaker
 * build new parts from whatever it holds then. Parts made earlier keep the position and log they
 * were given.
 */
#include "partsobject.h"

#include <cstdint>
#include <stdexcept>

#include "qscore/base/ipartowner.h"
#include "qscore/display/idisplayable.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {

namespace {

class PartsObject : public TestScoreObject {
public:
    using TestScoreObject::TestScoreObject;

    int GetClassNumber() const override { return shape.classNumber; }
    std::vector<std::shared_ptr<IDisplayable>> MakeParts()
    {
        std::vector<std::shared_ptr<IDisplayable>> parts;
        for (const auto& [type, position] : shape.parts) {
            // Each part shares ownership of this object, so the object must itself be held by a
            // shared_ptr, as MakePartsObject arranges. The offset moves x alone: a part at (100,
            // 50) with offset 30 is made at (130, 50).
            parts.push_back(std::make_shared<FakePart>(std::static_pointer_cast<IMusicObjectView>(shared_from_this()),
                                                       type, geom::Point<int>{position.x + shape.offset, position.y},
                                                       shape.log));
        }
        return parts;
    }

    PartsShape shape{.classNumber = kClassNumber};
};

} // namespace

std::shared_ptr<IMusicObjectView> MakePartsObject(const ScoreServices& services, const TestObjectPlace& place)
{
    return std::make_shared<PartsObject>(services, place);
}

PartsShape& ShapeOf(IMusicObjectView& object)
{
    auto* shaped = dynamic_cast<PartsObject*>(&object);
    if (shaped == nullptr) throw std::invalid_argument("not a parts object");
    // The reference points into the object and is valid just as long as the object lives.
    return shaped->shape;
}

std::vector<std::shared_ptr<IDisplayable>> PartsMadeBy(const std::shared_ptr<IMusicObjectView>& object)
{
    const auto shaped = std::dynamic_pointer_cast<PartsObject>(object);
    // Null and objects of another class give an empty list here, whereas ShapeOf throws for
    // another class.
    return shaped ? shaped->MakeParts() : std::vector<std::shared_ptr<IDisplayable>>{};
}

std::vector<std::shared_ptr<IDisplayable>> ShapePartsMaker::MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                                      OutputDeviceType) const
{
    return PartsMadeBy(std::dynamic_pointer_cast<IMusicObjectView>(object));
}

DrawOrder ShapePartsMaker::DrawOrderOf(const IDisplayable& part) const
{
    const auto* owner = part.GetOwner();
    // A part with no owner has no tick to sort by, so it goes to the Lines stage with the default
    // key.
    if (owner == nullptr) return {.stage = DrawOrder::Stage::Lines};
    // The key is unsigned, so a negative tick would turn into a very large one.
    return {.stage = DrawOrder::Stage::Tracks, .key = static_cast<std::uint64_t>(owner->GetTick())};
}

} // namespace qs::test
